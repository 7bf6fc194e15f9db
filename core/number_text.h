#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "regional_settings.h"

namespace core {

// Keeps the digits and the first point of `text`, drops a trailing point, and
// gives "1" when nothing is left. The result is never empty.
std::string CleanNumberText(std::string_view text);

// Converts cleaned number text. The point is the decimal separator in every
// region: the fields admit and show only the point, so a field reads the same
// number whatever the user's regional settings. Empty only for a number past
// the double range.
std::optional<double> ConvertCleanNumber(std::string_view cleaned);

// A field's number: CleanNumberText, then ConvertCleanNumber.
std::optional<double> ReadFieldNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Empty when the result does not fit a 64-bit signed integer.
std::optional<std::int64_t> RoundHalfEven(double x);

// A field's number rounded half to even; empty when it cannot be converted or
// does not fit 64 bits.
std::optional<std::int64_t> ReadFieldWholeNumber(std::string_view text);

// A field's number, or `fallback` when it cannot be converted.
double ReadFieldNumberOr(std::string_view text, double fallback);

// A field's number rounded half to even, or `fallback` when it cannot be
// converted or does not fit 64 bits.
std::int64_t ReadFieldWholeNumberOr(std::string_view text, std::int64_t fallback);

// A count (periods, months): the field's number rounded half to even. Cleaned
// text always converts unless it is past even the double range, so a count
// too large for 64 bits, or for a double, reads as the largest 64-bit value:
// the caller's limit refuses it.
std::int64_t ReadFieldCount(std::string_view text);

// A count field's display form of its cleaned text: the number rounded up to
// a whole count (2.1 gives 3, 0.01 gives 1). A count past the 32-bit range,
// or past the double range, keeps its cleaned text as it is.
std::string WholeCountText(std::string_view cleaned);

// The text the program writes into a money field for an amount of 0 or more,
// with two decimals: the region's money text ("$1,000.00") where the field
// reads it back as the same number, otherwise the field's own display form
// ("$1000.00"), which every region reads back unchanged. Throws
// std::domain_error for infinity and NaN.
std::string FieldMoneyText(double amount, const RegionalSettings& region);

}  // namespace core
