/*
 * Words a month count as whole years and leftover months, each part named only when above zero.
 */
#include "core/months_to_text.h"

namespace core {

std::string MonthsToText(std::int32_t months) {
    if (months <= 0) return {};
    // For 23 months: 1 year, rest 11.
    const std::int32_t years = months / 12;
    const std::int32_t rest = months % 12;

    std::string text;
    if (years > 0) {
        text = std::to_string(years) + (years == 1 ? " year" : " years");
        if (rest > 0) text += " and ";
    }
    if (rest > 0) text += std::to_string(rest) + (rest == 1 ? " month" : " months");
    return text;
}

}  // namespace core
