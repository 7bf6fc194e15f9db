/*
 * Turns a chart line's rows into the few points a pixel-column chart needs. ChartLine maps each
 * row to its x (month i + 1, or its period once withdrawals pair rows up) and feeds the start and
 * rows to a ColumnReducer through ReduceInto. The reducer keeps each column's first, lowest,
 * highest and last point, and Flush writes a closed column into `kept_` while widening the value
 * range. Finish closes the last column, adds the line's values where it crosses x0 and x1, and
 * frames the kept points with the neighbours outside the range.
 */
#include "core/chart_series.h"

#include <algorithm>

namespace core {
namespace {

// The line's value at `x` on the straight piece from `a` to `b`.
double Between(const ChartPoint& a, const ChartPoint& b, double x) {
    // Two points at the same x would divide by zero, so b's value stands for the piece.
    if (b.x == a.x) return b.y;
    return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

}  // namespace

ColumnReducer::ColumnReducer(double x0, double x1, int columns)
    : x0_(x0), x1_(x1), columns_(std::max(columns, 1)) {
    // Columns per unit of x; an empty or inverted range gives 0, putting every x in column 0.
    // Example: x0 = 0, x1 = 120, 60 columns gives 0.5, so x = 7 falls in column 3.
    scale_ = x1 > x0 ? static_cast<double>(columns_) / (x1 - x0) : 0;
    // A column keeps at most four points.
    kept_.reserve(static_cast<std::size_t>(columns_) * 4);
}

void ColumnReducer::Widen(double y) {
    if (!hasRange_) {
        rangeLow_ = rangeHigh_ = y;
        hasRange_ = true;
        return;
    }
    rangeLow_ = std::min(rangeLow_, y);
    rangeHigh_ = std::max(rangeHigh_, y);
}

void ColumnReducer::Flush() {
    // -1 means no column is open, either before the first point or just after a flush.
    if (column_ < 0) return;
    kept_.push_back(first_);
    // The lowest and the highest in the order they came, each once.
    const bool lowFirst = lowAt_ <= highAt_;
    // Low and high are ordered by when they were seen, so the kept points stay in order of x.
    const std::pair<const ChartPoint*, std::size_t> middle[] = {
        lowFirst ? std::pair{&low_, lowAt_} : std::pair{&high_, highAt_},
        lowFirst ? std::pair{&high_, highAt_} : std::pair{&low_, lowAt_}};
    std::size_t previous = firstAt_;
    for (const auto& [point, at] : middle) {
        // Skips a point already written as the first or the middle before it, or one that follows
        // as the last; a low that is also the high is written once.
        if (at == previous || at == lastAt_) continue;
        kept_.push_back(*point);
        previous = at;
    }
    // A column of one point keeps only its first.
    if (lastAt_ != firstAt_) kept_.push_back(last_);
    // First and last lie between low and high, so these two alone widen the range.
    Widen(low_.y);
    Widen(high_.y);
    // Kept for the crossing at x1 that Finish works out.
    lastInside_ = last_;
    column_ = -1;
}

std::vector<ChartPoint> ColumnReducer::Finish() {
    Flush();
    // The line's values where it crosses the edges of the range.
    if (hasBefore_ && (hasInside_ || hasAfter_))
        Widen(Between(before_, hasInside_ ? firstInside_ : after_, x0_));
    if (hasAfter_ && (hasInside_ || hasBefore_))
        Widen(Between(hasInside_ ? lastInside_ : before_, after_, x1_));

    std::vector<ChartPoint> points;
    points.reserve(kept_.size() + 2);
    if (hasBefore_) points.push_back(before_);
    points.insert(points.end(), kept_.begin(), kept_.end());
    if (hasAfter_) points.push_back(after_);
    // Clearing the kept points leaves the reducer spent.
    kept_.clear();
    return points;
}

bool ColumnReducer::ValueRange(double& low, double& high) const {
    if (!hasRange_) return false;
    low = rangeLow_;
    high = rangeHigh_;
    return true;
}

ChartLine ChartLine::InPlace(double start, std::span<const double> values, std::size_t zeroRows) {
    ChartLine line;
    line.start_ = start;
    line.values_ = values;
    line.zeroRows_ = zeroRows;
    return line;
}

ChartLine ChartLine::InPlaceByPeriod(double start, std::span<const double> values,
                                     std::size_t firstWithdrawal) {
    ChartLine line = InPlace(start, values);
    line.byPeriod_ = true;
    line.firstWithdrawal_ = firstWithdrawal;
    return line;
}

ChartLine ChartLine::KeptCopy() const {
    ChartLine copy = *this;
    // Read before `kept_` is set, so the copy takes the values from wherever this line holds them.
    const std::span<const double> values = Values();
    copy.kept_ = true;
    copy.keptValues_.assign(values.begin(), values.end());
    // Values() builds its span from `keptValues_` on each call, so the copy reads only its own
    // vector.
    copy.values_ = {};
    return copy;
}

std::size_t ChartLine::FirstRowAtOrAfter(double x) const {
    const std::size_t n = RowCount();
    if (!byPeriod_) {
        // By month, row ceil(x - 1) is the first at or after x. Example: x = 3.5 gives row 3, at x
        // = 4. The negated test sends x of 1 or less, and NaN, to row 0.
        if (!(x > 1)) return 0;
        const double row = x - 1;
        if (row >= static_cast<double>(n)) return n;
        const auto whole = static_cast<std::size_t>(row);
        return static_cast<double>(whole) < row ? whole + 1 : whole;
    }
    // The periods never decrease.
    std::size_t low = 0;
    std::size_t high = n;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (RowX(middle) < x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ChartLine::ReduceInto(ColumnReducer& reducer, double x0) const {
    // The start goes in first at x = 0; false means x1 lies below 0 and no row can show.
    if (!reducer.Add(0, start_)) return;
    std::size_t row = FirstRowAtOrAfter(x0);
    // Starting one row early lets the reducer hold the point before x0 for the edge crossing.
    if (row > 0) --row;  // the neighbour before the range
    const std::span<const double> values = Values();
    const double* data = values.data();
    const auto value = [data](std::size_t i) { return data[i]; };
    const auto zero = [](std::size_t) { return 0.0; };
    if (byPeriod_) {
        const std::size_t firstWithdrawal = firstWithdrawal_;
        const auto period = [firstWithdrawal](std::size_t i) {
            if (i < firstWithdrawal) return static_cast<double>(i + 1);
            // The same mapping as RowX. Example: with firstWithdrawal 3, rows 2 and 3 stand at
            // period 3, and rows 4 and 5 at period 4.
            return static_cast<double>(firstWithdrawal + (i - firstWithdrawal + 1) / 2);
        };
        reducer.AddAll(row, values.size(), period, value);
        return;
    }
    const auto month = [](std::size_t i) { return static_cast<double>(i + 1); };
    // Stops here when a value already lay past x1.
    if (row < values.size() && !reducer.AddAll(row, values.size(), month, value)) return;
    // The rows past the values are 0, the balance paid off; starting at the larger index skips
    // rows before the range.
    reducer.AddAll(std::max(row, values.size()), RowCount(), month, zero);
}

}  // namespace core
