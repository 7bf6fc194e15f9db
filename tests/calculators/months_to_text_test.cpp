/*
 * Checks that MonthsToText words a month count as years and months, with singular and plural units
 * and empty text for zero or negative counts, and that NextCalendarMonth rolls December into
 * January of the next year.
 */
#include "core/months_to_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace core {
namespace {

TEST(MonthsToText, WordsYearsAndMonths) {
    const struct {
        std::int32_t months;
        std::string text;
    } cases[] = {
        {0, ""},
        {1, "1 month"},
        {2, "2 months"},
        {11, "11 months"},
        {12, "1 year"},
        {13, "1 year and 1 month"},
        {14, "1 year and 2 months"},
        {23, "1 year and 11 months"},
        {24, "2 years"},
        {25, "2 years and 1 month"},
        {120, "10 years"},
        {359, "29 years and 11 months"},
        {1048574, "87381 years and 2 months"},
        {std::numeric_limits<std::int32_t>::max(), "178956970 years and 7 months"},
        {-1, ""},
        {-12, ""},
        {-13, ""},
        {std::numeric_limits<std::int32_t>::min(), ""},
    };
    // A failing case prints its month count. For example, 359 is 29 × 12 + 11, and the int32
    // maximum 2147483647 is 178956970 × 12 + 7, so even the largest count is expected to be
    // worded.
    for (const auto& c : cases) EXPECT_EQ(MonthsToText(c.months), c.text) << c.months << " months";
}

TEST(NextCalendarMonth, RollsDecemberIntoJanuary) {
    EXPECT_EQ(NextCalendarMonth({1, 2025}).month, 2);
    EXPECT_EQ(NextCalendarMonth({1, 2025}).year, 2025);
    EXPECT_EQ(NextCalendarMonth({12, 2025}).month, 1);
    EXPECT_EQ(NextCalendarMonth({12, 2025}).year, 2026);
}

}  // namespace
}  // namespace core
