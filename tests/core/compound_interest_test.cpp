/*
 * Checks RunCompoundInterest and ReadCompoundInputs through the ResultTable they fill. That table
 * has a title row, then one row per interest or withdrawal step, then one empty row. Rows and
 * ExpectRows turn the table into period, balance and comment triples and compare them. Inputs
 * builds a CompoundInputs from plain numbers, so most cases skip the text parsing. The tests cover
 * interest-only runs, withdrawals with and without waiting for a minimum, parsing fallbacks,
 * overflow, the period limit and the scientific form.
 */
#include "core/compound_interest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace core;

namespace {

// One table row's cells in column order: period, balance, comment.
struct Row {
    std::string period, balance, comment;
};

// Cell takes the column first, then the row. Starting at row 1 skips the title row, but the
// trailing empty row is kept, so the result holds RowCount() - 1 entries.
std::vector<Row> Rows(const ResultTable& t) {
    std::vector<Row> rows;
    for (int r = 1; r < t.RowCount(); ++r)
        rows.push_back({t.Cell(0, r), t.Cell(1, r), t.Cell(2, r)});
    return rows;
}

// Ten expected rows need RowCount() == 12: the title, the ten rows and the empty one. rows.back()
// is that empty row, whose three cells must all be empty.
void ExpectRows(const ResultTable& t, const std::vector<Row>& expected) {
    // Every run ends with one empty row below the written ones.
    ASSERT_EQ(t.RowCount(), static_cast<int>(expected.size()) + 2);
    const auto rows = Rows(t);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rows[i].period, expected[i].period) << "row " << i + 1;
        EXPECT_EQ(rows[i].balance, expected[i].balance) << "row " << i + 1;
        EXPECT_EQ(rows[i].comment, expected[i].comment) << "row " << i + 1;
    }
    const Row& last = rows.back();
    EXPECT_EQ(last.period + last.balance + last.comment, "");
}

// wait defaults to false and m to 0, which matches what ReadCompoundInputs gives for the minimum
// when the option is off.
CompoundInputs Inputs(double p, std::int64_t n, double r, double w, bool wait = false,
                      double m = 0) {
    CompoundInputs in;
    in.principal = p;
    in.periods = n;
    in.rate = r;
    in.withdrawal = w;
    in.waitForMinimum = wait;
    in.minimum = m;
    return in;
}

TEST(CompoundInterestTest, DefaultFieldsGiveTheTenInterestRows) {
    ResultTable table;
    const CompoundInputs in = ReadCompoundInputs({"$1000", "10", "5%", "$0", "$0"}, false);
    const CompoundResult result = RunCompoundInterest(in, table);
    EXPECT_EQ(table.Cell(0, 0), "Period");
    EXPECT_EQ(table.Cell(1, 0), "Account Balance");
    EXPECT_EQ(table.Cell(2, 0), "Comments");
    // Each interest is 5% of the balance before it, e.g. 1000 * 0.05 = 50.00 for period 01.
    ExpectRows(table, {{"01", "$1,050.00", "Interest: $50.00"},
                       {"02", "$1,102.50", "Interest: $52.50"},
                       {"03", "$1,157.63", "Interest: $55.13"},
                       {"04", "$1,215.51", "Interest: $57.88"},
                       {"05", "$1,276.28", "Interest: $60.78"},
                       {"06", "$1,340.10", "Interest: $63.81"},
                       {"07", "$1,407.10", "Interest: $67.00"},
                       {"08", "$1,477.46", "Interest: $70.36"},
                       {"09", "$1,551.33", "Interest: $73.87"},
                       {"10", "$1,628.89", "Interest: $77.57"}});
    EXPECT_EQ(result.outcome, CompoundOutcome::Completed);
    EXPECT_EQ(result.resultText, "$1,628.89");
}

TEST(CompoundInterestTest, WithdrawalsWaitUntilTheBalancePassesTheMinimum) {
    ResultTable table;
    CompoundResult result = RunCompoundInterest(Inputs(1000, 5, 10, 200, true, 1500), table);
    // Periods 01 to 04 stay at or below 1,500, so only interest is written. Period 05 reaches
    // 1,610.51, and a withdrawal row with the same period number follows it.
    ExpectRows(table, {{"01", "$1,100.00", "Interest: $100.00"},
                       {"02", "$1,210.00", "Interest: $110.00"},
                       {"03", "$1,331.00", "Interest: $121.00"},
                       {"04", "$1,464.10", "Interest: $133.10"},
                       {"05", "$1,610.51", "Interest: $146.41"},
                       {"05", "$1,410.51", "Withdrawl: -$200.00"}});
    EXPECT_EQ(table.RowCount(), 8);
    EXPECT_EQ(result.resultText, "$1,410.51");

    // Once started, withdrawals go on below the minimum again.
    result = RunCompoundInterest(Inputs(1000, 7, 10, 200, true, 1500), table);
    // The 7-period run writes 10 rows plus the empty one. In period 06, 1,410.51 * 1.1 = 1,551.56,
    // less 200 gives 1,351.56 at rows[7]. In period 07, 1,486.72 is under the minimum, yet the
    // withdrawal still leaves 1,286.72.
    const auto rows = Rows(table);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[7].balance, "$1,351.56");
    EXPECT_EQ(rows[9].balance, "$1,286.72");
    EXPECT_EQ(rows[9].period, "07");
    EXPECT_EQ(result.resultText, "$1,286.72");
}

TEST(CompoundInterestTest, WithdrawalsWithoutTheOptionStartAtOnceAndGoBelowZero) {
    ResultTable table;
    const CompoundResult result = RunCompoundInterest(Inputs(100, 6, 0, 50), table);
    std::vector<Row> expected;
    // At a 0% rate every period writes a $0.00 interest row and then a $50 withdrawal, so the
    // balance ends at 100 - 6 * 50 = -200.
    const char* balances[] = {"$100.00",  "$50.00",   "$50.00",   "$0.00",
                              "$0.00",    "-$50.00",  "-$50.00",  "-$100.00",
                              "-$100.00", "-$150.00", "-$150.00", "-$200.00"};
    for (int i = 0; i < 12; ++i) {
        // The single "0" pad gives "01" to "06" because i / 2 + 1 never exceeds 6 here.
        const std::string period = "0" + std::to_string(i / 2 + 1);
        expected.push_back(
            {period, balances[i], i % 2 == 0 ? "Interest: $0.00" : "Withdrawl: -$50.00"});
    }
    ExpectRows(table, expected);
    EXPECT_EQ(result.resultText, "-$200.00");
}

struct NoWithdrawalCase {
    const char* name;
    CompoundInputs inputs;
    int interestRows;
};

class NoWithdrawalTest : public testing::TestWithParam<NoWithdrawalCase> {};

TEST_P(NoWithdrawalTest, WritesInterestRowsOnly) {
    ResultTable table;
    RunCompoundInterest(GetParam().inputs, table);
    // The + 2 counts the title row and the trailing empty row. The loop below stops before the
    // empty row.
    EXPECT_EQ(table.RowCount(), GetParam().interestRows + 2);
    for (int r = 1; r < table.RowCount() - 1; ++r)
        EXPECT_EQ(table.Cell(2, r).rfind("Interest: ", 0), 0u) << "row " << r;
}

// ZeroBalanceIsNotAboveZeroMinimum shows the balance must be strictly above the minimum before
// withdrawals start.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoWithdrawalTest,
    testing::Values(
        NoWithdrawalCase{"BalanceNeverAboveMinimum", Inputs(100, 5, 1, 10, true, 1000), 5},
        NoWithdrawalCase{"ZeroBalanceIsNotAboveZeroMinimum", Inputs(0, 4, 5, 10, true, 0), 4},
        NoWithdrawalCase{"ZeroWithdrawalWithoutOption", Inputs(100, 3, 5, 0), 3},
        NoWithdrawalCase{"ZeroWithdrawalWithOption", Inputs(100, 3, 5, 0, true, 10), 3},
        NoWithdrawalCase{"NoPeriods", Inputs(1000, 0, 5, 100), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompoundInterestTest, NoPeriodsLeavesThePrincipal) {
    ResultTable table;
    // With zero periods the table holds only the title row and the empty row, and the result is
    // the principal as money text.
    const CompoundResult result = RunCompoundInterest(Inputs(1234.5, 0, 5, 0), table);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(result.resultText, "$1,234.50");
}

TEST(CompoundInterestTest, ReadsFieldsWithFallbacks) {
    // A 1 followed by 400 zeros lies past the largest double, about 1.8e308.
    const std::string huge = "1" + std::string(400, '0');
    struct {
        const char* name;
        CompoundTexts texts;
        bool option;
        CompoundInputs expected;
    } cases[] = {
        {"fractions",
         {"$1000.5", "2.5", "5%", "$0", "$300"},
         true,
         Inputs(1000.5, 2, 5, 0, true, 300)},
        {"halves to even", {"1", "3.5", "1", "1", "1"}, false, Inputs(1, 4, 1, 1)},
        {"fractions of every field",
         {"1000.5", "2.5", "5.5", "0.5", "10.5"},
         true,
         Inputs(1000.5, 2, 5.5, 0.5, true, 10.5)},
        {"count too large for 64 bits reads as the largest, to be refused",
         {"1", "99999999999999999999", "1", "1", "1"},
         false,
         Inputs(1, std::numeric_limits<std::int64_t>::max(), 1, 1)},
        {"numbers past the double range fall back",
         {huge, "1", huge, huge, huge},
         true,
         Inputs(1, 1, 1, 1, true, 0)},
        {"minimum ignored without option", {"1", "1", "1", "1", "500"}, false, Inputs(1, 1, 1, 1)},
    };
    // The doubles are compared exactly. "halves to even" reads "3.5" periods as 4, while
    // "fractions" reads "2.5" as 2.
    for (const auto& c : cases) {
        const CompoundInputs in = ReadCompoundInputs(c.texts, c.option);
        EXPECT_EQ(in.principal, c.expected.principal) << c.name;
        EXPECT_EQ(in.periods, c.expected.periods) << c.name;
        EXPECT_EQ(in.rate, c.expected.rate) << c.name;
        EXPECT_EQ(in.withdrawal, c.expected.withdrawal) << c.name;
        EXPECT_EQ(in.minimum, c.expected.minimum) << c.name;
        EXPECT_EQ(in.waitForMinimum, c.expected.waitForMinimum) << c.name;
    }
}

TEST(CompoundInterestTest, OverflowStopsBeforeThePeriodsRowAndSaysSo) {
    ResultTable table;
    // A rate of 100 % doubles the balance; 2^1024 no longer fits a double.
    const CompoundResult result = RunCompoundInterest(Inputs(1, 1100, 100, 0), table);
    EXPECT_EQ(result.outcome, CompoundOutcome::Overflow);
    EXPECT_EQ(result.resultText, "Value too large");
    // The 1,025 rows are the title, periods 1 to 1023 and the empty row. Period 1024 would be
    // 2^1024, which is infinite, so it is not written.
    EXPECT_EQ(table.RowCount(), 1023 + 2);  // periods 1 to 1023 were written
    // The overflowing run writes 2^1023 as plain scientific text rather than money text.
    EXPECT_EQ(table.Cell(1, 1023), "8.98846567431157954E307");
}

TEST(CompoundInterestTest, RefusesMoreThanFiveHundredThousandPeriods) {
    ResultTable table;
    // The earlier 3-period run fills the table first. Each refused run must then leave only the
    // title row and an empty row.
    RunCompoundInterest(Inputs(1000, 3, 5, 0), table);
    // 2147483648 is 2^31, one past the largest 32-bit signed int.
    for (std::int64_t periods : {std::int64_t{500001}, std::int64_t{2147483648}}) {
        const CompoundResult result = RunCompoundInterest(Inputs(1000, periods, 5, 0), table);
        EXPECT_EQ(result.outcome, CompoundOutcome::TooManyPeriods);
        EXPECT_EQ(result.resultText, "At most 500000 periods");
        EXPECT_EQ(table.RowCount(), 2);
        EXPECT_EQ(table.Cell(0, 1) + table.Cell(1, 1), "");
        EXPECT_EQ(table.Cell(0, 0), "Period");
    }
    // 500,000 periods, each with an interest row and a withdrawal row, make 1,000,000 rows plus
    // the title and empty rows. The balance ends at 1 - 500,000 = -499,999.
    const CompoundResult atLimit = RunCompoundInterest(Inputs(1, 500000, 0, 1), table);
    EXPECT_EQ(atLimit.outcome, CompoundOutcome::Completed);
    EXPECT_EQ(table.RowCount(), 1000002);
    EXPECT_EQ(table.Cell(0, 1000000), "500000");
    EXPECT_EQ(atLimit.resultText, "-$499,999.00");
}

TEST(CompoundInterestTest, HugeFutureValueUsesScientificForm) {
    ResultTable table;
    // At a 0% rate the balance stays 1e19, and its result comes out as "1E19" instead of grouped
    // money text.
    const CompoundResult result = RunCompoundInterest(Inputs(1e19, 1, 0, 0), table);
    EXPECT_EQ(result.resultText, "1E19");
}

}  // namespace
