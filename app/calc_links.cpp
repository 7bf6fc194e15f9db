// The header's links: the logo, Help and About.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

#include "app/about.h"
#include "app/calc.h"
#include "app/form_builder.h"
#include "app/product_info.h"
#include "widgets/shell_open.h"

namespace {
const QColor kNavy(0, 0, 128);
const QColor kOrange(255, 128, 0);

void SetTextColor(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}
}  // namespace

void TForm1::Label9MouseEnter(QObject*) {
    QFont font = Label7->font();
    font.setBold(true);
    font.setUnderline(true);
    Label7->setFont(font);
    SetTextColor(Label7, kNavy);
    for (QLabel* piece : {Label8, Label9}) {
        piece->setFont(Label7->font());
        SetTextColor(piece, kNavy);
    }
}

void TForm1::Label9MouseLeave(QObject*) {
    SetTextColor(Label7, Qt::black);
    SetTextColor(Label9, Qt::black);
    SetTextColor(Label8, kOrange);
    QFont font = Label7->font();
    font.setBold(true);
    font.setUnderline(false);
    for (QLabel* piece : {Label7, Label8, Label9}) piece->setFont(font);
}

void TForm1::Label9Click(QObject*) {
    ShellOpen(QUrl(QString::fromLatin1(fintaro::kProductWebAddress)));
}

void TForm1::GlyphLabel1Click(QObject*) {
    // Made on first use: start-up does not wait for a box seldom opened.
    if (!AboutBox) {
        ownAboutBox_ = std::make_unique<TAboutBox>(this);
        AboutBox = ownAboutBox_.get();
    }
    AboutBox->ShowCentredModal();
}

void TForm1::GlyphLabel5Click(QObject*) {
    // Only the executable's own folder is searched, whatever the working directory.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.chm"));
    if (QFileInfo::exists(path)) ShellOpen(QUrl::fromLocalFile(path));
}
