#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/regional_settings.h"
#include "output/print_job.h"

class QPrinter;

namespace core {
class ResultTable;
}

namespace output {

// Prints the result table on `printer` as it is set up (the caller shows the
// print dialog and keeps the printer for the next print), with `heading` at
// the top of every page and as the job's name, amounts in `region`'s money
// format. Column widths are the grid's, in screen pixels. Returns false with
// the reason in `error` (when given) if the page is too short for a row, the
// printer cannot start the job, or the job fails on the way; nothing is
// printed in the first two cases. Also
// false when `progress` cancels the job: a job the printer can drop is
// dropped, with an empty reason; a job the printer could not drop ends where
// it stopped, and the reason says so.
//
// Printing to a PDF file writes a new file beside it and puts it in place
// only when it is complete (checked to read as a whole PDF file) and on the
// disk: a failure or a cancel leaves an existing file as it was and no
// partial file behind, and the reason of a failure is the system's ("No
// space left on device").
bool PrintTable(QPrinter& printer, const QString& heading, const core::ResultTable& table,
                const core::RegionalSettings& region, const std::array<int, 3>& columnWidths,
                QString* error, const PrintProgress& progress = {});

}  // namespace output
