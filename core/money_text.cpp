#include "core/money_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace core {
namespace {

constexpr int kSignificantDigits = 18;

// A non-negative decimal number of at most 18 significant digits:
// digits[0] stands at the place 10^exponent. Kept in place, without
// allocation: a table export formats millions of these.
struct Decimal {
    char digits[kSignificantDigits];
    int count = 0;
    int exponent = 0;
};

// Reads the digits and exponent of std::to_chars' scientific form
// ("d.ddde+XX") into `digits` (at most `capacity`).
void ReadScientific(const char* first, const char* last, char* digits, int capacity,
                    int& exponent) {
    int count = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.' && count < capacity) digits[count++] = *p;
    }
    exponent = 0;
    if (p != last) std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
}

// Keeps the first `count` digits of `d`, adding one to the last of them when
// `roundUp` (a carry out of the first digit makes it "1" a place higher).
void KeepAndRoundUp(Decimal& d, int count, bool roundUp) {
    d.count = count;
    if (!roundUp) return;
    for (int i = count; i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits[0] = '1';
    ++d.exponent;
}

// The magnitude to 18 significant digits, halves away from zero, taken from
// the exact binary value. to_chars gives 24 digits rounded to nearest; the six
// after the 18th decide the rounding as the exact value would, unless they read
// exactly 500000: the exact expansion (at most 767 significant digits) decides
// there.
Decimal EighteenDigits(double magnitude) {
    constexpr int kProbe = 24;
    char text[48];
    char digits[kProbe];
    Decimal d;
    const auto r = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                 kProbe - 1);
    ReadScientific(text, r.ptr, digits, kProbe, d.exponent);
    const std::string_view rest(digits + kSignificantDigits, kProbe - kSignificantDigits);
    bool up = rest >= "500000";
    if (rest == "500000") {
        char exact[800];
        const auto e = std::to_chars(exact, exact + sizeof exact, magnitude,
                                     std::chars_format::scientific, 780);
        int exponent = 0;
        ReadScientific(exact, e.ptr, digits, kSignificantDigits + 1, exponent);
        up = digits[kSignificantDigits] >= '5';
    }
    std::copy(digits, digits + kSignificantDigits, d.digits);
    KeepAndRoundUp(d, kSignificantDigits, up);
    return d;
}

// Rounds to `decimals` decimals, halves away from zero.
void RoundToDecimals(Decimal& d, int decimals) {
    const int keep = d.exponent + decimals + 1;  // digits on places >= -decimals
    if (keep >= d.count) return;
    if (keep < 0) {
        d = Decimal{{'0'}, 1, 0};
        return;
    }
    const bool up = d.digits[keep] >= '5';
    if (keep == 0) {
        d = up ? Decimal{{'1'}, 1, -decimals} : Decimal{{'0'}, 1, 0};
        return;
    }
    KeepAndRoundUp(d, keep, up);
}

bool IsZero(const Decimal& d) {
    return std::all_of(d.digits, d.digits + d.count, [](char c) { return c == '0'; });
}

// "1.2345E25": the digits without trailing zeros and a plain exponent.
void AppendScientific(std::string& out, const Decimal& d, bool negative,
                      const RegionalSettings& region) {
    int count = d.count;
    while (count > 1 && d.digits[count - 1] == '0') --count;
    if (negative) out.push_back('-');
    out.push_back(d.digits[0]);
    if (count > 1) {
        out += region.moneyDecimalSeparator;
        out.append(d.digits + 1, d.digits + count);
    }
    out.push_back('E');
    char exponent[8];
    out.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, d.exponent).ptr);
}

// The number with the region's separators, the digits laid out on the places
// from the highest (at least the units) down to -decimals.
void AppendNumber(std::string& out, const Decimal& d, int decimals,
                  const RegionalSettings& region) {
    const auto digitAt = [&d](int place) {
        const int index = d.exponent - place;
        return index >= 0 && index < d.count ? d.digits[index] : '0';
    };
    const int highest = std::max(d.exponent, 0);
    for (int place = highest; place >= 0; --place) {
        out.push_back(digitAt(place));
        if (place > 0 && place % 3 == 0) out += region.moneyThousandsSeparator;
    }
    if (decimals > 0) {
        out += region.moneyDecimalSeparator;
        for (int place = -1; place >= -decimals; --place) out.push_back(digitAt(place));
    }
}

// The quick path. An amount m = mantissa / 2^shift with t = m * 10^decimals
// below 10^17 places its 18th significant digit below the last decimal, and
// the two roundings together round t up exactly when its fraction is at least
// 1/2 - 10^(j-17)/2, j = floor(log10 t): the 18-digit step lifts every value
// that close below a half onto it. Whole numbers below 10^18 have nothing to
// round. Both are decided with 64-bit integers; anything else is left to the
// exact path.

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The largest mantissa that times 10^decimals stays below 2^63.
constexpr std::array<std::uint64_t, kSignificantDigits + 1> kLargestScaledMantissa = [] {
    std::array<std::uint64_t, kSignificantDigits + 1> largest{};
    for (std::size_t d = 0; d < largest.size(); ++d) {
        largest[d] = (std::uint64_t{1} << 63) / kPowersOfTen[d];
    }
    return largest;
}();

// Amounts below 0.4 / 10^decimals round to zero: their fraction stays far
// below the 1/2 - 1/20 that the 18-digit step could lift to a half.
constexpr std::array<double, kSignificantDigits + 1> kRoundsToZeroBelow = [] {
    std::array<double, kSignificantDigits + 1> below{};
    double unit = 1;
    for (double& b : below) {
        b = 0.4 * unit;
        unit /= 10;
    }
    return below;
}();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(std::uint64_t value) {
    const int guess = (std::bit_width(value) * 1233) >> 12;  // floor(log10) or one less
    return std::max(guess + (value >= kPowersOfTen[static_cast<std::size_t>(guess)]), 1);
}

// Writes `value` as `count` digits, zero-padded on the left, ending at `end`.
void WriteDigits(char* end, std::uint64_t value, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (count > 0) *--end = static_cast<char>('0' + value % 10);
}

// An amount rounded to its decimals: whole units and the digits after them.
struct Rounded {
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
};

// False where the exact path must decide.
bool RoundQuickly(double magnitude, int decimals, Rounded& rounded) {
    const auto d = static_cast<std::size_t>(decimals);
    if (magnitude < kRoundsToZeroBelow[d]) {
        rounded = {};
        return true;
    }
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = 1075 - static_cast<int>(bits >> 52);  // magnitude = mantissa / 2^shift
    if (shift <= 0) {
        if (magnitude >= 1e18) return false;
        rounded = {mantissa << -shift, 0};
        return true;
    }
    if (shift <= 52 && (mantissa & ((std::uint64_t{1} << shift) - 1)) == 0) {
        rounded = {mantissa >> shift, 0};
        return true;
    }
    if (shift >= 64 || mantissa > kLargestScaledMantissa[d]) return false;

    const std::uint64_t scaled = mantissa * kPowersOfTen[d];  // t = scaled / 2^shift
    std::uint64_t units = scaled >> shift;
    if (units >= kPowersOfTen[17]) return false;
    const std::uint64_t one = std::uint64_t{1} << shift;
    const std::uint64_t rest = scaled & (one - 1);
    if (2 * rest >= one) {
        ++units;
    } else {
        const std::uint64_t belowHalf = one - 2 * rest;  // (1/2 - fraction) * 2^(shift+1)
        if (belowHalf <= one / 10) {
            const int place = units == 0 ? -1 : DigitCount(units) - 1;  // j
            if (belowHalf <= one / kPowersOfTen[static_cast<std::size_t>(17 - place)]) ++units;
        }
    }
    rounded = {units / kPowersOfTen[d], units % kPowersOfTen[d]};
    return true;
}

// Writes the number of `rounded` with the region's separators.
char* WriteNumber(char* out, const Rounded& rounded, int decimals, std::string_view thousands,
                  std::string_view decimal) {
    char digits[20];
    const int count = DigitCount(rounded.whole);
    WriteDigits(digits + count, rounded.whole, count);
    int first = thousands.empty() ? count : (count - 1) % 3 + 1;
    std::memcpy(out, digits, static_cast<std::size_t>(first));
    out += first;
    for (; first < count; first += 3) {
        std::memcpy(out, thousands.data(), thousands.size());
        out += thousands.size();
        std::memcpy(out, digits + first, 3);
        out += 3;
    }
    if (decimals > 0) {
        std::memcpy(out, decimal.data(), decimal.size());
        out += decimal.size();
        WriteDigits(out + decimals, rounded.fraction, decimals);
        out += decimals;
    }
    return out;
}

void AppendRounded(std::string& out, const Rounded& rounded, bool negative, int decimals,
                   const RegionalSettings& region) {
    const std::string_view symbol = region.currencySymbol;
    const std::string_view thousands = region.moneyThousandsSeparator;
    const std::string_view decimal = region.moneyDecimalSeparator;
    const SymbolPlacement placement = region.placement;
    const bool symbolFirst = negative || placement == SymbolPlacement::Before ||
                             placement == SymbolPlacement::BeforeWithSpace;
    const bool space = !negative && (placement == SymbolPlacement::BeforeWithSpace ||
                                     placement == SymbolPlacement::AfterWithSpace);
    const int count = DigitCount(rounded.whole);
    const std::size_t size =
        static_cast<std::size_t>(negative) + symbol.size() + static_cast<std::size_t>(space) +
        static_cast<std::size_t>(count) +
        static_cast<std::size_t>((count - 1) / 3) * thousands.size() +
        (decimals > 0 ? decimal.size() + static_cast<std::size_t>(decimals) : 0);
    const std::size_t at = out.size();
    out.resize(at + size);
    char* p = out.data() + at;
    if (negative) *p++ = '-';
    if (symbolFirst) {
        std::memcpy(p, symbol.data(), symbol.size());
        p += symbol.size();
        if (space) *p++ = ' ';
    }
    p = WriteNumber(p, rounded, decimals, thousands, decimal);
    if (!symbolFirst) {
        if (space) *p++ = ' ';
        std::memcpy(p, symbol.data(), symbol.size());
    }
}

}  // namespace

void AppendMoneyTextExact(std::string& out, double amount, const RegionalSettings& region,
                          int decimals) {
    if (!std::isfinite(amount)) throw std::domain_error("money text of a value that is not finite");
    decimals = std::clamp(decimals, 0, kSignificantDigits);

    Decimal d = amount == 0 ? Decimal{{'0'}, 1, 0} : EighteenDigits(std::fabs(amount));
    RoundToDecimals(d, decimals);
    const bool negative = std::signbit(amount) && !IsZero(d);

    if (d.exponent + 1 > kSignificantDigits) {
        AppendScientific(out, d, negative, region);
        return;
    }
    const std::string& symbol = region.currencySymbol;
    if (negative) {
        out += '-';
        out += symbol;
        AppendNumber(out, d, decimals, region);
        return;
    }
    switch (region.placement) {
        case SymbolPlacement::Before:
            out += symbol;
            AppendNumber(out, d, decimals, region);
            break;
        case SymbolPlacement::BeforeWithSpace:
            out += symbol;
            out += ' ';
            AppendNumber(out, d, decimals, region);
            break;
        case SymbolPlacement::After:
            AppendNumber(out, d, decimals, region);
            out += symbol;
            break;
        case SymbolPlacement::AfterWithSpace:
            AppendNumber(out, d, decimals, region);
            out += ' ';
            out += symbol;
            break;
    }
}

bool AppendMoneyTextQuickly(std::string& out, double amount, const RegionalSettings& region,
                            int decimals) {
    if (!std::isfinite(amount)) return false;
    decimals = std::clamp(decimals, 0, kSignificantDigits);
    Rounded rounded;
    if (!RoundQuickly(std::fabs(amount), decimals, rounded)) return false;
    const bool negative = std::signbit(amount) && (rounded.whole != 0 || rounded.fraction != 0);
    AppendRounded(out, rounded, negative, decimals, region);
    return true;
}

void AppendMoneyText(std::string& out, double amount, const RegionalSettings& region,
                     int decimals) {
    if (!AppendMoneyTextQuickly(out, amount, region, decimals)) {
        AppendMoneyTextExact(out, amount, region, decimals);
    }
}

std::string MoneyText(double amount, const RegionalSettings& region, int decimals) {
    std::string out;
    AppendMoneyText(out, amount, region, decimals);
    return out;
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

void AppendPeriodText(std::string& out, int n) {
    const bool negative = n < 0;
    const std::uint64_t value =
        negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const int count = std::max(DigitCount(value), 2);
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(negative) + static_cast<std::size_t>(count));
    char* p = out.data() + at;
    if (negative) *p++ = '-';
    WriteDigits(p + count, value, count);
}

std::string PeriodText(int n) {
    std::string out;
    AppendPeriodText(out, n);
    return out;
}

void AppendCalendarText(std::string& out, int month, int year) {
    AppendPeriodText(out, month);
    out.push_back('/');
    AppendPeriodText(out, year);
}

std::string CalendarText(int month, int year) {
    std::string out;
    AppendCalendarText(out, month, year);
    return out;
}

}  // namespace core
