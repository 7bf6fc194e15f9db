/*
 * Writes a QImage as PNG through output::AtomicFile, which is opened, written and then committed.
 * Any failure is reported through the optional `error`.
 */
#include "chart/picture_file.h"

#include <QImage>

#include "output/atomic_file.h"

namespace chart_files {

bool SavePicture(const QString& path, const QImage& picture, QString* error) {
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    output::AtomicFile file(path);
    if (!file.Open()) return fail(file.Reason());
    // The file's own reason is preferred when writing failed; otherwise the encoder failed. The
    // file is discarded so that nothing partial is committed.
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
