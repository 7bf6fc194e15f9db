/*
 * Reads the compound interest page's fields and runs the calculation period by period into a
 * result table. Each period's interest is added to the balance in extended precision and stored
 * back as a double through Store, whose overflow exception ends the run as Overflow with the rows
 * so far kept. Withdrawals start at once, or after the balance first passes the minimum. The final
 * balance becomes the result text.
 */
#include "core/compound_interest.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/calculator_facts.h"
#include "core/money_text.h"
#include "core/number_text.h"

namespace core {
namespace {

using Extended = long double;

// Stores an extended-precision result as a double; overflow is an error.
double Store(Extended value) {
    const double stored = static_cast<double>(value);
    // A non-finite stored value is thrown as overflow_error, which the loop in RunCompoundInterest
    // catches.
    if (!std::isfinite(stored)) throw std::overflow_error("value too large");
    return stored;
}

}  // namespace

CompoundInputs ReadCompoundInputs(const FieldTexts& fields, bool minimumOptionInForce) {
    CompoundInputs in;
    in.principal = ReadFieldNumberOr(fields[Field::CompoundPrincipal], 1);
    in.periods = ReadFieldCount(fields[Field::CompoundPeriods]);
    in.rate = ReadFieldNumberOr(fields[Field::CompoundRate], 1);
    in.withdrawal = ReadFieldNumberOr(fields[Field::CompoundWithdrawal], 1);
    in.waitForMinimum = minimumOptionInForce;
    in.minimum = minimumOptionInForce ? ReadFieldNumberOr(fields[Field::CompoundMinimum], 0) : 0;
    return in;
}

CalculatorResult RunCompoundInterest(const CompoundInputs& in, const RegionalSettings& region,
                                     ResultTable reuse) {
    CalculatorResult result;
    result.table = std::move(reuse);
    ResultTable& table = result.table;
    ResetResultTable(table, 2, Calculator::CompoundInterest);

    // Refused before any row is written, so the table keeps only what ResetResultTable left.
    if (in.periods > kMaxCompoundPeriods) {
        result.outcome = RunOutcome::Limit;
        result.resultText = "At most " + std::to_string(kMaxCompoundPeriods) + " periods";
        return result;
    }

    // Fits in int after the limit check; zero or negative periods run no loop and reserve no rows.
    const int periods = static_cast<int>(in.periods);
    const bool withdraws = in.withdrawal > 0;
    // Every period adds an interest row and, once withdrawing, a withdrawal row.
    const std::size_t mostRows =
        periods > 0 ? static_cast<std::size_t>(periods) * (withdraws ? 2 : 1) : 0;
    // For example, 10 periods with a withdrawal reserve 20 rows.
    table.StartCompoundRows({in.principal, in.rate, in.withdrawal}, mostRows);
    // The grid ends with one empty row below the rows written.
    const auto endRows = [&table] { table.SetRowCount(static_cast<int>(table.Run().size()) + 2); };
    bool withdrawing = !in.waitForMinimum;
    double balance = in.principal;
    try {
        for (int k = 1; k <= periods; ++k) {
            const double interest = Store(CompoundInterestOn(balance, in.rate));
            balance = Store(static_cast<Extended>(balance) + interest);
            table.AddInterestRow(balance);

            // Once set, withdrawing stays on: with minimum 100, balance 101 and withdrawal 50, the
            // balance drops to 51 and later periods still withdraw.
            if (balance > in.minimum) withdrawing = true;
            if (withdrawing && withdraws) {
                balance = Store(static_cast<Extended>(balance) - in.withdrawal);
                table.AddWithdrawalRow(balance);
            }
        }
    } catch (const std::overflow_error&) {
        // The row count is set here too, so the rows written before the overflow stay in the grid.
        endRows();
        result.outcome = RunOutcome::Overflow;
        result.resultText = "Value too large";
        return result;
    }
    endRows();

    try {
        result.resultText = MoneyText2(balance, region);
    } catch (const std::domain_error&) {
        // When MoneyText2 throws domain_error, the balance is shown as a general number after a
        // dollar sign.
        result.resultText = "$" + GeneralNumberText(balance, region);
    }
    return result;
}

}  // namespace core
