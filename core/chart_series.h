#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/strided_view.h"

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
        auto column = static_cast<std::int64_t>((x - x0_) * scale_);
        if (column >= columns_) column = columns_ - 1;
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
    // as Add() would one by one; false once one lies past x1. The common
    // case, a point in the column of the one before, runs on local copies:
    // the reducer's own fields would be read and written again for every
    // point, since the values' bytes may alias them.
    template <class XAt, class YAt>
    bool AddAll(std::size_t begin, std::size_t end, XAt xAt, YAt yAt) {
        const double x0 = x0_;
        const double x1 = x1_;
        const double scale = scale_;
        const std::int64_t lastColumn = columns_ - 1;
        std::int64_t column = column_;
        std::size_t seen = seen_;
        ChartPoint low = low_, high = high_, last = last_;
        std::size_t lowAt = lowAt_, highAt = highAt_, lastAt = lastAt_;
        const auto store = [&] {
            seen_ = seen;
            low_ = low;
            high_ = high;
            last_ = last;
            lowAt_ = lowAt;
            highAt_ = highAt;
            lastAt_ = lastAt;
        };
        const auto load = [&] {
            column = column_;
            seen = seen_;
            low = low_;
            high = high_;
            last = last_;
            lowAt = lowAt_;
            highAt = highAt_;
            lastAt = lastAt_;
        };
        for (std::size_t i = begin; i < end; ++i) {
            const double x = xAt(i);
            const double y = yAt(i);
            std::int64_t c = -1;
            if (x >= x0 && x <= x1) {
                c = static_cast<std::int64_t>((x - x0) * scale);
                if (c > lastColumn) c = lastColumn;
            }
            if (c < 0 || c != column) {
                store();
                const bool more = Add(x, y);
                load();
                if (!more) return false;
                continue;
            }
            const std::size_t at = seen++;
            if (y < low.y) {
                low = {x, y};
                lowAt = at;
            }
            if (y > high.y) {
                high = {x, y};
                highAt = at;
            }
            last = {x, y};
            lastAt = at;
        }
        store();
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
// (months) or at its period (compound interest, where a period may have two
// rows). The values are read in place from the table, or kept in a copy of
// the line's own (a pinned run, whose table is gone).
class ChartLine {
public:
    ChartLine() = default;
    // Read in place, valid only while the storage behind the views is: row
    // i at x = i + 1, or at its period.
    static ChartLine InPlace(double start, StridedView<double> values);
    static ChartLine InPlaceByPeriod(double start, StridedView<double> values,
                                     StridedView<std::int32_t> periods);
    // A copy of the same points that needs nothing else.
    ChartLine KeptCopy() const;

    double Start() const { return start_; }
    std::size_t RowCount() const { return kept_ ? keptValues_.size() : values_.size(); }
    bool ByPeriod() const { return byPeriod_; }
    // The x of row `row` (below RowCount()).
    double RowX(std::size_t row) const {
        if (!byPeriod_) return static_cast<double>(row + 1);
        return kept_ ? keptPeriods_[row] : periods_[row];
    }
    double RowValue(std::size_t row) const { return kept_ ? keptValues_[row] : values_[row]; }
    // The x of the last row, 0 without rows.
    double LastX() const { return RowCount() ? RowX(RowCount() - 1) : 0; }
    // The first row whose x is at least `x` (RowCount() when none is).
    std::size_t FirstRowAtOrAfter(double x) const;

    // Gives `reducer` the points it needs: the start and the rows from the
    // last one before its range on, until it has seen one past the range.
    void ReduceInto(ColumnReducer& reducer, double x0) const;

private:
    template <class Values, class Periods>
    void Feed(ColumnReducer& reducer, double x0, const Values& values,
              const Periods& periods) const;

    double start_ = 0;
    bool kept_ = false;
    bool byPeriod_ = false;
    StridedView<double> values_;
    StridedView<std::int32_t> periods_;
    std::vector<double> keptValues_;
    std::vector<std::int32_t> keptPeriods_;
};

}  // namespace core
