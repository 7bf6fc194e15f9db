#pragma once

#include <vector>

#include "core/chart_series.h"

namespace core {

// Drawing a line whose points are in device pixels.

// The points a polyline keeps to stay within `tolerance` pixels of the one
// given: the first and the last, and between two kept points the one
// farthest from the straight piece between them while it lies farther than
// `tolerance` (Douglas and Peucker's way). A smooth curve of thousands of
// points keeps a few dozen.
std::vector<ChartPoint> SimplifiedPolyline(const std::vector<ChartPoint>& points, double tolerance);

// The rows a polyline crosses in each pixel column: column c takes the x
// from c to c + 1, and its span runs from the lowest to the highest y of the
// polyline's pieces there. A column no piece passes through has an empty
// span. A polyline of any number of points that swings across the plot in
// every column is drawn by filling one span a column.
struct ColumnSpan {
    double top = 1;
    double bottom = 0;
    bool Empty() const { return top > bottom; }
};
std::vector<ColumnSpan> ColumnSpans(const std::vector<ChartPoint>& points, int columns);

}  // namespace core
