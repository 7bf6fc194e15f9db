#pragma once

#include <cstdint>
#include <string>

#include "core/compound_interest.h"
#include "core/run_rows.h"

namespace core {

// The most months a loan's totals follow a balance: as many as the longest
// table holds.
inline constexpr std::int32_t kTotalsMonthLimit = 1048575;

// A balance that a month's regular payment would leave below half a cent is
// paid with that payment: the level payment of a loan, worked out in binary
// floating point, often leaves a few billionths of a cent after its last
// month, and a month more for a balance that money text writes as 0.00 would
// be no month at all to the user.
inline constexpr double kPaidOffBelow = 0.005;

enum class TotalsOutcome {
    Done,
    NeverPaidOff,  // the payment does not lower the balance
    OverLimit,     // not paid off within the month (or period) limit
    Overflow,      // an amount past the range of a double
};

// One way of paying a loan off.
struct LoanSeriesTotals {
    TotalsOutcome outcome = TotalsOutcome::Done;
    std::int32_t months = 0;    // months until the balance is 0
    double paid = 0;            // the payments together
    double regularPaid = 0;     // of them, the regular payments
    double additionalPaid = 0;  // and the additional payments
    double interest = 0;        // the interest together
    double principal = 0;       // the payments less the interest
};

// A loan paid month by month with `payment` and `additional` on top, until
// its balance is 0 (see NextLoanMonth): a balance of 0 (or below half a
// cent) to begin with takes no month at all.
LoanSeriesTotals TotalLoanSeries(double balance, double rate, double payment, double additional = 0,
                                 std::int32_t monthLimit = kTotalsMonthLimit);

// A loan paid two ways: with the monthly payment, and with the additional
// payment on top of it (added in extended precision, as the tables add it).
struct LoanTotals {
    LoanSeriesTotals plain;
    LoanSeriesTotals extra;
    double interestSaved = 0;  // plain interest less extra interest, when both are Done
    bool Done() const {
        return plain.outcome == TotalsOutcome::Done && extra.outcome == TotalsOutcome::Done;
    }
};

// Plain interest less extra interest, added in extended precision.
double InterestSaved(const LoanSeriesTotals& plain, const LoanSeriesTotals& extra);

LoanTotals TotalLoan(double balance, double rate, double payment, double additional,
                     std::int32_t monthLimit = kTotalsMonthLimit);

// A compound interest run as its table has it: the balance after the last
// period, the interest of all periods (negative on a negative balance) and
// the withdrawals, each the sum of the table's own amounts in its order.
struct CompoundTotals {
    TotalsOutcome outcome = TotalsOutcome::Done;
    double finalBalance = 0;
    double interest = 0;
    double withdrawn = 0;
};

// Adds up the rows of a compound interest run (read in place): the interest
// of each interest row as the table works it out from the balance before,
// and the amount of each withdrawal row. `principal` is the final balance of
// a run without rows.
CompoundTotals TotalCompound(const RunRows& rows, double principal);

// Why a loan's totals are missing, in a sentence that names the series by
// the table's column title ("With Monthly Payments"); empty for Done.
std::string LoanTotalsReason(TotalsOutcome outcome, const std::string& seriesTitle);
// Why a compound interest run's totals are missing; empty for Done.
std::string CompoundTotalsReason(TotalsOutcome outcome);

}  // namespace core
