// The window hands each run the table of the run before. Whatever that run
// was, the new run's grid must be the one it builds in a new table.
#include <gtest/gtest.h>

#include <string>

#include "calculator_test_support.h"
#include "core/calculator.h"

using namespace core;
using core::testing::RowOf;

namespace {

// Pairs a run's input with a name, used both in the trace of each comparison and as the test's
// parameter name.
struct NamedInput {
    const char* name;
    CalculatorInput input;
};

// Serves as the parameters and as the earlier runs: every entry runs after each entry, itself
// included.
const NamedInput kRuns[] = {
    {"CompoundWithdrawingFromTheThirdPeriod",
     {Calculator::CompoundInterest,
      {{Field::CompoundPrincipal, "1000"},
       {Field::CompoundPeriods, "40"},
       {Field::CompoundRate, "5"},
       {Field::CompoundWithdrawal, "30"},
       {Field::CompoundMinimum, "1150"}},
      true}},
    {"CompoundOverflowingPartWay",
     {Calculator::CompoundInterest,
      {{Field::CompoundPrincipal, "1e300"},
       {Field::CompoundPeriods, "30"},
       {Field::CompoundRate, "10000"},
       {Field::CompoundWithdrawal, "0"}},
      false}},
    {"CompoundPastTheLimit",
     {Calculator::CompoundInterest, {{Field::CompoundPeriods, "500001"}}, false}},
    {"MortgagePaidOffEarly",
     {Calculator::Mortgage,
      {{Field::MortgageAmount, "20000"},
       {Field::MortgageRate, "6"},
       {Field::MortgageTerm, "60"},
       {Field::MortgageAdditional, "500"}},
      false}},
    {"MortgageOfTwoMonths",
     {Calculator::Mortgage,
      {{Field::MortgageAmount, "1000"}, {Field::MortgageRate, "6"}, {Field::MortgageTerm, "2"}},
      false}},
    {"CreditCard",
     {Calculator::CreditCard,
      {{Field::CreditCardBalance, "1500"},
       {Field::CreditCardRate, "18"},
       {Field::CreditCardMinimum, "40"},
       {Field::CreditCardAdditional, "25"}},
      false}},
    {"CreditCardRefused",
     {Calculator::CreditCard,
      {{Field::CreditCardBalance, "1000"},
       {Field::CreditCardRate, "24"},
       {Field::CreditCardMinimum, "10"}},
      false}},
};

// Every run uses the same default region and date, so two runs of one input can differ only by the
// table handed in.
CalculatorResult RunOn(const CalculatorInput& input, ResultTable reuse) {
    return RunCalculator(input, RegionalSettings{}, {11, 2026}, std::move(reuse));
}

class ReusedTableTest : public ::testing::TestWithParam<NamedInput> {};

TEST_P(ReusedTableTest, ShowsWhatANewTableShows) {
    // The reference result, built in an empty table.
    const CalculatorResult fresh = RunOn(GetParam().input, {});
    for (const NamedInput& before : kRuns) {
        SCOPED_TRACE(std::string("after ") + before.name);
        ResultTable reused = RunOn(before.input, {}).table;
        // Row 3 exists only when there are more than three rows; an edited cell checks that the
        // new run overwrites text it did not write itself.
        if (reused.RowCount() > 3) reused.SetCell(2, 3, "edited");
        const CalculatorResult again = RunOn(GetParam().input, std::move(reused));
        EXPECT_EQ(again.outcome, fresh.outcome);
        EXPECT_EQ(again.resultText, fresh.resultText);
        // ASSERT so that a row count mismatch stops here, before the loop below reads rows the
        // shorter table lacks.
        ASSERT_EQ(again.table.RowCount(), fresh.table.RowCount());
        for (int row = 0; row < fresh.table.RowCount(); ++row)
            ASSERT_EQ(RowOf(again.table, row), RowOf(fresh.table, row)) << "row " << row;
        // Run() must also be the same size, so a leftover beyond the compared rows still fails.
        EXPECT_EQ(again.table.Run().size(), fresh.table.Run().size());
    }
}

// Each case is named after its entry, so the names in kRuns must be unique valid test names.
INSTANTIATE_TEST_SUITE_P(Runs, ReusedTableTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
