#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core {

std::string CleanNumberText(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    bool pointSeen = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            cleaned.push_back(c);
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            cleaned.push_back(c);
        }
    }
    if (!cleaned.empty() && cleaned.back() == '.') cleaned.pop_back();
    if (cleaned.empty()) cleaned.push_back('1');
    return cleaned;
}

std::optional<double> ConvertCleanNumber(std::string_view cleaned, const RegionalSettings& region) {
    if (cleaned.empty()) return std::nullopt;
    const bool hasPoint = cleaned.find('.') != std::string_view::npos;
    if (hasPoint && region.decimalSeparator != ".") return std::nullopt;
    for (char c : cleaned)
        if (!((c >= '0' && c <= '9') || c == '.')) return std::nullopt;

    double value = 0;
    const char* first = cleaned.data();
    const char* last = first + cleaned.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ptr != last) return std::nullopt;
    // Out of range with no whole digit above zero is an underflow: it reads as 0.
    if (ec == std::errc::result_out_of_range &&
        cleaned.substr(0, cleaned.find('.')).find_first_not_of('0') == std::string_view::npos)
        return 0.0;
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ReadFieldNumber(std::string_view text, const RegionalSettings& region) {
    return ConvertCleanNumber(CleanNumberText(text), region);
}

std::optional<std::int64_t> RoundHalfEven(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double rounded = std::nearbyint(x);  // default rounding mode: halves to even
    // 2^63 is the first double past the 64-bit range.
    if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::int64_t> ReadFieldWholeNumber(std::string_view text,
                                                 const RegionalSettings& region) {
    const auto value = ReadFieldNumber(text, region);
    if (!value) return std::nullopt;
    return RoundHalfEven(*value);
}

double ReadFieldNumberOr(std::string_view text, double fallback, const RegionalSettings& region) {
    return ReadFieldNumber(text, region).value_or(fallback);
}

std::int64_t ReadFieldWholeNumberOr(std::string_view text, std::int64_t fallback,
                                    const RegionalSettings& region) {
    return ReadFieldWholeNumber(text, region).value_or(fallback);
}

std::int64_t ReadFieldCountOr(std::string_view text, std::int64_t fallback,
                              const RegionalSettings& region) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const std::string cleaned = CleanNumberText(text);
    if (const auto value = ConvertCleanNumber(cleaned, region))
        return RoundHalfEven(*value).value_or(kLargest);
    // Cleaned text is well formed: where the region reads its point, the only
    // failure left is a number past even the double range, still a count too
    // large rather than an unreadable one.
    const bool readable = cleaned.find('.') == std::string::npos || region.decimalSeparator == ".";
    return readable ? kLargest : fallback;
}

}  // namespace core
