#pragma once

#include <string>

namespace core {

// Where the currency symbol stands next to a positive amount.
enum class SymbolPlacement { Before, After, BeforeWithSpace, AfterWithSpace };

// The user's regional number and currency formats, read once at start-up and
// passed by value to everything that reads or writes numbers, so that tests can
// use any region without touching the process locale.
struct RegionalSettings {
    std::string currencySymbol = "$";
    SymbolPlacement placement = SymbolPlacement::Before;
    int currencyDigits = 2;
    std::string moneyThousandsSeparator = ",";  // may be empty: no grouping
    std::string moneyDecimalSeparator = ".";
    // Of plain numbers: the general number form, and money in a region that
    // gives no money decimal separator of its own. Fields read the point.
    std::string decimalSeparator = ".";

    // Settings of the C library's current locale (set by the application from
    // the environment), every text in UTF-8 whatever the locale's character
    // set. A locale that defines no currency, such as C/POSIX, gives the
    // defaults above.
    static RegionalSettings FromCurrentLocale();
    // Settings of a named locale such as "de_DE.UTF-8"; the C locale's
    // defaults when that locale is not installed. Switches the process locale
    // for a moment: call it from the user-interface thread only.
    static RegionalSettings FromLocaleName(const char* name);
};

}  // namespace core
