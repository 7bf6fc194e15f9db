#include "chart/line_painter.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/chart_pixels.h"

namespace {

// The spans filled into a picture of the plot's device pixels, each widened
// by the pen's width and softened at its ends by the share of the end pixel
// it covers.
void FillSpans(QPainter& painter, const QRectF& plot, qreal dpr,
               const std::vector<core::ChartPoint>& points, const QPen& pen) {
    const int columns = std::max(1, static_cast<int>(std::ceil(plot.width() * dpr)));
    const int rows = std::max(1, static_cast<int>(std::ceil(plot.height() * dpr)));
    const std::vector<core::ColumnSpan> spans = core::ColumnSpans(points, columns);
    QImage picture(columns, rows, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QColor colour = pen.color();
    const double half = pen.widthF() * dpr / 2;
    for (int c = 0; c < columns; ++c) {
        const core::ColumnSpan& span = spans[static_cast<std::size_t>(c)];
        if (span.Empty()) continue;
        const double top = std::max(0.0, span.top - half);
        const double bottom = std::min(static_cast<double>(rows), span.bottom + half);
        for (int r = static_cast<int>(std::floor(top)); r < bottom && r < rows; ++r) {
            const double covered =
                std::min(r + 1.0, bottom) - std::max(static_cast<double>(r), top);
            if (covered <= 0) continue;
            const int alpha =
                static_cast<int>(std::lround(std::min(covered, 1.0) * colour.alpha()));
            reinterpret_cast<QRgb*>(picture.scanLine(r))[c] =
                qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
        }
    }
    picture.setDevicePixelRatio(dpr);
    painter.drawImage(plot.topLeft(), picture);
}

}  // namespace

void PaintChartLine(QPainter& painter, const QRectF& plot, qreal dpr,
                    const std::vector<core::ChartPoint>& devicePoints, const QPen& pen) {
    const double columns = std::ceil(plot.width() * dpr);
    std::vector<core::ChartPoint> points;
    if (static_cast<double>(devicePoints.size()) <= columns) {
        points = core::SimplifiedPolyline(devicePoints, 0.25);
    }
    if (points.empty() || static_cast<int>(points.size()) > kMostStrokedPoints) {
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
