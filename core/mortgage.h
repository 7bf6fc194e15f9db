#pragma once

#include <cstdint>
#include <string_view>

#include "core/calculator.h"
#include "core/months_to_text.h"
#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

// The longest term a run accepts: its table then has 1,048,576 rows.
inline constexpr std::int64_t kMortgageMaxTerm = 1048575;

inline constexpr std::string_view kMortgageTermTooLongText =
    "The loan term can be at most 1048575 months";
inline constexpr std::string_view kMortgageTooLargeText =
    "The amounts are too large to calculate this loan";

// The numbers a run works with.
struct MortgageInputs {
    double amount = 1000;     // loan amount P
    double annualRate = 5;    // annual rate R, in percent
    std::int64_t term = 12;   // term N in months, a whole number (checked by the run)
    double additional = 100;  // additional monthly payment A, a whole amount
};

// Reads the mortgage page's fields, the point being the decimal separator in
// every region: the term and the additional payment are rounded half to even.
// Amount, rate and additional payment fall back to 1000, 5 and 100 past the
// double range, the additional payment also past 64 bits; a term past 64 bits
// reads as the largest 64-bit value, to be refused.
MortgageInputs ReadMortgageInputs(const FieldTexts& fields);

// One run of the mortgage page: fills the table (built in `reuse`, its rows
// dropped first; titles in row 0, N + 1 rows, at least 2) with the balances
// month by month, labelled from the month after `current`, and words the
// months the additional payment saves. Money texts use `region`. The monthly
// payment is written back into the payment field with two decimals, in a text the
// field reads back as that number (FieldMoneyText); a run that computes no
// payment clears the field, as no payment applies. A term past the limit is
// refused as Limit, a value past the double range ends the run as Overflow.
// Throws nothing but std::bad_alloc.
CalculatorResult CalculateMortgage(const MortgageInputs& inputs, const RegionalSettings& region,
                                   CalendarMonth current, ResultTable reuse = {});

}  // namespace core
