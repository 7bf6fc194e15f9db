/*
 * Tests the compound interest page through RunCalculator. Each test types the page's five fields
 * into Compound, which by default builds in a 40-row leftover table, and then checks the written
 * rows, the outcome and the result text. Rows and ExpectRows read the three columns below the
 * title row and require exactly one empty row after the expected ones. The cases cover default
 * fields, when withdrawals start under the minimum-balance option, how fields are read and where
 * they fall back, overflow, the limit on periods, and the scientific form of large results.
 */
#include "core/compound_interest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_test_support.h"
#include "core/calculator.h"

using namespace core;
using core::testing::Leftovers;

namespace {

struct Row {
    std::string period, balance, comment;
};

// Row 0 holds the titles and is skipped; the trailing empty row is kept, so the size is RowCount()
// - 1.
std::vector<Row> Rows(const ResultTable& t) {
    std::vector<Row> rows;
    for (int r = 1; r < t.RowCount(); ++r) {
        const auto texts = core::testing::RowOf(t, r);
        rows.push_back({texts[0], texts[1], texts[2]});
    }
    return rows;
}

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

// The page's five fields as typed, and whether the minimum-balance option is
// in force.
struct Typed {
    std::string principal, periods, rate, withdrawal, minimum;
    // Typed is brace-initialised from five strings, so a case leaves option false unless it names
    // true.
    bool option = false;
};

// A run of the compound interest page through the calculators' one entry
// point, in the default region, building in `reuse`.
CalculatorResult Compound(const Typed& typed, ResultTable reuse = Leftovers(40)) {
    const FieldTexts fields{{Field::CompoundPrincipal, typed.principal},
                            {Field::CompoundPeriods, typed.periods},
                            {Field::CompoundRate, typed.rate},
                            {Field::CompoundWithdrawal, typed.withdrawal},
                            {Field::CompoundMinimum, typed.minimum}};
    return RunCalculator({Calculator::CompoundInterest, fields, typed.option}, RegionalSettings{},
                         {6, 2025}, std::move(reuse));
}

TEST(CompoundInterestTest, DefaultFieldsGiveTheTenInterestRows) {
    // Each period adds 5 % of the balance. Period 3 gives 1102.50 × 0.05 = 55.125, shown as
    // $55.13, and a balance of 1157.625, shown as $1,157.63.
    const CalculatorResult result = Compound({"$1000", "10", "5%", "$0", "$0"});
    const ResultTable& table = result.table;
    EXPECT_EQ(Rows(table).size() + 1, static_cast<std::size_t>(table.RowCount()));
    EXPECT_EQ(core::testing::RowOf(table, 0),
              (core::testing::RowTexts{"Period", "Account Balance", "Comments"}));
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
    EXPECT_EQ(result.outcome, RunOutcome::Done);
    EXPECT_EQ(result.resultText, "$1,628.89");
    // No rewrites: this page writes nothing back into its fields.
    EXPECT_TRUE(result.rewrites.empty());
}

TEST(CompoundInterestTest, WithdrawalsWaitUntilTheBalancePassesTheMinimum) {
    // At 10 % the balance first exceeds 1500 in period 5 (1610.51), so only one withdrawal row
    // follows, also numbered 05. That makes 8 rows: the titles, six written rows and the empty
    // row.
    CalculatorResult result = Compound({"1000", "5", "10", "200", "1500", true});
    const ResultTable& table = result.table;
    ExpectRows(table, {{"01", "$1,100.00", "Interest: $100.00"},
                       {"02", "$1,210.00", "Interest: $110.00"},
                       {"03", "$1,331.00", "Interest: $121.00"},
                       {"04", "$1,464.10", "Interest: $133.10"},
                       {"05", "$1,610.51", "Interest: $146.41"},
                       {"05", "$1,410.51", "Withdrawl: -$200.00"}});
    EXPECT_EQ(table.RowCount(), 8);
    EXPECT_EQ(result.resultText, "$1,410.51");

    // Once started, withdrawals go on below the minimum again.
    result = Compound({"1000", "7", "10", "200", "1500", true});
    const auto rows = Rows(result.table);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[7].balance, "$1,351.56");
    EXPECT_EQ(rows[9].balance, "$1,286.72");
    EXPECT_EQ(rows[9].period, "07");
    EXPECT_EQ(result.resultText, "$1,286.72");
}

TEST(CompoundInterestTest, WithdrawalsWithoutTheOptionStartAtOnceAndGoBelowZero) {
    // At a rate of 0 with no option, each period writes an interest row and then a withdrawal row
    // from the start, and the balance falls by 50 per period into negative money.
    const CalculatorResult result = Compound({"100", "6", "0", "50", "0"});
    const ResultTable& table = result.table;
    std::vector<Row> expected;
    const char* balances[] = {"$100.00",  "$50.00",   "$50.00",   "$0.00",
                              "$0.00",    "-$50.00",  "-$50.00",  "-$100.00",
                              "-$100.00", "-$150.00", "-$150.00", "-$200.00"};
    for (int i = 0; i < 12; ++i) {
        // Rows come in pairs that share a period: i = 0,1 give "01" and i = 10,11 give "06".
        const std::string period = "0" + std::to_string(i / 2 + 1);
        expected.push_back(
            {period, balances[i], i % 2 == 0 ? "Interest: $0.00" : "Withdrawl: -$50.00"});
    }
    ExpectRows(table, expected);
    EXPECT_EQ(result.resultText, "-$200.00");
}

struct NoWithdrawalCase {
    const char* name;
    Typed typed;
    int interestRows;
};

class NoWithdrawalTest : public ::testing::TestWithParam<NoWithdrawalCase> {};

TEST_P(NoWithdrawalTest, WritesInterestRowsOnly) {
    const CalculatorResult result = Compound(GetParam().typed);
    const ResultTable& table = result.table;
    // Each case writes interestRows rows between the title row and the trailing empty one.
    // rfind(..., 0) == 0 checks that each comment starts with "Interest: ".
    EXPECT_EQ(table.RowCount(), GetParam().interestRows + 2);
    for (int r = 1; r < table.RowCount() - 1; ++r)
        EXPECT_EQ(core::testing::RowOf(table, r)[2].rfind("Interest: ", 0), 0u) << "row " << r;
}

// Balance 100 at 1 % never reaches 1000; a balance of 0 is not above a minimum of 0; a withdrawal
// of 0 writes no withdrawal rows; 0 periods writes no rows. The lambda names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoWithdrawalTest,
    ::testing::Values(
        NoWithdrawalCase{"BalanceNeverAboveMinimum", {"100", "5", "1", "10", "1000", true}, 5},
        NoWithdrawalCase{"ZeroBalanceIsNotAboveZeroMinimum", {"0", "4", "5", "10", "0", true}, 4},
        NoWithdrawalCase{"ZeroWithdrawalWithoutOption", {"100", "3", "5", "0", "0"}, 3},
        NoWithdrawalCase{"ZeroWithdrawalWithOption", {"100", "3", "5", "0", "10", true}, 3},
        NoWithdrawalCase{"NoPeriods", {"1000", "0", "5", "100", "0"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompoundInterestTest, NoPeriodsLeavesThePrincipal) {
    // With zero periods only the title row and the empty row remain, and the result is the
    // principal formatted as money.
    const CalculatorResult result = Compound({"1234.5", "0", "5", "0", "0"});
    EXPECT_EQ(result.table.RowCount(), 2);
    EXPECT_EQ(result.resultText, "$1,234.50");
}

// The fields as the run reads them: fractions, halves to the even count,
// fallbacks past the double range, a count past 64 bits refused, and the
// minimum read only while the option is in force.
TEST(CompoundInterestTest, ReadsFieldsWithFallbacks) {
    // 1 followed by 400 zeros lies beyond the double range.
    const std::string huge = "1" + std::string(400, '0');
    const struct {
        const char* name;
        Typed typed;
        std::vector<Row> rows;
        std::string result;
    } cases[] = {
        {"fractions",
         {"$1000.25", "2.5", "5%", "$0", "$300", true},
         {{"01", "$1,050.26", "Interest: $50.01"}, {"02", "$1,102.78", "Interest: $52.51"}},
         "$1,102.78"},
        {"halves to even",
         {"1", "3.5", "0", "0", "1"},
         {{"01", "$1.00", "Interest: $0.00"},
          {"02", "$1.00", "Interest: $0.00"},
          {"03", "$1.00", "Interest: $0.00"},
          {"04", "$1.00", "Interest: $0.00"}},
         "$1.00"},
        {"fractions of every field",
         {"1000.5", "2.5", "5.5", "0.5", "10.5", true},
         {{"01", "$1,055.53", "Interest: $55.03"},
          {"01", "$1,055.03", "Withdrawl: -$0.50"},
          {"02", "$1,113.05", "Interest: $58.03"},
          {"02", "$1,112.55", "Withdrawl: -$0.50"}},
         "$1,112.55"},
        {"count too large for 64 bits reads as the largest, to be refused",
         {"1", "99999999999999999999", "1", "1", "1"},
         {},
         "At most 500000 periods"},
        // Principal, rate and withdrawal fall back to 1, the minimum to 0.
        {"numbers past the double range fall back",
         {huge, "1", huge, huge, huge, true},
         {{"01", "$1.01", "Interest: $0.01"}, {"01", "$0.01", "Withdrawl: -$1.00"}},
         "$0.01"},
        // A balance of 1 is above a minimum of 0, not one of 1.
        {"minimum past the double range falls back to 0",
         {"1", "1", "0", "1", huge, true},
         {{"01", "$1.00", "Interest: $0.00"}, {"01", "$0.00", "Withdrawl: -$1.00"}},
         "$0.00"},
        {"minimum ignored without option",
         {"1", "1", "1", "1", "500"},
         {{"01", "$1.01", "Interest: $0.01"}, {"01", "$0.01", "Withdrawl: -$1.00"}},
         "$0.01"},
        {"minimum read with the option",
         {"1", "1", "1", "1", "500", true},
         {{"01", "$1.01", "Interest: $0.01"}},
         "$1.01"},
    };
    // Worked cases: a period count of 2.5 reads as 2 and 3.5 as 4. 1000.25 × 1.05 = 1050.2625 is
    // shown as $1,050.26. 1000.5 at 5.5 % earns 55.0275, giving $1,055.53, and the 0.5 withdrawal
    // leaves $1,055.03.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculatorResult result = Compound(c.typed);
        EXPECT_EQ(result.resultText, c.result);
        ExpectRows(result.table, c.rows);
    }
}

TEST(CompoundInterestTest, OverflowStopsBeforeThePeriodsRowAndSaysSo) {
    // A rate of 100 % doubles the balance; 2^1024 no longer fits a double.
    const CalculatorResult result = Compound({"1", "1100", "100", "0", "0"});
    EXPECT_EQ(result.outcome, RunOutcome::Overflow);
    EXPECT_EQ(result.resultText, "Value too large");
    EXPECT_EQ(result.table.RowCount(), 1023 + 2);  // periods 1 to 1023 were written
    // A balance too large for money is written in scientific form.
    EXPECT_EQ(core::testing::RowOf(result.table, 1023)[1], "8.98846567431157954E307");
}

TEST(CompoundInterestTest, RefusesMoreThanFiveHundredThousandPeriods) {
    for (const char* periods : {"500001", "2147483648"}) {
        SCOPED_TRACE(periods);
        // The table is reused from a 3-period run, to show that a refusal clears it back to the
        // titles and one empty row. 2147483648 is one past the largest 32-bit int.
        const CalculatorResult result = Compound({"1000", periods, "5", "0", "0"},
                                                 Compound({"1000", "3", "5", "0", "0"}).table);
        EXPECT_EQ(result.outcome, RunOutcome::Limit);
        EXPECT_EQ(result.resultText, "At most 500000 periods");
        EXPECT_EQ(result.table.RowCount(), 2);
        EXPECT_EQ(core::testing::RowOf(result.table, 1), core::testing::kEmptyRow);
        EXPECT_EQ(core::testing::RowOf(result.table, 0)[0], "Period");
    }
    // Two rows per period make 1,000,000 written rows plus the titles and the empty row. At a rate
    // of 0, 500000 withdrawals of 1 leave 1 − 500000 = −499,999.
    const CalculatorResult atLimit = Compound({"1", "500000", "0", "1", "0"});
    EXPECT_EQ(atLimit.outcome, RunOutcome::Done);
    EXPECT_EQ(atLimit.table.RowCount(), 1000002);
    EXPECT_EQ(core::testing::RowOf(atLimit.table, 1000000)[0], "500000");
    EXPECT_EQ(atLimit.resultText, "-$499,999.00");
}

TEST(CompoundInterestTest, HugeFutureValueUsesScientificForm) {
    // 10^19 with no periods is returned as the future value, written as "1E19".
    const CalculatorResult result = Compound({"10000000000000000000", "1", "0", "0", "0"});
    EXPECT_EQ(result.resultText, "1E19");
}

}  // namespace
