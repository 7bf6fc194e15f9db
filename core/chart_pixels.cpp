/*
 * Turns a polyline in device pixels into less drawing work. SimplifiedPolyline thins the points to
 * those needed within a tolerance, using Distance to measure a point against a straight piece.
 * ColumnSpans reduces the polyline to one vertical span of y for each pixel column, using Widen to
 * grow a span so it takes in a y.
 */
#include "core/chart_pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace core {
namespace {

// How far `p` lies from the straight piece from `a` to `b`.
double Distance(const ChartPoint& p, const ChartPoint& a, const ChartPoint& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // A piece of zero length has no direction, so the distance is taken to its single point.
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    // Beyond either end, the distance to that end.
    const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
    if (along < 0) return std::hypot(p.x - a.x, p.y - a.y);
    if (along > 1) return std::hypot(p.x - b.x, p.y - b.y);
    // Within the piece, the size of the cross product divided by the length is the perpendicular
    // distance. For example, p (1,1) against (0,0)–(2,0) gives |0·1 − 2·1| / 2 = 1.
    return std::abs(dy * (p.x - a.x) - dx * (p.y - a.y)) / length;
}

void Widen(ColumnSpan& span, double y) {
    // A default span is empty because its top of 1 lies below its bottom of 0. The first y
    // therefore sets both ends, rather than being mixed with those defaults.
    if (span.Empty()) {
        span.top = span.bottom = y;
        return;
    }
    span.top = std::min(span.top, y);
    span.bottom = std::max(span.bottom, y);
}

}  // namespace

std::vector<ChartPoint> SimplifiedPolyline(const std::vector<ChartPoint>& points,
                                           double tolerance) {
    // With fewer than three points, there is nothing between the ends to drop.
    if (points.size() < 3) return points;
    std::vector<char> keep(points.size(), 0);
    keep.front() = keep.back() = 1;
    // An explicit stack of index ranges does the splitting, so the call depth does not grow with
    // the number of points.
    std::vector<std::pair<std::size_t, std::size_t>> pending{{0, points.size() - 1}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        double farthest = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = Distance(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        // A range whose farthest point lies within tolerance keeps only its ends. A range of two
        // neighbouring points leaves farthest at -1, so it is never split.
        if (farthest > tolerance) {
            keep[at] = 1;
            pending.push_back({first, at});
            pending.push_back({at, last});
        }
    }
    std::vector<ChartPoint> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) kept.push_back(points[i]);
    return kept;
}

std::vector<ColumnSpan> ColumnSpans(const std::vector<ChartPoint>& points, int columns) {
    std::vector<ColumnSpan> spans(static_cast<std::size_t>(std::max(columns, 0)));
    if (columns <= 0 || points.empty()) return spans;
    // This gives the column of x, clamped to -1 or `columns` so that a far-off x stays in int
    // range. Both -1 and `columns` lie outside the spans and are cut off below.
    const auto column = [columns](double x) {
        return static_cast<int>(std::clamp(std::floor(x), -1.0, static_cast<double>(columns)));
    };
    // A lone point forms no piece, so it marks only its own column, and only when that column is
    // in range.
    if (points.size() == 1) {
        const int c = column(points[0].x);
        if (c >= 0 && c < columns) Widen(spans[static_cast<std::size_t>(c)], points[0].y);
        return spans;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        ChartPoint a = points[i];
        ChartPoint b = points[i + 1];
        // Each piece is walked left to right, whatever its order in the polyline.
        if (b.x < a.x) std::swap(a, b);
        const int from = std::max(column(a.x), 0);
        const int to = std::min(column(b.x), columns - 1);
        for (int c = from; c <= to; ++c) {
            // The piece's part within the column, and its y at both ends.
            const double left = std::max(a.x, static_cast<double>(c));
            const double right = std::min(b.x, static_cast<double>(c + 1));
            if (left > right) continue;
            const auto at = [&a, &b](double x) {
                return b.x == a.x ? a.y : a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
            };
            ColumnSpan& span = spans[static_cast<std::size_t>(c)];
            // A vertical piece has no slope, so both of its ends widen the one column it stands
            // in.
            if (b.x == a.x) {
                Widen(span, a.y);
                Widen(span, b.y);
            } else {
                // The piece's y at the column's edges sets the span. For the piece
                // (0.5,10)–(2.5,30) in column 1, left is 1 and right is 2, giving y of 15 and 25,
                // so the span runs from 15 to 25.
                Widen(span, at(left));
                Widen(span, at(right));
            }
        }
    }
    return spans;
}

}  // namespace core
