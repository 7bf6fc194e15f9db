#pragma once

#include <QCoreApplication>
#include <QTableView>
#include <memory>

#include "chart/balance_chart.h"
#include "core/chart_run.h"
#include "core/compound_interest.h"
#include "core/credit_card.h"
#include "core/mortgage.h"
#include "core/result_table.h"

// Runs of the calculators as the main window hands them to the chart: the
// table filled by the run, and the run's facts with its fields as shown.
struct ChartRuns {
    static constexpr core::CalendarMonth kDecember2026{12, 2026};

    static core::ChartRunFacts Mortgage(core::ResultTable& table,
                                        const core::MortgageInputs& inputs = {}) {
        const core::MortgageResult result =
            core::CalculateMortgage(inputs, core::RegionalSettings{}, kDecember2026, table);
        return core::MortgageFacts(inputs, result, kDecember2026,
                                   {{"Loan Amount ($):", Dollars(inputs.amount)},
                                    {"Annual Interest Rate (%):", Number(inputs.annualRate) + "%"},
                                    {"Loan Term:", std::to_string(inputs.term) + " months"},
                                    {"Additional Monthly Payment:", Dollars(inputs.additional)}});
    }

    static core::ChartRunFacts CreditCard(core::ResultTable& table,
                                          const core::CreditCardInputs& inputs) {
        const core::CreditCardResult result =
            core::CalculateCreditCard(inputs, core::RegionalSettings{}, kDecember2026, table);
        return core::CreditCardFacts(inputs, result, kDecember2026,
                                     {{"Credit Card Balance ($):", Dollars(inputs.balance)}});
    }

    static core::ChartRunFacts Compound(core::ResultTable& table,
                                        const core::CompoundInputs& inputs) {
        const core::CompoundResult result = core::RunCompoundInterest(inputs, table);
        return core::CompoundFacts(inputs, result,
                                   {{"Starting Principal ($):", Dollars(inputs.principal)},
                                    {"Compounding Period(s):", std::to_string(inputs.periods)}});
    }

    static std::string Number(double x) {
        std::string text = std::to_string(x);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
    static std::string Dollars(double x) { return "$" + Number(x); }
};

// The cells of the totals grid as a screen reader reads them.
QString AccessibleCell(QTableView* grid, int row, int column);
