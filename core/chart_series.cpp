#include "core/chart_series.h"

#include <algorithm>

namespace core {
namespace {

// The line's value at `x` on the straight piece from `a` to `b`.
double Between(const ChartPoint& a, const ChartPoint& b, double x) {
    if (b.x == a.x) return b.y;
    return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

}  // namespace

ColumnReducer::ColumnReducer(double x0, double x1, int columns)
    : x0_(x0), x1_(x1), columns_(std::max(columns, 1)) {
    scale_ = x1 > x0 ? static_cast<double>(columns_) / (x1 - x0) : 0;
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
    if (column_ < 0) return;
    kept_.push_back(first_);
    // The lowest and the highest in the order they came, each once.
    const bool lowFirst = lowAt_ <= highAt_;
    const std::pair<const ChartPoint*, std::size_t> middle[] = {
        lowFirst ? std::pair{&low_, lowAt_} : std::pair{&high_, highAt_},
        lowFirst ? std::pair{&high_, highAt_} : std::pair{&low_, lowAt_}};
    std::size_t previous = firstAt_;
    for (const auto& [point, at] : middle) {
        if (at == previous || at == lastAt_) continue;
        kept_.push_back(*point);
        previous = at;
    }
    if (lastAt_ != firstAt_) kept_.push_back(last_);
    Widen(low_.y);
    Widen(high_.y);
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
    kept_.clear();
    return points;
}

bool ColumnReducer::ValueRange(double& low, double& high) const {
    if (!hasRange_) return false;
    low = rangeLow_;
    high = rangeHigh_;
    return true;
}

ChartLine ChartLine::InPlace(double start, StridedView<double> values) {
    ChartLine line;
    line.start_ = start;
    line.values_ = values;
    return line;
}

ChartLine ChartLine::InPlaceByPeriod(double start, StridedView<double> values,
                                     StridedView<std::int32_t> periods) {
    ChartLine line = InPlace(start, values);
    line.byPeriod_ = true;
    line.values_.count = std::min(values.count, periods.count);
    line.periods_ = periods;
    line.periods_.count = line.values_.count;
    return line;
}

ChartLine ChartLine::KeptCopy() const {
    ChartLine copy;
    copy.start_ = start_;
    copy.kept_ = true;
    copy.byPeriod_ = byPeriod_;
    const std::size_t n = RowCount();
    copy.keptValues_.resize(n);
    for (std::size_t i = 0; i < n; ++i) copy.keptValues_[i] = RowValue(i);
    if (byPeriod_) {
        copy.keptPeriods_.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            copy.keptPeriods_[i] = static_cast<std::int32_t>(RowX(i));
    }
    return copy;
}

std::size_t ChartLine::FirstRowAtOrAfter(double x) const {
    const std::size_t n = RowCount();
    if (!byPeriod_) {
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

template <class Values, class Periods>
void ChartLine::Feed(ColumnReducer& reducer, double x0, const Values& values,
                     const Periods& periods) const {
    if (!reducer.Add(0, start_)) return;
    const std::size_t n = values.size();
    std::size_t row = FirstRowAtOrAfter(x0);
    if (row > 0) --row;  // the neighbour before the range
    const auto value = [&values](std::size_t i) { return static_cast<double>(values[i]); };
    if (byPeriod_) {
        reducer.AddAll(
            row, n, [&periods](std::size_t i) { return static_cast<double>(periods[i]); }, value);
    } else {
        reducer.AddAll(
            row, n, [](std::size_t i) { return static_cast<double>(i + 1); }, value);
    }
}

void ChartLine::ReduceInto(ColumnReducer& reducer, double x0) const {
    if (kept_) {
        Feed(reducer, x0, keptValues_, keptPeriods_);
    } else {
        Feed(reducer, x0, values_, periods_);
    }
}

}  // namespace core
