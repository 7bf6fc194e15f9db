#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The texts of the credit card page's entry fields, as typed.
struct CreditCardFields {
    std::string_view balance;     // creditcard_p
    std::string_view rate;        // creditcard_r
    std::string_view minimum;     // creditcard_m
    std::string_view additional;  // creditcard_a
};

// The numbers a run works with.
struct CreditCardInputs {
    double balance = 1000;    // balance P
    double annualRate = 5;    // annual rate R, in percent
    double minimum = 10;      // minimum monthly payment M, a whole amount
    double additional = 100;  // additional monthly payment A, a whole amount
};

enum class CreditCardOutcome {
    Saved,         // the additional payment saves months: "With ... quicker"
    NoDifference,  // "There will be no difference"
    Refused,       // the minimum payment never pays the balance off (in time)
    TooLarge,      // a value overflowed; the rows written before stay
};

// What the page shows after a run.
struct CreditCardResult {
    CreditCardOutcome outcome = CreditCardOutcome::NoDifference;
    std::string resultText;  // for creditcard_result
    // For creditcard_m: the minimum payment as used, with two decimals, in a
    // text the field reads back as that number (FieldMoneyText), so that the
    // next run uses the same payment. Written back after every run, refusals
    // included.
    std::string minimumPaymentText;
    // True: the run ends with ShowTablePanel(Panel3, CheckBox3 checked).
    // False (a refusal): the panel keeps whatever visibility it had.
    bool followCheckBox = true;
    std::int32_t months = 0;  // months until the plain balance is paid off (month rows)
    std::int32_t monthsSaved = 0;
};

// Reads the fields, the point being the decimal separator in every region:
// balance, rate, minimum and additional payment fall back to 1000, 5, 10 and
// 100 past the double range; the two payments are rounded half to even (and
// fall back when the rounding does not fit 64 bits).
CreditCardInputs ReadCreditCardInputs(const CreditCardFields& fields);

// One run of the credit card page: fills `table` (cleared first, titles in row
// 0, one row per month, labelled from the month after `current`) until the
// balance is paid off, and words the months the additional payment saves.
// A minimum payment that does not lower the balance, or does not pay it off
// within kCreditCardMaxMonths, is refused; the table is then left with its
// titles and one empty row. Money texts use `region`. Throws nothing but
// std::bad_alloc.
CreditCardResult CalculateCreditCard(const CreditCardInputs& inputs, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable& table);

// ReadCreditCardInputs, then CalculateCreditCard.
CreditCardResult CalculateCreditCard(const CreditCardFields& fields, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable& table);

}  // namespace core
