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

// Writes into a buffer that the caller made large enough.
struct Cursor {
    char* p;
    void push_back(char c) { *p++ = c; }
    void append(const char* first, const char* last) {
        std::memcpy(p, first, static_cast<std::size_t>(last - first));
        p += last - first;
    }
    Cursor& operator+=(std::string_view text) {
        append(text.data(), text.data() + text.size());
        return *this;
    }
    Cursor& operator+=(char c) {
        push_back(c);
        return *this;
    }
};

void RequireFinite(double amount) {
    if (!std::isfinite(amount)) throw std::domain_error("money text of a value that is not finite");
}

// "1.2345E25": the digits without trailing zeros and a plain exponent.
void AppendScientific(Cursor& out, const Decimal& d, bool negative,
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
void AppendNumber(Cursor& out, const Decimal& d, int decimals, const RegionalSettings& region) {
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

// Writes `value` as `count` digits (at least as many as it has), zero-padded
// on the left, ending at `end`; two digits at a time, in 32 bits once the
// value fits.
void WriteDigits(char* end, std::uint64_t value, int count) {
    for (; value > UINT32_MAX; count -= 2) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    auto small = static_cast<std::uint32_t>(value);
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (small % 100), 2);
        small /= 100;
    }
    if (count > 0) end[-1] = static_cast<char>('0' + small);
}

constexpr std::uint32_t kShortNumberEnd = 100'000'000;

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The digits of `value` (below 10^8), at least `minimum` of them (1 to 8), as
// text in one 64-bit word, the first digit in the lowest byte; `count` gets
// their number. Made side by side, without a branch: on little-endian
// machines, where storing the word writes the digits in order.
std::uint64_t ShortDigits(std::uint32_t value, int minimum, int& count) {
    // Two groups of four digits, the first in the low half.
    std::uint64_t groups = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    // Each group into two pairs: n / 100 = (n * 10486) >> 20 for n below 10^4.
    const std::uint64_t hundreds = ((groups * 10486) >> 20) & 0x0000007F'0000007F;
    groups = hundreds | ((groups - hundreds * 100) << 16);
    // Each pair into two digits: n / 10 = (n * 103) >> 10 for n below 100.
    const std::uint64_t tens = ((groups * 103) >> 10) & 0x000F000F'000F000F;
    const std::uint64_t digits = tens | ((groups - tens * 10) << 8);
    const int leadingZeros = value == 0 ? 8 : std::countr_zero(digits) / 8;
    count = std::max(8 - leadingZeros, minimum);
    return (digits | 0x30303030'30303030) >> (8 * (8 - count));
}

// Writes `value` (below 10^8) with at least `minimum` digits (1 to 8) and
// returns the end; may store up to eight bytes at `out`.
char* WriteShortNumber(char* out, std::uint32_t value, int minimum) {
    int count = 0;
    if constexpr (kLittleEndian) {
        const std::uint64_t text = ShortDigits(value, minimum, count);
        std::memcpy(out, &text, sizeof text);
    } else {
        count = std::max(DigitCount(value), minimum);
        WriteDigits(out + count, value, count);
    }
    return out + count;
}

// An amount rounded to its decimals: whole units and the digits after them.
struct Rounded {
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
};

// Units of the last decimal as whole units and decimals; the usual numbers
// of decimals divide by a constant.
Rounded Split(std::uint64_t units, int decimals) {
    switch (decimals) {
        case 0:
            return {units, 0};
        case 2:
            return {units / 100, units % 100};
        case 3:
            return {units / 1000, units % 1000};
        default: {
            const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
            return {units / unit, units % unit};
        }
    }
}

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
        if (belowHalf <= one >> 3) {                     // at most one / 10 can be lifted
            const int place = units == 0 ? -1 : DigitCount(units) - 1;  // j
            if (belowHalf <= one / kPowersOfTen[static_cast<std::size_t>(17 - place)]) ++units;
        }
    }
    rounded = Split(units, decimals);
    return true;
}

// The exact path: the amount's exact decimal expansion rounded as the rule says.
char* WriteFromExpansion(char* at, double amount, const RegionalSettings& region, int decimals) {
    RequireFinite(amount);
    Cursor out{at};
    decimals = std::clamp(decimals, 0, kSignificantDigits);

    Decimal d = amount == 0 ? Decimal{{'0'}, 1, 0} : EighteenDigits(std::fabs(amount));
    RoundToDecimals(d, decimals);
    const bool negative = std::signbit(amount) && !IsZero(d);

    if (d.exponent + 1 > kSignificantDigits) {
        AppendScientific(out, d, negative, region);
        return out.p;
    }
    const std::string& symbol = region.currencySymbol;
    if (negative) {
        out += '-';
        out += symbol;
        AppendNumber(out, d, decimals, region);
        return out.p;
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
    return out.p;
}

// Copies a short text in one move of fixed size (and bytes past it that the
// caller overwrites or has room for); longer texts by size.
char* Put(char* out, const MoneyFormat::Piece& piece) {
    if (piece.size <= piece.bytes.size()) {
        std::memcpy(out, piece.bytes.data(), piece.bytes.size());
    } else {
        std::memcpy(out, piece.text, piece.size);
    }
    return out + piece.size;
}

// Copies exactly the text: for separators written right to left.
void PutExactly(char* out, const MoneyFormat::Piece& piece) {
    switch (piece.size) {
        case 1:
            out[0] = piece.bytes[0];
            break;
        case 3:
            std::memcpy(out, piece.bytes.data(), 2);
            out[2] = piece.bytes[2];
            break;
        default:
            std::memcpy(out, piece.text, piece.size);
    }
}

// Writes the number of `rounded` with the region's separators, the whole
// units from the right, straight into `out`.
// Whole units below 10^(8-decimals): the amount in units of its last decimal
// fits the eight digits made at once.
constexpr std::array<std::uint64_t, 8> kShortWholeEnd = {
    100'000'000, 10'000'000, 1'000'000, 100'000, 10'000, 1'000, 100, 10};

// Writes an amount of at most eight digits (`units` of its last decimal,
// 1 to 7 decimals) with the decimal separator; little-endian machines only.
char* WriteShortAmount(char* out, std::uint32_t units, int decimals,
                       const MoneyFormat::Piece& decimal) {
    int count = 0;
    const std::uint64_t text = ShortDigits(units, decimals + 1, count);
    std::memcpy(out, &text, sizeof text);
    out = Put(out + (count - decimals), decimal);
    const std::uint64_t fraction = text >> (8 * (count - decimals));
    std::memcpy(out, &fraction, sizeof fraction);
    return out + decimals;
}

char* WriteNumber(char* out, const Rounded& rounded, int decimals,
                  const MoneyFormat::Piece& thousands, const MoneyFormat::Piece& decimal) {
    if (kLittleEndian && decimals > 0 && decimals < 8 &&
        rounded.whole < (thousands.size == 0 ? kShortWholeEnd[decimals] : 1000)) {
        const std::uint64_t units =
            rounded.whole * kPowersOfTen[static_cast<std::size_t>(decimals)] + rounded.fraction;
        return WriteShortAmount(out, static_cast<std::uint32_t>(units), decimals, decimal);
    }
    char* end;
    if (rounded.whole < (thousands.size == 0 ? kShortNumberEnd : 1000)) {
        end = WriteShortNumber(out, static_cast<std::uint32_t>(rounded.whole), 1);
    } else if (thousands.size == 0) {
        const int count = DigitCount(rounded.whole);
        end = out + count;
        WriteDigits(end, rounded.whole, count);
    } else {
        const int count = DigitCount(rounded.whole);
        end = out + count;
        const int groups = (count - 1) / 3;
        end += static_cast<std::size_t>(groups) * thousands.size;
        char* p = end;
        std::uint64_t whole = rounded.whole;
        for (int group = 0; group < groups; ++group) {
            WriteDigits(p, whole % 1000, 3);
            whole /= 1000;
            p -= 3 + thousands.size;
            PutExactly(p, thousands);
        }
        WriteDigits(p, whole, count - 3 * groups);
    }
    if (decimals == 0) return end;
    char* const last = Put(end, decimal) + decimals;
    if (decimals == 2) {
        std::memcpy(last - 2, kDigitPairs + 2 * rounded.fraction, 2);
    } else {
        WriteDigits(last, rounded.fraction, decimals);
    }
    return last;
}

// Appends by `write` (char* -> end of the text) within `limit` bytes.
template <typename Write>
void AppendWritten(std::string& out, std::size_t limit, Write&& write) {
    const std::size_t at = out.size();
    out.resize(at + limit);
    char* const end = write(out.data() + at);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

MoneyFormat::Piece MakePiece(std::string_view text) {
    MoneyFormat::Piece piece;
    piece.text = text.data();
    piece.size = text.size();
    std::memcpy(piece.bytes.data(), text.data(), std::min(text.size(), piece.bytes.size()));
    return piece;
}

}  // namespace

MoneyFormat::MoneyFormat(const RegionalSettings& region, int decimals)
    : region_(region),
      decimals_(std::clamp(decimals, 0, kSignificantDigits)),
      symbolFirst_(region.placement == SymbolPlacement::Before ||
                   region.placement == SymbolPlacement::BeforeWithSpace),
      space_(region.placement == SymbolPlacement::BeforeWithSpace ||
             region.placement == SymbolPlacement::AfterWithSpace),
      symbol_(MakePiece(region.currencySymbol)),
      thousands_(MakePiece(region.moneyThousandsSeparator)),
      decimal_(MakePiece(region.moneyDecimalSeparator)),
      // Minus, symbol, space, 18 digits in six groups, separator, decimals
      // (the scientific form, "-1.23456789012345678E-308", stays within it),
      // and the bytes past the end that a short piece's move touches.
      sizeLimit_(2 + symbol_.size + kSignificantDigits + 5 * thousands_.size + decimal_.size +
                 static_cast<std::size_t>(std::max(decimals_, 6)) + symbol_.bytes.size()) {}

char* MoneyFormat::WriteQuickly(char* out, double amount) const {
    Rounded rounded;
    if (!std::isfinite(amount) || !RoundQuickly(std::fabs(amount), decimals_, rounded)) {
        return nullptr;
    }
    if (std::signbit(amount) && (rounded.whole != 0 || rounded.fraction != 0)) {
        *out++ = '-';
        return WriteNumber(Put(out, symbol_), rounded, decimals_, thousands_, decimal_);
    }
    if (symbolFirst_) {
        out = Put(out, symbol_);
        if (space_) *out++ = ' ';
        return WriteNumber(out, rounded, decimals_, thousands_, decimal_);
    }
    out = WriteNumber(out, rounded, decimals_, thousands_, decimal_);
    if (space_) *out++ = ' ';
    return Put(out, symbol_);
}

char* MoneyFormat::WriteExactly(char* out, double amount) const {
    return WriteFromExpansion(out, amount, region_, decimals_);
}

char* MoneyFormat::Write(char* out, double amount) const {
    char* const end = WriteQuickly(out, amount);
    return end != nullptr ? end : WriteExactly(out, amount);
}

void AppendMoneyText(std::string& out, double amount, const RegionalSettings& region,
                     int decimals) {
    RequireFinite(amount);
    const MoneyFormat format(region, decimals);
    AppendWritten(out, format.SizeLimit(), [&](char* at) { return format.Write(at, amount); });
}

bool AppendMoneyTextQuickly(std::string& out, double amount, const RegionalSettings& region,
                            int decimals) {
    const MoneyFormat format(region, decimals);
    bool decided = false;
    AppendWritten(out, format.SizeLimit(), [&](char* at) {
        char* const end = format.WriteQuickly(at, amount);
        decided = end != nullptr;
        return decided ? end : at;
    });
    return decided;
}

void AppendMoneyTextExact(std::string& out, double amount, const RegionalSettings& region,
                          int decimals) {
    RequireFinite(amount);
    const MoneyFormat format(region, decimals);
    AppendWritten(out, format.SizeLimit(),
                  [&](char* at) { return format.WriteExactly(at, amount); });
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

char* WritePeriodText(char* out, int n) {
    if (n >= 0 && n < static_cast<int>(kShortNumberEnd)) {
        return WriteShortNumber(out, static_cast<std::uint32_t>(n), 2);
    }
    const bool negative = n < 0;
    const std::uint64_t value =
        negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const int count = std::max(DigitCount(value), 2);
    if (negative) *out++ = '-';
    WriteDigits(out + count, value, count);
    return out + count;
}

char* WriteCalendarText(char* out, int month, int year) {
    out = WritePeriodText(out, month);
    *out++ = '/';
    return WritePeriodText(out, year);
}

std::string PeriodText(int n) {
    std::string out;
    AppendWritten(out, kPeriodTextSizeLimit, [n](char* at) { return WritePeriodText(at, n); });
    return out;
}

std::string CalendarText(int month, int year) {
    std::string out;
    AppendWritten(out, kCalendarTextSizeLimit,
                  [=](char* at) { return WriteCalendarText(at, month, year); });
    return out;
}

}  // namespace core
