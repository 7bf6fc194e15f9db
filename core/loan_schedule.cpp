/*
 * Runs a fixed-payment loan month by month: NextLoanMonth works out one month, FollowLoan repeats
 * it to sum the totals and keep a balance every 32 months, and LoanSchedule stores those balances
 * so that Month(i) replays from the nearest one. Because the replay uses the same function and
 * inputs, a month shown matches what the totals added.
 */
#include "core/loan_schedule.h"

#include <algorithm>
#include <cmath>

namespace core {

LoanMonthEnd NextLoanMonth(double balanceBefore, long double rate, double payment,
                           double additional, LoanScheduleMonth& month) {
    const long double owed = balanceBefore;
    const long double payments = static_cast<long double>(payment) + additional;
    month.interest = owed * rate;
    const double next = static_cast<double>(owed - (payments - month.interest));
    if (!std::isfinite(next)) return LoanMonthEnd::Overflow;
    if (next < kPaidOffBelow) {
        // The last month: the balance and its interest, and nothing more.
        const long double total = owed + month.interest;
        // For example, with total 120, payment 100 and additional 50, the additional part is 20
        // and the regular part is 100.
        month.additional = std::clamp(total - payment, 0.0L, static_cast<long double>(additional));
        month.payment = total - month.additional;
        month.principal = owed;
        month.balance = 0;
        return LoanMonthEnd::PaidOff;
    }
    // Checked after the paid-off case, so a balance that stops falling (interest at least the
    // payments) fails here instead of looping forever.
    if (!(next < balanceBefore)) return LoanMonthEnd::NotLowered;
    month.payment = payment;
    month.additional = additional;
    month.principal = payments - month.interest;
    month.balance = next;
    return LoanMonthEnd::Owing;
}

LoanSeriesTotals FollowLoan(double balance, double rate, double payment, double additional,
                            std::int32_t monthLimit, std::vector<double>* checkpoints) {
    LoanSeriesTotals totals;
    // Every failure clears the checkpoints, so a schedule keeps none unless the loan is paid off.
    const auto fail = [&](TotalsOutcome outcome) {
        totals.outcome = outcome;
        if (checkpoints) *checkpoints = {};
        return totals;
    };
    long double regular = 0;
    long double extra = 0;
    long double interest = 0;
    long double principal = 0;
    double b = balance;
    std::int32_t months = 0;
    LoanScheduleMonth month;
    // A NaN balance enters the loop and ends as Overflow instead of counting as paid off.
    while (!(b < kPaidOffBelow)) {
        if (months == monthLimit) return fail(TotalsOutcome::OverLimit);
        const LoanMonthEnd end = NextLoanMonth(b, rate, payment, additional, month);
        if (end == LoanMonthEnd::Overflow) return fail(TotalsOutcome::Overflow);
        if (end == LoanMonthEnd::NotLowered) return fail(TotalsOutcome::NeverPaidOff);
        // Keeps the balance before months 0, 32, 64 and so on, before months is counted up.
        if (checkpoints && static_cast<std::size_t>(months) % kScheduleCheckpointEvery == 0)
            checkpoints->push_back(b);
        ++months;
        regular += month.payment;
        extra += month.additional;
        interest += month.interest;
        principal += month.principal;
        b = month.balance;
    }
    totals.months = months;
    totals.paid = static_cast<double>(regular + extra);
    totals.regularPaid = static_cast<double>(regular);
    totals.additionalPaid = static_cast<double>(extra);
    totals.interest = static_cast<double>(interest);
    totals.principal = static_cast<double>(principal);
    // Months that are each finite can still sum past a double when narrowed.
    if (!std::isfinite(totals.paid) || !std::isfinite(totals.interest))
        return fail(TotalsOutcome::Overflow);
    return totals;
}

LoanSchedule::LoanSchedule(double balance, double rate, double payment, double additional,
                           std::int32_t monthLimit)
    : rate_(rate),
      payment_(payment),
      additional_(additional),
      totals_(FollowLoan(balance, rate, payment, additional, monthLimit, &checkpoints_)) {
    if (totals_.outcome == TotalsOutcome::Done) months_ = static_cast<std::size_t>(totals_.months);
}

LoanScheduleMonth LoanSchedule::Month(std::size_t i) const {
    LoanScheduleMonth month;
    // i must be below size(); for example, i = 70 starts from the balance before month 64 and
    // replays months 64 to 70.
    double before = checkpoints_[i / kScheduleCheckpointEvery];
    for (std::size_t m = i - i % kScheduleCheckpointEvery; m <= i; ++m) {
        NextLoanMonth(before, rate_, payment_, additional_, month);
        before = month.balance;
    }
    return month;
}

}  // namespace core
