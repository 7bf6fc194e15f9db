/*
 * Prints the result table by filling a generic print job with table-specific callbacks and handing
 * it to Print. The callbacks capture the table, region, widths and heading by reference, so they
 * are valid only during the Print call that runs them.
 */
#include "output/table_output.h"

#include <QCoreApplication>
#include <QPrinter>
#include <string>

#include "core/print_layout.h"
#include "core/result_table.h"
#include "output/painter_canvas.h"

namespace output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TableOutput", text); }

}  // namespace

bool PrintTable(QPrinter& printer, const QString& heading, const core::ResultTable& table,
                const core::RegionalSettings& region, const std::array<int, 3>& columnWidths,
                QString* error, const PrintProgress& progress) {
    PrintJob job;
    job.name = heading;
    job.refusal = [](const QSize& area) {
        // A page that fits no row is refused, and both heights are given in millimetres; an area
        // of 95 units reads "9.5 mm".
        if (core::RowsPerPage(area.height()) > 0) return QString();
        return Tr("The printable area of the page is %1 mm high; the table needs at least %2 mm.")
            .arg(area.height() / 10.0, 0, 'f', 1)
            .arg(core::PrintMetrics::kMinimumHeight / 10.0, 0, 'f', 1);
    };
    job.pageCount = [&table](core::PrintCanvas&, const QSize& printable) {
        const int rowsPerPage = core::RowsPerPage(printable.height());
        // If no row fits a page, the count is 0 rather than the result of dividing by zero rows.
        return rowsPerPage > 0 ? core::PageCount(table.RowCount(), rowsPerPage) : 0;
    };
    // The heading is converted once, outside the draw callback, which captures the converted text
    // by reference.
    const std::string headingText = heading.toStdString();
    job.draw = [&](core::PrintCanvas& canvas, QPainter&, const QSize& printable) {
        return core::PrintTableLayout(canvas, headingText, table, region, columnWidths,
                                      printable.width(), printable.height());
    };
    job.drawingFailed = Tr("The table could not be printed: %1");
    return Print(printer, job, error, progress);
}

}  // namespace output
