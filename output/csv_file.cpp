#include "output/csv_file.h"

#include <QCoreApplication>
#include <exception>
#include <optional>
#include <string_view>

#include "core/csv_export.h"
#include "core/result_table.h"
#include "output/atomic_file.h"

namespace output {

namespace {

// Writes the table into `file` and puts the file in place; why it failed, or
// nothing when it is written.
std::optional<QString> WriteTable(AtomicFile& file, const core::ResultTable& table,
                                  const core::RegionalSettings& region,
                                  core::Calculator calculator) {
    if (!file.Open()) return file.Reason();
    try {
        const bool written =
            core::ExportTable(table, region, calculator, [&file](std::string_view chunk) {
                return file.write(chunk.data(), static_cast<qint64>(chunk.size())) ==
                       static_cast<qint64>(chunk.size());
            });
        if (!written) {
            const QString reason = file.Reason();
            file.Discard();
            return reason;
        }
    } catch (const std::exception& e) {
        file.Discard();
        return QCoreApplication::translate("TableOutput", "The table could not be written: %1")
            .arg(QString::fromUtf8(e.what()));
    }
    if (!file.Commit()) return file.Reason();
    return std::nullopt;
}

}  // namespace

bool ExportTableToFile(const QString& path, const core::ResultTable& table,
                       const core::RegionalSettings& region, core::Calculator calculator,
                       QString* error) {
    AtomicFile file(path);
    const std::optional<QString> failure = WriteTable(file, table, region, calculator);
    if (failure && error) *error = *failure;
    return !failure;
}

}  // namespace output
