#include "core/credit_card.h"

#include <cmath>

#include "core/balance_table.h"
#include "core/loan_month.h"
#include "core/number_text.h"

namespace core {

CreditCardInputs ReadCreditCardInputs(const CreditCardFields& fields) {
    CreditCardInputs inputs;
    inputs.balance = ReadFieldNumberOr(fields.balance, 1000);
    inputs.annualRate = ReadFieldNumberOr(fields.rate, 5);
    inputs.minimum = static_cast<double>(ReadFieldWholeNumberOr(fields.minimum, 10));
    inputs.additional = static_cast<double>(ReadFieldWholeNumberOr(fields.additional, 100));
    return inputs;
}

CreditCardResult CalculateCreditCard(const CreditCardInputs& inputs, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable& table) {
    CreditCardResult result;
    ResetBalanceTable(table, 2);

    const auto refuse = [&result, &table] {
        ResetBalanceTable(table, 2);
        result.outcome = CreditCardOutcome::Refused;
        result.resultText = kCreditCardRefusalText;
        result.followCheckBox = false;
        return result;
    };
    const auto tooLarge = [&result] {
        result.outcome = CreditCardOutcome::TooLarge;
        result.resultText = kCreditCardTooLargeText;
        return result;
    };

    if (!std::isfinite(inputs.minimum)) return tooLarge();
    result.minimumPaymentText = FieldMoneyText(inputs.minimum, region);
    if (!std::isfinite(inputs.balance) || !std::isfinite(inputs.annualRate) ||
        !std::isfinite(inputs.additional))
        return tooLarge();

    const double rate = MonthlyRate(inputs.annualRate);
    const long double r = rate;
    const long double plainPayment = inputs.minimum;
    const long double extraPayment = static_cast<long double>(inputs.minimum) + inputs.additional;

    LoanBalances balances{inputs.balance, inputs.balance};
    std::int32_t monthsSaved = 0;
    CalendarMonth month = current;
    std::int32_t row = 0;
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
        table.SetRowCount(row + 1);
        month = NextCalendarMonth(month);
        table.SetBalanceRow(row, month.month, month.year, balances.plain, balances.extra);
    } while (balances.plain > 0 || balances.extra > 0);

    result.months = row;
    result.monthsSaved = monthsSaved;
    result.resultText = SavingsSentence(
        monthsSaved, inputs.additional, region,
        " Monthly Additional Payment, you should be able to pay off this Credit Card balance ",
        " quicker");
    result.outcome = monthsSaved > 0 ? CreditCardOutcome::Saved : CreditCardOutcome::NoDifference;
    return result;
}

CreditCardResult CalculateCreditCard(const CreditCardFields& fields, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable& table) {
    return CalculateCreditCard(ReadCreditCardInputs(fields), region, current, table);
}

}  // namespace core
