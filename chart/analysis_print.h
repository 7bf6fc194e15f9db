#pragma once

#include <QString>

#include "core/analysis_layout.h"
#include "output/print_job.h"

class ChartScene;
class QPainter;
class QPrinter;

// Prints the analysis `content` on `printer` as it is set up, the chart
// drawn from `chart` (its content and the range it shows). The same as the
// table's print in all else: its page frame, its progress and cancel, and a
// PDF file written whole or not at all (see output::Print). Refuses a page
// lower than core::AnalysisMetrics::kMinimumHeight.
bool PrintAnalysis(QPrinter& printer, const core::AnalysisContent& content, const ChartScene& chart,
                   QString* error, const output::PrintProgress& progress = {});

// Paints `chart` into `box` (layout units, on the device `painter` is active
// on and drawn in device pixels): laid out afresh for the box, a pixel of the
// chart being a quarter of a millimetre, its texts in the page's typeface
// and every line a vector path.
void PaintChartForPrint(QPainter& painter, const ChartScene& chart, const core::PrintBox& box);
