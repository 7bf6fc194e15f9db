// The totals below the chart: a loan paid with the monthly payment and with
// the extra payment, and a compound interest run's sums.
#include "core/chart_totals.h"

#include <gtest/gtest.h>

#include <string>

#include "chart_runs.h"
#include "core/credit_card.h"
#include "core/loan_month.h"
#include "core/money_text.h"
#include "core/mortgage.h"

namespace core {
namespace {

// Amounts are compared as text with the default region, so results are checked to the cent, and
// differences below a cent that round the same way do not fail.
std::string Money(double amount) { return MoneyText2(amount, RegionalSettings{}); }

// A run of `input` through the calculators' entry point.
CalculatorResult RunOf(const CalculatorInput& input) {
    // Every run gets the same fixed start month, so the tables and results do not change with the
    // month the tests run in.
    return RunCalculator(input, RegionalSettings{}, CalendarMonth{6, 2025});
}

// Plain payments give 12 months and $27.29 of interest. With $100 extra the loan ends in 6 months
// with $13.60 of interest. The saving is 27.29 - 13.60 = $13.69.
TEST(LoanTotals, MortgageOfTheWorkedExample) {
    const MortgageInputs inputs;  // $1000 at 5 % over 12 months, $100 extra
    const CalculatorResult result = RunOf(ChartRuns::MortgageInput(inputs));
    // Both series come from one call: the plain one with the level payment alone, and the extra
    // one adding `inputs.additional` each month.
    const LoanTotals totals = TotalLoan(inputs.amount, MonthlyRate(inputs.annualRate),
                                        result.monthlyPayment, inputs.additional);
    // This is an ASSERT so that the expectations below never read the totals of a series that did
    // not end.
    ASSERT_TRUE(totals.Done());
    EXPECT_EQ(totals.plain.months, 12);
    EXPECT_EQ(Money(totals.plain.paid), "$1,027.29");
    EXPECT_EQ(Money(totals.plain.interest), "$27.29");
    EXPECT_EQ(totals.extra.months, 6);
    EXPECT_EQ(Money(totals.extra.paid), "$1,013.60");
    EXPECT_EQ(Money(totals.extra.interest), "$13.60");
    EXPECT_EQ(Money(totals.interestSaved), "$13.69");
}

// `paid` and `interest` are read only when `outcome` is Done, so failing cases leave them empty.
struct SeriesCase {
    const char* name;
    double balance;
    double annualRate;
    double payment;
    TotalsOutcome outcome;
    int months;
    const char* paid;
    const char* interest;
};

class LoanSeries : public ::testing::TestWithParam<SeriesCase> {};

// The series is summed from the balance, the monthly rate and the payment alone, month by month
// until the balance reaches zero or a failing outcome stops it.
TEST_P(LoanSeries, RunsUntilTheBalanceIsPaidOff) {
    const SeriesCase& c = GetParam();
    const LoanSeriesTotals totals =
        TotalLoanSeries(c.balance, MonthlyRate(c.annualRate), c.payment);
    ASSERT_EQ(totals.outcome, c.outcome);
    // A failing outcome has no months or sums to check.
    if (c.outcome != TotalsOutcome::Done) return;
    EXPECT_EQ(totals.months, c.months);
    EXPECT_EQ(Money(totals.paid), c.paid);
    EXPECT_EQ(Money(totals.interest), c.interest);
    // What is paid is the amount owed and its interest, to the last cent.
    EXPECT_NEAR(totals.paid - totals.interest, c.balance, 1e-9 * (c.balance + 1));
}

// Worked examples: $1000 at 0 % paying $10 takes 100 months. $1000 at 5 % has $4.17 of first-month
// interest (1000 × 0.05 / 12), so $2000 ends it at once. $1200 at 10 % accrues exactly $10, so
// paying $10 never lowers it, and at 24 % the $20 of interest is more than $10. At $1 a month,
// 1048575 months is the most allowed. At 1200 % a year, 1e308 doubles past the largest double. The
// name lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoanSeries,
    ::testing::Values(
        SeriesCase{"rate_0", 1000, 0, 10, TotalsOutcome::Done, 100, "$1,000.00", "$0.00"},
        SeriesCase{"rate_0_extra", 1000, 0, 110, TotalsOutcome::Done, 10, "$1,000.00", "$0.00"},
        SeriesCase{"paid_off_in_the_first_month", 1000, 5, 2000, TotalsOutcome::Done, 1,
                   "$1,004.17", "$4.17"},
        SeriesCase{"payment_of_exactly_balance_and_interest", 1200, 10, 1210, TotalsOutcome::Done,
                   1, "$1,210.00", "$10.00"},
        SeriesCase{"nothing_owed", 0, 5, 10, TotalsOutcome::Done, 0, "$0.00", "$0.00"},
        // A remainder below half a cent goes with the month's payment.
        SeriesCase{"remainder_below_half_a_cent", 10.004, 0, 10, TotalsOutcome::Done, 1, "$10.00",
                   "$0.00"},
        SeriesCase{"remainder_of_half_a_cent", 10.005, 0, 10, TotalsOutcome::Done, 2, "$10.01",
                   "$0.00"},
        SeriesCase{"card_defaults", 1000, 5, 10, TotalsOutcome::Done, 130, "$1,296.29", "$296.29"},
        SeriesCase{"at_the_month_limit", 1048575, 0, 1, TotalsOutcome::Done, 1048575,
                   "$1,048,575.00", "$0.00"},
        SeriesCase{"past_the_month_limit", 1048576, 0, 1, TotalsOutcome::OverLimit, 0, "", ""},
        SeriesCase{"payment_equal_to_the_interest", 1200, 10, 10, TotalsOutcome::NeverPaidOff, 0,
                   "", ""},
        SeriesCase{"payment_below_the_interest", 1000, 24, 10, TotalsOutcome::NeverPaidOff, 0, "",
                   ""},
        SeriesCase{"no_payment", 1000, 0, 0, TotalsOutcome::NeverPaidOff, 0, "", ""},
        SeriesCase{"interest_past_the_double_range", 1e308, 1200, 1, TotalsOutcome::Overflow, 0, "",
                   ""}),
    [](const ::testing::TestParamInfo<SeriesCase>& info) { return info.param.name; });

// The months agree with the calculators' own tables: a mortgage's level
// payment pays it off in its term, a card's minimum payment in the month its
// table ends with. At 7 % the level payment leaves a few billionths of a cent
// after the last month of the term, which that month pays too.
TEST(LoanTotals, MonthsAgreeWithTheMortgageTerm) {
    // The 7 % cases are those the comment above describes, where the last month also pays a
    // remainder of billionths of a cent.
    const struct {
        double amount, rate;
        std::int64_t term;
    } cases[] = {{1000, 5, 12}, {200000, 6.5, 360},    {1000, 24, 2}, {5000, 0.5, 60},
                 {1000, 5, 1},  {123456.78, 3.1, 480}, {1e9, 7, 300}, {250, 18, 36},
                 {1000, 7, 12}, {200000, 7, 360}};
    for (const auto& c : cases) {
        const CalculatorResult result =
            RunOf(ChartRuns::MortgageInput(MortgageInputs{c.amount, c.rate, c.term, 0}));
        // The payment is the calculator's own level payment, so the series must end on the term's
        // last month, not one month early or late.
        const LoanSeriesTotals totals =
            TotalLoanSeries(c.amount, MonthlyRate(c.rate), result.monthlyPayment);
        ASSERT_EQ(totals.outcome, TotalsOutcome::Done) << c.amount << " " << c.term;
        EXPECT_EQ(totals.months, c.term) << c.amount << " " << c.rate << " " << c.term;
    }
}

// Each input lists the balance, the annual rate, the minimum payment and the additional payment.
// The first three cases differ by rate, size and whether an extra is paid.
TEST(LoanTotals, MonthsAgreeWithTheCreditCardTable) {
    const CreditCardInputs cases[] = {{1000, 5, 10, 100},
                                      {1000, 0, 10, 100},
                                      {5000, 19.9, 150, 0},
                                      {1000, 5, 2000, 0},
                                      {2500, 29.99, 75, 25}};
    for (const CreditCardInputs& c : cases) {
        const CalculatorResult result = RunOf(ChartRuns::CreditCardInput(c));
        const LoanTotals totals =
            TotalLoan(c.balance, MonthlyRate(c.annualRate), c.minimum, c.additional);
        ASSERT_TRUE(totals.Done()) << c.balance;
        // One table row a month.
        EXPECT_EQ(totals.plain.months, result.table.RowCount() - 1)
            << c.balance << " " << c.minimum;
        // The card's months saved are the plain series' months less those of the series with the
        // extra payment.
        EXPECT_EQ(totals.plain.months - totals.extra.months, result.monthsSaved) << c.balance;
    }
}

// $1000 at 24 % accrues $20 a month, so $10 alone never ends it, while $110 does. The totals then
// are not Done, and no saving is given.
TEST(LoanTotals, SavedInterestOnlyWhenBothSeriesEnd) {
    const LoanTotals refused = TotalLoan(1000, MonthlyRate(24), 10, 100);
    EXPECT_EQ(refused.plain.outcome, TotalsOutcome::NeverPaidOff);
    EXPECT_EQ(refused.extra.outcome, TotalsOutcome::Done);
    EXPECT_FALSE(refused.Done());
    EXPECT_EQ(refused.interestSaved, 0);
    // The reason lower-cases the series title it is given, and a Done outcome gives an empty
    // reason.
    EXPECT_EQ(LoanTotalsReason(refused.plain.outcome, "With Monthly Payments"),
              "No totals: the balance with monthly payments is never paid off");
    EXPECT_EQ(LoanTotalsReason(TotalsOutcome::OverLimit, "With Extra Payments"),
              "No totals: the balance with extra payments is not paid off within 1048575 months");
    EXPECT_EQ(LoanTotalsReason(TotalsOutcome::Done, "With Extra Payments"), "");
}

// Each case holds the expected texts of the final balance, the total interest and the total
// withdrawn.
struct CompoundCase {
    const char* name;
    CompoundInputs inputs;
    const char* finalBalance;
    const char* interest;
    const char* withdrawn;
};

class CompoundSums : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundSums, AddUpTheTable) {
    const CompoundCase& c = GetParam();
    const CalculatorResult result = RunOf(ChartRuns::CompoundInput(c.inputs));
    ASSERT_EQ(result.outcome, RunOutcome::Done);
    // The totals are summed from the table's run and the principal, not from the inputs' closed
    // form. The check against `resultText` below ties the two together.
    const CompoundTotals totals = TotalCompound(result.table.Run(), c.inputs.principal);
    ASSERT_EQ(totals.outcome, TotalsOutcome::Done);
    EXPECT_EQ(Money(totals.finalBalance), c.finalBalance);
    EXPECT_EQ(Money(totals.interest), c.interest);
    EXPECT_EQ(Money(totals.withdrawn), c.withdrawn);
    // The same final balance as the run's own future value.
    EXPECT_EQ(Money(totals.finalBalance), result.resultText);
}

// Worked examples: the defaults grow 1000 by 5 % for 10 periods to $1,628.89. In the minimum
// cases, period 5 is the first to pass 1500, at 1610.51, so 200 is withdrawn, leaving 1410.51. Two
// more periods withdraw 200 each even below 1500, ending at 1286.72. At 0 %, 100 less six
// withdrawals of 50 is -200. A balance of 1000 at 0.1 % earns 1 a period, and withdrawing 1 keeps
// it level for 500 periods.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompoundSums,
    ::testing::Values(
        CompoundCase{"defaults", {1000, 10, 5, 0, 0, false}, "$1,628.89", "$628.89", "$0.00"},
        CompoundCase{"withdrawals_after_the_minimum",
                     {1000, 5, 10, 200, 1500, true},
                     "$1,410.51",
                     "$610.51",
                     "$200.00"},
        CompoundCase{"withdrawals_go_on_below_the_minimum",
                     {1000, 7, 10, 200, 1500, true},
                     "$1,286.72",
                     "$886.72",
                     "$600.00"},
        CompoundCase{"rate_0_withdrawn_below_zero",
                     {100, 6, 0, 50, 0, false},
                     "-$200.00",
                     "$0.00",
                     "$300.00"},
        CompoundCase{"negative_interest_on_a_negative_balance",
                     {100, 3, 10, 200, 0, false},
                     "-$528.90",
                     "-$28.90",
                     "$600.00"},
        // A balance equal to the minimum does not start the withdrawals.
        CompoundCase{
            "balance_never_above_the_minimum", {0, 3, 5, 10, 0, true}, "$0.00", "$0.00", "$0.00"},
        CompoundCase{"every_period_withdraws",
                     {1000, 500, 0.1, 1, 0, false},
                     "$1,000.00",
                     "$500.00",
                     "$500.00"},
        CompoundCase{"no_periods", {1000, 0, 5, 0, 0, false}, "$1,000.00", "$0.00", "$0.00"}),
    [](const ::testing::TestParamInfo<CompoundCase>& info) { return info.param.name; });

}  // namespace
}  // namespace core
