#pragma once

#include <QString>

#include "core/calculator.h"
#include "core/regional_settings.h"

namespace core {
class ResultTable;
class ScheduleTable;
}  // namespace core

namespace output {

// Writes the table as comma-separated text (UTF-8, no byte-order mark, CR LF
// line ends) with the heading lines of `calculator`, amounts in `region`'s
// money format. The file is written beside the target and put in its place
// only when complete and on the disk, so a failure leaves any old file as it
// was. Returns false with the system's reason in `error` (when given).
bool ExportTableToFile(const QString& path, const core::ResultTable& table,
                       const core::RegionalSettings& region, core::Calculator calculator,
                       QString* error);

// Writes a run's schedule the same way (see core::ExportSchedule).
bool ExportScheduleToFile(const QString& path, const core::ScheduleTable& schedule,
                          const core::RegionalSettings& region, QString* error);

}  // namespace output
