#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

// Empties the table, gives it `rowCount` rows and the titles of a table of
// two remaining balances by month.
void ResetBalanceTable(ResultTable& table, int rowCount);

// What the additional payment saves, in a sentence: "There will be no
// difference" when it saves nothing, otherwise "With " + the payment as money
// text + `middle` + the months saved in words + `ending`.
std::string SavingsSentence(std::int32_t monthsSaved, double additional,
                            const RegionalSettings& region, std::string_view middle,
                            std::string_view ending);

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

inline constexpr std::string_view kNoDifferenceText = "There will be no difference";

}  // namespace core
