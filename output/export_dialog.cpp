#include "output/export_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TableOutput", text); }

const QString kExportTitle = QStringLiteral("Export To File...");

}  // namespace

std::unique_ptr<QFileDialog> MakeExportDialog(QWidget* parent, const QString& lastPath) {
    auto dialog = std::make_unique<QFileDialog>(parent, kExportTitle);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(Tr("CSV Files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->selectFile(lastPath.isEmpty() ? QStringLiteral("export.csv") : lastPath);
    return dialog;
}

QString AskExportPath(QWidget* parent, const QString& lastPath) {
    QString offered = lastPath;
    for (;;) {
        const auto dialog = MakeExportDialog(parent, offered);
        if (dialog->exec() != QDialog::Accepted) return {};
        const QString path = dialog->selectedFiles().value(0);
        if (path.isEmpty()) return {};
        // Some dialogs take a name in a folder that is not there; ask again.
        const QFileInfo info(path);
        if (info.absoluteDir().exists()) return info.absoluteFilePath();
        QMessageBox::warning(parent, kExportTitle,
                             Tr("The folder \"%1\" does not exist.\nPlease choose a folder that "
                                "exists.")
                                 .arg(QDir::toNativeSeparators(info.absolutePath())));
        offered = path;
    }
}

}  // namespace output
