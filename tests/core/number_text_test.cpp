#include "core/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace core;

namespace {

RegionalSettings CommaDecimal() {
    RegionalSettings r;
    r.decimalSeparator = ",";
    return r;
}

struct CleanCase {
    const char* text;
    const char* cleaned;
};

class CleanNumberTextTest : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanNumberTextTest, KeepsDigitsAndFirstPoint) {
    EXPECT_EQ(CleanNumberText(GetParam().text), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(PastedAndTypedTexts, CleanNumberTextTest,
                         testing::Values(CleanCase{"$ 9.50 USD", "9.50"}, CleanCase{"1,5", "15"},
                                         CleanCase{"1.2.3", "1.23"}, CleanCase{"5.", "5"},
                                         CleanCase{".", "1"}, CleanCase{"", "1"},
                                         CleanCase{"-5", "5"}, CleanCase{"12 months", "12"},
                                         CleanCase{"5%", "5"}, CleanCase{".5", ".5"},
                                         CleanCase{"007", "007"}, CleanCase{"..", "1"},
                                         CleanCase{"$1,234.56", "1234.56"},
                                         // Bytes of non-ASCII characters are never digits.
                                         CleanCase{"\xef\xbc\x91"
                                                   "2\xe2\x82\xac",
                                                   "2"}));

TEST(ReadFieldNumberTest, PointDecimalRegionConvertsCleanedText) {
    const RegionalSettings region;
    EXPECT_EQ(ReadFieldNumber("$1,234.56", region), 1234.56);
    EXPECT_EQ(ReadFieldNumber(".5", region), 0.5);
    EXPECT_EQ(ReadFieldNumber("", region), 1.0);
    EXPECT_EQ(ReadFieldNumber("99999999999999999999", region), 1e20);
    EXPECT_EQ(ReadFieldNumber("0." + std::string(400, '0') + "1", region), 0.0);  // underflow
    EXPECT_FALSE(ReadFieldNumber("1" + std::string(400, '0'), region).has_value());
}

TEST(ReadFieldNumberTest, CommaDecimalRegionRefusesAPoint) {
    const RegionalSettings region = CommaDecimal();
    EXPECT_FALSE(ReadFieldNumber("2.5", region).has_value());
    EXPECT_EQ(ReadFieldNumber("2,5", region), 25.0);  // the comma is dropped by the cleaning
    EXPECT_EQ(ReadFieldNumber("$12", region), 12.0);
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, std::int64_t> cases[] = {
        {2.5, 2},   {3.5, 4},    {0.5, 0},  {1.5, 2}, {10.5, 10},
        {11.5, 12}, {2.4999, 2}, {2.51, 3}, {0, 0},   {9223372036854774784.0, 9223372036854774784}};
    for (auto [x, expected] : cases) EXPECT_EQ(RoundHalfEven(x), expected) << x;
}

TEST(RoundHalfEvenTest, FailsOutsideSixtyFourBits) {
    EXPECT_FALSE(RoundHalfEven(9223372036854775808.0).has_value());
    EXPECT_FALSE(RoundHalfEven(1e20).has_value());
    EXPECT_FALSE(ReadFieldWholeNumber("99999999999999999999", RegionalSettings{}).has_value());
}

// Counts: too large is not unreadable. A count past 64 bits, or past even the
// double range, reads as the largest value so that the caller's limit refuses
// it; only a text the region cannot read takes the fallback.
TEST(ReadFieldCountTest, TooLargeReadsAsTheLargestUnreadableFallsBack) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    RegionalSettings comma;
    comma.decimalSeparator = ",";
    const std::string huge = "1" + std::string(400, '0');
    const struct {
        std::string text;
        RegionalSettings region;
        std::int64_t expected;
    } cases[] = {
        {"360", {}, 360},
        {"2.5", {}, 2},
        {"99999999999999999999", {}, kLargest},
        {huge, {}, kLargest},
        {huge + ".5", {}, kLargest},
        {"000000000000000000000012", {}, 12},
        {"0." + std::string(400, '0') + "1", {}, 0},
        {"2.5", comma, -7},
        {huge + ".5", comma, -7},
        {huge, comma, kLargest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        EXPECT_EQ(ReadFieldCountOr(c.text, -7, c.region), c.expected);
    }
}

}  // namespace
