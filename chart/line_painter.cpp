/*
 * Paints a chart line by one of two routes, chosen by how many points it keeps. PaintChartLine
 * first simplifies the device-pixel points, but only when there are no more of them than the plot
 * has columns. It strokes the result when that leaves between one and kMostStrokedPoints points.
 * Otherwise it hands the unsimplified points to FillSpans, which fills a pixel picture, or to
 * FillSpansAsPolygons, which fills polygons. Both fills take their spans from core::ColumnSpans
 * and ask ColumnDashes which columns the pen's dashes cover.
 */
#include "chart/line_painter.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/chart_pixels.h"

namespace {

// Which device pixel columns of a filled line its pen's dashes cover,
// measured along the x axis: every column of a solid pen.
class ColumnDashes {
public:
    // Qt measures a pattern's dash lengths in pen widths, so each is scaled to device pixels. For
    // example, a DashLine pattern {4, 2} at width 1.6 and dpr 2 gives a unit of 3.2, lengths of
    // 12.8 and 6.4, and a period of 19.2.
    ColumnDashes(const QPen& pen, qreal dpr) {
        // With no lengths kept, Covers answers true for every column.
        if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen) return;
        const double unit = std::max(pen.widthF(), 1.0) * dpr;
        for (const qreal length : pen.dashPattern()) lengths_.push_back(length * unit);
        for (const double length : lengths_) period_ += length;
        offset_ = pen.dashOffset() * unit;
        // A pattern that sums to zero, or to NaN, would make the fmod in Covers meaningless, so
        // such a pen is treated as solid.
        if (!(period_ > 0)) lengths_.clear();
    }
    bool Covers(int column) const {
        if (lengths_.empty()) return true;
        // Samples the column's centre, shifted by the offset, within one period. With the lengths
        // above and no offset, column 13 gives 13.5, which is past the 12.8 dash and so falls in
        // the gap.
        double at = std::fmod(column + 0.5 + offset_, period_);
        for (std::size_t i = 0; i < lengths_.size(); ++i) {
            if (at < lengths_[i]) return i % 2 == 0;  // dashes at even places, gaps between
            at -= lengths_[i];
        }
        return false;
    }

private:
    // Device pixel lengths: dashes at even places, gaps at odd places.
    std::vector<double> lengths_;
    double period_ = 0;
    double offset_ = 0;
};

// The spans filled into a picture of the plot's device pixels, each widened
// by the pen's width and softened at its ends by the share of the end pixel
// it covers.
void FillSpans(QPainter& painter, const QRectF& plot, qreal dpr,
               const std::vector<core::ChartPoint>& points, const QPen& pen) {
    // At least one pixel each way, so that a plot with no width still makes a valid picture.
    const int columns = std::max(1, static_cast<int>(std::ceil(plot.width() * dpr)));
    const int rows = std::max(1, static_cast<int>(std::ceil(plot.height() * dpr)));
    const std::vector<core::ColumnSpan> spans = core::ColumnSpans(points, columns);
    QImage picture(columns, rows, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QColor colour = pen.color();
    // Half the pen's width in device pixels, added above and below each span so the fill is as
    // thick as a stroke.
    const double half = pen.widthF() * dpr / 2;
    const ColumnDashes dashes(pen, dpr);
    for (int c = 0; c < columns; ++c) {
        const core::ColumnSpan& span = spans[static_cast<std::size_t>(c)];
        if (span.Empty() || !dashes.Covers(c)) continue;
        const double top = std::max(0.0, span.top - half);
        const double bottom = std::min(static_cast<double>(rows), span.bottom + half);
        for (int r = static_cast<int>(std::floor(top)); r < bottom && r < rows; ++r) {
            // The share of row r that lies between top and bottom. With top 3.3 and bottom 5.6,
            // row 3 gets 0.7, which is alpha 179 of 255; row 4 gets 1; row 5 gets 0.6.
            const double covered =
                std::min(r + 1.0, bottom) - std::max(static_cast<double>(r), top);
            if (covered <= 0) continue;
            const int alpha =
                static_cast<int>(std::lround(std::min(covered, 1.0) * colour.alpha()));
            // The picture's format holds premultiplied pixels, so the colour is premultiplied
            // before it is written straight into the scan line, with no blending.
            reinterpret_cast<QRgb*>(picture.scanLine(r))[c] =
                qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
        }
    }
    // With the device pixel ratio set, drawImage scales the picture back to the plot's logical
    // size, so each picture pixel lands on one device pixel.
    picture.setDevicePixelRatio(dpr);
    painter.drawImage(plot.topLeft(), picture);
}

// The same spans as one polygon for each stretch of columns that are not
// empty: along the spans' tops from left to right and back along their
// bottoms, each column a step of its own.
void FillSpansAsPolygons(QPainter& painter, const QRectF& plot, qreal dpr,
                         const std::vector<core::ChartPoint>& points, const QPen& pen) {
    const int columns = std::max(1, static_cast<int>(std::ceil(plot.width() * dpr)));
    const std::vector<core::ColumnSpan> spans = core::ColumnSpans(points, columns);
    const double half = pen.widthF() * dpr / 2;
    const ColumnDashes dashes(pen, dpr);
    const auto drawn = [&](int c) {
        return !spans[static_cast<std::size_t>(c)].Empty() && dashes.Covers(c);
    };
    // Turns a device column and row back into the painter's logical coordinates.
    const auto at = [&](double column, double row) {
        return QPointF(plot.left() + column / dpr, plot.top() + row / dpr);
    };
    // The pen and brush are changed for the fill and restored afterwards for whatever is painted
    // next.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    QPolygonF polygon;
    // Each stretch of drawn columns becomes one polygon. If columns 3 to 6 are drawn, first is 3
    // and end is 7.
    for (int first = 0; first < columns;) {
        if (!drawn(first)) {
            ++first;
            continue;
        }
        int end = first;
        while (end < columns && drawn(end)) ++end;
        polygon.clear();
        // The top edge runs left to right and the bottom edge runs back, with two points per
        // column, so each column is a flat step.
        for (int c = first; c < end; ++c) {
            const double top = spans[static_cast<std::size_t>(c)].top - half;
            polygon << at(c, top) << at(c + 1, top);
        }
        for (int c = end - 1; c >= first; --c) {
            const double bottom = spans[static_cast<std::size_t>(c)].bottom + half;
            polygon << at(c + 1, bottom) << at(c, bottom);
        }
        painter.drawPolygon(polygon);
        first = end;
    }
    painter.restore();
}

}  // namespace

void PaintChartLine(QPainter& painter, const QRectF& plot, qreal dpr,
                    const std::vector<core::ChartPoint>& devicePoints, const QPen& pen,
                    bool asVectors) {
    const double columns = std::ceil(plot.width() * dpr);
    std::vector<core::ChartPoint> points;
    // A line with more points than columns goes straight to the fill, and is not simplified.
    if (static_cast<double>(devicePoints.size()) <= columns) {
        points = core::SimplifiedPolyline(devicePoints, 0.25);
    }
    // An empty simplification, which includes the case where none was tried, also takes the fill
    // route.
    if (points.empty() || static_cast<int>(points.size()) > kMostStrokedPoints) {
        if (asVectors)
            FillSpansAsPolygons(painter, plot, dpr, devicePoints, pen);
        else
            FillSpans(painter, plot, dpr, devicePoints, pen);
        return;
    }
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const core::ChartPoint& p : points)
        polygon << QPointF(plot.left() + p.x / dpr, plot.top() + p.y / dpr);
    painter.setPen(pen);
    painter.drawPolyline(polygon);
}
