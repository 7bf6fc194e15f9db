/*
 * Writes exported tables and schedules as CSV through an AtomicFile, so the target changes only
 * once the whole text is written, synced and renamed into place. Each public function wraps its
 * core export in a lambda that streams chunks to a sink. WriteCsvTo makes the file and hands the
 * reason for any failure to the caller. WriteCsv opens the file, feeds it the chunks, and either
 * discards it or commits it.
 */
#include "output/csv_file.h"

#include <QCoreApplication>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "core/csv_export.h"
#include "core/result_table.h"
#include "core/schedule_export.h"
#include "output/atomic_file.h"

namespace output {

namespace {

// Writes the text `write` streams to its sink into `file` and puts the file
// in place; why it failed, or nothing when it is written.
std::optional<QString> WriteCsv(AtomicFile& file,
                                const std::function<bool(const core::ExportSink&)>& write) {
    if (!file.Open()) return file.Reason();
    try {
        const bool written = write([&file](std::string_view chunk) {
            // A chunk counts as written only when write takes all of its bytes; a short or failed
            // write makes the sink answer false.
            return file.write(chunk.data(), static_cast<qint64>(chunk.size())) ==
                   static_cast<qint64>(chunk.size());
        });
        if (!written) {
            // Open clears the reason, so it is empty when the export returned false without the
            // file failing.
            const QString reason = file.Reason();
            file.Discard();
            return reason;
        }
    } catch (const std::exception& e) {
        // An exception from the export drops the temporary file as well, and its message goes into
        // the translated reason.
        file.Discard();
        return QCoreApplication::translate("TableOutput", "The table could not be written: %1")
            .arg(QString::fromUtf8(e.what()));
    }
    // Commit runs with no check here; when it fails, the temporary file is removed and the target
    // stays untouched.
    if (!file.Commit()) return file.Reason();
    return std::nullopt;
}

bool WriteCsvTo(const QString& path, const std::function<bool(const core::ExportSink&)>& write,
                QString* error) {
    AtomicFile file(path);
    const std::optional<QString> failure = WriteCsv(file, write);
    // With a null `error`, only the returned bool reports the failure.
    if (failure && error) *error = *failure;
    return !failure;
}

}  // namespace

bool ExportTableToFile(const QString& path, const core::ResultTable& table,
                       const core::RegionalSettings& region, core::Calculator calculator,
                       QString* error) {
    return WriteCsvTo(
        path,
        [&](const core::ExportSink& sink) {
            return core::ExportTable(table, region, calculator, sink);
        },
        error);
}

bool ExportScheduleToFile(const QString& path, const core::ScheduleTable& schedule,
                          const core::RegionalSettings& region, QString* error) {
    return WriteCsvTo(
        path,
        [&](const core::ExportSink& sink) { return core::ExportSchedule(schedule, region, sink); },
        error);
}

}  // namespace output
