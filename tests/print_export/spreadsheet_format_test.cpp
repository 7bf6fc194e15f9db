// The number format a workbook's amounts carry, so that a spreadsheet shows
// them as the table does in each region, and the sheet's name.
#include "core/spreadsheet_format.h"

#include <gtest/gtest.h>

namespace core {
namespace {

RegionalSettings Region(std::string symbol, SymbolPlacement placement, int digits,
                        std::string grouping) {
    RegionalSettings region;
    region.currencySymbol = std::move(symbol);
    region.placement = placement;
    region.currencyDigits = digits;
    region.moneyThousandsSeparator = std::move(grouping);
    return region;
}

TEST(SpreadsheetMoneyFormat, ShowsTheRegionsMoneyForm) {
    const struct {
        RegionalSettings region;
        const char* format;
    } cases[] = {
        {RegionalSettings{}, "\"$\"#,##0.00;-\"$\"#,##0.00"},
        // "1.234,50 €", negative "-€1.234,50"
        {Region("\u20ac", SymbolPlacement::AfterWithSpace, 2, "."),
         "#,##0.00\" \u20ac\";-\"\u20ac\"#,##0.00"},
        {Region("CHF", SymbolPlacement::BeforeWithSpace, 2, "\u2019"),
         "\"CHF \"#,##0.00;-\"CHF\"#,##0.00"},
        {Region("\uffe5", SymbolPlacement::Before, 0, ","), "\"\uffe5\"#,##0;-\"\uffe5\"#,##0"},
        {Region("kr", SymbolPlacement::After, 2, ""), "0.00\"kr\";-\"kr\"0.00"},
        // A symbol holding a double quote is escaped character by character.
        {Region("a\"b", SymbolPlacement::Before, 2, ","), "\\a\\\"\\b#,##0.00;-\\a\\\"\\b#,##0.00"},
        {Region("", SymbolPlacement::Before, 2, ","), "#,##0.00;-#,##0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadsheetMoneyFormat(c.region), c.format) << c.region.currencySymbol;
}

TEST(SheetName, DropsWhatAWorkbookRefuses) {
    EXPECT_EQ(SheetName("Amortization Table"), "Amortization Table");
    EXPECT_EQ(SheetName("Compound Interest Table:"), "Compound Interest Table");
    EXPECT_EQ(SheetName("a[b]c:d*e?f/g\\h"), "abcdefgh");
    EXPECT_EQ(SheetName(std::string(40, 'x')), std::string(31, 'x'));
    // Not cut inside a character of several bytes.
    EXPECT_EQ(SheetName(std::string(30, 'x') + "\u20ac"), std::string(30, 'x'));
    EXPECT_EQ(SheetName("::"), "Sheet1");
}

}  // namespace
}  // namespace core
