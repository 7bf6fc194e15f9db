#pragma once

#include <cstdint>
#include <string_view>

#include "core/calculator.h"
#include "core/months_to_text.h"
#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

// The most months a run simulates: its table then has 1,048,576 rows. A balance
// not paid off by then is refused.
inline constexpr std::int32_t kCreditCardMaxMonths = 1048575;

inline constexpr std::string_view kCreditCardRefusalText =
    "The minimum payment cannot be this low of this credit card balance";
inline constexpr std::string_view kCreditCardTooLargeText =
    "The amounts are too large to calculate this balance";

// The numbers a run works with.
struct CreditCardInputs {
    double balance = 1000;    // balance P
    double annualRate = 5;    // annual rate R, in percent
    double minimum = 10;      // minimum monthly payment M, a whole amount
    double additional = 100;  // additional monthly payment A, a whole amount
};

// Reads the credit card page's fields, the point being the decimal separator
// in every region: balance, rate, minimum and additional payment fall back to
// 1000, 5, 10 and 100 past the double range; the two payments are rounded
// half to even (and fall back when the rounding does not fit 64 bits).
CreditCardInputs ReadCreditCardInputs(const FieldTexts& fields);

// One run of the credit card page: fills the table (built in `reuse`, its rows
// dropped first; titles in row 0, one row per month, labelled from the month
// after `current`) until the balance is paid off, and words the months the
// additional payment saves. The minimum payment as used is written back into
// the minimum payment field with two decimals, in a text the field reads back as that
// number (FieldMoneyText), so that the next run uses the same payment; also
// after a refusal. A minimum payment that does not lower the balance, or does
// not pay it off within kCreditCardMaxMonths, is refused; the table is then
// left with its titles and one empty row. Money texts use `region`. Throws
// nothing but std::bad_alloc.
CalculatorResult CalculateCreditCard(const CreditCardInputs& inputs, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable reuse = {});

}  // namespace core
