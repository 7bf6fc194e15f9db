// Lines in device pixels: fewer points for a stroked curve, spans a column
// for a filled one.
#include "core/chart_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace core {
namespace {

// Tests the two ways a line is reduced to device pixels: SimplifiedPolyline thins a stroked curve
// to fewer points within a tolerance, and ColumnSpans gives each pixel column the vertical span a
// filled curve covers. Each test runs a table of named cases and puts the case name in every
// failure message. DistanceToPiece measures how far p lies from the nearest point of the segment
// a–b. It projects p onto the line through the ends, clamps the parameter to [0, 1] so a point
// beyond an end measures to that end, and uses t = 0 for a zero-length segment. For example, p =
// (2, 1), a = (0, 0) and b = (1, 0) give t = 2, clamped to 1, and a distance of hypot(1, 1) ≈
// 1.414.
double DistanceToPiece(const ChartPoint& p, const ChartPoint& a, const ChartPoint& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Every case is thinned at tolerance 0.25. The number kept must lie within [least, most], the
// first and last x must survive, and every input point must lie within 0.25 of the kept segment
// over its x, with 1e-9 allowed for rounding.
TEST(SimplifiedPolyline, KeepsEveryPointWithinTheToleranceOfWhatItKeeps) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> noise(-3, 3);
    const struct {
        const char* name;
        std::vector<ChartPoint> points;
        std::size_t most;   // at most this many kept
        std::size_t least;  // at least this many
    } cases[] = {
        {"straight",
         [] {
             std::vector<ChartPoint> p;
             // All points lie on one straight line, so only the two ends are needed.
             for (int i = 0; i <= 1000; ++i) p.push_back({i * 0.5, 300 - i * 0.2});
             return p;
         }(),
         2, 2},
        {"smooth curve",
         [] {
             std::vector<ChartPoint> p;
             for (int i = 0; i < 3500; ++i)
                 p.push_back({i / 4.0, 380 * std::cos(i / 3500.0 * 1.5)});
             return p;
         }(),
         60, 3},
        {"saw below the tolerance",
         [] {
             std::vector<ChartPoint> p;
             // The saw is 0.2 high, under the 0.25 tolerance, so the flat line between the ends
             // covers it.
             for (int i = 0; i < 2000; ++i) p.push_back({i / 4.0, 100 + (i % 2) * 0.2});
             return p;
         }(),
         2, 2},
        {"saw above the tolerance",
         [] {
             std::vector<ChartPoint> p;
             // A saw 5 high is far over the tolerance, so all 2000 points must be kept.
             for (int i = 0; i < 2000; ++i) p.push_back({i / 4.0, 100 + (i % 2) * 5.0});
             return p;
         }(),
         2000, 2000},
        {"noise",
         [&] {
             std::vector<ChartPoint> p;
             // A fixed seed (3) makes the noise the same on every run; at ±3 against 0.25, at
             // least 100 points must stay.
             for (int i = 0; i < 500; ++i) p.push_back({i * 1.0, 100 + noise(random)});
             return p;
         }(),
         500, 100},
        // Beside the line through the ends but far beyond either of them.
        {"a dip below both ends", {{0, 0}, {0.05, -50}, {0.1, 100}}, 3, 3},
        {"two points", {{0, 0}, {5, 5}}, 2, 2},
        {"one point", {{3, 4}}, 1, 1},
    };
    for (const auto& c : cases) {
        const std::vector<ChartPoint> kept = SimplifiedPolyline(c.points, 0.25);
        EXPECT_LE(kept.size(), c.most) << c.name;
        EXPECT_GE(kept.size(), c.least) << c.name;
        ASSERT_FALSE(kept.empty()) << c.name;
        EXPECT_EQ(kept.front().x, c.points.front().x) << c.name;
        EXPECT_EQ(kept.back().x, c.points.back().x) << c.name;
        // Every point given lies within the tolerance of a piece kept
        // between the kept points around it.
        std::size_t piece = 0;
        for (const ChartPoint& p : c.points) {
            while (piece + 1 < kept.size() && kept[piece + 1].x < p.x) ++piece;
            // A single kept point has no segment to measure against, as in the one-point case.
            if (kept.size() < 2) break;
            const std::size_t next = std::min(piece + 1, kept.size() - 1);
            EXPECT_LE(DistanceToPiece(p, kept[piece], kept[next]), 0.25 + 1e-9)
                << c.name << " at " << p.x;
        }
    }
}

// Column i covers x in [i, i + 1), so a point exactly at x = 2 belongs to column 2. Each expected
// pair gives top and then bottom, with top the smaller y. For example, (-2, 0) to (4, 60) rises 10
// per unit of x, so column 0 spans 20 to 30. A pair with top > bottom, such as {1, 0}, stands for
// an empty column.
TEST(ColumnSpans, EachColumnCoversWhatThePiecesCrossingItReach) {
    const struct {
        const char* name;
        std::vector<ChartPoint> points;
        int columns;
        std::vector<std::pair<double, double>> spans;  // top, bottom; top > bottom: empty
    } cases[] = {
        {"a slope across three columns", {{0, 0}, {3, 30}}, 3, {{0, 10}, {10, 20}, {20, 30}}},
        {"a drop within one column", {{0.2, 5}, {0.4, 50}, {0.6, 20}}, 2, {{5, 50}, {1, 0}}},
        {"ends before the last column", {{0, 10}, {1.5, 10}}, 3, {{10, 10}, {10, 10}, {1, 0}}},
        {"starts and ends outside", {{-2, 0}, {4, 60}}, 2, {{20, 30}, {30, 40}}},
        {"one point", {{1.5, 7}}, 3, {{1, 0}, {7, 7}, {1, 0}}},
        {"a vertical piece", {{1, 0}, {1, 40}, {2, 40}}, 3, {{1, 0}, {0, 40}, {40, 40}}},
        {"nothing", {}, 2, {{1, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        const std::vector<ColumnSpan> spans = ColumnSpans(c.points, c.columns);
        ASSERT_EQ(spans.size(), c.spans.size()) << c.name;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const auto& [top, bottom] = c.spans[i];
            if (top > bottom) {
                EXPECT_TRUE(spans[i].Empty()) << c.name << " column " << i;
                continue;
            }
            ASSERT_FALSE(spans[i].Empty()) << c.name << " column " << i;
            // DOUBLE_EQ allows for rounding where the spans are interpolated at column edges.
            EXPECT_DOUBLE_EQ(spans[i].top, top) << c.name << " column " << i;
            EXPECT_DOUBLE_EQ(spans[i].bottom, bottom) << c.name << " column " << i;
        }
    }
}

}  // namespace
}  // namespace core
