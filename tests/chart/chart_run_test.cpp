// A run as the chart takes it from a calculator's table, and pinned runs.
#include "core/chart_run.h"

#include <gtest/gtest.h>

#include "chart_runs.h"
#include "core/chart_pins.h"
#include "core/money_text.h"

namespace core {
namespace {

// Tests how a calculator's run reaches the chart. ChartFacts gathers the numbers a run worked
// with, and MakeChartRun turns the filled ResultTable into lines and totals. KeepChartRun copies a
// run so it survives later runs into the same table, and PinnedRuns holds up to three such runs
// per calculator. A run made from a table stops being Readable once that table is run again, while
// a kept copy stays readable. The Mortgage and Compound helpers feed the ChartRuns builders and
// make the run from the table those builders leave filled. Money formats with default
// RegionalSettings, so amounts are compared as shown text, such as "$85.20".
std::string Money(double amount) { return MoneyText2(amount, RegionalSettings{}); }

// The default MortgageInputs give an amount of 1000 at 5% with 100 extra a month, as the first
// facts case checks.
ChartRun Mortgage(ResultTable& table, MortgageInputs inputs = {}) {
    return MakeChartRun(ChartRuns::Mortgage(table, inputs), table);
}

// The braces follow the field order checked below: principal, periods, rate, withdrawal, minimum,
// wait-for-minimum option.
ChartRun Compound(ResultTable& table, CompoundInputs inputs) {
    return MakeChartRun(ChartRuns::Compound(table, inputs), table);
}

// The facts are the numbers the run itself worked with: the fields read as
// the calculator reads them, the mortgage's payment as it worked it out.
TEST(ChartFactsOfARun, TheNumbersTheRunWorkedWith) {
    struct Case {
        const char* name;
        CalculatorInput input;
        RunOutcome outcome;
        double amount, annualRate, payment, additional;
    };
    // For a mortgage, payment is the monthly payment the run worked out, and it is 0 when the term
    // is refused. For compound interest, rate, payment and additional stay 0 in these general
    // facts, even with a 5% rate typed; its inputs go to facts.compound instead.
    const Case cases[] = {
        {"mortgage", ChartRuns::MortgageInput({}), RunOutcome::Done, 1000, 5, 85.6074817884468,
         100},
        {"mortgage past the term limit", ChartRuns::MortgageInput({1000, 5, 1048576, 100}),
         RunOutcome::Limit, 1000, 5, 0, 100},
        {"card", ChartRuns::CreditCardInput({2500, 19.9, 75, 25}), RunOutcome::Done, 2500, 19.9, 75,
         25},
        // The payments are whole amounts, rounded half to even as the run
        // rounds them.
        {"card of a payment to round",
         {Calculator::CreditCard,
          {{Field::CreditCardBalance, "1000"},
           {Field::CreditCardRate, "5"},
           {Field::CreditCardMinimum, "12.5"},
           {Field::CreditCardAdditional, "20.5"}},
          false},
         RunOutcome::Done,
         1000,
         5,
         12,
         20},
        {"card refused", ChartRuns::CreditCardInput({1000, 24, 10, 100}), RunOutcome::Refused, 1000,
         24, 10, 100},
        {"compound", ChartRuns::CompoundInput({1500, 10, 5, 0, 0, false}), RunOutcome::Done, 1500,
         0, 0, 0},
    };
    for (const Case& c : cases) {
        const CalculatorResult result =
            RunCalculator(c.input, RegionalSettings{}, ChartRuns::kDecember2026);
        const ChartRunFacts facts =
            ChartFacts(c.input, result, ChartRuns::kDecember2026, {{"Label:", "text"}});
        EXPECT_EQ(facts.calculator, c.input.calculator) << c.name;
        EXPECT_EQ(facts.outcome, c.outcome) << c.name;
        EXPECT_EQ(facts.outcomeText, result.resultText) << c.name;
        EXPECT_EQ(facts.current.month, 12) << c.name;
        EXPECT_EQ(facts.current.year, 2026) << c.name;
        ASSERT_EQ(facts.fields.size(), 1u) << c.name;
        EXPECT_EQ(facts.fields[0].label, "Label:") << c.name;
        EXPECT_EQ(facts.amount, c.amount) << c.name;
        EXPECT_EQ(facts.annualRate, c.annualRate) << c.name;
        // The payment comes out of floating-point arithmetic, so it is compared within 1e-9.
        EXPECT_NEAR(facts.payment, c.payment, 1e-9) << c.name;
        EXPECT_EQ(facts.additional, c.additional) << c.name;
    }
}

// The compound interest run's inputs as its page gives them: the minimum
// balance only while its option is in force.
TEST(ChartFactsOfARun, CompoundInputsWithAndWithoutTheMinimumOption) {
    // With the option off, the minimum reads as 0 even though its field is typed as 1500.
    for (const bool option : {false, true}) {
        const CalculatorInput input = ChartRuns::CompoundInput({1000, 5, 10, 200, 1500, option});
        const ChartRunFacts facts = ChartFacts(
            input, RunCalculator(input, RegionalSettings{}, ChartRuns::kDecember2026), {}, {});
        EXPECT_EQ(facts.compound.principal, 1000);
        EXPECT_EQ(facts.compound.periods, 5);
        EXPECT_EQ(facts.compound.rate, 10);
        EXPECT_EQ(facts.compound.withdrawal, 200);
        EXPECT_EQ(facts.compound.waitForMinimum, option);
        EXPECT_EQ(facts.compound.minimum, option ? 1500 : 0);
    }
}

// Each case has no field text, so which fields are read is decided by the calculator and the
// option alone.
TEST(ChartFactsOfARun, TheFieldsARunReads) {
    struct Case {
        Calculator calculator;
        bool minimumOption;
        std::vector<Field> read;
    };
    const Case cases[] = {
        {Calculator::CompoundInterest,
         false,
         {Field::CompoundPrincipal, Field::CompoundPeriods, Field::CompoundRate,
          Field::CompoundWithdrawal}},
        {Calculator::CompoundInterest,
         true,
         {Field::CompoundPrincipal, Field::CompoundPeriods, Field::CompoundRate,
          Field::CompoundWithdrawal, Field::CompoundMinimum}},
        {Calculator::Mortgage,
         false,
         {Field::MortgageAmount, Field::MortgageRate, Field::MortgageAdditional,
          Field::MortgageTerm}},
        {Calculator::CreditCard,
         false,
         {Field::CreditCardBalance, Field::CreditCardMinimum, Field::CreditCardRate,
          Field::CreditCardAdditional}},
    };
    for (const Case& c : cases) {
        const CalculatorInput input{c.calculator, {}, c.minimumOption};
        std::vector<Field> read;
        // Walks every Field index in enum order, so each expected list must follow that order.
        for (std::size_t i = 0; i < kFieldCount; ++i)
            if (ReadsField(input, static_cast<Field>(i))) read.push_back(static_cast<Field>(i));
        EXPECT_EQ(read, c.read) << static_cast<int>(c.calculator) << " " << c.minimumOption;
    }
}

TEST(ChartRunOfATable, MortgageLinesAndTotals) {
    ResultTable table;
    // Two lines start at the amount lent at month 0. RowValue(i) is month i + 1.
    const ChartRun run = Mortgage(table);
    EXPECT_FALSE(run.empty);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lineTitles,
              (std::vector<std::string>{"With Monthly Payments", "With Extra Payments"}));
    // From the amount lent at month 0 to the table's last row, month 12,
    // which is empty: paid off.
    for (const ChartLine& line : run.lines) {
        EXPECT_EQ(line.Start(), 1000);
        EXPECT_EQ(line.RowCount(), 12u);
        EXPECT_EQ(line.LastX(), 12);
        EXPECT_EQ(line.RowValue(11), 0);
    }
    // The extra-payment line still owes $85.20 after month 5 and reaches 0 at index 5, month 6.
    EXPECT_EQ(Money(run.lines[1].RowValue(4)), "$85.20");  // month 5
    EXPECT_EQ(run.lines[1].RowValue(5), 0);                // paid off in month 6
    EXPECT_EQ(run.LastX(), 12);
    ASSERT_TRUE(run.totals.hasTotals);
    EXPECT_EQ(run.totals.loan.plain.months, 12);
    EXPECT_EQ(run.totals.loan.extra.months, 6);
    // Paying off in 6 months rather than 12 saves $13.69 of interest.
    EXPECT_EQ(Money(run.totals.loan.interestSaved), "$13.69");
    EXPECT_TRUE(run.Readable());
}

TEST(ChartRunOfATable, CompoundLineByPeriod) {
    ResultTable table;
    const ChartRun run = Compound(table, {1000, 5, 10, 200, 1500, true});
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lineTitles, std::vector<std::string>{"Account Balance"});
    const ChartLine& line = run.lines[0];
    EXPECT_EQ(line.Start(), 1000);
    // Once withdrawals start, a period has two rows, so 5 periods give 6 rows.
    ASSERT_EQ(line.RowCount(),
              6u);  // five interest rows and one withdrawal: not the empty last row
    // The interest row and the withdrawal row of period 5 share x = 5.
    EXPECT_EQ(line.RowX(4), 5);
    EXPECT_EQ(line.RowX(5), 5);
    EXPECT_EQ(Money(line.RowValue(5)), "$1,410.51");
    EXPECT_EQ(run.LastX(), 5);
    ASSERT_TRUE(run.totals.hasTotals);
    EXPECT_EQ(Money(run.totals.compound.withdrawn), "$200.00");
}

TEST(ChartRunOfATable, EmptyTablesAndRunsWithoutTotals) {
    struct Case {
        const char* name;
        ChartRun run;
        bool empty;
        std::string noTotals;
    };
    // Each case builds in its own table, so no later case reruns a table an earlier run reads.
    ResultTable tables[6];
    const auto card = [&](ResultTable& table, CreditCardInputs inputs) {
        return MakeChartRun(ChartRuns::CreditCard(table, inputs), table);
    };
    // A plain function pointer, so calls read like the card lambda.
    const auto compound = Compound;
    // The text is the run's own reason prefixed with "No totals: ". An overflow still leaves rows
    // (not empty), while zero periods leave no rows yet have totals.
    const Case cases[] = {
        {"card refused", card(tables[0], {1000, 24, 10, 100}), true,
         "No totals: The minimum payment cannot be this low of this credit card balance"},
        {"mortgage at rate 0", Mortgage(tables[1], {1000, 0, 360, 100}), true,
         "No totals: no monthly payment was worked out for this loan"},
        {"mortgage term past the limit", Mortgage(tables[2], {1000, 5, 1048576, 100}), true,
         "No totals: The loan term can be at most 1048575 months"},
        {"compound past the period limit", compound(tables[3], {1000, 500001, 5, 0, 0, false}),
         true, "No totals: At most 500000 periods"},
        {"compound overflow", compound(tables[4], {1000, 1100, 100, 0, 0, false}), false,
         "No totals: Value too large"},
        {"compound of no periods", compound(tables[5], {1000, 0, 5, 0, 0, false}), true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.run.empty, c.empty) << c.name;
        EXPECT_EQ(c.run.totals.hasTotals, c.noTotals.empty()) << c.name;
        EXPECT_EQ(c.run.totals.noTotalsText, c.noTotals) << c.name;
    }
}

TEST(ChartRunOfATable, UnreadableOnceTheTableChangesAndKeptCopiesStay) {
    ResultTable table;
    const ChartRun run = Mortgage(table);
    // The copy is taken before the table is rerun; afterwards the original can no longer be read.
    const ChartRun kept = KeepChartRun(run);
    // Read now, because the rerun on the next line makes the run unreadable.
    const double month5 = run.lines[1].RowValue(4);
    // Reruns the same table with other inputs, which changes it under the run made from it.
    ChartRuns::Mortgage(table, MortgageInputs{5000, 7, 24, 0});
    EXPECT_FALSE(run.Readable());
    EXPECT_TRUE(kept.Readable());
    EXPECT_EQ(kept.lines[1].RowValue(4), month5);
    EXPECT_EQ(kept.lines[0].RowCount(), 12u);
    EXPECT_EQ(kept.totals.loan.extra.months, 6);
}

TEST(PinnedRuns, UpToThreeOfACalculatorEachInItsPlace) {
    PinnedRuns pins;
    ResultTable table;
    // Every pin runs into the same table, so each pin must survive the next run.
    const auto pinMortgage = [&](double amount) {
        return pins.Pin(Mortgage(table, MortgageInputs{amount, 5, 12, 100}));
    };
    EXPECT_TRUE(pinMortgage(1000));
    // Pin refuses a run with the same inputs as one already pinned, and a fourth run of the same
    // calculator.
    EXPECT_FALSE(pinMortgage(1000));  // the same inputs again
    EXPECT_TRUE(pinMortgage(2000));
    EXPECT_TRUE(pinMortgage(3000));
    EXPECT_FALSE(pinMortgage(4000));  // a fourth
    ASSERT_EQ(pins.Of(Calculator::Mortgage).size(), 3u);

    // A removed pin frees its place; the others keep theirs.
    EXPECT_TRUE(pins.Unpin(Calculator::Mortgage, 1));
    EXPECT_FALSE(pins.Unpin(Calculator::Mortgage, 1));
    // The new pin takes the freed place 1, so the places read 1000, 4000, 3000.
    EXPECT_TRUE(pinMortgage(4000));
    const auto& mortgagePins = pins.Of(Calculator::Mortgage);
    ASSERT_EQ(mortgagePins.size(), 3u);
    const double amounts[] = {1000, 4000, 3000};
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(mortgagePins[place].place, place);
        EXPECT_EQ(mortgagePins[place].run.lines[0].Start(), amounts[place]);
    }

    // The pins outlive the table they came from, and another calculator has
    // places of its own.
    table.Clear();
    // Clearing and resizing the source table leaves the pinned lines and totals unchanged.
    table.SetRowCount(2);
    EXPECT_EQ(mortgagePins[0].run.lines[0].RowCount(), 12u);
    EXPECT_EQ(mortgagePins[0].run.totals.loan.plain.months, 12);
    ResultTable compoundTable;
    // The compound pin does not count against the mortgage's three places.
    EXPECT_TRUE(pins.Pin(Compound(compoundTable, {1000, 10, 5, 0, 0, false})));
    EXPECT_EQ(pins.Of(Calculator::CompoundInterest).size(), 1u);
    EXPECT_TRUE(pins.Of(Calculator::CreditCard).empty());
}

TEST(PinnedRuns, OnlyRunsWithTotalsAndStillReadable) {
    PinnedRuns pins;
    ResultTable table;
    // A rate of 0 gives no totals, so the pin is refused.
    EXPECT_FALSE(pins.Pin(Mortgage(table, MortgageInputs{1000, 0, 360, 100})));  // no totals
    const ChartRun run = Mortgage(table);
    ChartRuns::Mortgage(table, MortgageInputs{5000, 7, 24, 0});
    // The run's table was rerun after the run was made, so it is no longer Readable and cannot be
    // pinned.
    EXPECT_FALSE(pins.Pin(run));  // its table has changed since
    EXPECT_TRUE(pins.Of(Calculator::Mortgage).empty());
}

}  // namespace
}  // namespace core
