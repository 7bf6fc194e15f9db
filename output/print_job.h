#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "core/print_layout.h"

class QPainter;
class QPrinter;

namespace output {

// Told after every page with the pages done so far and the job's page count;
// returning false cancels the job.
using PrintProgress = std::function<bool(int pagesDone, int pageCount)>;

// What a print job puts on paper, for a printable area of `area` layout
// units (tenths of a millimetre).
struct PrintJob {
    // The job's name, and the title of a PDF file.
    QString name;
    // Why a page of that printable area cannot hold the job; empty when it
    // can. Asked before the job starts, so that nothing comes out of a page
    // too short for it.
    std::function<QString(const QSize& area)> refusal;
    // How many pages the job takes; texts may be measured on `canvas`, which
    // draws nothing yet. Asked once, right before `draw`.
    std::function<int(core::PrintCanvas& canvas, const QSize& area)> pageCount;
    // Draws the pages on `canvas`. What the canvas cannot draw is painted on
    // `painter`, which the canvas draws through, in its device's pixels.
    std::function<core::PrintStatus(core::PrintCanvas& canvas, QPainter& painter,
                                    const QSize& area)>
        draw;
    // The reason given when drawing throws, "%1" standing for its words.
    QString drawingFailed;
};

// Prints `job` on `printer` as it is set up (the caller shows the print
// dialog and keeps the printer for the next print). Returns false with the
// reason in `error` (when given) if the job refuses the page, the printer
// cannot start the job, or the job fails on the way; nothing is printed in
// the first two cases. Also false when `progress` cancels the job: a job the printer can
// drop is dropped, with an empty reason; a job the printer could not drop
// ends where it stopped, and the reason says so.
//
// Printing to a PDF file writes a new file beside it and puts it in place
// only when it is complete (checked to read as a whole PDF file) and on the
// disk: a failure or a cancel leaves an existing file as it was and no
// partial file behind, and the reason of a failure is the system's ("No
// space left on device").
bool Print(QPrinter& printer, const PrintJob& job, QString* error,
           const PrintProgress& progress = {});

}  // namespace output
