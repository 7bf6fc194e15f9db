#pragma once

#include <cstdint>

namespace core {

// The monthly rate of an annual percentage, R / 1200, divided in extended
// precision and stored as a double.
double MonthlyRate(double annualRate);

// A loan's balance kept two ways, month by month: with the plain payment and
// with the additional payment on top.
struct LoanBalances {
    double plain = 0;
    double extra = 0;
};

// The balances after a month's interest at the monthly `rate` and the
// payments, each worked out in extended precision and stored as a double,
// before a paid-off balance is settled at 0. Either may be infinite when the
// amounts are too large.
LoanBalances NextLoanBalances(const LoanBalances& now, long double rate, long double plainPayment,
                              long double extraPayment);

// Moves `balances` on to `next`, a balance below 0 being paid off at 0. A month
// that ends with the extra balance paid off and the plain one not counts as a
// month saved.
void SettleLoanMonth(LoanBalances& balances, const LoanBalances& next, std::int32_t& monthsSaved);

}  // namespace core
