#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The texts of the mortgage page's entry fields, as typed.
struct MortgageFields {
    std::string_view amount;      // mortgage_p
    std::string_view rate;        // mortgage_r
    std::string_view term;        // mortgage_n
    std::string_view additional;  // mortgage_a
};

// The numbers a run works with.
struct MortgageInputs {
    double amount = 1000;     // loan amount P
    double annualRate = 5;    // annual rate R, in percent
    std::int64_t term = 12;   // term N in months, a whole number (checked by the run)
    double additional = 100;  // additional monthly payment A, a whole amount
};

enum class MortgageOutcome {
    Saved,         // the additional payment saves months: "With ... quicker."
    NoDifference,  // "There will be no difference"
    TermTooLong,   // the term was refused; the table holds its titles and one empty row
    TooLarge,      // a value overflowed; the rows written before stay
};

// What the page shows after a run.
struct MortgageResult {
    MortgageOutcome outcome = MortgageOutcome::NoDifference;
    std::string resultText;  // for mortgage_result
    // For mortgage_min: the monthly payment with two decimals, in a text the
    // field reads back as that number (FieldMoneyText). Empty when no payment
    // was computed: the field is then cleared, as no payment applies.
    std::optional<std::string> minimumPaymentText;
    // Always true here: the run ends with ShowTablePanel(Panel3, CheckBox2 checked).
    bool followCheckBox = true;
    double monthlyPayment = 0;  // M, unrounded; 0 when not computed
    std::int32_t monthsSaved = 0;
};

// Reads the fields, the point being the decimal separator in every region: the
// term and the additional payment are rounded half to even. Amount, rate and
// additional payment fall back to 1000, 5 and 100 past the double range, the
// additional payment also past 64 bits; a term past 64 bits reads as the
// largest 64-bit value, to be refused.
MortgageInputs ReadMortgageInputs(const MortgageFields& fields);

// One run of the mortgage page: fills `table` (cleared first, titles in row 0,
// N + 1 rows, at least 2) with the balances month by month, labelled from the
// month after `current`, and words the months the additional payment saves.
// Money texts use `region`. Throws nothing but std::bad_alloc.
MortgageResult CalculateMortgage(const MortgageInputs& inputs, const RegionalSettings& region,
                                 CalendarMonth current, ResultTable& table);

// ReadMortgageInputs, then CalculateMortgage.
MortgageResult CalculateMortgage(const MortgageFields& fields, const RegionalSettings& region,
                                 CalendarMonth current, ResultTable& table);

}  // namespace core
