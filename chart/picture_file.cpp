#include "chart/picture_file.h"

#include <QImage>

#include "output/atomic_file.h"
#include "output/save_dialog.h"

namespace chart_files {

QString AskPicturePath(QWidget* parent, const QString& lastPath) {
    return output::AskSavePath(
        parent,
        {QString::fromLatin1(kSavePictureTitle), QStringLiteral("PNG Images (*.png)"),
         QStringLiteral("png"), QStringLiteral("chart.png")},
        lastPath);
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
