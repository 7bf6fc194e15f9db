// The reduction of a line to what each pixel column can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/chart_series.h"
#include "core/result_table.h"

namespace core {
namespace {

// Lines of every shape the chart meets: rising, falling to zero and staying
// there, flat, a saw of withdrawals, single spikes, noise.
std::vector<double> Shape(const std::string& name, std::size_t n) {
    std::vector<double> values(n);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1, 1);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i);
        if (name == "rising") values[i] = 1000 * std::pow(1.001, t);
        if (name == "paid_off") values[i] = std::max(0.0, 1000 - 3 * t);
        if (name == "flat") values[i] = 42;
        if (name == "saw") values[i] = i % 2 ? 1000 : 1001;
        if (name == "spikes") values[i] = i % 97 == 13 ? 1e6 : (i % 89 == 5 ? -1e6 : 0);
        if (name == "noise") values[i] = noise(random);
    }
    return values;
}

struct Range {
    double x0, x1;
    int columns;
};

// Feeds the reducer point by point: (0, start), then row i at x = i + 1.
std::vector<ChartPoint> Points(double start, const std::vector<double>& values) {
    std::vector<ChartPoint> points{{0, start}};
    for (std::size_t i = 0; i < values.size(); ++i)
        points.push_back({static_cast<double>(i + 1), values[i]});
    return points;
}

int ColumnOf(double x, const Range& r) {
    const auto column = static_cast<long long>((x - r.x0) * (r.columns / (r.x1 - r.x0)));
    return static_cast<int>(std::min<long long>(column, r.columns - 1));
}

class Reduction : public ::testing::TestWithParam<std::tuple<std::string, int, Range>> {};

TEST_P(Reduction, KeepsEveryColumnsLowestAndHighestAndTheNeighbours) {
    const auto& [shape, n, range] = GetParam();
    const std::vector<double> values = Shape(shape, static_cast<std::size_t>(n));
    const ChartLine line = ChartLine::InPlace(500, {values.data(), values.size()});
    ColumnReducer reducer(range.x0, range.x1, range.columns);
    line.ReduceInto(reducer, range.x0);
    const std::vector<ChartPoint> kept = reducer.Finish();

    const std::vector<ChartPoint> all = Points(500, values);
    std::vector<double> low(range.columns, std::numeric_limits<double>::infinity());
    std::vector<double> high(range.columns, -std::numeric_limits<double>::infinity());
    const ChartPoint* before = nullptr;
    const ChartPoint* after = nullptr;
    for (const ChartPoint& p : all) {
        if (p.x < range.x0) {
            before = &p;
        } else if (p.x > range.x1) {
            if (!after) after = &p;
        } else {
            const int c = ColumnOf(p.x, range);
            low[c] = std::min(low[c], p.y);
            high[c] = std::max(high[c], p.y);
        }
    }
    std::vector<double> keptLow(range.columns, std::numeric_limits<double>::infinity());
    std::vector<double> keptHigh(range.columns, -std::numeric_limits<double>::infinity());
    for (const ChartPoint& p : kept) {
        if (p.x < range.x0 || p.x > range.x1) continue;
        const int c = ColumnOf(p.x, range);
        keptLow[c] = std::min(keptLow[c], p.y);
        keptHigh[c] = std::max(keptHigh[c], p.y);
    }
    EXPECT_EQ(keptLow, low);
    EXPECT_EQ(keptHigh, high);

    // Never more than four points a column, and the two neighbours.
    EXPECT_LE(kept.size(), static_cast<std::size_t>(4 * range.columns + 2));
    // In order, and every one a point of the line.
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_LE(kept[i - 1].x, kept[i].x);
    for (const ChartPoint& p : kept) {
        const auto at = static_cast<std::size_t>(p.x);
        ASSERT_LT(at, all.size());
        EXPECT_EQ(all[at].y, p.y) << p.x;
    }
    // The line runs on to the edges.
    if (before) {
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.front().x, before->x);
    }
    if (after) {
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back().x, after->x);
    }
    // The value range covers every point in the range.
    double lowest = 0;
    double highest = 0;
    if (reducer.ValueRange(lowest, highest)) {
        for (int c = 0; c < range.columns; ++c) {
            if (low[c] > high[c]) continue;
            EXPECT_LE(lowest, low[c]);
            EXPECT_GE(highest, high[c]);
        }
    }
}

// The points a line gives its reducer, fed one by one as the reference.
std::vector<ChartPoint> OneByOne(const ChartLine& line, const Range& range) {
    ColumnReducer reducer(range.x0, range.x1, range.columns);
    const std::size_t first = line.FirstRowAtOrAfter(range.x0);
    if (reducer.Add(0, line.Start()))
        for (std::size_t i = first > 0 ? first - 1 : 0; i < line.RowCount(); ++i)
            if (!reducer.Add(line.RowX(i), line.RowValue(i))) break;
    return reducer.Finish();
}

// A line of months (with paid-off months after its balances, or without) or
// of periods (one row a period, then two from a third of the way on) keeps
// exactly the points, in the same order, that it would keep fed one point
// at a time.
TEST_P(Reduction, KeepsWhatOnePointAtATimeKeeps) {
    const auto& [shape, n, range] = GetParam();
    const std::vector<double> values = Shape(shape, static_cast<std::size_t>(n));
    const ChartLine lines[] = {
        ChartLine::InPlace(500, values),
        ChartLine::InPlace(500, values, values.size() / 2 + 3),
        ChartLine::InPlaceByPeriod(500, values, values.size() / 3),
    };
    for (const ChartLine& line : lines) {
        ColumnReducer reducer(range.x0, range.x1, range.columns);
        line.ReduceInto(reducer, range.x0);
        const std::vector<ChartPoint> kept = reducer.Finish();
        const std::vector<ChartPoint> expected = OneByOne(line, range);
        ASSERT_EQ(kept.size(), expected.size()) << line.ByPeriod() << " " << line.RowCount();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].x, expected[i].x) << line.ByPeriod() << " point " << i;
            EXPECT_EQ(kept[i].y, expected[i].y) << line.ByPeriod() << " point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Reduction,
    ::testing::Combine(::testing::Values("rising", "paid_off", "flat", "saw", "spikes", "noise"),
                       ::testing::Values(1, 12, 5000),
                       ::testing::Values(Range{0, 5000, 640},       // the whole line
                                         Range{0, 5000, 1},         // one column
                                         Range{100.5, 230.25, 37},  // zoomed in
                                         Range{7.2, 7.9, 100},      // between two points
                                         Range{0, 20, 400}          // more columns than points
                                         )));

TEST(Reduction, ValueRangeTakesTheLineWhereItCrossesTheEdges) {
    // From 0 at x = 0 to 100 at x = 10: seen over [2.5, 3.5] it runs from 25 to 35.
    std::vector<double> values;
    for (int i = 1; i <= 10; ++i) values.push_back(10.0 * i);
    const ChartLine line = ChartLine::InPlace(0, {values.data(), values.size()});
    ColumnReducer reducer(2.5, 3.5, 10);
    line.ReduceInto(reducer, 2.5);
    const std::vector<ChartPoint> kept = reducer.Finish();
    ASSERT_EQ(kept.size(), 3u);  // 2 before, 3 inside, 4 after
    double low = 0;
    double high = 0;
    ASSERT_TRUE(reducer.ValueRange(low, high));
    EXPECT_DOUBLE_EQ(low, 25);
    EXPECT_DOUBLE_EQ(high, 35);

    ColumnReducer outside(20, 30, 10);
    line.ReduceInto(outside, 20);
    outside.Finish();
    EXPECT_FALSE(outside.ValueRange(low, high));
}

// A compound interest table: rows by period, two in a period once the
// withdrawals start, read in place from the table itself.
TEST(ChartLineOfATable, PeriodsFromTheTableAndFirstRowsAtOrAfter) {
    ResultTable table;
    table.StartCompoundRows({1000, 10, 200}, 5);
    for (const double balance : {1100, 1210}) table.AddInterestRow(balance);
    table.AddWithdrawalRow(1010);
    table.AddInterestRow(1111);
    table.AddWithdrawalRow(911);
    const RunRows rows = table.Run();
    EXPECT_EQ(rows.size(), 5u);
    const ChartLine line = ChartLine::InPlaceByPeriod(1000, rows.first, rows.firstWithdrawal);
    ASSERT_EQ(line.RowCount(), 5u);
    const double xs[] = {1, 2, 2, 3, 3};
    const double ys[] = {1100, 1210, 1010, 1111, 911};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(line.RowX(i), xs[i]);
        EXPECT_EQ(line.RowValue(i), ys[i]);
    }
    EXPECT_EQ(line.LastX(), 3);
    const struct {
        double x;
        std::size_t row;
    } firsts[] = {{-5, 0}, {0, 0}, {1, 0}, {1.5, 1}, {2, 1}, {2.01, 3}, {3, 3}, {3.5, 5}};
    for (const auto& f : firsts) EXPECT_EQ(line.FirstRowAtOrAfter(f.x), f.row) << f.x;

    // A copy of its own reads the same after the table has gone on.
    const ChartLine kept = line.KeptCopy();
    table.Clear();
    table.SetRowCount(1);
    ASSERT_EQ(kept.RowCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(kept.RowX(i), xs[i]);
        EXPECT_EQ(kept.RowValue(i), ys[i]);
    }
}

TEST(ChartLineOfATable, MonthsAreRowsAndRowsAtOrAfter) {
    const std::vector<double> values(10, 1);
    const ChartLine line = ChartLine::InPlace(0, {values.data(), values.size()});
    const struct {
        double x;
        std::size_t row;
    } firsts[] = {{-1, 0},   {0.5, 0}, {1, 0},     {1.2, 1},    {2, 1},
                  {9.99, 9}, {10, 9},  {10.5, 10}, {1e300, 10}, {std::nan(""), 0}};
    for (const auto& f : firsts) EXPECT_EQ(line.FirstRowAtOrAfter(f.x), f.row) << f.x;
    EXPECT_EQ(line.LastX(), 10);

    // Two months more, paid off: at 0.
    const ChartLine paidOff = ChartLine::InPlace(0, values, 2);
    EXPECT_EQ(paidOff.RowCount(), 12u);
    EXPECT_EQ(paidOff.LastX(), 12);
    EXPECT_EQ(paidOff.RowValue(9), 1);
    EXPECT_EQ(paidOff.RowValue(10), 0);
    EXPECT_EQ(paidOff.KeptCopy().RowValue(11), 0);
    EXPECT_EQ(paidOff.KeptCopy().RowCount(), 12u);
}

TEST(ChartLineOfATable, RevisionChangesWithEveryChangeOfTheRows) {
    ResultTable table;
    std::uint64_t seen = table.Revision();
    const auto changed = [&] {
        const bool was = table.Revision() != seen;
        seen = table.Revision();
        return was;
    };
    table.SetRowCount(3);
    EXPECT_TRUE(changed());
    table.SetBalanceRow(1, 1, 2027, 5, 4);
    EXPECT_TRUE(changed());
    table.SetCell(1, 2, "text");
    EXPECT_TRUE(changed());
    table.Clear();
    EXPECT_TRUE(changed());
    (void)table.Cell(1, 1, RegionalSettings{});
    (void)table.Run();
    EXPECT_FALSE(changed());
    // Another table put in its place, even one with as many changes behind it.
    ResultTable other;
    while (other.Revision() < table.Revision()) other.SetRowCount(other.RowCount() == 4 ? 5 : 4);
    ASSERT_EQ(other.Revision(), table.Revision());
    table = other;
    EXPECT_TRUE(changed());
    table = ResultTable{};
    EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace core
