#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/money_text.h"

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

std::optional<double> ConvertCleanNumber(std::string_view cleaned) {
    if (cleaned.empty()) return std::nullopt;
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

std::optional<double> ReadFieldNumber(std::string_view text) {
    return ConvertCleanNumber(CleanNumberText(text));
}

std::optional<std::int64_t> RoundHalfEven(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double rounded = std::nearbyint(x);  // default rounding mode: halves to even
    // 2^63 is the first double past the 64-bit range.
    if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::int64_t> ReadFieldWholeNumber(std::string_view text) {
    const auto value = ReadFieldNumber(text);
    if (!value) return std::nullopt;
    return RoundHalfEven(*value);
}

double ReadFieldNumberOr(std::string_view text, double fallback) {
    return ReadFieldNumber(text).value_or(fallback);
}

std::int64_t ReadFieldWholeNumberOr(std::string_view text, std::int64_t fallback) {
    return ReadFieldWholeNumber(text).value_or(fallback);
}

std::int64_t ReadFieldCount(std::string_view text) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // Cleaned text fails to convert only past the double range: still a count
    // too large rather than an unreadable one.
    const auto value = ReadFieldNumber(text);
    return value ? RoundHalfEven(*value).value_or(kLargest) : kLargest;
}

std::string WholeCountText(std::string_view cleaned) {
    constexpr double kLargestCount = std::numeric_limits<std::int32_t>::max();
    const auto x = ConvertCleanNumber(cleaned);
    if (!x) return std::string(cleaned);
    const double whole = std::ceil(*x);
    if (whole > kLargestCount) return std::string(cleaned);
    return std::to_string(static_cast<std::int32_t>(whole));
}

std::string FieldMoneyText(double amount, const RegionalSettings& region) {
    // The display form: "$", no grouping, the point, two decimals.
    RegionalSettings plain;
    plain.moneyThousandsSeparator.clear();
    const std::string display = MoneyText2(amount, plain);
    if (display.find('E') != std::string::npos) {
        // Past 18 whole digits money text turns scientific in every region,
        // which no field reads back; such a double is a whole number, written
        // out in full.
        char digits[400];
        const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(amount),
                                       std::chars_format::fixed, 2);
        std::string text = "$";
        text.append(digits, end.ptr);
        return text;
    }
    std::string money = MoneyText2(amount, region);
    return ReadFieldNumber(money) == ReadFieldNumber(display) ? money : display;
}

}  // namespace core
