/*
 * Turns chart content into a picture: it keeps the part of the x axis in view, lays the plot,
 * ticks and legend out in a given area, reduces each line to a few points per pixel column and
 * paints it all through a QPainter. SetContent resets the view and bumps a version number. Layout
 * compares that version, the view range, the column count and whether the run is still readable
 * against those of the last reduction, and reduces again only when they differ. The plot
 * rectangle, view range and value range that Layout leaves behind are shared by the pixel
 * mappings, the read-out and every paint method. Layout must therefore run after SetContent and
 * before any paint or pixel mapping.
 */
#include "chart/chart_scene.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>

#include "chart/chart_style.h"
#include "chart/line_painter.h"
#include "core/money_text.h"

namespace {

// Margin in pixels around the area and between the legend and the plot.
constexpr double kGap = 8;

}  // namespace

void ChartScene::SetContent(ChartContent content, const core::RegionalSettings& region) {
    content_ = std::move(content);
    region_ = region;
    // A new version makes the next Layout reduce again even when the range and width are
    // unchanged, because reducedVersion_ no longer matches.
    ++contentVersion_;
    fullEnd_ = 0;
    if (const core::ChartRun* run = ReadableRun()) fullEnd_ = run->LastX();
    for (const auto* pin : content_.pins) fullEnd_ = std::max(fullEnd_, pin->run.LastX());
    // The negated test also catches NaN. A full end of 1 keeps the view span, which the pixel
    // mappings divide by, above zero.
    if (!(fullEnd_ > 0)) fullEnd_ = 1;
    // New content always starts unzoomed.
    ResetView();
}

const core::ChartRun* ChartScene::ReadableRun() const {
    const core::ChartRun* run = content_.run;
    // A run that is empty or no longer Readable is treated as absent, while its pins are still
    // drawn.
    return run && !run->empty && run->Readable() ? run : nullptr;
}

bool ChartScene::HasLines() const {
    // A set emptyText wins even over a readable run.
    return content_.emptyText.isEmpty() && (ReadableRun() || !content_.pins.empty());
}

bool ChartScene::ByPeriod() const {
    // The axis counts periods when the run is not a loan; with no readable run, the first pin
    // decides.
    if (const core::ChartRun* run = ReadableRun()) return !run->IsLoan();
    return !content_.pins.empty() && !content_.pins.front()->run.IsLoan();
}

void ChartScene::ShowRange(double x0, double x1) {
    // For example, with fullEnd_ 360, ShowRange(355, 356) is 1 wide, less than 2, so it widens
    // around 355.5 to 354.5..356.5. A range of -3..10 shifts to 0..13.
    if (x1 < x0) std::swap(x0, x1);
    const double least = std::min(kLeastSpan, fullEnd_);
    // Written negated so that a NaN span is also widened.
    if (!(x1 - x0 >= least)) {
        const double middle = (x0 + x1) / 2;
        x0 = middle - least / 2;
        x1 = middle + least / 2;
    }
    if (x0 < 0) {
        x1 -= x0;
        x0 = 0;
    }
    if (x1 > fullEnd_) {
        x0 -= x1 - fullEnd_;
        x1 = fullEnd_;
    }
    // These clamps matter when the asked span exceeds the axis. With fullEnd_ 10, the range -5..20
    // shifts to 0..25, then to -15..10, and is clamped to 0..10.
    viewStart_ = std::max(0.0, x0);
    viewEnd_ = std::min(fullEnd_, x1);
}

void ChartScene::ZoomAround(double x, double factor) {
    // NaN fails `factor > 0`, so it is rejected as well.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    // `x` keeps its fraction of the view. With view 0..100, x 40 and factor 0.5, the new range is
    // 20..70, and 40 stays at 0.4 of the width.
    x = std::clamp(x, viewStart_, viewEnd_);
    ShowRange(x - (x - viewStart_) * factor, x + (viewEnd_ - x) * factor);
}

void ChartScene::ResetView() {
    viewStart_ = 0;
    viewEnd_ = fullEnd_;
}

double ChartScene::XAtPixel(double px) const {
    // Before layout, or with a collapsed plot, this answers the view start instead of dividing by
    // zero.
    if (plot_.width() <= 0) return viewStart_;
    return viewStart_ + (px - plot_.left()) / plot_.width() * (viewEnd_ - viewStart_);
}

double ChartScene::PixelAtX(double x) const {
    return plot_.left() + (x - viewStart_) / (viewEnd_ - viewStart_) * plot_.width();
}

double ChartScene::PixelAtValue(double y) const {
    return plot_.bottom() - (y - valueLow_) / (valueHigh_ - valueLow_) * plot_.height();
}

std::size_t ChartScene::PointsDrawn() const {
    std::size_t points = 0;
    for (const DrawnLine& line : drawn_) points += line.points.size();
    return points;
}

void ChartScene::Reduce(int columns) {
    drawn_.clear();
    const auto add = [this](const core::ChartRun& run, bool ofRun, int place) {
        for (std::size_t i = 0; i < run.lines.size(); ++i)
            drawn_.push_back({&run.lines[i],
                              ofRun,
                              ofRun ? static_cast<int>(i) : place,
                              static_cast<int>(i),
                              {}});
    };
    // The run first, then the pins over it: a pin's line is dashed, so a
    // line of the run that it lies on (the same loan with another extra
    // payment has the same monthly payments) shows between its dashes.
    if (const core::ChartRun* run = ReadableRun()) add(*run, true, 0);
    // The order of drawn_ (the run's lines, then each pin's lines) is the order they are painted
    // in.
    for (const auto* pin : content_.pins) add(pin->run, false, pin->place);

    // Each line is a pass over its rows of its own: the first half of them
    // are reduced on another thread while this one reduces the rest.
    struct Range {
        // `any` stays false for a line with no points in view, so that line does not pull the
        // value range toward 0.
        bool any = false;
        double low = 0;
        double high = 0;
    };
    std::vector<Range> ranges(drawn_.size());
    // Each line gets its own reducer over the view in `columns` columns. Both vectors are sized
    // before the thread starts, and each half writes only its own elements.
    const auto reduce = [this, columns, &ranges](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            core::ColumnReducer reducer(viewStart_, viewEnd_, columns);
            drawn_[i].line->ReduceInto(reducer, viewStart_);
            drawn_[i].points = reducer.Finish();
            ranges[i].any = reducer.ValueRange(ranges[i].low, ranges[i].high);
        }
    };
    // With a single line, half is 0, no thread is started and this thread reduces it.
    const std::size_t half = drawn_.size() / 2;
    std::future<void> firstHalf;
    try {
        if (half > 0) firstHalf = std::async(std::launch::async, reduce, 0, half);
    } catch (const std::system_error&) {
        // std::async throws system_error when it cannot start a thread; the first half is then
        // reduced here before the second.
        reduce(0, half);
    }
    reduce(half, drawn_.size());
    // get waits for the first half and rethrows anything it threw.
    if (firstHalf.valid()) firstHalf.get();

    bool any = false;
    double low = 0;
    double high = 0;
    for (const Range& range : ranges) {
        if (!range.any) continue;
        // The first range that has points is taken as it is; later ones widen it.
        low = any ? std::min(low, range.low) : range.low;
        high = any ? std::max(high, range.high) : range.high;
        any = true;
    }
    // Balances are measured from 0, with room above the highest.
    low = std::min(low, 0.0);
    // For example, lines spanning 0..200000 give a room of 10000, so the range becomes 0..210000.
    // No points at all give 0..0, which becomes 0..1 and then 0..1.05.
    high = std::max(high, 0.0);
    // This catches equal bounds and NaN.
    if (!(high > low)) high = low + 1;
    const double room = (high - low) * 0.05;
    // Padding is added only on a side away from 0, so a range starting at 0 keeps 0 on the bottom
    // axis.
    valueLow_ = low < 0 ? low - room : low;
    valueHigh_ = high > 0 ? high + room : high;
    // If padding overflows to infinity, the unpadded range is used.
    if (!std::isfinite(valueHigh_ - valueLow_)) {
        valueLow_ = low;
        valueHigh_ = high;
    }
    ++reductions_;
}

// The run gives one entry per line title; each pin gives one entry holding one pen sample per
// line. Positions are relative to the legend's origin, which PaintLegend adds.
void ChartScene::LayOutLegend(double width) {
    legend_.clear();
    const QFontMetricsF metrics(Font(12));
    if (const core::ChartRun* run = ReadableRun()) {
        for (std::size_t i = 0; i < run->lineTitles.size(); ++i)
            legend_.push_back({{chart_style::RunPen(static_cast<int>(i))},
                               QString::fromStdString(run->lineTitles[i]),
                               {}});
    }
    for (const auto* pin : content_.pins) {
        LegendEntry entry{{}, chart_style::PinName(pin->place), {}};
        for (std::size_t i = 0; i < pin->run.lines.size(); ++i)
            entry.pens.push_back(chart_style::PinPen(pin->place, static_cast<int>(i)));
        legend_.push_back(entry);
    }
    // Entries side by side, wrapped onto more rows when the width is short.
    double x = 0;
    double y = 0;
    const double rowHeight = std::max(metrics.height(), 12.0) + 4;
    for (LegendEntry& entry : legend_) {
        // Each pen sample takes 28 pixels, plus the text and 16 for spacing. A pin with two lines
        // and a 60-pixel name is 132 wide.
        const double w = static_cast<double>(entry.pens.size()) * 28 +
                         metrics.horizontalAdvance(entry.text) + 16;
        // `x > 0` puts an entry wider than the whole width on a row of its own instead of leaving
        // an empty row first.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight;
        }
        entry.at = QRectF(x, y, w, rowHeight);
        x += w;
    }
}

void ChartScene::Layout(const QRectF& area, qreal dpr, bool keepReduction) {
    // The area is kept even without lines, because PaintChart fills it and writes the empty text
    // there.
    area_ = area;
    dpr_ = dpr;
    if (!HasLines()) return;
    const QFontMetricsF metrics(Font(11));
    LayOutLegend(area.width() - 2 * kGap);
    const double legendBottom = legend_.empty() ? 0 : legend_.back().at.bottom() + kGap;

    // Reduced to one column per device pixel of the whole width: never
    // coarser than the plot, and known before the axis labels are measured.
    const int columns = std::max(1, static_cast<int>(std::ceil(area.width() * dpr)));
    // A run whose table has changed since is no longer drawn.
    const bool runShown = ReadableRun() != nullptr;
    // The lines are the same when nothing but the pixel width could have changed.
    const bool sameLines = reducedVersion_ == contentVersion_ && reducedStart_ == viewStart_ &&
                           reducedEnd_ == viewEnd_ && reducedRunShown_ == runShown;
    exact_ = sameLines && reducedColumns_ == columns;
    // With keepReduction, a change of column count alone keeps the old points, and exact_ stays
    // false until a layout without it.
    if (!exact_ && !(sameLines && keepReduction)) {
        exact_ = true;
        Reduce(columns);
        reducedVersion_ = contentVersion_;
        reducedStart_ = viewStart_;
        reducedEnd_ = viewEnd_;
        reducedColumns_ = columns;
        reducedRunShown_ = runShown;
    }

    const double top = area.top() + kGap + legendBottom;
    const double bottom = area.bottom() - kGap - metrics.height() - 6;
    // One y tick row per 40 pixels, at least 2; a 400-pixel plot asks for 10.
    const int rows = std::max(2, static_cast<int>((bottom - top) / 40));
    yTicks_ = core::MoneyTicks(valueLow_, valueHigh_, rows, region_);
    double labelWidth = 0;
    for (const core::AxisTick& tick : yTicks_)
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
    // The left margin fits the widest y label. The right margin leaves half a date label, so a
    // tick label centred on the right edge still fits.
    const double left = area.left() + kGap + labelWidth + 6;
    const double right =
        area.right() - kGap - metrics.horizontalAdvance(QStringLiteral("00/0000")) / 2;
    // The plot is kept at least 1 pixel wide and tall, so the pixel mappings never divide by zero
    // in a tiny area.
    plot_ =
        QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    const double labelRoom = metrics.horizontalAdvance(QStringLiteral("00/0000")) + 24;
    // This is how many date-sized labels, each with 24 pixels of spacing, fit across the plot.
    const int most = std::max(1, static_cast<int>(plot_.width() / labelRoom));
    if (ByPeriod()) {
        xTicks_ = core::PeriodTicks(viewStart_, viewEnd_, most);
    } else {
        const core::ChartRun* run = ReadableRun();
        // HasLines held above, so with no readable run there is at least one pin to take the start
        // month from.
        const core::CalendarMonth start =
            run ? run->facts.current : content_.pins.front()->run.facts.current;
        xTicks_ = core::MonthTicks(viewStart_, viewEnd_, most, start);
    }
}

void ChartScene::SetFontFamilies(const QStringList& families) { fontFamilies_ = families; }

QFont ChartScene::Font(int pixelSize, bool bold) const {
    QFont font = chart_style::Font(pixelSize, bold);
    // setFamilies replaces the family of the chart's font; Qt uses the first family that is
    // installed.
    if (!fontFamilies_.isEmpty()) font.setFamilies(fontFamilies_);
    return font;
}

QString ChartScene::Money(double amount) const {
    try {
        // If MoneyText throws, the amount is shown as an empty text instead of stopping the paint
        // or read-out.
        return QString::fromStdString(core::MoneyText(amount, region_));
    } catch (const std::exception&) {
        return {};
    }
}

QString ChartScene::XHeading(double x) const {
    // Rounded to the nearest whole month or period.
    const auto whole = static_cast<long long>(std::llround(x));
    if (ByPeriod())
        return whole == 0
                   ? QStringLiteral("Start")
                   : QStringLiteral("Period %1")
                         .arg(QString::fromStdString(core::PeriodText(static_cast<int>(whole))));
    const core::ChartRun* run = ReadableRun();
    const core::CalendarMonth start =
        run ? run->facts.current : content_.pins.front()->run.facts.current;
    // Months are counted from year 0. With a start of 11/2026 and whole 3: 2026*12+10+3 = 24325,
    // and 24325 % 12 = 1 gives month 2 of year 2027.
    const long long month = static_cast<long long>(start.year) * 12 + (start.month - 1) + whole;
    return QString::fromStdString(
        core::CalendarText(static_cast<int>(month % 12) + 1, static_cast<int>(month / 12)));
}

// Only the run's lines are read out, not the pins'. `x` is rounded and clamped to 0..LastX.
ChartScene::ReadOut ChartScene::ReadOutAt(double x) const {
    ReadOut readOut;
    const core::ChartRun* run = ReadableRun();
    if (!run || !std::isfinite(x)) return readOut;
    const double last = run->LastX();
    const double at = std::clamp(std::round(x), 0.0, last);
    readOut.valid = true;
    readOut.x = at;
    readOut.heading = XHeading(at);
    for (std::size_t i = 0; i < run->lines.size(); ++i) {
        const core::ChartLine& line = run->lines[i];
        const QString title = QString::fromStdString(run->lineTitles[i]);
        QStringList amounts;
        double value = line.Start();
        if (at > 0) {
            // Every row at this x: a compound interest period may have two.
            for (std::size_t row = line.FirstRowAtOrAfter(at);
                 row < line.RowCount() && line.RowX(row) == at; ++row) {
                value = line.RowValue(row);
                // When two rows share the x, both amounts are listed, and the dot goes at the
                // later one.
                amounts << Money(value);
            }
        } else {
            amounts << Money(value);
        }
        readOut.values.push_back(value);
        readOut.lines << QStringLiteral("%1: %2").arg(title,
                                                      amounts.join(QStringLiteral(", then ")));
    }
    return readOut;
}

QString ChartScene::Spoken(const ReadOut& readOut) {
    if (!readOut.valid) return {};
    // For example: "03/2027: With Monthly Payments: $751.25; With Extra Payments: ...".
    return readOut.heading + QStringLiteral(": ") + readOut.lines.join(QStringLiteral("; "));
}

void ChartScene::Paint(QPainter& painter, const ReadOut* readOut, const QRectF* band) const {
    PaintChart(painter, readOut, band, false);
}

void ChartScene::PaintForPrint(QPainter& painter) const {
    PaintChart(painter, nullptr, nullptr, true);
}

void ChartScene::PaintChart(QPainter& painter, const ReadOut* readOut, const QRectF* band,
                            bool asVectors) const {
    // save and restore leave the caller's painter as it was given.
    painter.save();
    painter.fillRect(area_, chart_style::kBackground);
    if (!HasLines()) {
        painter.setPen(chart_style::kInk);
        painter.setFont(Font(13, true));
        const QString text = content_.emptyText.isEmpty()
                                 ? QString::fromLatin1(core::kEmptyTableText)
                                 : content_.emptyText;
        painter.drawText(area_.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         text);
        painter.restore();
        return;
    }
    // Axes are drawn without antialiasing, so 0-width lines at half-pixel centres stay one pixel
    // sharp; the data lines are antialiased.
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintAxes(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintLines(painter, asVectors);
    PaintLegend(painter);
    if (readOut && readOut->valid) PaintReadOut(painter, *readOut);
    // The dragged band is drawn only where it overlaps the plot.
    if (band && band->width() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(chart_style::kBand);
        painter.drawRect(band->intersected(plot_));
    }
    painter.restore();
}

void ChartScene::PaintAxes(QPainter& painter) const {
    painter.setFont(Font(11));
    const QFontMetricsF metrics(painter.font());
    QPen grid(chart_style::kGrid, 0);
    QPen ink(chart_style::kInk, 0);
    for (const core::AxisTick& tick : yTicks_) {
        // Rounding and adding 0.5 centres the cosmetic pen on one pixel row.
        const double y = std::round(PixelAtValue(tick.at)) + 0.5;
        painter.setPen(grid);
        painter.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
        painter.setPen(ink);
        const QString label = QString::fromStdString(tick.label);
        painter.drawText(QRectF(area_.left(), y - metrics.height() / 2,
                                plot_.left() - 6 - area_.left(), metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (const core::AxisTick& tick : xTicks_) {
        const double x = std::round(PixelAtX(tick.at)) + 0.5;
        painter.setPen(grid);
        painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
        painter.setPen(ink);
        painter.drawLine(QPointF(x, plot_.bottom()), QPointF(x, plot_.bottom() + 4));
        const QString label = QString::fromStdString(tick.label);
        const double w = metrics.horizontalAdvance(label) + 4;
        painter.drawText(QRectF(x - w / 2, plot_.bottom() + 5, w, metrics.height()),
                         Qt::AlignCenter, label);
    }
    // The axes are drawn after the grid so they lie on top of it.
    painter.setPen(QPen(chart_style::kAxis, 0));
    painter.drawLine(plot_.bottomLeft(), plot_.bottomRight());
    painter.drawLine(plot_.bottomLeft(), plot_.topLeft());
}

void ChartScene::PaintLines(QPainter& painter, bool asVectors) const {
    painter.save();
    // The clip reaches 2 pixels past the plot, so strokes along its edges are not cut in half.
    painter.setClipRect(plot_.adjusted(-2, -2, 2, 2));
    painter.setBrush(Qt::NoBrush);
    // In device pixels from the plot's top-left corner.
    const double sx = plot_.width() * dpr_ / (viewEnd_ - viewStart_);
    const double sy = plot_.height() * dpr_ / (valueHigh_ - valueLow_);
    std::vector<core::ChartPoint> points;
    for (const DrawnLine& drawn : drawn_) {
        points.clear();
        for (const core::ChartPoint& point : drawn.points)
            points.push_back({(point.x - viewStart_) * sx, (valueHigh_ - point.y) * sy});
        PaintChartLine(painter, plot_, dpr_, points,
                       drawn.ofRun ? chart_style::RunPen(drawn.index)
                                   : chart_style::PinPen(drawn.place, drawn.index),
                       asVectors);
    }
    painter.restore();
}

void ChartScene::PaintLegend(QPainter& painter) const {
    painter.setFont(Font(12));
    const QPointF origin(area_.left() + kGap, area_.top() + kGap);
    for (const LegendEntry& entry : legend_) {
        const QRectF at = entry.at.translated(origin);
        double x = at.left();
        for (const QPen& pen : entry.pens) {
            painter.setPen(pen);
            painter.drawLine(QPointF(x + 2, at.center().y()), QPointF(x + 24, at.center().y()));
            x += 28;
        }
        painter.setPen(chart_style::kInk);
        painter.drawText(QRectF(x, at.top(), at.right() - x, at.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
}

void ChartScene::PaintReadOut(QPainter& painter, const ReadOut& readOut) const {
    const double x = PixelAtX(readOut.x);
    // Nothing is drawn when the read-out month is zoomed out of the plot.
    if (x < plot_.left() - 0.5 || x > plot_.right() + 0.5) return;
    painter.setPen(QPen(chart_style::kAxis, 0, Qt::DashLine));
    painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
    for (std::size_t i = 0; i < readOut.values.size(); ++i) {
        // Dots take the run's pens in line order, matching the order of values.
        const QPen pen = chart_style::RunPen(static_cast<int>(i));
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(pen.color());
        painter.drawEllipse(QPointF(x, PixelAtValue(readOut.values[i])), 4, 4);
    }
    // The box beside the line, inside the plot.
    painter.setFont(Font(12));
    const QFontMetricsF metrics(painter.font());
    QStringList rows{readOut.heading};
    rows << readOut.lines;
    double w = 0;
    for (const QString& row : rows) w = std::max(w, metrics.horizontalAdvance(row));
    w += 16;
    const double h = metrics.height() * rows.size() + 10;
    double left = x + 10;
    // The box flips to the left of the line when it would pass the plot's right edge, and is then
    // held at least 2 pixels inside its left edge.
    if (left + w > plot_.right()) left = x - 10 - w;
    left = std::max(left, plot_.left() + 2);
    const QRectF box(left, plot_.top() + 6, w, h);
    painter.setPen(QPen(chart_style::kAxis, 0));
    painter.setBrush(chart_style::kReadOutFill);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(chart_style::kInk);
    for (int i = 0; i < rows.size(); ++i) {
        painter.setFont(Font(12, i == 0));
        painter.drawText(
            QRectF(box.left() + 8, box.top() + 5 + i * metrics.height(), w - 16, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, rows[i]);
    }
}
