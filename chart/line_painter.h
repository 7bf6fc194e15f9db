#pragma once

#include <QPen>
#include <QRectF>
#include <vector>

#include "core/chart_series.h"

class QPainter;

// Paints one line of the chart into `plot` (logical coordinates), its points
// given in device pixels from the plot's top-left corner. A line that reads
// as a curve is stroked with `pen`, dashes and all, through as few points as
// keep it within a quarter of a pixel; a line with more turns than that (a
// table of more rows than the plot has pixels, or a saw of withdrawals) is
// filled column by column, one span a device pixel column, in the pen's
// colour and dashes (dashes measured along the x axis), its ends softened:
// the cost then follows the width, never the number of points, where
// stroking thousands of crossing pieces would take the better part of a
// second. With `asVectors` (for paper, where a picture of pixels would print
// coarse) such a line is filled as polygons over the same column spans
// instead.
void PaintChartLine(QPainter& painter, const QRectF& plot, qreal dpr,
                    const std::vector<core::ChartPoint>& devicePoints, const QPen& pen,
                    bool asVectors = false);

// The most points a line is stroked through.
inline constexpr int kMostStrokedPoints = 400;
