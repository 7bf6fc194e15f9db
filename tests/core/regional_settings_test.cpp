// The five regions the program is tried in, each read from the system's own
// locale data: glibc's on Linux, Windows' own (GetLocaleInfoEx) on Windows,
// here as Wine 8.0 carries it. Their money texts are the same on both but
// where a row gives Windows' texts and says why they differ; on Windows those
// are the right ones.
#include "core/regional_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "core/money_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using core::RegionalSettings;

struct MoneyTexts {
    const char* grouped;      // 1234567.891 in the "%m" form
    const char* negative;     // -50 in the "%m" form
    const char* half;         // 0.5 in the "%m" form
    const char* twoDecimals;  // 1234567.891 in the "%0.2m" form
};

struct RegionRow {
    const char* locale;       // as LANG names it
    const char* windowsName;  // Windows' name of the same region
    MoneyTexts glibc;
    std::optional<MoneyTexts> windows;  // where Windows' locale data differ
};

const RegionRow kRegions[] = {
    {"en_US.UTF-8", "en-US", {"$1,234,567.89", "-$50.00", "$0.50", "$1,234,567.89"}, {}},
    {"de_DE.UTF-8",
     "de-DE",
     {"1.234.567,89 \xe2\x82\xac",
      "-\xe2\x82\xac"
      "50,00",
      "0,50 \xe2\x82\xac", "1.234.567,89 \xe2\x82\xac"},
     {}},
    // glibc groups French amounts with a narrow no-break space (U+202F),
    // Windows' data with a no-break space (U+00A0).
    {"fr_FR.UTF-8",
     "fr-FR",
     {"1\xe2\x80\xaf"
      "234\xe2\x80\xaf"
      "567,89 \xe2\x82\xac",
      "-\xe2\x82\xac"
      "50,00",
      "0,50 \xe2\x82\xac",
      "1\xe2\x80\xaf"
      "234\xe2\x80\xaf"
      "567,89 \xe2\x82\xac"},
     MoneyTexts{"1\xc2\xa0"
                "234\xc2\xa0"
                "567,89 \xe2\x82\xac",
                "-\xe2\x82\xac"
                "50,00",
                "0,50 \xe2\x82\xac",
                "1\xc2\xa0"
                "234\xc2\xa0"
                "567,89 \xe2\x82\xac"}},
    {"ja_JP.UTF-8",
     "ja-JP",
     {"\xef\xbf\xa5"
      "1,234,568",
      "-\xef\xbf\xa5"
      "50",
      "\xef\xbf\xa5"
      "1",
      "\xef\xbf\xa5"
      "1,234,567.89"},
     {}},
    {"de_CH.UTF-8",
     "de-CH",
     {"CHF 1\xe2\x80\x99"
      "234\xe2\x80\x99"
      "567.89",
      "-CHF50.00", "CHF 0.50",
      "CHF 1\xe2\x80\x99"
      "234\xe2\x80\x99"
      "567.89"},
     // glibc writes the Swiss franc's symbol before the amount, Wine's
     // Windows data (LOCALE_ICURRENCY 3) after it, with a space.
     MoneyTexts{"1\xe2\x80\x99"
                "234\xe2\x80\x99"
                "567.89 CHF",
                "-CHF50.00", "0.50 CHF",
                "1\xe2\x80\x99"
                "234\xe2\x80\x99"
                "567.89 CHF"}},
};

void PrintTo(const RegionRow& row, std::ostream* out) { *out << row.locale; }

const MoneyTexts& ExpectedTexts(const RegionRow& row) {
#ifdef _WIN32
    if (row.windows) return *row.windows;
#endif
    return row.glibc;
}

void ExpectMoneyTexts(const RegionalSettings& region, const MoneyTexts& expected) {
    EXPECT_EQ(core::MoneyText(1234567.891, region), expected.grouped);
    EXPECT_EQ(core::MoneyText(-50, region), expected.negative);
    EXPECT_EQ(core::MoneyText(0.5, region), expected.half);
    EXPECT_EQ(core::MoneyText2(1234567.891, region), expected.twoDecimals);
}

class NamedRegionTest : public testing::TestWithParam<RegionRow> {};

TEST_P(NamedRegionTest, WritesTheSystemsMoneyForm) {
    const RegionRow& row = GetParam();
#ifndef _WIN32
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string restore = saved ? saved : "C";
    const bool installed = std::setlocale(LC_ALL, row.locale) != nullptr;
    std::setlocale(LC_ALL, restore.c_str());
    if (!installed) GTEST_SKIP() << row.locale << " is not installed";
#endif
    ExpectMoneyTexts(RegionalSettings::FromLocaleName(row.locale), ExpectedTexts(row));
}

INSTANTIATE_TEST_SUITE_P(FiveRegions, NamedRegionTest, testing::ValuesIn(kRegions),
                         [](const testing::TestParamInfo<RegionRow>& info) {
                             return std::string(info.param.locale).substr(0, 5);
                         });

#ifdef _WIN32
// The user's region as the program reads it at start: Windows' user locale.
// Under Wine that follows LANG; a run sets FINTARO_TEST_USER_REGION to the
// same name to say which region it expects.
TEST(UserRegionTest, IsReadThroughWindows) {
    const char* expected = std::getenv("FINTARO_TEST_USER_REGION");
    if (!expected) GTEST_SKIP() << "FINTARO_TEST_USER_REGION names no region to expect";
    const RegionRow* row = nullptr;
    for (const RegionRow& r : kRegions)
        if (std::string(r.locale) == expected) row = &r;
    ASSERT_NE(row, nullptr) << expected << " is none of the five regions";

    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
    std::string narrow;
    for (const wchar_t* c = name; *c; ++c) narrow += static_cast<char>(*c);
    ASSERT_EQ(narrow, row->windowsName) << "the user's locale does not follow LANG";

    ExpectMoneyTexts(RegionalSettings::FromCurrentLocale(), ExpectedTexts(*row));
}

// A name that only the C runtime knows is read through the C runtime, its
// strings taken from the locale's code page into UTF-8.
TEST(CRuntimeRegionTest, ConvertsTheCodePageToUtf8) {
    const RegionalSettings region = RegionalSettings::FromLocaleName("German_Germany.1252");
    EXPECT_EQ(region.currencySymbol, "\xe2\x82\xac");
    EXPECT_EQ(core::MoneyText(1234.5, region), "1.234,50 \xe2\x82\xac");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}
#endif

}  // namespace
