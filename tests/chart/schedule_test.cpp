// The schedule behind the totals: a loan month by month and a compound
// interest run period by period. Its columns add up to the totals shown
// beside the chart, to the cent, because both come from the same months.
#include <gtest/gtest.h>

#include <string>

#include "chart_runs.h"
#include "core/chart_run.h"
#include "core/compound_schedule.h"
#include "core/loan_month.h"
#include "core/loan_schedule.h"
#include "core/money_text.h"
#include "core/schedule_export.h"
#include "core/schedule_table.h"

namespace core {
namespace {

// Column sums are kept in long double and converted to double only to be formatted.
std::string Money(long double amount) {
    return MoneyText2(static_cast<double>(amount), RegionalSettings{});
}

// `months` is checked only when `outcome` is Done.
struct LoanCase {
    const char* name;
    double balance;
    double annualRate;
    double payment;
    double additional;
    TotalsOutcome outcome;
    int months;
};

class LoanScheduleSums : public ::testing::TestWithParam<LoanCase> {};

// A schedule is built from the same four inputs as the standalone series totals, and both must
// agree on outcome, months, paid and interest.
TEST_P(LoanScheduleSums, ColumnsAddUpToTheTotals) {
    const LoanCase& c = GetParam();
    const LoanSchedule schedule(c.balance, MonthlyRate(c.annualRate), c.payment, c.additional);
    const LoanSeriesTotals& totals = schedule.Totals();
    ASSERT_EQ(totals.outcome, c.outcome);
    // The totals of the chart are the schedule's, month for month.
    const LoanSeriesTotals alone =
        TotalLoanSeries(c.balance, MonthlyRate(c.annualRate), c.payment, c.additional);
    EXPECT_EQ(alone.outcome, totals.outcome);
    // A series that does not end has no months to list.
    if (c.outcome != TotalsOutcome::Done) {
        EXPECT_EQ(schedule.size(), 0u);
        return;
    }
    ASSERT_EQ(schedule.size(), static_cast<std::size_t>(c.months));
    EXPECT_EQ(totals.months, c.months);
    // These comparisons are exact, because the schedule's totals and the standalone ones are
    // expected to come from the same month-by-month steps.
    EXPECT_EQ(alone.paid, totals.paid);
    EXPECT_EQ(alone.interest, totals.interest);

    // The columns are summed here independently and then compared with the totals exactly after
    // conversion to double. A change in how either side accumulates shows up as a failure.
    long double payment = 0, additional = 0, interest = 0, principal = 0;
    double before = c.balance;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const LoanScheduleMonth month = schedule.Month(i);
        payment += month.payment;
        additional += month.additional;
        interest += month.interest;
        principal += month.principal;
        // The balance must fall every month. The additional payment may be less than asked in the
        // last month, but never more.
        ASSERT_LT(month.balance, before) << "month " << i + 1;
        ASSERT_LE(month.additional, c.additional) << "month " << i + 1;
        // Each month's payments are its interest and its principal.
        ASSERT_EQ(Money(month.payment + month.additional), Money(month.interest + month.principal))
            << "month " << i + 1;
        before = month.balance;
    }
    // The last month pays the balance down to exactly zero, not to a cent-sized remainder.
    EXPECT_EQ(before, 0) << "the last month pays the balance off";
    EXPECT_EQ(static_cast<double>(payment + additional), totals.paid);
    EXPECT_EQ(static_cast<double>(payment), totals.regularPaid);
    EXPECT_EQ(static_cast<double>(additional), totals.additionalPaid);
    EXPECT_EQ(static_cast<double>(interest), totals.interest);
    EXPECT_EQ(static_cast<double>(principal), totals.principal);
    // The principal repaid is what was owed, to the cent.
    EXPECT_EQ(Money(principal), Money(c.balance));
    EXPECT_EQ(Money(totals.paid - totals.interest), Money(c.balance));
}

// The mortgage payment is the level payment of $1000 at 5 % over 12 months, shown as $85.61. At 0
// %, $15 a month needs 67 months for $1000 (66 leaves $10). In
// "last_month_short_of_the_additional", $400 a month leaves $200 after two months, so the third
// pays less than the $300 regular payment.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoanScheduleSums,
    ::testing::Values(
        LoanCase{"mortgage_example_plain", 1000, 5, 85.60748178846737, 0, TotalsOutcome::Done, 12},
        LoanCase{"mortgage_example_extra", 1000, 5, 85.60748178846737, 100, TotalsOutcome::Done, 6},
        LoanCase{"thirty_years", 320000, 6.25, 1970.30, 250, TotalsOutcome::Done, 268},
        LoanCase{"card_defaults", 1000, 5, 10, 0, TotalsOutcome::Done, 130},
        LoanCase{"card_with_extra", 8400, 22.9, 200, 150, TotalsOutcome::Done, 33},
        LoanCase{"rate_0", 1000, 0, 10, 5, TotalsOutcome::Done, 67},
        // The last month pays less than the regular payment and the additional one.
        LoanCase{"last_month_short_of_the_additional", 1000, 0, 300, 100, TotalsOutcome::Done, 3},
        LoanCase{"remainder_below_half_a_cent", 10.004, 0, 10, 0, TotalsOutcome::Done, 1},
        LoanCase{"nothing_owed", 0, 5, 10, 0, TotalsOutcome::Done, 0},
        LoanCase{"at_the_month_limit", 1048575, 0, 1, 0, TotalsOutcome::Done, 1048575},
        LoanCase{"past_the_month_limit", 1048576, 0, 1, 0, TotalsOutcome::OverLimit, 0},
        LoanCase{"refused_payment_below_the_interest", 1000, 24, 10, 0, TotalsOutcome::NeverPaidOff,
                 0},
        LoanCase{"overflow", 1e308, 1200, 1, 0, TotalsOutcome::Overflow, 0}),
    [](const ::testing::TestParamInfo<LoanCase>& info) { return info.param.name; });

// A chart run's schedules are its totals' months: the worked example of the
// mortgage page and a card run, as the main window hands them to the chart.
TEST(LoanScheduleOfRun, EqualsTheRunsTotals) {
    ResultTable table;
    const ChartRun mortgage =
        MakeChartRun(ChartRuns::Run(table, ChartRuns::MortgageInput(MortgageInputs{}), {}), table);
    ASSERT_TRUE(mortgage.totals.hasTotals);
    const LoanTotals alone = TotalLoan(1000, MonthlyRate(5), mortgage.facts.payment, 100);
    // `extra` chooses between the series with and without the additional payment, and each is
    // compared with the matching half of the standalone totals.
    for (const bool extra : {false, true}) {
        const LoanSchedule schedule = LoanScheduleOf(mortgage, extra);
        const LoanSeriesTotals& expected = extra ? alone.extra : alone.plain;
        EXPECT_EQ(schedule.Totals().months, expected.months);
        EXPECT_EQ(schedule.Totals().paid, expected.paid);
        EXPECT_EQ(schedule.Totals().interest, expected.interest);
        // The totals shown are those of the schedule shown.
        const LoanSeriesTotals& shown =
            extra ? mortgage.totals.loan.extra : mortgage.totals.loan.plain;
        EXPECT_EQ(shown.interest, schedule.Totals().interest);
    }
    EXPECT_EQ(mortgage.totals.loan.interestSaved, alone.interestSaved);
    // A kept run lets go of its months, and its schedule is made again.
    const ChartRun kept = KeepChartRun(mortgage);
    EXPECT_TRUE(kept.totals.loanSchedules.empty());
    EXPECT_EQ(LoanScheduleOf(kept, true).Totals().interest, alone.extra.interest);
    // The fifth month (index 4) still pays the full $100 extra, because the loan ends only in
    // month 6.
    EXPECT_EQ(Money(LoanScheduleOf(mortgage, true).Month(4).additional), "$100.00");
}

// This CompoundCase is unrelated to the one in the totals tests. Each test file keeps its own in
// an unnamed namespace.
struct CompoundCase {
    const char* name;
    CompoundInputs inputs;
};

class CompoundScheduleSums : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundScheduleSums, PeriodsAddUpToTheTotals) {
    const CompoundInputs& inputs = GetParam().inputs;
    ResultTable table;
    const ChartRun run =
        MakeChartRun(ChartRuns::Run(table, ChartRuns::CompoundInput(inputs), {}), table);
    ASSERT_TRUE(run.totals.hasTotals);
    const CompoundSchedule schedule = CompoundScheduleOf(run);
    // The schedule has one period for each input period, so "no_periods" yields an empty schedule.
    ASSERT_EQ(schedule.size(), static_cast<std::size_t>(inputs.periods));
    long double interest = 0, withdrawn = 0;
    double balance = inputs.principal;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const CompoundSchedulePeriod period = schedule.Period(i);
        // Periods are numbered from 1.
        ASSERT_EQ(period.period, static_cast<int>(i + 1));
        // The balance moves by the period's interest and withdrawal.
        ASSERT_EQ(Money(period.balance),
                  Money(static_cast<long double>(balance) + period.interest - period.withdrawn))
            << "period " << i + 1;
        interest += period.interest;
        withdrawn += period.withdrawn;
        // Each period starts from the balance the last one ended with, so the final `balance` is
        // the last period's.
        balance = period.balance;
    }
    const CompoundTotals& totals = run.totals.compound;
    EXPECT_EQ(static_cast<double>(interest), totals.interest);
    EXPECT_EQ(static_cast<double>(withdrawn), totals.withdrawn);
    // The final balance is compared exactly, unlike the per-period text comparison.
    EXPECT_EQ(balance, totals.finalBalance);
}

// These inputs are the compound cases of the totals tests, checked here period by period instead
// of against texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompoundScheduleSums,
    ::testing::Values(CompoundCase{"defaults", {1000, 10, 5, 0, 0, false}},
                      CompoundCase{"withdrawals_after_the_minimum", {1000, 5, 10, 200, 1500, true}},
                      CompoundCase{"withdrawals_from_the_first_period", {100, 6, 0, 50, 0, false}},
                      CompoundCase{"negative_balance", {100, 3, 10, 200, 0, false}},
                      CompoundCase{"never_withdraws", {0, 3, 5, 10, 0, true}},
                      CompoundCase{"many_periods_withdrawing", {1000, 500, 0.1, 1, 0, false}},
                      CompoundCase{"no_periods", {1000, 0, 5, 0, 0, false}}),
    [](const ::testing::TestParamInfo<CompoundCase>& info) { return info.param.name; });

// The schedule as shown: the worked example of the mortgage page, paid with
// the extra payment, from the month after the run's.
TEST(ScheduleTable, ShowsTheMonthsAndTheirTotals) {
    ResultTable table;
    const ChartRun run =
        MakeChartRun(ChartRuns::Run(table, ChartRuns::MortgageInput(MortgageInputs{}), {}), table);
    // `true` selects the schedule with the extra payment, which the title confirms.
    const ScheduleTable schedule(run, true, RegionalSettings{});
    // Six months of the worked example plus one totals row.
    ASSERT_EQ(schedule.RowCount(), 7u);
    EXPECT_EQ(schedule.Title(), "With Extra Payments");
    std::vector<std::string> titles, first, last, totals;
    for (int column = 0; column < schedule.ColumnCount(); ++column) {
        titles.push_back(schedule.ColumnTitle(column));
        first.push_back(schedule.Cell(0, column));
        last.push_back(schedule.Cell(5, column));
        totals.push_back(schedule.Cell(6, column));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Month", "Date", "Payment", "Additional Payment",
                                                "Interest", "Principal", "Balance"}));
    // Month 1 accrues $4.17 on $1000 at 5 %. The $85.61 plus $100 less that interest repays
    // $181.44 of principal, leaving $818.56.
    EXPECT_EQ(first, (std::vector<std::string>{"1", "01/2027", "$85.61", "$100.00", "$4.17",
                                               "$181.44", "$818.56"}));
    EXPECT_EQ(last[0], "6");
    EXPECT_EQ(last[1], "06/2027");
    EXPECT_EQ(last[6], "$0.00");
    EXPECT_TRUE(schedule.IsTotalsRow(6));
    // The totals row sums only the amount columns: Date and Balance stay empty.
    EXPECT_EQ(totals[0], "Total");
    EXPECT_EQ(totals[1], "");
    EXPECT_EQ(totals[4], "$13.60");  // the total interest beside the chart
    EXPECT_EQ(totals[5], "$1,000.00");
    EXPECT_EQ(totals[6], "");
    // Amount gives the cell's number, so Payment plus Additional Payment can be summed to the
    // $1,013.60 paid with extra payments.
    EXPECT_EQ(Money(static_cast<long double>(*schedule.Amount(6, 2)) + *schedule.Amount(6, 3)),
              "$1,013.60");
}

// $1000 at 24 % accrues $20 in the first month, more than the $10 minimum, so the run has no
// totals.
TEST(ScheduleTable, RunsWithoutTotalsHaveNoSchedule) {
    ResultTable table;
    // A card payment below the first month's interest is refused.
    const ChartRun refused = MakeChartRun(
        ChartRuns::Run(table, ChartRuns::CreditCardInput(CreditCardInputs{1000, 24, 10, 0}), {}),
        table);
    const ScheduleTable schedule(refused, false, RegionalSettings{});
    EXPECT_EQ(schedule.RowCount(), 0u);
    EXPECT_EQ(schedule.EmptyReason(), refused.totals.noTotalsText);
    EXPECT_FALSE(schedule.EmptyReason().empty());
    // A cell of an empty schedule reads as empty text.
    EXPECT_EQ(schedule.Cell(0, 0), "");
}

// Exported as the table is: amounts without grouping commas, a field with a
// comma in quotes, every cell followed by a comma.
TEST(ScheduleExport, WritesTheTableExportsStyle) {
    // 10000 at 5 % for two periods earns 500 then 525 (on 10500), 1025 in all, with nothing
    // withdrawn.
    ResultTable table;
    const ChartRun run = MakeChartRun(
        ChartRuns::Run(table, ChartRuns::CompoundInput(CompoundInputs{10000, 2, 5, 0, 0, false}),
                       {}),
        table);
    RegionalSettings german;
    german.currencySymbol = "\u20ac";
    german.placement = SymbolPlacement::AfterWithSpace;
    german.moneyThousandsSeparator = ".";
    german.moneyDecimalSeparator = ",";
    // Each line ends in CRLF and each cell is followed by a comma. The German amounts contain a
    // comma, so they are quoted, while their dots for grouping stay in.
    for (const auto& [region, expected] :
         {std::pair{RegionalSettings{},
                    std::string("Account Balance,\r\nPeriod,Interest,Withdrawn,Balance,\r\n"
                                "1,$500.00,$0.00,$10500.00,\r\n2,$525.00,$0.00,$11025.00,\r\n"
                                "Total,$1025.00,$0.00,,\r\n")},
          std::pair{german,
                    std::string("Account Balance,\r\nPeriod,Interest,Withdrawn,Balance,\r\n"
                                "1,\"500,00 \u20ac\",\"0,00 \u20ac\",\"10.500,00 \u20ac\",\r\n"
                                "2,\"525,00 \u20ac\",\"0,00 \u20ac\",\"11.025,00 \u20ac\",\r\n"
                                "Total,\"1.025,00 \u20ac\",\"0,00 \u20ac\",,\r\n")}}) {
        const ScheduleTable schedule(run, false, region);
        std::string written;
        // The sink appends each chunk it is handed and returns true.
        ASSERT_TRUE(ExportSchedule(schedule, region, [&](std::string_view chunk) {
            written += chunk;
            return true;
        }));
        EXPECT_EQ(written, expected);
    }
}

}  // namespace
}  // namespace core
