#include "core/money_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace core {
namespace {

constexpr int kSignificantDigits = 18;

// A non-negative decimal number: digits[0] stands at the place 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Parses the output of std::to_chars in scientific form ("d.ddde+XX").
Decimal ParseScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    if (p != last) std::from_chars(p + (p[1] == '+' ? 2 : 1), last, d.exponent);
    return d;
}

// Rounds up the first `count` digits of `d` in place (a carry may add a digit
// in front, moving the exponent) and drops the rest.
void KeepAndRoundUp(Decimal& d, std::size_t count, bool roundUp) {
    d.digits.resize(count);
    if (!roundUp) return;
    for (std::size_t i = count; i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
}

// The magnitude to 18 significant digits, halves away from zero, taken from
// the exact binary value. to_chars rounds to nearest with ties to even, which
// agrees with halves-away everywhere but at an exact tie; a 19th digit of 5
// may be one, so the exact expansion decides there.
Decimal EighteenDigits(double magnitude) {
    char buf[1100];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           kSignificantDigits);
    Decimal d = ParseScientific(buf, r.ptr);
    if (d.digits[kSignificantDigits] == '5') {
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 780);
        d = ParseScientific(buf, r.ptr);
    }
    const bool up = d.digits[kSignificantDigits] >= '5';
    KeepAndRoundUp(d, kSignificantDigits, up);
    return d;
}

// Rounds to `decimals` decimals, halves away from zero.
void RoundToDecimals(Decimal& d, int decimals) {
    const long keep = static_cast<long>(d.exponent) + decimals + 1;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    if (keep == 0) {
        d.digits = up ? "1" : "0";
        d.exponent = up ? -decimals : 0;
        return;
    }
    KeepAndRoundUp(d, static_cast<std::size_t>(keep), up);
}

bool IsZero(const Decimal& d) {
    return std::all_of(d.digits.begin(), d.digits.end(), [](char c) { return c == '0'; });
}

std::string Grouped(const std::string& integerDigits, const std::string& separator) {
    std::string out;
    const std::size_t n = integerDigits.size();
    out.reserve(n + (n / 3) * separator.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out.push_back(integerDigits[i]);
    }
    return out;
}

std::string ScientificText(Decimal d, bool negative, const RegionalSettings& region) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string out = negative ? "-" : "";
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) out += region.moneyDecimalSeparator + d.digits.substr(1);
    out += 'E';
    out += std::to_string(d.exponent);
    return out;
}

std::string WithSymbol(const std::string& number, bool negative, const RegionalSettings& region) {
    const std::string& sym = region.currencySymbol;
    if (negative) return "-" + sym + number;
    switch (region.placement) {
        case SymbolPlacement::Before:
            return sym + number;
        case SymbolPlacement::After:
            return number + sym;
        case SymbolPlacement::BeforeWithSpace:
            return sym + " " + number;
        case SymbolPlacement::AfterWithSpace:
            return number + " " + sym;
    }
    return sym + number;
}

}  // namespace

std::string MoneyText(double amount, const RegionalSettings& region, int decimals) {
    if (!std::isfinite(amount)) throw std::domain_error("money text of a value that is not finite");
    decimals = std::clamp(decimals, 0, kSignificantDigits);

    Decimal d = amount == 0 ? Decimal{"0", 0} : EighteenDigits(std::fabs(amount));
    RoundToDecimals(d, decimals);
    const bool negative = std::signbit(amount) && !IsZero(d);

    const int integerDigits = d.exponent + 1;
    if (integerDigits > kSignificantDigits) return ScientificText(d, negative, region);

    // Lay the digits out on the places integerDigits-1 ... -decimals.
    std::string intPart, fraction;
    for (int place = std::max(d.exponent, 0); place >= -decimals; --place) {
        const int index = d.exponent - place;
        const char digit =
            index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
        (place >= 0 ? intPart : fraction).push_back(digit);
    }
    std::string number = Grouped(intPart, region.moneyThousandsSeparator);
    if (decimals > 0) number += region.moneyDecimalSeparator + fraction;
    return WithSymbol(number, negative, region);
}

std::string GeneralNumberText(double x, const RegionalSettings& region) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string raw(buf, r.ptr);
    std::string out;
    const auto e = raw.find('e');
    const std::string mantissa = raw.substr(0, e);
    for (char c : mantissa) {
        if (c == '.')
            out += region.decimalSeparator;
        else
            out.push_back(c);
    }
    if (e != std::string::npos) {
        int exponent = 0;
        std::from_chars(raw.data() + e + (raw[e + 1] == '+' ? 2 : 1), raw.data() + raw.size(),
                        exponent);
        out += 'E' + std::to_string(exponent);
    }
    return out;
}

std::string PeriodText(int n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -static_cast<long long>(n) : n);
    if (digits.size() < 2) digits.insert(digits.begin(), 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string CalendarText(int month, int year) { return PeriodText(month) + "/" + PeriodText(year); }

}  // namespace core
