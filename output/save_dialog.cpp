/*
 * Builds and runs save dialogs for one kind of file, asking again until the chosen path lies in a
 * folder that exists. MakeSaveDialog only sets a dialog up; AskSavePath makes a fresh one each
 * round and offers the path refused last time, so the user can correct it.
 */
#include "output/save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace output {

std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const SaveDialogKind& kind,
                                            const QString& lastPath) {
    auto dialog = std::make_unique<QFileDialog>(parent, kind.title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(kind.filter);
    dialog->setDefaultSuffix(kind.suffix);
    // A name typed without an extension takes the chosen file type's.
    QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(),
                     [d = dialog.get(), kind](const QString& filter) {
                         // On a change of filter, the first "*.ext" in the chosen filter becomes
                         // the default suffix, so "Workbook (*.xlsx)" gives "xlsx"; a filter
                         // without that pattern falls back to the kind's suffix.
                         const QRegularExpressionMatch match =
                             QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
                         d->setDefaultSuffix(match.hasMatch() ? match.captured(1) : kind.suffix);
                     });
    // Clearing DontConfirmOverwrite keeps the question before an existing file is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->selectFile(lastPath.isEmpty() ? kind.firstName : lastPath);
    return dialog;
}

QString AskSavePath(QWidget* parent, const SaveDialogKind& kind, const QString& lastPath) {
    QString offered = lastPath;
    for (;;) {
        const auto dialog = MakeSaveDialog(parent, kind, offered);
        if (dialog->exec() != QDialog::Accepted) return {};
        const QString path = dialog->selectedFiles().value(0);
        // An accepted dialog with no selected file is treated as a cancel.
        if (path.isEmpty()) return {};
        // Some dialogs take a name in a folder that is not there; ask again.
        const QFileInfo info(path);
        if (info.absoluteDir().exists()) return info.absoluteFilePath();
        QMessageBox::warning(
            parent, kind.title,
            QCoreApplication::translate("TableOutput",
                                        "The folder \"%1\" does not exist.\nPlease choose a "
                                        "folder that exists.")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
        offered = path;
    }
}

}  // namespace output
