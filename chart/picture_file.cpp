#include "chart/picture_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "output/atomic_file.h"

namespace chart_files {

QString AskPicturePath(QWidget* parent, const QString& lastPath) {
    QString offered = lastPath.isEmpty() ? QStringLiteral("chart.png") : lastPath;
    const QString title = QString::fromLatin1(kSavePictureTitle);
    for (;;) {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("PNG Images (*.png)"));
        dialog.setDefaultSuffix(QStringLiteral("png"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.selectFile(offered);
        if (dialog.exec() != QDialog::Accepted) return {};
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty()) return {};
        // Some dialogs take a name in a folder that is not there; ask again.
        const QFileInfo info(path);
        if (info.absoluteDir().exists()) return info.absoluteFilePath();
        QMessageBox::warning(
            parent, title,
            QStringLiteral("The folder \"%1\" does not exist.\nPlease choose a folder that exists.")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
        offered = path;
    }
}

bool SavePicture(const QString& path, const QImage& picture, QString* error) {
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    output::AtomicFile file(path);
    if (!file.Open()) return fail(file.Reason());
    if (!picture.save(&file, "PNG")) {
        const QString reason = file.Failed()
                                   ? file.Reason()
                                   : QStringLiteral("The picture could not be encoded as PNG.");
        file.Discard();
        return fail(reason);
    }
    if (!file.Commit()) return fail(file.Reason());
    return true;
}

}  // namespace chart_files
