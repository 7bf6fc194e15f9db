#pragma once

#include <cstdint>
#include <string>

namespace core {

// A count of months in words: "1 month", "2 years", "1 year and 11 months".
// Zero and negative counts give an empty text, which the calculators read as
// "no difference".
std::string MonthsToText(std::int32_t months);

// A month of the calendar (month 1 to 12). The mortgage and credit card tables
// label their rows from the month after the one given.
struct CalendarMonth {
    int month = 1;
    int year = 2000;
};

// The month after `current`: December rolls over into January of the next year.
constexpr CalendarMonth NextCalendarMonth(CalendarMonth current) {
    if (++current.month > 12) {
        current.month = 1;
        ++current.year;
    }
    return current;
}

// The month `count` months after `first` (0: `first` itself).
constexpr CalendarMonth CalendarMonthAfter(CalendarMonth first, std::int64_t count) {
    const std::int64_t months =
        static_cast<std::int64_t>(first.year) * 12 + first.month - 1 + count;
    return {static_cast<int>(months % 12) + 1, static_cast<int>(months / 12)};
}

}  // namespace core
