#include "output/csv_file.h"

#include <QCoreApplication>
#include <exception>
#include <string_view>

#include "core/csv_export.h"
#include "core/result_table.h"
#include "output/atomic_file.h"

namespace output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TableOutput", text); }

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

bool ExportTableToFile(const QString& path, const core::ResultTable& table,
                       const core::RegionalSettings& region, core::Calculator calculator,
                       QString* error) {
    AtomicFile file(path);
    if (!file.Open()) return Fail(error, file.Reason());
    bool written = false;
    QString reason;
    try {
        written = core::ExportTable(table, region, calculator, [&file](std::string_view chunk) {
            return file.write(chunk.data(), static_cast<qint64>(chunk.size())) ==
                   static_cast<qint64>(chunk.size());
        });
        reason = file.Reason();
    } catch (const std::exception& e) {
        reason = Tr("The table could not be written: %1").arg(QString::fromUtf8(e.what()));
    }
    if (!written) {
        file.Discard();
        return Fail(error, reason);
    }
    if (!file.Commit()) return Fail(error, file.Reason());
    return true;
}

}  // namespace output
