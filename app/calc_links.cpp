// The header's links: the logo, Help and About.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

#include "app/about_box.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "app/product_info.h"
#include "widgets/shell_open.h"

namespace {
// The hover colour (navy) and the resting colour of the logo's middle piece (orange).
const QColor kNavy(0, 0, 128);
const QColor kOrange(255, 128, 0);

void SetTextColor(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}
}  // namespace

// The first piece is made bold, underlined and navy, and the other two copy its font, so all three
// change together.
void MainWindow::HighlightLogo(QObject*) {
    QFont font = logoStart->font();
    font.setBold(true);
    font.setUnderline(true);
    logoStart->setFont(font);
    SetTextColor(logoStart, kNavy);
    for (QLabel* piece : {logoMiddle, logoEnd}) {
        piece->setFont(logoStart->font());
        SetTextColor(piece, kNavy);
    }
}

// The rest state is black, orange, black, still bold, with the underline removed.
void MainWindow::UnhighlightLogo(QObject*) {
    SetTextColor(logoStart, Qt::black);
    SetTextColor(logoEnd, Qt::black);
    SetTextColor(logoMiddle, kOrange);
    QFont font = logoStart->font();
    font.setBold(true);
    font.setUnderline(false);
    for (QLabel* piece : {logoStart, logoMiddle, logoEnd}) piece->setFont(font);
}

void MainWindow::OpenWebSite(QObject*) {
    ShellOpen(QUrl(QString::fromLatin1(fintaro::kProductWebAddress)));
}

void MainWindow::OpenAbout(QObject*) {
    // Made on first use: start-up does not wait for a box seldom opened.
    if (!aboutBox) {
        ownAboutBox_ = std::make_unique<AboutBox>(this);
        aboutBox = ownAboutBox_.get();
    }
    aboutBox->ShowCentredModal();
}

void MainWindow::OpenHelp(QObject*) {
    // Only the executable's own folder is searched, whatever the working directory.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.chm"));
    // If help.chm is missing, nothing happens and no message is shown.
    if (QFileInfo::exists(path)) ShellOpen(QUrl::fromLocalFile(path));
}
