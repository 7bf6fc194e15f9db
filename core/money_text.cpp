#include "core/money_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "core/decimal_digits.h"

namespace core {
namespace {

constexpr int kSignificantDigits = MoneyFormat::kSignificantDigits;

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

// Appends by `write` (char* -> end of the text) within `limit` bytes.
template <typename Write>
void AppendWritten(std::string& out, std::size_t limit, Write&& write) {
    const std::size_t at = out.size();
    out.resize(at + limit);
    char* const end = write(out.data() + at);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace

char* MoneyFormat::WriteExactly(char* out, double amount) const {
    return WriteFromExpansion(out, amount, region_, decimals_);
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
    if (n >= 0 && n < static_cast<int>(digits::kShortNumberEnd)) {
        return digits::WriteShortNumber(out, static_cast<std::uint32_t>(n), 2);
    }
    const bool negative = n < 0;
    const std::uint64_t value =
        negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const int count = std::max(digits::DigitCount(value), 2);
    if (negative) *out++ = '-';
    digits::WriteDigits(out + count, value, count);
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
