#include "core/money_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/decimal_digits.h"

namespace core {
namespace {

using digits::DigitCount;
using digits::kDigitPairs;
using digits::kLittleEndian;
using digits::kPowersOfTen;
using digits::kShortNumberEnd;
using digits::ShortDigits;
using digits::WriteDigits;
using digits::WriteShortNumber;

constexpr int kSignificantDigits = MoneyFormat::kSignificantDigits;

// The quick path. An amount m = mantissa / 2^shift with t = m * 10^decimals
// below 10^17 places its 18th significant digit below the last decimal, and
// the two roundings together round t up exactly when its fraction is at least
// 1/2 - 10^(j-17)/2, j = floor(log10 t): the 18-digit step lifts every value
// that close below a half onto it. Whole numbers below 10^18 have nothing to
// round. Both are decided with 64-bit integers; anything else is left to the
// exact path.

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

// Writes the number of `rounded` with the region's separators, straight
// into `out`: short amounts from one word of digits, longer ones from the
// right.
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

char* MoneyFormat::Write(char* out, double amount) const {
    char* const end = WriteQuickly(out, amount);
    return end != nullptr ? end : WriteExactly(out, amount);
}

}  // namespace core
