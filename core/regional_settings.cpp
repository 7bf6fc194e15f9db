#include "core/regional_settings.h"

#include <climits>
#include <clocale>
#include <string>

namespace core {

RegionalSettings RegionalSettings::FromCurrentLocale() {
    RegionalSettings r;
    const std::lconv* lc = std::localeconv();
    if (!lc) return r;

    if (lc->decimal_point && *lc->decimal_point) r.decimalSeparator = lc->decimal_point;

    // A locale without a currency (C/POSIX) keeps the defaults for money.
    const bool hasCurrency =
        lc->currency_symbol && *lc->currency_symbol && lc->frac_digits != CHAR_MAX;
    if (!hasCurrency) return r;

    r.currencySymbol = lc->currency_symbol;
    r.currencyDigits = lc->frac_digits;
    r.moneyThousandsSeparator = lc->mon_thousands_sep ? lc->mon_thousands_sep : "";
    if (lc->mon_decimal_point && *lc->mon_decimal_point)
        r.moneyDecimalSeparator = lc->mon_decimal_point;
    else
        r.moneyDecimalSeparator = r.decimalSeparator;

    const bool before = lc->p_cs_precedes == 1;
    const bool spaced = lc->p_sep_by_space == 1 || lc->p_sep_by_space == 2;
    if (before)
        r.placement = spaced ? SymbolPlacement::BeforeWithSpace : SymbolPlacement::Before;
    else
        r.placement = spaced ? SymbolPlacement::AfterWithSpace : SymbolPlacement::After;
    return r;
}

RegionalSettings RegionalSettings::FromLocaleName(const char* name) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string saved = current ? current : "C";
    RegionalSettings r;
    if (std::setlocale(LC_ALL, name)) r = FromCurrentLocale();
    std::setlocale(LC_ALL, saved.c_str());
    return r;
}

}  // namespace core
