#include "core/credit_card.h"

#include <cmath>

#include "core/calculator_facts.h"
#include "core/loan_month.h"
#include "core/number_text.h"
#include "core/savings_sentence.h"

namespace core {
namespace {

// The months the plain balance can take at most, for setting room aside: it
// drops by at least the first month's M - P x r every month.
std::size_t MostMonths(double balance, long double rate, long double payment) {
    const long double drop = payment - balance * rate;
    if (!(balance > 0)) return 1;
    if (!(drop > 0)) return kCreditCardMaxMonths;
    const long double months = std::ceil(balance / drop) + 1;
    return months < kCreditCardMaxMonths ? static_cast<std::size_t>(months)
                                         : static_cast<std::size_t>(kCreditCardMaxMonths);
}

}  // namespace

CreditCardInputs ReadCreditCardInputs(const FieldTexts& fields) {
    CreditCardInputs inputs;
    inputs.balance = ReadFieldNumberOr(fields[Field::CreditCardBalance], 1000);
    inputs.annualRate = ReadFieldNumberOr(fields[Field::CreditCardRate], 5);
    inputs.minimum =
        static_cast<double>(ReadFieldWholeNumberOr(fields[Field::CreditCardMinimum], 10));
    inputs.additional =
        static_cast<double>(ReadFieldWholeNumberOr(fields[Field::CreditCardAdditional], 100));
    return inputs;
}

CalculatorResult CalculateCreditCard(const CreditCardInputs& inputs, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable reuse) {
    CalculatorResult result;
    result.table = std::move(reuse);
    ResultTable& table = result.table;
    ResetResultTable(table, 2, Calculator::CreditCard);

    const auto refuse = [&result, &table] {
        ResetResultTable(table, 2, Calculator::CreditCard);
        result.outcome = RunOutcome::Refused;
        result.resultText = kCreditCardRefusalText;
        return std::move(result);
    };
    const auto tooLarge = [&result] {
        result.outcome = RunOutcome::Overflow;
        result.resultText = kCreditCardTooLargeText;
        return std::move(result);
    };

    // Written back after every run, refusals included; cleared when the
    // payment itself is past the double range.
    result.rewrites.push_back({Field::CreditCardMinimum, std::string()});
    if (!std::isfinite(inputs.minimum)) return tooLarge();
    result.rewrites.back().text = FieldMoneyText(inputs.minimum, region);
    if (!std::isfinite(inputs.balance) || !std::isfinite(inputs.annualRate) ||
        !std::isfinite(inputs.additional))
        return tooLarge();

    const double rate = MonthlyRate(inputs.annualRate);
    const long double r = rate;
    const long double plainPayment = inputs.minimum;
    const long double extraPayment = static_cast<long double>(inputs.minimum) + inputs.additional;

    LoanBalances balances{inputs.balance, inputs.balance};
    std::int32_t monthsSaved = 0;
    std::int32_t row = 0;
    // A row per month, labelled from the month after the current one; each
    // month's row is the table's last.
    table.StartLoanRows(NextCalendarMonth(current), MostMonths(inputs.balance, r, plainPayment));
    do {
        if (row == kCreditCardMaxMonths) return refuse();
        ++row;
        // The payment must cover the month's interest...
        if (plainPayment - static_cast<long double>(balances.plain) * r < 0) return refuse();
        const LoanBalances next = NextLoanBalances(balances, r, plainPayment, extraPayment);
        if (!std::isfinite(next.plain) || !std::isfinite(next.extra)) return tooLarge();
        // ...and lower the balance, or the balance is never paid off.
        if (balances.plain > 0 && !(next.plain < balances.plain)) return refuse();

        SettleLoanMonth(balances, next, monthsSaved);
        table.AddBalanceRow(balances.plain, balances.extra);
    } while (balances.plain > 0 || balances.extra > 0);

    result.monthsSaved = monthsSaved;
    result.resultText = SavingsSentence(
        monthsSaved, inputs.additional, region,
        " Monthly Additional Payment, you should be able to pay off this Credit Card balance ",
        " quicker");
    return result;
}

}  // namespace core
