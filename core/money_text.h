#pragma once

#include <cstddef>
#include <string>

#include "money_format.h"
#include "regional_settings.h"

namespace core {

// An amount as regional money text with `decimals` decimals: 18 significant
// digits, then rounded half away from zero; zero never negative; scientific
// form past 18 integer digits; a negative amount is always minus, symbol,
// number ("-$50.00"). Throws std::domain_error for infinity and NaN.
std::string MoneyText(double amount, const RegionalSettings& region, int decimals);

// The same text appended to `out`. Amounts whose rounding whole numbers
// decide exactly (most amounts up to 10^14 with up to three decimals) take a
// quick integer path; every other amount takes the exact decimal expansion.
void AppendMoneyText(std::string& out, double amount, const RegionalSettings& region, int decimals);

// The two paths behind it. The quick one appends the text and returns true,
// or appends nothing and returns false where only the exact one can decide.
// The exact one works from the amount's exact decimal expansion: the
// reference that the quick one must equal, byte for byte.
bool AppendMoneyTextQuickly(std::string& out, double amount, const RegionalSettings& region,
                            int decimals);
void AppendMoneyTextExact(std::string& out, double amount, const RegionalSettings& region,
                          int decimals);

// The "%m" form: the region's own number of currency decimals.
inline std::string MoneyText(double amount, const RegionalSettings& region) {
    return MoneyText(amount, region, region.currencyDigits);
}

// The "%0.2m" / "%.02m" form: always two decimals.
inline std::string MoneyText2(double amount, const RegionalSettings& region) {
    return MoneyText(amount, region, 2);
}

// A number in general form with at most 15 significant digits and no
// grouping ("1628.894626777442", "1.5E20"), with the region's decimal separator.
std::string GeneralNumberText(double x, const RegionalSettings& region);

// "%.02d": at least two digits, zero-padded (01, 09, 10, 100).
std::string PeriodText(int n);

// "%.02d/%02d": month with at least two digits, a slash, the year ("01/2027").
std::string CalendarText(int month, int year);

// Writing the texts of a table's first column into a buffer of one's own:
// each writes at `out`, which has room for the limit given, and returns the
// end of the text.
constexpr std::size_t kPeriodTextSizeLimit = 11;    // "-2147483648"
constexpr std::size_t kCalendarTextSizeLimit = 23;  // two of them and "/"
char* WritePeriodText(char* out, int n);
char* WriteCalendarText(char* out, int month, int year);

}  // namespace core
