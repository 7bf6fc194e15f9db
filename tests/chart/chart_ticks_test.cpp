// The marks on the chart's axes.
#include "core/chart_ticks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

// Collects the labels in tick order, so that a whole axis can be compared with one EXPECT_EQ
// against the case's list.
std::vector<std::string> Labels(const std::vector<AxisTick>& ticks) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : ticks) labels.push_back(tick.label);
    return labels;
}

// Collects the tick positions in order. They are compared only for cases that list their expected
// places.
std::vector<double> Places(const std::vector<AxisTick>& ticks) {
    std::vector<double> at;
    for (const AxisTick& tick : ticks) at.push_back(tick.at);
    return at;
}

// The "another region" case needs a region whose amounts read differently: the symbol after the
// number with a space, dots for grouping and a comma for decimals. With it, 1000 is expected as
// "1.000 €".
RegionalSettings German() {
    RegionalSettings region;
    region.currencySymbol = "€";
    region.placement = SymbolPlacement::AfterWithSpace;
    region.moneyThousandsSeparator = ".";
    region.moneyDecimalSeparator = ",";
    return region;
}

// Each case gives a span, the most ticks wanted, a least step and the expected step. For example,
// a span of 1000 gives 200 with at most 5 ticks and 100 with 10, and a span of 7 gives 2 rather
// than 1.4. The least step acts as a floor: both a span of 0.001 and a span of 0 give 0.01, and 3
// with 10 ticks gives 1 rather than 0.5. The last case checks a span near the top of the double
// range.
TEST(ChartTicks, ReadableSteps) {
    const struct {
        double span;
        int most;
        double least;
        double step;
    } cases[] = {{1000, 5, 0, 200}, {1000, 10, 0, 100}, {7, 5, 0, 2},
                 {0.3, 5, 0, 0.1},  {1, 4, 0, 0.5},     {1e6, 4, 0, 5e5},
                 {95, 10, 0, 10},   {100, 10, 0, 10},   {0.001, 5, 0.01, 0.01},
                 {3, 10, 1, 1},     {0, 5, 0.01, 0.01}, {1e300, 4, 0, 5e299}};
    // The span and tick count are streamed on failure, because the cases have no names.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadableStep(c.span, c.most, c.least), c.step) << c.span << " " << c.most;
}

// Labels use the region's money text, as in "$1,000" and "-$200". Spans under a dollar show cents,
// "ends between steps" keeps only the steps inside 13..97, and past 18 integer digits the labels
// switch to "1E20" form with no symbol.
TEST(ChartTicks, MoneyInTheRegionsMoneyText) {
    const struct {
        const char* name;
        double low, high;
        int most;
        RegionalSettings region;
        std::vector<std::string> labels;
    } cases[] = {
        {"whole amounts", 0, 1000, 5, {}, {"$0", "$200", "$400", "$600", "$800", "$1,000"}},
        {"another region", 0, 3000, 3, German(), {"0 €", "1.000 €", "2.000 €", "3.000 €"}},
        {"below a dollar", 0, 1, 4, {}, {"$0.00", "$0.50", "$1.00"}},
        {"an end on a step that binary fractions miss",
         0,
         0.3,
         3,
         {},
         {"$0.00", "$0.10", "$0.20", "$0.30"}},
        {"negative", -200, 250, 4, {}, {"-$200", "-$100", "$0", "$100", "$200"}},
        {"never below a cent", 0, 0.001, 5, {}, {"$0.00"}},
        {"ends between steps", 13, 97, 4, {}, {"$20", "$40", "$60", "$80"}},
        {"past 18 integer digits", 0, 3e20, 3, {}, {"$0", "1E20", "2E20", "3E20"}},
    };
    for (const auto& c : cases) {
        const std::vector<AxisTick> ticks = MoneyTicks(c.low, c.high, c.most, c.region);
        EXPECT_EQ(Labels(ticks), c.labels) << c.name;
        // A range can carry one more tick than the most asked for. For example, 0..1000 with 5
        // gives six ticks, from $0 to $1,000.
        EXPECT_LE(static_cast<int>(ticks.size()), c.most + 1) << c.name;
        for (const AxisTick& tick : ticks) {
            // No tick may fall outside the requested range, even when its ends lie between steps.
            EXPECT_GE(tick.at, c.low) << c.name;
            EXPECT_LE(tick.at, c.high) << c.name;
        }
    }
}

// Position 0 is the start month and position n is n months later. For example, 37 lands in the
// first month of 2030, shown as the year alone once steps are years, and 101 lands on the
// "05/2035" label. Ticks sit on whole months, so the zoomed 100.4..103.6 gets 101..103.
TEST(ChartTicks, MonthsAsTheTableWritesThemOrYears) {
    const CalendarMonth december2026{12, 2026};
    const struct {
        const char* name;
        double low, high;
        int most;
        std::vector<double> at;
        std::vector<std::string> labels;
    } cases[] = {
        {"every month",
         0,
         4,
         12,
         {0, 1, 2, 3, 4},
         {"12/2026", "01/2027", "02/2027", "03/2027", "04/2027"}},
        {"every quarter", 0, 12, 4, {1, 4, 7, 10}, {"01/2027", "04/2027", "07/2027", "10/2027"}},
        {"every half year", 0, 24, 4, {1, 7, 13, 19}, {"01/2027", "07/2027", "01/2028", "07/2028"}},
        {"every five years",
         0,
         360,
         7,
         {37, 97, 157, 217, 277, 337},
         {"2030", "2035", "2040", "2045", "2050", "2055"}},
        {"zoomed in", 100.4, 103.6, 10, {101, 102, 103}, {"05/2035", "06/2035", "07/2035"}},
        {"the longest table", 0, 1048575, 5, {}, {"20000", "40000", "60000", "80000"}},
    };
    for (const auto& c : cases) {
        const std::vector<AxisTick> ticks = MonthTicks(c.low, c.high, c.most, december2026);
        EXPECT_EQ(Labels(ticks), c.labels) << c.name;
        // The longest table lists no places, so only its labels and count are checked.
        if (!c.at.empty()) {
            EXPECT_EQ(Places(ticks), c.at) << c.name;
        }
        EXPECT_LE(static_cast<int>(ticks.size()), c.most + 1) << c.name;
    }
}

TEST(ChartTicks, PeriodsAsWholeNumbers) {
    const struct {
        double low, high;
        int most;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 10, 5, {"0", "2", "4", "6", "8", "10"}},
        {0, 3, 10, {"0", "1", "2", "3"}},
        {0, 500000, 5, {"0", "100000", "200000", "300000", "400000", "500000"}},
        {2.5, 3.5, 10, {"3"}},
    };
    // These cases need no names because each compares a single label list.
    for (const auto& c : cases) EXPECT_EQ(Labels(PeriodTicks(c.low, c.high, c.most)), c.labels);
}

}  // namespace
}  // namespace core
