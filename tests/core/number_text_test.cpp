#include "core/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using namespace core;

namespace {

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

// The point is the decimal separator of every field in every region: the
// reader takes no regional settings at all.
TEST(ReadFieldNumberTest, ConvertsCleanedTextWithThePoint) {
    const struct {
        std::string text;
        std::optional<double> number;
    } cases[] = {
        {"$1,234.56", 1234.56},
        {"3.5%", 3.5},
        {".5", 0.5},
        {"2,5", 25.0},  // the comma is no decimal separator: it is dropped
        {"", 1.0},
        {"99999999999999999999", 1e20},
        {"0." + std::string(400, '0') + "1", 0.0},  // underflow
        {"1" + std::string(400, '0'), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFieldNumber(c.text), c.number) << c.text.substr(0, 30);
}

// A count field shows its number rounded up to a whole count; what no 32-bit
// count can hold keeps its cleaned text.
TEST(WholeCountTextTest, RoundsUpWithinThe32BitRange) {
    const struct {
        std::string cleaned;
        std::string shown;
    } cases[] = {
        {"2.1", "3"},
        {"2", "2"},
        {"0", "0"},
        {"0.01", "1"},
        {"2.5", "3"},  // up, not to the even neighbour
        {".5", "1"},
        {"007", "7"},
        {"2147483646.2", "2147483647"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483648"},
        {"2147483647.5", "2147483647.5"},
        {"99999999999999999999", "99999999999999999999"},
        {"1" + std::string(400, '0'), "1" + std::string(400, '0')},  // past the double range
    };
    for (const auto& c : cases) EXPECT_EQ(WholeCountText(c.cleaned), c.shown) << c.cleaned;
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
    EXPECT_FALSE(ReadFieldWholeNumber("99999999999999999999").has_value());
}

// Counts: too large is not unreadable. A count past 64 bits, or past even the
// double range, reads as the largest value so that the caller's limit refuses it.
TEST(ReadFieldCountTest, TooLargeReadsAsTheLargest) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const std::string huge = "1" + std::string(400, '0');
    const struct {
        std::string text;
        std::int64_t expected;
    } cases[] = {
        {"360", 360},
        {"2.5", 2},
        {"3.5", 4},
        {"99999999999999999999", kLargest},
        {huge, kLargest},
        {huge + ".5", kLargest},
        {"000000000000000000000012", 12},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        EXPECT_EQ(ReadFieldCount(c.text), c.expected);
    }
}

// What the program writes into a money field reads back as the same number:
// the region's money text where it does, the field's own form otherwise.
TEST(FieldMoneyTextTest, ReadsBackAsTheSameNumberInEveryRegion) {
    RegionalSettings euros;  // "1.234,56 €"
    euros.currencySymbol = "\xe2\x82\xac";
    euros.placement = SymbolPlacement::AfterWithSpace;
    euros.moneyThousandsSeparator = ".";
    euros.moneyDecimalSeparator = ",";
    euros.decimalSeparator = ",";
    RegionalSettings francs;  // "CHF 1'234.56"
    francs.currencySymbol = "CHF";
    francs.placement = SymbolPlacement::BeforeWithSpace;
    francs.moneyThousandsSeparator = "\xe2\x80\x99";
    RegionalSettings yen;  // "\xef\xbf\xa5" in front, no decimals of its own
    yen.currencySymbol = "\xef\xbf\xa5";
    yen.currencyDigits = 0;
    const struct {
        const char* name;
        RegionalSettings region;
        double amount;
        std::string text;
        double readBack;
    } cases[] = {
        {"default", {}, 1000, "$1,000.00", 1000},
        {"default rounds", {}, 85.607448, "$85.61", 85.61},
        {"default zero", {}, 0, "$0.00", 0},
        {"default past 18 digits", {}, 1e19, "$10000000000000000000.00", 1e19},
        {"default at 18 digits",
         {},
         999999999999999872.0,
         "$999,999,999,999,999,872.00",
         999999999999999872.0},
        {"euros", euros, 10, "$10.00", 10},
        {"euros grouped", euros, 1000, "$1000.00", 1000},
        {"euros rounds", euros, 85.607448, "$85.61", 85.61},
        {"euros past 18 digits", euros, 1e19, "$10000000000000000000.00", 1e19},
        {"francs", francs, 1234.5,
         "CHF 1\xe2\x80\x99"
         "234.50",
         1234.5},
        {"yen", yen, 85.607448,
         "\xef\xbf\xa5"
         "85.61",
         85.61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = FieldMoneyText(c.amount, c.region);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(ReadFieldNumber(text), c.readBack);
    }
}

}  // namespace
