#pragma once

#include "core/csv_export.h"
#include "core/schedule_table.h"

namespace core {

// The schedule as comma-separated text in the table export's style: the
// line the schedule follows when it has one, the column titles, then a line
// a row down to the totals row; every cell followed by a comma, every line
// ending in CR LF, each cell made a field as AppendExportField makes it.
// Streams to `sink` in pieces; false when the sink stopped it.
bool ExportSchedule(const ScheduleTable& schedule, const RegionalSettings& region,
                    const ExportSink& sink);

}  // namespace core
