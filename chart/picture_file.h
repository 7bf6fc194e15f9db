#pragma once

#include <QImage>
#include <QString>

namespace chart_files {

// Writes `picture` as PNG beside `path` and puts it in place only when whole,
// as the table's export writes its file; false, with the system's reason in
// `error` and any file at `path` untouched, when it cannot.
bool SavePicture(const QString& path, const QImage& picture, QString* error);

}  // namespace chart_files
