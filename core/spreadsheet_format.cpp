/*
 * Turns the region's money settings into a spreadsheet number format and a title into a sheet
 * name. The format joins a positive and a negative section with ';', and the currency symbol is
 * written as a literal so the spreadsheet shows it unchanged.
 */
#include "core/spreadsheet_format.h"

namespace core {

namespace {

// `text` as a literal of a number format: in double quotes, or character
// by character after a backslash when it holds a double quote itself.
std::string Literal(std::string_view text) {
    // Without a quote, text such as $ becomes "$"; with one, each character is escaped, so a"b
    // becomes \a\"\b.
    if (text.find('"') == std::string_view::npos) return '"' + std::string(text) + '"';
    std::string escaped;
    for (const char c : text) {
        escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

std::string SpreadsheetMoneyFormat(const RegionalSettings& region) {
    // With a separator and two currency digits, the number part becomes #,##0.00.
    std::string number = region.moneyThousandsSeparator.empty() ? "0" : "#,##0";
    if (region.currencyDigits > 0) number += '.' + std::string(region.currencyDigits, '0');
    const std::string& symbol = region.currencySymbol;
    std::string positive;
    switch (region.placement) {
        case SymbolPlacement::Before:
            positive = Literal(symbol) + number;
            break;
        case SymbolPlacement::BeforeWithSpace:
            positive = Literal(symbol + " ") + number;
            break;
        case SymbolPlacement::After:
            positive = number + Literal(symbol);
            break;
        case SymbolPlacement::AfterWithSpace:
            positive = number + Literal(" " + symbol);
            break;
    }
    // With no symbol the positive section is the bare number, whatever the placement says.
    if (symbol.empty()) positive = number;
    const std::string negative = "-" + (symbol.empty() ? "" : Literal(symbol)) + number;
    return positive + ";" + negative;
}

std::string SheetName(std::string_view title) {
    std::string name;
    for (const char c : title) {
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) continue;
        name += c;
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // Cut at 31 characters, not inside a UTF-8 sequence.
    if (name.size() > 31) {
        std::size_t cut = 31;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name.empty() ? "Sheet1" : name;
}

}  // namespace core
