#include "core/compound_interest.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/money_text.h"
#include "core/number_text.h"

namespace core {
namespace {

using Extended = long double;

// Stores an extended-precision result as a double; overflow is an error.
double Store(Extended value) {
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) throw std::overflow_error("value too large");
    return stored;
}

}  // namespace

CompoundInputs ReadCompoundInputs(const CompoundTexts& texts, bool minimumOptionInForce) {
    CompoundInputs in;
    in.principal = ReadFieldNumberOr(texts.principal, 1);
    in.periods = ReadFieldCount(texts.periods);
    in.rate = ReadFieldNumberOr(texts.rate, 1);
    in.withdrawal = ReadFieldNumberOr(texts.withdrawal, 1);
    in.waitForMinimum = minimumOptionInForce;
    in.minimum = minimumOptionInForce ? ReadFieldNumberOr(texts.minimum, 0) : 0;
    return in;
}

CompoundResult RunCompoundInterest(const CompoundInputs& in, ResultTable& table) {
    table.Clear();
    table.SetRowCount(2);
    table.SetTitles("Period", "Account Balance", "Comments");

    CompoundResult result;
    if (in.periods > kMaxCompoundPeriods) {
        result.outcome = CompoundOutcome::TooManyPeriods;
        result.futureValue = in.principal;
        result.resultText = "At most " + std::to_string(kMaxCompoundPeriods) + " periods";
        return result;
    }

    const int periods = static_cast<int>(in.periods);
    bool withdrawing = !in.waitForMinimum;
    double balance = in.principal;
    try {
        for (int k = 1; k <= periods; ++k) {
            const double interest = Store((static_cast<Extended>(in.rate) / 100) * balance);
            balance = Store(static_cast<Extended>(balance) + interest);
            table.SetRowCount(table.RowCount() + 1);
            table.SetInterestRow(table.RowCount() - 2, k, balance, interest);

            if (balance > in.minimum) withdrawing = true;
            if (withdrawing && in.withdrawal > 0) {
                balance = Store(static_cast<Extended>(balance) - in.withdrawal);
                table.SetRowCount(table.RowCount() + 1);
                table.SetWithdrawalRow(table.RowCount() - 2, k, balance, -in.withdrawal);
            }
        }
    } catch (const std::overflow_error&) {
        result.outcome = CompoundOutcome::Overflow;
        result.futureValue = balance;
        result.resultText = "Value too large";
        return result;
    }

    result.futureValue = balance;
    try {
        result.resultText = MoneyText2(balance, table.Region());
    } catch (const std::domain_error&) {
        result.resultText = "$" + GeneralNumberText(balance, table.Region());
    }
    return result;
}

}  // namespace core
