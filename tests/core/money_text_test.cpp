/*
 * Checks the money and number texts against fixed expectations: rounding at 18 significant digits
 * and then at the decimals, grouping, symbol placement, negative zero, the scientific form for
 * large amounts, and refusal of values that are not finite. A slow reference built from the full
 * decimal expansion of each double is compared with MoneyText over tens of thousands of amounts
 * and several decimal counts. Real locales are tested only where the system has them installed.
 * The period and calendar texts are checked for padding at every number width.
 */
#include "core/money_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

using namespace core;

namespace {

// Builds a region from its five money-related settings; the plain decimal separator is set to the
// money one, so the scientific form, which uses the plain separator, follows the same region.
RegionalSettings Region(const char* symbol, SymbolPlacement placement, int digits,
                        const char* thousands, const char* decimal) {
    RegionalSettings r;
    r.currencySymbol = symbol;
    r.placement = placement;
    r.currencyDigits = digits;
    r.moneyThousandsSeparator = thousands;
    r.moneyDecimalSeparator = decimal;
    r.decimalSeparator = decimal;
    return r;
}

struct MoneyCase {
    double amount;
    int decimals;  // -1: the region's own
    const char* text;
};

// A negative decimals value calls the two-argument overload so that the region's own
// currencyDigits apply; any other value is passed explicitly and overrides it.
void ExpectMoney(const RegionalSettings& region, std::initializer_list<MoneyCase> cases) {
    for (const MoneyCase& c : cases) {
        const std::string text =
            c.decimals < 0 ? MoneyText(c.amount, region) : MoneyText(c.amount, region, c.decimals);
        EXPECT_EQ(text, c.text) << "amount " << c.amount << " decimals " << c.decimals;
    }
}

// With no decimals given, the default region's 2 applies; 0.995 asks for 0 and rounds up to a
// whole dollar.
TEST(MoneyTextTest, RoundsHalfAwayFromZeroAfterEighteenDigits) {
    const RegionalSettings dollars;  // "$", 2 digits, "," and "."
    ExpectMoney(dollars, {
                             {1628.894626777442, -1, "$1,628.89"},
                             {0.125, -1, "$0.13"},  // an exact half goes away from zero
                             {-0.125, -1, "-$0.13"},
                             {0.375, -1, "$0.38"},
                             {2.675, -1, "$2.67"},  // 2.67499999999999982236... in binary
                             {0.005, -1, "$0.01"},  // 0.00500000000000000010408...
                             {0.015, -1, "$0.01"},  // 0.01499999999999999944...
                             {1.005, -1, "$1.00"},  // 1.00499999999999989...
                             {0.995, 0, "$1"},
                             {1234567.125, -1, "$1,234,567.13"},
                             {0.045, 2, "$0.04"},  // 0.04499999999999999833...
                             {1e-300, -1, "$0.00"},
                         });
}

// The sign appears only when the rounded amount is not zero: -0.004 rounds to 0.00 and loses it,
// while -0.005 rounds to 0.01 and keeps it.
TEST(MoneyTextTest, ZeroIsNeverNegative) {
    const RegionalSettings dollars;
    ExpectMoney(
        dollars,
        {{-0.0, -1, "$0.00"}, {-0.004, -1, "$0.00"}, {-0.4, 0, "$0"}, {-0.005, -1, "-$0.01"}});
}

TEST(MoneyTextTest, GroupsTheIntegerPartUpToEighteenDigits) {
    const RegionalSettings dollars;
    ExpectMoney(dollars, {
                             {0, -1, "$0.00"},
                             {999, -1, "$999.00"},
                             {1000, -1, "$1,000.00"},
                             {123456789012345680.0, -1, "$123,456,789,012,345,680.00"},
                             {999999999999999872.0, 0, "$999,999,999,999,999,872"},
                         });
}

// 1e18 has 19 integer digits, one past the fixed form, so from there the text drops the symbol and
// grouping, shows at most 18 significant digits, and uses the region's decimal separator, as the
// comma region's 2,5E19 shows.
TEST(MoneyTextTest, ScientificFormPastEighteenIntegerDigits) {
    const RegionalSettings dollars;
    ExpectMoney(dollars, {
                             {1e18, -1, "1E18"},
                             {-1e18, -1, "-1E18"},
                             {1.5e20, -1, "1.5E20"},
                             {1.7976931348623157e308, -1, "1.79769313486231571E308"},
                             {123456789012345678901.0, -1, "1.23456789012345684E20"},
                         });
    const RegionalSettings comma =
        Region("\xe2\x82\xac", SymbolPlacement::AfterWithSpace, 2, ".", ",");
    ExpectMoney(comma, {{2.5e19, -1, "2,5E19"}});
}

// The positive text follows each of the four placements, but every negative puts the minus sign
// and then the symbol right before the number, with no space.
TEST(MoneyTextTest, PlacesTheSymbolByRegionButNegativesAlwaysLead) {
    struct {
        SymbolPlacement placement;
        const char* positive;
    } cases[] = {
        {SymbolPlacement::Before,
         "\xc2\xa4"
         "1,234.50"},
        {SymbolPlacement::After, "1,234.50\xc2\xa4"},
        {SymbolPlacement::BeforeWithSpace, "\xc2\xa4 1,234.50"},
        {SymbolPlacement::AfterWithSpace, "1,234.50 \xc2\xa4"},
    };
    for (const auto& c : cases) {
        const RegionalSettings r = Region("\xc2\xa4", c.placement, 2, ",", ".");
        EXPECT_EQ(MoneyText(1234.5, r), c.positive);
        EXPECT_EQ(MoneyText(-1234.5, r),
                  "-\xc2\xa4"
                  "1,234.50");
    }
}

// With currencyDigits 0, 1234567.5 rounds half away from zero to 1234568; an explicit 2 decimals
// overrides the region, and the empty thousands separator leaves the integer part ungrouped.
TEST(MoneyTextTest, RegionWithoutGroupingOrDecimals) {
    const RegionalSettings r = Region("kr", SymbolPlacement::AfterWithSpace, 0, "", ",");
    ExpectMoney(r, {{1234567.5, -1, "1234568 kr"}, {1234567.5, 2, "1234567,50 kr"}});
}

TEST(MoneyTextTest, RefusesValuesThatAreNotFinite) {
    const RegionalSettings dollars;
    EXPECT_THROW(MoneyText(std::numeric_limits<double>::infinity(), dollars), std::domain_error);
    EXPECT_THROW(MoneyText(std::nan(""), dollars), std::domain_error);
    // GeneralNumberText keeps 15 significant digits here: 1628.894626777442 becomes
    // 1628.89462677744.
    EXPECT_EQ(GeneralNumberText(1628.894626777442, dollars), "1628.89462677744");
    EXPECT_EQ(GeneralNumberText(1.5e20, dollars), "1.5E20");
}

// A plain reference for the rounding: the exact decimal expansion of the
// double, rounded half up at 18 significant digits and then at `decimals`,
// written as digits with a point ("1628.89"). Slow, and simple enough to trust.
std::string ReferenceDigits(double magnitude, int decimals) {
    char buf[800];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 780);
    std::string digits;
    const char* p = buf;
    for (; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    // to_chars writes no terminating zero: read the exponent within its output.
    int exponent = 0;
    // to_chars writes the exponent as "e+03" or "e-04"; skipping a '+' leaves p on it, so p + 1
    // starts at the digits, while a '-' stays for from_chars to read as the sign.
    if (p != r.ptr && p[1] == '+') ++p;
    std::from_chars(p + 1, r.ptr, exponent);
    // Rounds `digits` to `keep` digits (keep may be 0 or negative).
    const auto roundTo = [&](int keep) {
        // Example: 0.125 at 2 decimals gives digits "125" and exponent -1, so keep is 2; digits[2]
        // is '5', "12" becomes "13", and the output is "0.13".
        if (keep >= static_cast<int>(digits.size())) return;
        const bool up = keep >= 0 && digits[keep] >= '5';
        digits.resize(std::max(keep, 0));
        int i = static_cast<int>(digits.size()) - 1;
        for (; up && i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (up && i >= 0) ++digits[i];
        // All nines carried over, as for "999" becoming "000": a leading 1 is added and the
        // exponent moves up one place.
        if (up && i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
        // Keep at or below zero with no round-up empties the digits, meaning the amount rounds to
        // zero; setting the exponent to -decimals places that single 0 in the last decimal place.
        if (digits.empty()) digits = "0", exponent = -decimals;
    };
    roundTo(18);
    // exponent + decimals + 1 counts the digits from the leading one down to the 10^-decimals
    // place; it is 0 when the first digit sits one place past the last kept decimal.
    roundTo(exponent + decimals + 1);
    std::string out;
    // Writes from the leading integer place (or the units when the amount is below 1) down to the
    // last decimal, padding with zeros where the digit string does not reach.
    for (int place = std::max(exponent, 0); place >= -decimals; --place) {
        const int index = exponent - place;
        out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
        if (place == 0 && decimals > 0) out += '.';
    }
    return out;
}

// Random amounts of every size up to 10^17, amounts at and next to exact
// halves of a cent, and amounts next to halves of the 18th digit: wherever a
// shortcut in the 18-digit rounding would show.
TEST(MoneyTextTest, AgreesWithTheExactExpansionEverywhere) {
    const RegionalSettings plain = Region("", SymbolPlacement::Before, 2, "", ".");
    // A fixed seed keeps the random amounts the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-4, 17);
    std::vector<double> amounts;
    // Ten raised to a uniform exponent spreads the amounts evenly over each order of magnitude
    // from 10^-4 to 10^17, not just the top one.
    for (int i = 0; i < 20000; ++i) amounts.push_back(std::pow(10.0, exponent(random)));
    // Exact 19-digit values whose last digit is a 5: ties at 18 digits.
    for (double tie : {1e15 + 0.125, 1e15 + 0.625, 1.1e15 + 0.375}) amounts.push_back(tie);
    for (long long cents = 0; cents < 3000; ++cents) {
        for (double scale : {1.0, 1e6, 1e12}) {
            // Each cent count plus a half gives an amount at or next to a tie at two decimals,
            // scaled up so the ties also fall among larger integer parts.
            const double half = (static_cast<double>(cents) + 0.5) / 100 * scale;
            amounts.push_back(half);
            amounts.push_back(std::nextafter(half, 0.0));
            amounts.push_back(std::nextafter(half, 1e300));
        }
    }
    // Amounts whose digits after the 18th read 4999995... or 5000004...: only
    // the exact expansion tells which way they go. Shown to their 18th digit.
    for (double amount : {0x1.cb58fccfa4824p+9, 0x1.02d03783b7391p+13, 0x1.efef6ad703eb1p+18,
                          0x1.038da52b0bc13p+17, 0x1.8c40554433fbdp+12}) {
        // Chooses decimals so that exactly 18 significant digits are shown: an amount between 100
        // and 999 gets 15 decimals.
        const int decimals = 17 - static_cast<int>(std::floor(std::log10(amount)));
        EXPECT_EQ(MoneyText(amount, plain, decimals), ReferenceDigits(amount, decimals))
            << std::hexfloat << amount;
    }
    for (double amount : amounts) {
        for (int decimals : {0, 2, 5, 18}) {
            const std::string expected = ReferenceDigits(amount, decimals);
            ASSERT_EQ(MoneyText(amount, plain, decimals), expected)
                << std::setprecision(17) << amount << " to " << decimals << " decimals";
            ASSERT_EQ(
                MoneyText(-amount, plain, decimals),
                expected.find_first_not_of("0.") == std::string::npos ? expected : "-" + expected);
        }
    }
}

// The real regions the program meets, read from the installed locales.
struct LocaleCase {
    const char* locale;
    const char* positive;     // 1628.894626777442 in the "%m" form
    const char* negative;     // -50 in the "%m" form
    const char* twoDecimals;  // 1628.894626777442 in the "%0.2m" form
};

class RealLocaleMoneyTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(RealLocaleMoneyTest, WritesTheRegionsCurrencyFormat) {
    const LocaleCase& c = GetParam();
    // setlocale's returned string can be overwritten by a later call, so it is copied before the
    // test locale is tried, and the original is restored right away.
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string restore = saved ? saved : "C";
    const bool installed = std::setlocale(LC_ALL, c.locale) != nullptr;
    std::setlocale(LC_ALL, restore.c_str());
    if (!installed) GTEST_SKIP() << c.locale << " is not installed";

    const RegionalSettings region = RegionalSettings::FromLocaleName(c.locale);
    EXPECT_EQ(MoneyText(1628.894626777442, region), c.positive);
    EXPECT_EQ(MoneyText(-50, region), c.negative);
    EXPECT_EQ(MoneyText2(1628.894626777442, region), c.twoDecimals);
}

// Each locale is expected to round 1628.89... with its own currency digits in the %m form, so the
// zero-digit region shows 1,629 there but 1,628.89 with two decimals.
INSTANTIATE_TEST_SUITE_P(InstalledLocales, RealLocaleMoneyTest,
                         testing::Values(LocaleCase{"C", "$1,628.89", "-$50.00", "$1,628.89"},
                                         LocaleCase{"en_US.UTF-8", "$1,628.89", "-$50.00",
                                                    "$1,628.89"},
                                         LocaleCase{"de_DE.UTF-8", "1.628,89 \xe2\x82\xac",
                                                    "-\xe2\x82\xac"
                                                    "50,00",
                                                    "1.628,89 \xe2\x82\xac"},
                                         LocaleCase{"fr_FR.UTF-8",
                                                    "1\xe2\x80\xaf"
                                                    "628,89 \xe2\x82\xac",
                                                    "-\xe2\x82\xac"
                                                    "50,00",
                                                    "1\xe2\x80\xaf"
                                                    "628,89 \xe2\x82\xac"},
                                         LocaleCase{"ja_JP.UTF-8",
                                                    "\xef\xbf\xa5"
                                                    "1,629",
                                                    "-\xef\xbf\xa5"
                                                    "50",
                                                    "\xef\xbf\xa5"
                                                    "1,628.89"},
                                         LocaleCase{"de_CH.UTF-8",
                                                    "CHF 1\xe2\x80\x99"
                                                    "628.89",
                                                    "-CHF50.00",
                                                    "CHF 1\xe2\x80\x99"
                                                    "628.89"}),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             // Test names take the locale up to its first point, so "en_US.UTF-8"
                             // becomes en_US and "C" stays C.
                             std::string name;
                             for (const char* p = info.param.locale; *p && *p != '.'; ++p)
                                 name += *p;
                             return name;
                         });

// Numbers below 10 get a leading zero; wider numbers are written in full, and the calendar text
// joins the padded month and the year with a slash.
TEST(PeriodAndCalendarTextTest, PadToTwoDigits) {
    EXPECT_EQ(PeriodText(1), "01");
    EXPECT_EQ(PeriodText(9), "09");
    EXPECT_EQ(PeriodText(10), "10");
    EXPECT_EQ(PeriodText(100), "100");
    EXPECT_EQ(CalendarText(1, 2027), "01/2027");
    EXPECT_EQ(CalendarText(12, 2026), "12/2026");
}

// Every width of number, on both sides of the eight digits written at once.
TEST(PeriodAndCalendarTextTest, WritesNumbersOfEveryWidth) {
    const struct {
        int n;
        const char* text;
    } cases[] = {
        {0, "00"},
        {12345, "12345"},
        {1000000, "1000000"},
        {99999999, "99999999"},
        {100000000, "100000000"},
        {2147483647, "2147483647"},
        {-7, "-07"},
        {-2147483647 - 1, "-2147483648"},
    };
    // Padding applies to the digits after the sign, so -7 becomes -07, and the smallest int is
    // written without overflow.
    for (const auto& c : cases) EXPECT_EQ(PeriodText(c.n), c.text) << c.n;
    EXPECT_EQ(CalendarText(3, 123456789), "03/123456789");
}

}  // namespace
