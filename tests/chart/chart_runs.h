/*
 * Makes calculator runs as the main window hands them to the chart. Each input struct becomes
 * field text as typed on the page and runs through RunCalculator at a fixed current month. The
 * filled ResultTable is handed back through the caller's table, so a ChartRun can be made from it.
 * Number and Dollars print doubles with trailing zeros dropped, so 19.9 is typed as "19.9" and
 * 1000 as "1000". Each builder also passes a short list of labelled fields as shown, which
 * ChartFacts copies into the facts.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/calculator.h"
#include "core/chart_run.h"
#include "core/compound_interest.h"
#include "core/credit_card.h"
#include "core/mortgage.h"
#include "core/result_table.h"

// Runs of the calculators as the main window hands them to the chart: the
// inputs typed into the page's fields and run through RunCalculator, the
// table the run filled left in `table`, and the run's facts with its fields
// as shown.
struct ChartRuns {
    // ChartFacts reports this month back as facts.current, so nothing depends on the real date.
    static constexpr core::CalendarMonth kDecember2026{12, 2026};

    // The inputs as typed into the page's fields.
    static core::CalculatorInput MortgageInput(const core::MortgageInputs& inputs) {
        using core::Field;
        // The rate is typed with a trailing "%", amounts with "$", and the term as a plain count.
        // The closing false is the minimum option.
        return {core::Calculator::Mortgage,
                {{Field::MortgageAmount, Dollars(inputs.amount)},
                 {Field::MortgageRate, Number(inputs.annualRate) + "%"},
                 {Field::MortgageTerm, std::to_string(inputs.term)},
                 {Field::MortgageAdditional, Dollars(inputs.additional)}},
                false};
    }
    static core::CalculatorInput CreditCardInput(const core::CreditCardInputs& inputs) {
        using core::Field;
        return {core::Calculator::CreditCard,
                {{Field::CreditCardBalance, Dollars(inputs.balance)},
                 {Field::CreditCardRate, Number(inputs.annualRate) + "%"},
                 {Field::CreditCardMinimum, Dollars(inputs.minimum)},
                 {Field::CreditCardAdditional, Dollars(inputs.additional)}},
                false};
    }
    static core::CalculatorInput CompoundInput(const core::CompoundInputs& inputs) {
        using core::Field;
        // The minimum field is always typed; whether it is read depends on waitForMinimum.
        return {core::Calculator::CompoundInterest,
                {{Field::CompoundPrincipal, Dollars(inputs.principal)},
                 {Field::CompoundPeriods, std::to_string(inputs.periods)},
                 {Field::CompoundRate, Number(inputs.rate) + "%"},
                 {Field::CompoundWithdrawal, Dollars(inputs.withdrawal)},
                 {Field::CompoundMinimum, Dollars(inputs.minimum)}},
                inputs.waitForMinimum};
    }

    // Runs `input`, building in `table` and leaving the table there.
    static core::ChartRunFacts Run(core::ResultTable& table, const core::CalculatorInput& input,
                                   std::vector<core::ChartField> shown) {
        // The caller's table is moved in so the run builds into it, then moved back out of
        // result.table before ChartFacts is called.
        core::CalculatorResult result =
            core::RunCalculator(input, core::RegionalSettings{}, kDecember2026, std::move(table));
        table = std::move(result.table);
        return core::ChartFacts(input, result, kDecember2026, std::move(shown));
    }

    static core::ChartRunFacts Mortgage(core::ResultTable& table,
                                        const core::MortgageInputs& inputs = {}) {
        // Labels and texts as the page displays them; the term gets a " months" suffix here but
        // not in its field text.
        return Run(table, MortgageInput(inputs),
                   {{"Loan Amount ($):", Dollars(inputs.amount)},
                    {"Annual Interest Rate (%):", Number(inputs.annualRate) + "%"},
                    {"Loan Term:", std::to_string(inputs.term) + " months"},
                    {"Additional Monthly Payment:", Dollars(inputs.additional)}});
    }

    static core::ChartRunFacts CreditCard(core::ResultTable& table,
                                          const core::CreditCardInputs& inputs) {
        // Only the balance is passed as a shown field for the card.
        return Run(table, CreditCardInput(inputs),
                   {{"Credit Card Balance ($):", Dollars(inputs.balance)}});
    }

    static core::ChartRunFacts Compound(core::ResultTable& table,
                                        const core::CompoundInputs& inputs) {
        return Run(table, CompoundInput(inputs),
                   {{"Starting Principal ($):", Dollars(inputs.principal)},
                    {"Compounding Period(s):", std::to_string(inputs.periods)}});
    }

    static std::string Number(double x) {
        // std::to_string prints six decimals: 1000 gives "1000.000000", then "1000." after erasing
        // the zeros, then "1000" after dropping the point. 0 gives "0." and then "0".
        std::string text = std::to_string(x);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
    // No thousands separators, so 2500 becomes "$2500".
    static std::string Dollars(double x) { return "$" + Number(x); }
};
