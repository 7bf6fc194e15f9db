#pragma once

#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/chart_pins.h"
#include "core/chart_run.h"
#include "core/chart_series.h"
#include "core/chart_ticks.h"
#include "core/regional_settings.h"

class QPainter;

// What the chart shows: a run, and the pinned runs of its calculator drawn
// beside it, or a text instead of them all.
struct ChartContent {
    const core::ChartRun* run = nullptr;
    std::vector<const core::PinnedRuns::PinnedRun*> pins;
    QString emptyText;  // when set, said instead of drawing
};

// The chart apart from its widget: which part of the x axis it shows, where
// the plot lies in a given area, the lines reduced to what that area's pixel
// columns can show (once per size and range, never a point per row), the
// ticks, the legend and the read-out of the month under the pointer. It
// paints through a QPainter, so the same picture goes to the screen and to a
// file.
class ChartScene {
public:
    // Shows `content` from its start to its end. The run and the pins must
    // stay as they are until the next call.
    void SetContent(ChartContent content, const core::RegionalSettings& region);
    const ChartContent& Content() const { return content_; }
    // Whether there is anything to draw (or only a text to say).
    bool HasLines() const;

    // The x axis: months (x = 0 being the month the run was made in) or
    // periods (x = 0 being the start), from 0 to the last row of any line.
    double FullEnd() const { return fullEnd_; }
    double ViewStart() const { return viewStart_; }
    double ViewEnd() const { return viewEnd_; }
    bool Zoomed() const { return viewStart_ > 0 || viewEnd_ < fullEnd_; }
    // Shows [x0, x1], kept within the whole axis and at least kLeastSpan wide.
    void ShowRange(double x0, double x1);
    // Narrows (factor below 1) or widens the range shown, keeping `x` where it is.
    void ZoomAround(double x, double factor);
    void ResetView();
    static constexpr double kLeastSpan = 2;

    // Lays the chart out in `area` for a device of `dpr` device pixels a
    // pixel, reducing the lines when the range or the width has changed.
    // With `keepReduction`, a change of width alone keeps the lines as they
    // were reduced for the width before (a window being resized, redrawn at
    // once); Exact() then says false until a layout without it.
    void Layout(const QRectF& area, qreal dpr, bool keepReduction = false);
    bool Exact() const { return exact_; }
    const QRectF& PlotRect() const { return plot_; }
    double XAtPixel(double px) const;
    double PixelAtX(double x) const;
    double PixelAtValue(double y) const;
    // How many times the lines have been reduced: once per size and range.
    int Reductions() const { return reductions_; }
    // The points drawn for each line of the run and then of each pin.
    std::size_t PointsDrawn() const;

    // The month or period nearest `x` that the run has a row for, and what
    // its lines read there ("03/2027", "With Monthly Payments: $751.25").
    struct ReadOut {
        bool valid = false;
        double x = 0;
        QString heading;
        QStringList lines;
        std::vector<double> values;  // where the dots go, one per line of the run
    };
    ReadOut ReadOutAt(double x) const;
    // The read-out as one sentence, for screen readers.
    static QString Spoken(const ReadOut& readOut);

    // The font families its texts are written in, the first one installed;
    // the chart's own (chart_style::Font) when none are given. Laid out
    // again, it measures its texts in them.
    void SetFontFamilies(const QStringList& families);

    // Paints the laid-out chart; `readOut` and `band` (a dragged range, in
    // pixels) when given.
    void Paint(QPainter& painter, const ReadOut* readOut = nullptr,
               const QRectF* band = nullptr) const;
    // Paints the laid-out chart for paper: every line as a vector path,
    // however many turns it takes (the screen fills those as a picture).
    void PaintForPrint(QPainter& painter) const;

private:
    struct DrawnLine {
        const core::ChartLine* line = nullptr;
        bool ofRun = false;
        int place = 0;  // the pin's place, or the run's line
        int index = 0;  // the line within its run
        std::vector<core::ChartPoint> points;
    };
    const core::ChartRun* ReadableRun() const;
    void Reduce(int columns);
    void LayOutLegend(double width);
    void PaintAxes(QPainter& painter) const;
    void PaintChart(QPainter& painter, const ReadOut* readOut, const QRectF* band,
                    bool asVectors) const;
    void PaintLines(QPainter& painter, bool asVectors) const;
    void PaintLegend(QPainter& painter) const;
    void PaintReadOut(QPainter& painter, const ReadOut& readOut) const;
    QFont Font(int pixelSize, bool bold = false) const;
    QString Money(double amount) const;
    QString XHeading(double x) const;
    bool ByPeriod() const;

    ChartContent content_;
    core::RegionalSettings region_;
    QStringList fontFamilies_;
    std::uint64_t contentVersion_ = 0;
    double fullEnd_ = 1;
    double viewStart_ = 0;
    double viewEnd_ = 1;

    // The layout and the reduction it was made for.
    QRectF area_;
    QRectF plot_;
    qreal dpr_ = 1;
    double valueLow_ = 0;
    double valueHigh_ = 1;
    std::vector<core::AxisTick> xTicks_;
    std::vector<core::AxisTick> yTicks_;
    std::vector<DrawnLine> drawn_;
    struct LegendEntry {
        std::vector<QPen> pens;
        QString text;
        QRectF at;
    };
    std::vector<LegendEntry> legend_;
    double reducedStart_ = -1;
    double reducedEnd_ = -1;
    int reducedColumns_ = 0;
    bool reducedRunShown_ = false;
    std::uint64_t reducedVersion_ = ~std::uint64_t{0};
    int reductions_ = 0;
    bool exact_ = true;
};
