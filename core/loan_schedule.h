#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/chart_totals.h"

namespace core {

// One month of a loan paid off with a fixed payment, in extended precision:
// the very amounts the loan's totals add up.
struct LoanScheduleMonth {
    long double payment = 0;     // the regular payment's part
    long double additional = 0;  // the additional payment's part
    long double interest = 0;
    long double principal = 0;  // what the payments took off the balance
    double balance = 0;         // owed after the month
};

enum class LoanMonthEnd {
    Owing,       // the balance is lower and still owed
    PaidOff,     // this month paid the balance off
    NotLowered,  // the payments do not lower the balance
    Overflow,    // an amount past the range of a double
};

// The month after `balanceBefore`: the interest is the balance times the
// monthly `rate`; the payments are `payment` and `additional`, or the balance
// and its interest when that is less (the last month, whose additional part
// is what it takes beyond the regular payment); the balance falls by the
// payments less the interest, worked out in extended precision as the tables
// do and stored as a double. A balance left below half a cent is paid off
// with the month's payments.
LoanMonthEnd NextLoanMonth(double balanceBefore, long double rate, double payment,
                           double additional, LoanScheduleMonth& month);

// A schedule keeps the balance before every this many months.
inline constexpr std::size_t kScheduleCheckpointEvery = 32;

// Follows a loan month by month until it is paid off, within `monthLimit`
// months, and adds up the months' amounts; with `checkpoints`, also keeps
// the balance before months 0, kScheduleCheckpointEvery, twice that... (none
// unless the loan is paid off).
LoanSeriesTotals FollowLoan(double balance, double rate, double payment, double additional,
                            std::int32_t monthLimit, std::vector<double>* checkpoints);

// A loan month by month until it is paid off: the months' amounts and their
// sums. A month is worked out again when asked for, from the nearest
// balance kept before it, by the very steps that made the sums; a million
// months keep 32,768 balances and no text.
class LoanSchedule {
public:
    LoanSchedule() = default;
    LoanSchedule(double balance, double rate, double payment, double additional,
                 std::int32_t monthLimit = kTotalsMonthLimit);

    // The sums of the months, or why the loan is not paid off.
    const LoanSeriesTotals& Totals() const { return totals_; }
    // The months until paid off; none unless the totals are Done.
    std::size_t size() const { return months_; }
    LoanScheduleMonth Month(std::size_t i) const;

private:
    double rate_ = 0;
    double payment_ = 0;
    double additional_ = 0;
    std::vector<double> checkpoints_;
    LoanSeriesTotals totals_;
    std::size_t months_ = 0;
};

}  // namespace core
