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

// Converts cleaned number text with the region's decimal separator. A cleaned
// text holding a point cannot be converted where the separator is not the
// point: the caller then uses its own fallback value.
std::optional<double> ConvertCleanNumber(std::string_view cleaned, const RegionalSettings& region);

// A field's number: CleanNumberText, then ConvertCleanNumber.
std::optional<double> ReadFieldNumber(std::string_view text, const RegionalSettings& region);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Empty when the result does not fit a 64-bit signed integer.
std::optional<std::int64_t> RoundHalfEven(double x);

// A field's number rounded half to even; empty when it cannot be converted or
// does not fit 64 bits.
std::optional<std::int64_t> ReadFieldWholeNumber(std::string_view text,
                                                 const RegionalSettings& region);

// A field's number, or `fallback` when it cannot be converted.
double ReadFieldNumberOr(std::string_view text, double fallback, const RegionalSettings& region);

// A field's number rounded half to even, or `fallback` when it cannot be
// converted or does not fit 64 bits.
std::int64_t ReadFieldWholeNumberOr(std::string_view text, std::int64_t fallback,
                                    const RegionalSettings& region);

// A count (periods, months): the field's number rounded half to even, or
// `fallback` when it cannot be converted. A number past the 64-bit range reads
// as the largest 64-bit value, so that the caller's limit refuses it instead
// of a fallback standing in for what was typed.
std::int64_t ReadFieldCountOr(std::string_view text, std::int64_t fallback,
                              const RegionalSettings& region);

}  // namespace core
