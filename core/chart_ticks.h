#pragma once

#include <string>
#include <vector>

#include "core/months_to_text.h"
#include "core/regional_settings.h"

namespace core {

// A mark on a chart's axis: where it stands and what it reads.
struct AxisTick {
    double at = 0;
    std::string label;
};

// The step of 1, 2 or 5 times a power of ten, the smallest one that cuts
// `span` into at most `most` steps, and never below `least`.
double ReadableStep(double span, int most, double least = 0);

// Ticks on a money axis from `low` to `high` (both ends included when they
// fall on a step), at most `most` + 1 of them: steps of 1, 2 or 5 times a
// power of ten, never below a cent, each written in the region's money text,
// whole amounts without decimals ("$1,500") and others with two ("$0.50").
std::vector<AxisTick> MoneyTicks(double low, double high, int most, const RegionalSettings& region);

// Ticks on a month axis, x being months counted from `start` (x = 0 is
// `start` itself): at 1, 2, 3 or 6 months, on months that divide the year
// evenly (every 3 months: January, April, July, October), written as the
// tables write months ("04/2027"); when those are too many, at Januaries every
// 1, 2 or 5 times a power of ten years, written as the year ("2030"). At most
// `most` + 1 ticks, as on the other axes.
std::vector<AxisTick> MonthTicks(double low, double high, int most, CalendarMonth start);

// Ticks on a period axis: whole periods in steps of 1, 2 or 5 times a power
// of ten, written as numbers ("250"), at most `most` + 1 of them.
std::vector<AxisTick> PeriodTicks(double low, double high, int most);

}  // namespace core
