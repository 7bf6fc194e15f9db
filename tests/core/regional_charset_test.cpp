// Regions whose locale uses a character set other than UTF-8. The locales are
// compiled by the test itself into a folder of its own (localedef, LOCPATH),
// so no machine set-up beyond the locale sources is needed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/money_text.h"
#include "core/regional_settings.h"

namespace {

using core::RegionalSettings;
using core::SymbolPlacement;

struct NonUtf8Locale {
    const char* name;     // as set with setlocale
    const char* source;   // localedef -i
    const char* charmap;  // localedef -f
};

const NonUtf8Locale kLocales[] = {
    {"de_DE.ISO-8859-15@euro", "de_DE@euro", "ISO-8859-15"},
    {"ja_JP.EUC-JP", "ja_JP", "EUC-JP"},
};

// Runs localedef without a shell; true when it left a compiled locale.
bool Compile(const NonUtf8Locale& locale, const std::filesystem::path& folder) {
    const std::string out = (folder / locale.name).string();
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("localedef", "localedef", "-c", "-i", locale.source, "-f", locale.charmap,
               out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return std::filesystem::exists(std::filesystem::path(out) / "LC_MONETARY");
}

class NonUtf8RegionTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        char folderTemplate[] = "/tmp/fintaro-locales-XXXXXX";
        const char* made = mkdtemp(folderTemplate);
        ASSERT_NE(made, nullptr);
        folder_ = made;
        for (const NonUtf8Locale& locale : kLocales)
            ASSERT_TRUE(Compile(locale, folder_)) << "localedef failed for " << locale.name;
        setenv("LOCPATH", folder_.c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    void SetUp() override {
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current ? current : "C";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    static std::filesystem::path folder_;
    std::string saved_;
};

std::filesystem::path NonUtf8RegionTest::folder_;

struct RegionCase {
    const char* locale;
    const char* symbol;  // UTF-8
    const char* thousands;
    const char* decimal;
    SymbolPlacement placement;
    const char* money;  // 1234.5 in the "%m" form
};

const RegionCase kCases[] = {
    {"de_DE.ISO-8859-15@euro", "\xe2\x82\xac", ".", ",", SymbolPlacement::AfterWithSpace,
     "1.234,50 \xe2\x82\xac"},
    {"ja_JP.EUC-JP", "\xef\xbf\xa5", ",", ".", SymbolPlacement::Before,
     "\xef\xbf\xa5"
     "1,235"},
};

TEST_F(NonUtf8RegionTest, StringsAreReadIntoUtf8) {
    for (const RegionCase& c : kCases) {
        SCOPED_TRACE(c.locale);
        ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr);
        const RegionalSettings region = RegionalSettings::FromCurrentLocale();
        EXPECT_EQ(region.currencySymbol, c.symbol);
        EXPECT_EQ(region.moneyThousandsSeparator, c.thousands);
        EXPECT_EQ(region.moneyDecimalSeparator, c.decimal);
        EXPECT_EQ(region.placement, c.placement);
        EXPECT_EQ(core::MoneyText(1234.5, region), c.money);
        EXPECT_EQ(core::MoneyText(-7, region).substr(0, 1 + std::string(c.symbol).size()),
                  std::string("-") + c.symbol);
    }
}

// The money strings come in the character set of the locale LC_MONETARY
// names, not that of LC_CTYPE.
TEST_F(NonUtf8RegionTest, MoneyStringsFollowTheirOwnCategory) {
    for (const char* ctype : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(ctype);
        ASSERT_NE(std::setlocale(LC_ALL, ctype), nullptr);
        ASSERT_NE(std::setlocale(LC_MONETARY, "de_DE.ISO-8859-15@euro"), nullptr);
        const RegionalSettings region = RegionalSettings::FromCurrentLocale();
        EXPECT_EQ(region.currencySymbol, "\xe2\x82\xac");
        EXPECT_EQ(region.decimalSeparator, ".");  // LC_NUMERIC is still the C locale's
        EXPECT_EQ(core::MoneyText(1234.5, region), "1.234,50 \xe2\x82\xac");
    }
}

// Reading a named region leaves the process locale as it was.
TEST_F(NonUtf8RegionTest, NamedRegionIsConvertedToo) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const RegionalSettings region = RegionalSettings::FromLocaleName("ja_JP.EUC-JP");
    EXPECT_EQ(region.currencySymbol, "\xef\xbf\xa5");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

}  // namespace
