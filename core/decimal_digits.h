#pragma once

// Decimal digits written fast: the money and period texts of a table export
// are written millions of times.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace core::digits {

inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline int DigitCount(std::uint64_t value) {
    const int guess = (std::bit_width(value) * 1233) >> 12;  // floor(log10) or one less
    return std::max(guess + (value >= kPowersOfTen[static_cast<std::size_t>(guess)]), 1);
}

// Writes `value` as `count` digits (at least as many as it has), zero-padded
// on the left, ending at `end`; two digits at a time, in 32 bits once the
// value fits.
inline void WriteDigits(char* end, std::uint64_t value, int count) {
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

inline constexpr std::uint32_t kShortNumberEnd = 100'000'000;

inline constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The digits of `value` (below 10^8), at least `minimum` of them (1 to 8), as
// text in one 64-bit word, the first digit in the lowest byte; `count` gets
// their number. Made side by side, without a branch: on little-endian
// machines, where storing the word writes the digits in order.
inline std::uint64_t ShortDigits(std::uint32_t value, int minimum, int& count) {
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
inline char* WriteShortNumber(char* out, std::uint32_t value, int minimum) {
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

}  // namespace core::digits
