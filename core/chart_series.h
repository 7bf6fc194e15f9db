#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/run_rows.h"

namespace core {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// Reduces a line, given point by point in order of x, to what a chart of
// `columns` pixel columns over [x0, x1] can show: in each column its first,
// lowest, highest and last point, in their order, and beside the range the
// last point before x0 and the first after x1, so that the line runs on to
// the edges. A line drawn through the points kept crosses the same pixels as
// one drawn through them all, and there are never more than 4 a column.
class ColumnReducer {
public:
    ColumnReducer(double x0, double x1, int columns);

    // The next point; x is never less than the last one's. False once a
    // point lies past x1: later points change nothing.
    bool Add(double x, double y) {
        if (x < x0_) {
            before_ = {x, y};
            hasBefore_ = true;
            return true;
        }
        if (x > x1_) {
            after_ = {x, y};
            hasAfter_ = true;
            return false;
        }
        const std::int64_t column = ColumnOf(x);
        const std::size_t at = seen_++;
        if (column != column_) {
            Flush();
            column_ = column;
            first_ = low_ = high_ = last_ = {x, y};
            firstAt_ = lowAt_ = highAt_ = lastAt_ = at;
            if (!hasInside_) {
                firstInside_ = {x, y};
                hasInside_ = true;
            }
            return true;
        }
        if (y < low_.y) {
            low_ = {x, y};
            lowAt_ = at;
        }
        if (y > high_.y) {
            high_ = {x, y};
            highAt_ = at;
        }
        last_ = {x, y};
        lastAt_ = at;
        return true;
    }

    // Adds the points i from `begin` to `end`, at x = xAt(i) and y = yAt(i),
    // as Add() would one by one; false once one lies past x1. The points of
    // one column are found by a search on x (x never decreases), and only
    // their values are read one by one, for the column's lowest and highest.
    template <class XAt, class YAt>
    bool AddAll(std::size_t begin, std::size_t end, XAt xAt, YAt yAt) {
        std::size_t i = begin;
        while (i < end) {
            const double x = xAt(i);
            if (!(x >= x0_ && x <= x1_)) {
                if (!Add(x, yAt(i))) return false;
                ++i;
                continue;
            }
            const std::size_t stop = ColumnEnd(i, end, ColumnOf(x), xAt);
            Add(x, yAt(i));
            ScanColumn(i + 1, stop, xAt, yAt);
            i = stop;
        }
        return true;
    }

    // The points kept, in order of x. The reducer is spent afterwards.
    std::vector<ChartPoint> Finish();

    // The lowest and highest value the line takes within [x0, x1], its
    // values at the two edges included; false when the line does not reach
    // into the range. Valid after Finish().
    bool ValueRange(double& low, double& high) const;

private:
    void Flush();
    void Widen(double y);

    // The column of an x within [x0, x1].
    std::int64_t ColumnOf(double x) const {
        const auto column = static_cast<std::int64_t>((x - x0_) * scale_);
        return column >= columns_ ? columns_ - 1 : column;
    }

    // The first point after `i` (or `end`) that does not lie in `column`,
    // the column of point i: found by doubling steps, then halving them.
    template <class XAt>
    std::size_t ColumnEnd(std::size_t i, std::size_t end, std::int64_t column, XAt& xAt) const {
        const auto inColumn = [&](std::size_t j) {
            const double x = xAt(j);
            return x <= x1_ && ColumnOf(x) == column;
        };
        std::size_t low = i + 1;  // every point before `low` lies in the column
        std::size_t high = low;   // `end`, or a point that does not
        std::size_t step = 1;
        while (high < end && inColumn(high)) {
            low = high + 1;
            high = high + step < end ? high + step : end;
            step *= 2;
        }
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (inColumn(middle))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    // Points `begin` to `end` of the column opened by the point before them:
    // its lowest, highest and last, as Add() would keep them. Four lanes take
    // every fourth point each, so that no lane waits on the comparison of the
    // point before; of equal values the earliest point wins, as one by one.
    template <class XAt, class YAt>
    void ScanColumn(std::size_t begin, std::size_t end, XAt& xAt, YAt& yAt) {
        if (begin >= end) return;
        struct Lane {
            double low, high;
            std::size_t lowRow, highRow;  // `end` while no point beat the column's first
        };
        const auto step = [&yAt](Lane& lane, std::size_t j) {
            const double y = yAt(j);
            if (y < lane.low) {
                lane.low = y;
                lane.lowRow = j;
            }
            if (y > lane.high) {
                lane.high = y;
                lane.highRow = j;
            }
        };
        Lane a{low_.y, high_.y, end, end}, b = a, c = a, d = a;
        std::size_t j = begin;
        for (; j + 4 <= end; j += 4) {
            step(a, j);
            step(b, j + 1);
            step(c, j + 2);
            step(d, j + 3);
        }
        for (; j < end; ++j) step(a, j);

        double low = low_.y;
        double high = high_.y;
        std::size_t lowRow = end;
        std::size_t highRow = end;
        for (const Lane* lane : {&a, &b, &c, &d}) {
            if (lane->lowRow != end &&
                (lowRow == end || lane->low < low || (lane->low == low && lane->lowRow < lowRow))) {
                low = lane->low;
                lowRow = lane->lowRow;
            }
            if (lane->highRow != end && (highRow == end || lane->high > high ||
                                         (lane->high == high && lane->highRow < highRow))) {
                high = lane->high;
                highRow = lane->highRow;
            }
        }
        // Point j is the (seen_ + j - begin)th seen.
        const std::size_t first = seen_;
        if (lowRow != end) {
            low_ = {xAt(lowRow), low};
            lowAt_ = first + (lowRow - begin);
        }
        if (highRow != end) {
            high_ = {xAt(highRow), high};
            highAt_ = first + (highRow - begin);
        }
        last_ = {xAt(end - 1), yAt(end - 1)};
        lastAt_ = first + (end - 1 - begin);
        seen_ = first + (end - begin);
    }

    double x0_;
    double x1_;
    double scale_;
    std::int64_t columns_;
    std::int64_t column_ = -1;
    std::size_t seen_ = 0;
    ChartPoint first_, low_, high_, last_;
    std::size_t firstAt_ = 0, lowAt_ = 0, highAt_ = 0, lastAt_ = 0;
    ChartPoint before_, after_, firstInside_;
    bool hasBefore_ = false;
    bool hasAfter_ = false;
    bool hasInside_ = false;
    ChartPoint lastInside_;
    std::vector<ChartPoint> kept_;
    double rangeLow_ = 0;
    double rangeHigh_ = 0;
    bool hasRange_ = false;
};

// One line of the chart: its value at x = 0 (the start: the amount lent, or
// the principal) and then a value for each table row, row i at x = i + 1
// (months) or at its period (compound interest, where a period has two rows
// once the withdrawals start). The values are read in place from a run's
// balance series, or kept in a copy of the line's own (a pinned run, whose
// table is gone).
class ChartLine {
public:
    ChartLine() = default;
    // Read in place, valid only while the series is: row i at x = i + 1, and
    // after the series `zeroRows` more rows at 0 (a loan's table rows below
    // its last balance: the balance paid off).
    static ChartLine InPlace(double start, std::span<const double> values,
                             std::size_t zeroRows = 0);
    // Row i at its period: one row a period up to `firstWithdrawal`, two
    // from there on (RunRows::kNoWithdrawal: never).
    static ChartLine InPlaceByPeriod(double start, std::span<const double> values,
                                     std::size_t firstWithdrawal);
    // A copy of the same points that needs nothing else.
    ChartLine KeptCopy() const;

    double Start() const { return start_; }
    std::size_t RowCount() const { return Values().size() + zeroRows_; }
    bool ByPeriod() const { return byPeriod_; }
    // The x of row `row` (below RowCount()).
    double RowX(std::size_t row) const {
        if (!byPeriod_) return static_cast<double>(row + 1);
        if (row < firstWithdrawal_) return static_cast<double>(row + 1);
        return static_cast<double>(firstWithdrawal_ + (row - firstWithdrawal_ + 1) / 2);
    }
    double RowValue(std::size_t row) const {
        const std::span<const double> values = Values();
        return row < values.size() ? values[row] : 0.0;
    }
    // The x of the last row, 0 without rows.
    double LastX() const { return RowCount() ? RowX(RowCount() - 1) : 0; }
    // The first row whose x is at least `x` (RowCount() when none is).
    std::size_t FirstRowAtOrAfter(double x) const;

    // Gives `reducer` the points it needs: the start and the rows from the
    // last one before its range on, until it has seen one past the range.
    void ReduceInto(ColumnReducer& reducer, double x0) const;

private:
    std::span<const double> Values() const {
        return kept_ ? std::span<const double>(keptValues_) : values_;
    }

    double start_ = 0;
    bool kept_ = false;
    bool byPeriod_ = false;
    std::size_t firstWithdrawal_ = RunRows::kNoWithdrawal;
    std::size_t zeroRows_ = 0;
    std::span<const double> values_;
    std::vector<double> keptValues_;
};

}  // namespace core
