/*
 * Prepares result tables and sends one run to the calculation of the chosen calculator.
 * ResetResultTable empties a table and gives it the row count and the calculator's column titles.
 * RunCalculator parses the page's field texts and passes the reused table on to that calculation,
 * which fills it and returns it in the result.
 */
#include "core/calculator.h"

#include <algorithm>

#include "core/calculator_facts.h"
#include "core/compound_interest.h"
#include "core/credit_card.h"
#include "core/mortgage.h"

namespace core {

void ResetResultTable(ResultTable& table, int rowCount, Calculator calculator) {
    const auto& titles = FactsOf(calculator).columnTitles;
    // Only the rows kept from before need clearing; rows added are empty.
    table.SetRowCount(std::min(table.RowCount(), rowCount));
    table.Clear();
    table.SetRowCount(rowCount);
    table.SetTitles(std::string(titles[0]), std::string(titles[1]), std::string(titles[2]));
}

CalculatorResult RunCalculator(const CalculatorInput& input, const RegionalSettings& region,
                               CalendarMonth current, ResultTable reuse) {
    // Each case parses only its own page's fields, and only the compound case reads the minimum
    // option's state.
    switch (input.calculator) {
        case Calculator::CompoundInterest:
            return RunCompoundInterest(ReadCompoundInputs(input.fields, input.minimumOptionInForce),
                                       region, std::move(reuse));
        case Calculator::Mortgage:
            return CalculateMortgage(ReadMortgageInputs(input.fields), region, current,
                                     std::move(reuse));
        case Calculator::CreditCard:
            return CalculateCreditCard(ReadCreditCardInputs(input.fields), region, current,
                                       std::move(reuse));
    }
    // This is reached only for a value outside the three enumerators. The result is default-built,
    // with outcome Done, and the reused table is dropped.
    return {};
}

}  // namespace core
