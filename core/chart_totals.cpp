/*
 * Adds up a run's totals and words why a run has none. A loan is followed twice through
 * FollowLoan, without and with the additional payment, and the interest saved is the difference of
 * the two when both finish. Compound interest totals sum the interest and withdrawal amounts over
 * the rows, with the final balance taken from the last row. The reason texts turn a TotalsOutcome
 * into the chart's sentence.
 */
#include "core/chart_totals.h"

#include <cmath>

#include "core/loan_schedule.h"

namespace core {

LoanSeriesTotals TotalLoanSeries(double balance, double rate, double payment, double additional,
                                 std::int32_t monthLimit) {
    // The null last argument is passed on to FollowLoan with the other inputs.
    return FollowLoan(balance, rate, payment, additional, monthLimit, nullptr);
}

double InterestSaved(const LoanSeriesTotals& plain, const LoanSeriesTotals& extra) {
    // Subtracting in long double keeps more digits when two large totals lie close together.
    return static_cast<double>(static_cast<long double>(plain.interest) - extra.interest);
}

LoanTotals TotalLoan(double balance, double rate, double payment, double additional,
                     std::int32_t monthLimit) {
    LoanTotals totals;
    // Both series share the balance, rate, payment and month limit, and differ only in the
    // additional payment.
    totals.plain = TotalLoanSeries(balance, rate, payment, 0, monthLimit);
    totals.extra = TotalLoanSeries(balance, rate, payment, additional, monthLimit);
    // A saving is only worked out when both series finished, as Done() decides.
    if (totals.Done()) {
        totals.interestSaved = InterestSaved(totals.plain, totals.extra);
    }
    return totals;
}

CompoundTotals TotalCompound(const RunRows& rows, double principal) {
    CompoundTotals totals;
    // Long double sums hold down the rounding that adds up over many rows.
    long double interest = 0;
    long double withdrawn = 0;
    std::size_t n = 0;
    // Rows of another kind add nothing, and the final balance is then the principal.
    if (rows.kind == RunKind::CompoundInterest) {
        n = rows.size();
        rows.ForEachCompoundRow(
            [&](std::size_t, std::int32_t, bool withdrawal, double, double amount) {
                if (withdrawal)
                    withdrawn -= amount;  // a negative amount
                else
                    interest += amount;
            });
    }
    // With no rows the account stays at the principal.
    totals.finalBalance = n > 0 ? rows.first[n - 1] : principal;
    totals.interest = static_cast<double>(interest);
    totals.withdrawn = static_cast<double>(withdrawn);
    // Any total that is not finite marks the run as overflowing, while the values stay in place.
    if (!std::isfinite(totals.finalBalance) || !std::isfinite(totals.interest) ||
        !std::isfinite(totals.withdrawn))
        totals.outcome = TotalsOutcome::Overflow;
    return totals;
}

std::string LoanTotalsReason(TotalsOutcome outcome, const std::string& seriesTitle) {
    std::string series;
    // Lowercases only ASCII capitals so the title reads inside a sentence. Example: "With Extra"
    // becomes "with extra".
    for (const char c : seriesTitle)
        series += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    switch (outcome) {
        case TotalsOutcome::Done:
            return {};
        case TotalsOutcome::NeverPaidOff:
            return "No totals: the balance " + series + " is never paid off";
        case TotalsOutcome::OverLimit:
            return "No totals: the balance " + series + " is not paid off within " +
                   std::to_string(kTotalsMonthLimit) + " months";
        case TotalsOutcome::Overflow:
            return "No totals: the amounts are too large to add up";
    }
    // Reached only by a value outside the enum's cases.
    return {};
}

std::string CompoundTotalsReason(TotalsOutcome outcome) {
    switch (outcome) {
        case TotalsOutcome::Done:
            return {};
        case TotalsOutcome::NeverPaidOff:
        // For compound interest both outcomes mean the period limit was reached.
        case TotalsOutcome::OverLimit:
            return "No totals: at most " + std::to_string(kMaxCompoundPeriods) + " periods";
        case TotalsOutcome::Overflow:
            return "No totals: the amounts are too large to add up";
    }
    return {};
}

}  // namespace core
