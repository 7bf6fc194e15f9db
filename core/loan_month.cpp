/*
 * Works out one loan month twice side by side: NextLoanBalances computes both balances, then
 * SettleLoanMonth clamps them at zero and counts the months saved.
 */
#include "core/loan_month.h"

namespace core {

double MonthlyRate(double annualRate) {
    // Divides in long double before narrowing, so an annual 6 gives a monthly 0.005.
    return static_cast<double>(static_cast<long double>(annualRate) / 1200);
}

LoanBalances NextLoanBalances(const LoanBalances& now, long double rate, long double plainPayment,
                              long double extraPayment) {
    const long double p = now.plain;
    const long double e = now.extra;
    return {static_cast<double>(p - (plainPayment - p * rate)),
            static_cast<double>(e - (extraPayment - e * rate))};
}

void SettleLoanMonth(LoanBalances& balances, const LoanBalances& next, std::int32_t& monthsSaved) {
    balances.plain = next.plain > 0 ? next.plain : 0.0;
    if (next.extra > 0) {
        balances.extra = next.extra;
    } else {
        balances.extra = 0;
        if (balances.plain > 0) ++monthsSaved;
    }
}

}  // namespace core
