#include "chart/analysis_print.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "chart/chart_scene.h"
#include "output/painter_canvas.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("AnalysisPrint", text); }

constexpr qreal kUnitsPerInch = 254.0;  // tenths of a millimetre
// A pixel of the chart on paper: its fonts and pens keep the proportions
// they have on screen.
constexpr qreal kUnitsPerChartPixel = 2.5;
// The lines are reduced to columns of a tenth of a millimetre, finer than
// a printed line is wide.
constexpr qreal kColumnsPerChartPixel = 2.5;

}  // namespace

void PaintChartForPrint(QPainter& painter, const ChartScene& chart, const core::PrintBox& box) {
    const QPaintDevice* device = painter.device();
    const qreal unitsToDeviceX = device->logicalDpiX() / kUnitsPerInch;
    const qreal unitsToDeviceY = device->logicalDpiY() / kUnitsPerInch;
    const QRectF area(0, 0, box.width / kUnitsPerChartPixel, box.height / kUnitsPerChartPixel);
    // In the page's typeface: one font fewer to embed, and one look.
    ChartScene scene = chart;
    scene.SetFontFamilies(output::PainterCanvas::FontFamilies());
    scene.Layout(area, kColumnsPerChartPixel);
    painter.save();
    painter.translate(box.x * unitsToDeviceX, box.y * unitsToDeviceY);
    painter.scale(kUnitsPerChartPixel * unitsToDeviceX, kUnitsPerChartPixel * unitsToDeviceY);
    painter.setClipRect(area);
    scene.PaintForPrint(painter);
    painter.restore();
}

bool PrintAnalysis(QPrinter& printer, const core::AnalysisContent& content, const ChartScene& chart,
                   QString* error, const output::PrintProgress& progress) {
    using A = core::AnalysisMetrics;
    output::PrintJob job;
    job.name = QString::fromStdString(content.heading);
    job.refusal = [](const QSize& area) {
        if (area.height() >= A::kMinimumHeight) return QString();
        return Tr("The printable area of the page is %1 mm high; the analysis needs at least %2 "
                  "mm.")
            .arg(area.height() / 10.0, 0, 'f', 1)
            .arg(A::kMinimumHeight / 10.0, 0, 'f', 1);
    };
    core::AnalysisLayout layout;
    job.pageCount = [&](core::PrintCanvas& canvas, const QSize& area) {
        layout = core::LayOutAnalysis(canvas, content, area.width(), area.height());
        return layout.pageCount;
    };
    job.draw = [&](core::PrintCanvas& canvas, QPainter& painter, const QSize& area) {
        return core::PrintAnalysisLayout(
            canvas, content, layout, area.width(), area.height(),
            [&](const core::PrintBox& box) { PaintChartForPrint(painter, chart, box); });
    };
    job.drawingFailed = Tr("The analysis could not be printed: %1");
    return output::Print(printer, job, error, progress);
}
