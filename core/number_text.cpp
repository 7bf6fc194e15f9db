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
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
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
    const auto value = ReadFieldNumber(text, region);
    if (!value) return fallback;
    return RoundHalfEven(*value).value_or(std::numeric_limits<std::int64_t>::max());
}

}  // namespace core
