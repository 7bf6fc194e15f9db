#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/months_to_text.h"
#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

// The window's three calculators, in the order of their pages.
enum class Calculator { CompoundInterest, Mortgage, CreditCard };

inline constexpr std::array<Calculator, 3> kCalculators = {
    Calculator::CompoundInterest, Calculator::Mortgage, Calculator::CreditCard};

// The entry fields of the three pages.
enum class Field {
    CompoundPrincipal,
    CompoundPeriods,
    CompoundRate,
    CompoundWithdrawal,
    CompoundMinimum,
    MortgageAmount,
    MortgagePayment,  // written by a run, never read
    MortgageRate,
    MortgageAdditional,
    MortgageTerm,
    CreditCardBalance,
    CreditCardMinimum,
    CreditCardRate,
    CreditCardAdditional,
};

inline constexpr std::size_t kFieldCount = 14;

// The texts of entry fields as typed; a field not given reads as empty.
class FieldTexts {
public:
    FieldTexts() = default;
    FieldTexts(std::initializer_list<std::pair<Field, std::string_view>> texts) {
        for (const auto& [field, text] : texts) Set(field, std::string(text));
    }

    void Set(Field field, std::string text) { texts_[Index(field)] = std::move(text); }
    std::string_view operator[](Field field) const { return texts_[Index(field)]; }

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, kFieldCount> texts_;
};

// What one run reads: the calculator, its page's field texts and, for the
// compound interest page, whether its minimum-balance option is in force
// (the option's panel shown and its box checked).
struct CalculatorInput {
    Calculator calculator = Calculator::CompoundInterest;
    FieldTexts fields;
    bool minimumOptionInForce = false;
};

// How a run ended.
enum class RunOutcome {
    Done,      // the calculation went through
    Refused,   // the inputs give no result (a payment that never pays off)
    Limit,     // an input past the program's limit: the table holds its titles only
    Overflow,  // a value past the double range stopped the run; earlier rows stay
};

// A field a run writes back; an empty text clears the field.
struct FieldRewrite {
    Field field = Field::CompoundPrincipal;
    std::string text;

    bool operator==(const FieldRewrite&) const = default;
};

// What the page shows after a run.
struct CalculatorResult {
    RunOutcome outcome = RunOutcome::Done;
    std::string resultText;  // for the page's result control
    std::vector<FieldRewrite> rewrites;
    ResultTable table;  // the grid's rows, the title row first

    // The figures behind the loans' sentences: the mortgage's level monthly
    // payment unrounded (0 when none was computed), and the months the
    // additional payment saves.
    double monthlyPayment = 0;
    std::int32_t monthsSaved = 0;
};

// One run of `input.calculator` on the texts of its fields, with money texts
// in `region` and loan tables labelled from the month after `current`. The
// table is built in `reuse`, whose rows are dropped first: handing in the
// table the run replaces spares allocating a million rows anew. Throws
// nothing but std::bad_alloc.
CalculatorResult RunCalculator(const CalculatorInput& input, const RegionalSettings& region,
                               CalendarMonth current, ResultTable reuse = {});

}  // namespace core
