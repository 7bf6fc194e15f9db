#include "core/mortgage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calculator_facts.h"
#include "core/loan_month.h"
#include "core/number_text.h"
#include "core/savings_sentence.h"

namespace core {
namespace {

// (1 + r) to the power N by repeated multiplication, each product taken in
// extended precision and stored as a double. Stops early once the factor has
// overflowed: it stays infinite.
double GrowthFactor(double growth, std::int32_t term) {
    double factor = 1.0;
    for (std::int32_t i = 0; i < term && std::isfinite(factor); ++i)
        factor = static_cast<double>(static_cast<long double>(factor) * growth);
    return factor;
}

// The level payment that repays `amount` in the term whose growth factor is
// `factor`. When the factor has overflowed, the formula's limit, P x r.
double LevelPayment(double amount, double rate, double factor) {
    const long double p = amount;
    const long double r = rate;
    if (std::isinf(factor)) return static_cast<double>(p * r);
    const long double x = factor;
    return static_cast<double>(((p * x) * r) / (x - 1.0L));
}

}  // namespace

MortgageInputs ReadMortgageInputs(const FieldTexts& fields) {
    MortgageInputs inputs;
    inputs.amount = ReadFieldNumberOr(fields[Field::MortgageAmount], 1000);
    inputs.annualRate = ReadFieldNumberOr(fields[Field::MortgageRate], 5);
    inputs.term = ReadFieldCount(fields[Field::MortgageTerm]);
    inputs.additional =
        static_cast<double>(ReadFieldWholeNumberOr(fields[Field::MortgageAdditional], 100));
    return inputs;
}

CalculatorResult CalculateMortgage(const MortgageInputs& inputs, const RegionalSettings& region,
                                   CalendarMonth current, ResultTable reuse) {
    CalculatorResult result;
    result.table = std::move(reuse);
    ResultTable& table = result.table;
    // A payment from an earlier run would belong to nothing on the screen:
    // the field is cleared unless this run computes one.
    result.rewrites.push_back({Field::MortgagePayment, std::string()});
    std::string& paymentText = result.rewrites.back().text;

    const bool termFits =
        inputs.term <= kMortgageMaxTerm && inputs.term >= std::numeric_limits<std::int32_t>::min();
    if (!termFits) {
        ResetResultTable(table, 2, Calculator::Mortgage);
        result.outcome = RunOutcome::Limit;
        result.resultText = kMortgageTermTooLongText;
        return result;
    }
    const auto term = static_cast<std::int32_t>(inputs.term);
    ResetResultTable(table, term > 2 ? term + 1 : 2, Calculator::Mortgage);

    const auto tooLarge = [&result] {
        result.outcome = RunOutcome::Overflow;
        result.resultText = kMortgageTooLargeText;
        return std::move(result);
    };
    if (!std::isfinite(inputs.amount) || !std::isfinite(inputs.annualRate) ||
        !std::isfinite(inputs.additional))
        return tooLarge();

    const double rate = MonthlyRate(inputs.annualRate);
    const double factor = GrowthFactor(static_cast<double>(1.0L + rate), term);

    std::int32_t monthsSaved = 0;
    if (factor > 1) {
        const double payment = LevelPayment(inputs.amount, rate, factor);
        if (!std::isfinite(payment)) return tooLarge();
        result.monthlyPayment = payment;
        paymentText = FieldMoneyText(payment, region);

        const long double r = rate;
        const long double plainPayment = payment;
        const long double extraPayment = static_cast<long double>(payment) + inputs.additional;
        LoanBalances balances{inputs.amount, inputs.amount};
        // Rows 1 to N - 1, labelled from the month after the current one.
        table.StartLoanRows(NextCalendarMonth(current),
                            static_cast<std::size_t>(std::max<std::int32_t>(term - 1, 0)));
        for (std::int32_t i = 1; i <= term - 1; ++i) {
            const LoanBalances next = NextLoanBalances(balances, r, plainPayment, extraPayment);
            if (!std::isfinite(next.plain) || !std::isfinite(next.extra)) return tooLarge();
            SettleLoanMonth(balances, next, monthsSaved);
            table.AddBalanceRow(balances.plain, balances.extra);
            if (balances.plain == 0 && balances.extra == 0) break;
        }
    }

    result.monthsSaved = monthsSaved;
    result.resultText = SavingsSentence(
        monthsSaved, inputs.additional, region,
        " Additional Monthly Payment, you should be able to pay off this Mortgage ", " quicker.");
    return result;
}

}  // namespace core
