#include "core/chart_ticks.h"

#include <algorithm>
#include <cmath>

#include "core/money_text.h"

namespace core {
namespace {

// How many multiples of `step` lie within [low, high]; a step's own rounding
// must not drop an end that lies on a step.
double MultiplesWithin(double low, double high, double step) {
    const double slack = step * 1e-9;
    return std::floor((high + slack) / step) - std::ceil((low - slack) / step) + 1;
}

// The smallest step of 1, 2 or 5 times a power of ten, not below `least`,
// with at most `most` + 1 multiples within [low, high].
double FittingStep(double low, double high, int most, double least) {
    if (most < 1) most = 1;
    double step = ReadableStep(high - low, most + 1, least);
    // The guess from the span alone may be too small for where the ends fall.
    while (MultiplesWithin(low, high, step) > most + 1) step = ReadableStep(step * 1.01, 1, least);
    return step;
}

// The multiples of `step` within [low, high], each a whole multiple so that
// no error adds up from tick to tick; `label` writes each one.
template <class Label>
std::vector<AxisTick> Multiples(double low, double high, double step, Label label) {
    std::vector<AxisTick> ticks;
    const double slack = step * 1e-9;
    const double first = std::ceil((low - slack) / step);
    const double last = std::floor((high + slack) / step);
    for (double k = first; k <= last; ++k) {
        // Within the ends, also where the multiple itself lands a hair past one.
        const double at = std::clamp(k * step, low, high);
        ticks.push_back({at, label(at)});
    }
    return ticks;
}

bool Usable(double low, double high) {
    return std::isfinite(low) && std::isfinite(high) && high >= low;
}

}  // namespace

double ReadableStep(double span, int most, double least) {
    if (most < 1) most = 1;
    if (!(span > 0) || !std::isfinite(span)) return least > 0 ? least : 1;
    const double rough = span / most;
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough * (1 - 1e-12)) break;
    }
    return std::max(step, least);
}

std::vector<AxisTick> MoneyTicks(double low, double high, int most,
                                 const RegionalSettings& region) {
    if (!Usable(low, high)) return {};
    const double step = FittingStep(low, high, most, 0.01);
    const int decimals = step >= 1 ? 0 : 2;
    return Multiples(low, high, step, [&](double at) { return MoneyText(at, region, decimals); });
}

std::vector<AxisTick> MonthTicks(double low, double high, int most, CalendarMonth start) {
    if (!Usable(low, high)) return {};
    if (most < 1) most = 1;
    // Months counted from January of year 0, so that steps fall on the
    // calendar.
    const double origin = static_cast<double>(start.year) * 12 + (start.month - 1);
    const double from = origin + low;
    const double to = origin + high;
    double step = 0;
    for (const double months : {1.0, 2.0, 3.0, 6.0}) {
        if (MultiplesWithin(from, to, months) <= most + 1) {
            step = months;
            break;
        }
    }
    const bool years = step == 0;
    if (years) step = 12 * FittingStep(from / 12, to / 12, most, 1);
    std::vector<AxisTick> ticks = Multiples(from, to, step, [&](double month) {
        const auto year = static_cast<long long>(std::floor(month / 12));
        const int inYear = static_cast<int>(month - static_cast<double>(year) * 12) + 1;
        return years ? std::to_string(year) : CalendarText(inYear, static_cast<int>(year));
    });
    for (AxisTick& tick : ticks) tick.at -= origin;
    return ticks;
}

std::vector<AxisTick> PeriodTicks(double low, double high, int most) {
    if (!Usable(low, high)) return {};
    const double step = FittingStep(low, high, most, 1);
    return Multiples(low, high, step, [](double at) {
        return std::to_string(static_cast<long long>(std::llround(at)));
    });
}

}  // namespace core
