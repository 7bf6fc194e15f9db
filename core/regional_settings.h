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

    // The user's region, every text in UTF-8 whatever the locale's character
    // set. On Windows the user's own locale settings, read through the Windows
    // API; where Windows cannot tell them, and on every other system, the C
    // library's current locale (set by the application from the environment).
    // A locale that defines no currency, such as C/POSIX, gives the defaults
    // above.
    static RegionalSettings FromCurrentLocale();
    // Settings of a named locale such as "de_DE.UTF-8"; the C locale's
    // defaults when that locale is not installed. On Windows, Windows' own
    // data of the locale ("de-DE", or "de_DE.UTF-8" taken as "de-DE") without
    // the user's changes, else a name the C runtime knows
    // ("German_Germany.1252"). The C library's reading switches the process
    // locale for a moment: call it from the user-interface thread only.
    static RegionalSettings FromLocaleName(const char* name);
};

}  // namespace core
