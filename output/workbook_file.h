#pragma once

#include <QString>

#include "core/calculator.h"
#include "core/regional_settings.h"

namespace core {
class ResultTable;
class ScheduleTable;
}  // namespace core

namespace output {

// Whether `path` names an XLSX workbook (it ends in ".xlsx", in any case):
// the typed extension decides the file type, whatever filter was chosen.
bool IsWorkbookPath(const QString& path);

// Writes the table as an XLSX workbook whose every amount is a number: a
// sheet named after the table, its title and column titles in bold and
// frozen above the rows, months as dates shown as mm/yyyy, periods as whole
// numbers, a compound interest comment as its word and its amount in two
// cells, amounts under a number format that shows them in `region`'s money
// form; empty cells stay empty. The rows stream to the file (constant
// memory; the library's temporary files in the target's folder), and the
// workbook is written beside the target and put in its place only when
// complete and on the disk, as the CSV export is. Returns false with the
// reason in `error` (when given).
bool ExportTableToWorkbook(const QString& path, const core::ResultTable& table,
                           const core::RegionalSettings& region, core::Calculator calculator,
                           QString* error);

// A run's schedule the same way: the line it follows as its title, its
// column titles, a row a month or period (months numbered, their dates as
// dates) and its totals row in bold.
bool ExportScheduleToWorkbook(const QString& path, const core::ScheduleTable& schedule,
                              const core::RegionalSettings& region, QString* error);

}  // namespace output
