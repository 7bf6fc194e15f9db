#include "core/credit_card.h"

#include <cmath>

#include "core/money_text.h"
#include "core/number_text.h"

namespace core {
namespace {

double ReadAmount(std::string_view text, const RegionalSettings& region, double fallback) {
    const std::optional<double> value = ReadFieldNumber(text, region);
    return value && std::isfinite(*value) ? *value : fallback;
}

double ReadWholeAmount(std::string_view text, const RegionalSettings& region, double fallback) {
    const std::optional<double> value = ReadFieldNumber(text, region);
    if (!value) return fallback;
    const std::optional<std::int64_t> rounded = RoundHalfEven(*value);
    return rounded ? static_cast<double>(*rounded) : fallback;
}

void ResetTable(ResultTable& table) {
    table.Clear();
    table.SetRowCount(2);
    table.SetTitles("Month", "With Monthly Payments", "With Extra Payments");
}

}  // namespace

CreditCardInputs ReadCreditCardInputs(const CreditCardFields& fields,
                                      const RegionalSettings& region) {
    CreditCardInputs inputs;
    inputs.balance = ReadAmount(fields.balance, region, 1000);
    inputs.annualRate = ReadAmount(fields.rate, region, 5);
    inputs.minimum = ReadWholeAmount(fields.minimum, region, 10);
    inputs.additional = ReadWholeAmount(fields.additional, region, 100);
    return inputs;
}

CreditCardResult CalculateCreditCard(const CreditCardInputs& inputs, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable& table) {
    CreditCardResult result;
    ResetTable(table);

    const auto refuse = [&result, &table] {
        ResetTable(table);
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
    result.minimumPaymentText = MoneyText2(inputs.minimum, region);
    if (!std::isfinite(inputs.balance) || !std::isfinite(inputs.annualRate) ||
        !std::isfinite(inputs.additional))
        return tooLarge();

    const double rate = inputs.annualRate / 1200;
    const long double r = rate;
    const long double plainPayment = inputs.minimum;
    const long double extraPayment = static_cast<long double>(inputs.minimum) + inputs.additional;

    double plain = inputs.balance;
    double extra = inputs.balance;
    std::int32_t monthsSaved = 0;
    CalendarMonth month = current;
    std::int32_t row = 0;
    do {
        if (row == kCreditCardMaxMonths) return refuse();
        ++row;
        const long double p = plain;
        const long double e = extra;
        // The payment must cover the month's interest...
        if (plainPayment - p * r < 0) return refuse();
        const auto nextPlain = static_cast<double>(p - (plainPayment - p * r));
        const auto nextExtra = static_cast<double>(e - (extraPayment - e * r));
        if (!std::isfinite(nextPlain) || !std::isfinite(nextExtra)) return tooLarge();
        // ...and lower the balance, or the balance is never paid off.
        if (plain > 0 && !(nextPlain < plain)) return refuse();

        plain = nextPlain > 0 ? nextPlain : 0.0;
        if (nextExtra > 0) {
            extra = nextExtra;
        } else {
            extra = 0;
            if (plain > 0) ++monthsSaved;
        }
        table.SetRowCount(row + 1);
        month = NextCalendarMonth(month);
        table.SetBalanceRow(row, month.month, month.year, plain, extra);
    } while (plain > 0 || extra > 0);

    result.months = row;
    result.monthsSaved = monthsSaved;
    const std::string wording = MonthsToText(monthsSaved);
    if (wording.empty()) {
        result.outcome = CreditCardOutcome::NoDifference;
        result.resultText = "There will be no difference";
    } else {
        result.outcome = CreditCardOutcome::Saved;
        result.resultText = "With " + MoneyText(inputs.additional, region) +
                            " Monthly Additional Payment, you should be able to pay off this "
                            "Credit Card balance " +
                            wording + " quicker";
    }
    return result;
}

CreditCardResult CalculateCreditCard(const CreditCardFields& fields, const RegionalSettings& region,
                                     CalendarMonth current, ResultTable& table) {
    return CalculateCreditCard(ReadCreditCardInputs(fields, region), region, current, table);
}

}  // namespace core
