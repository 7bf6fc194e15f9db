#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/chart_series.h"
#include "core/chart_totals.h"
#include "core/compound_interest.h"
#include "core/compound_schedule.h"
#include "core/loan_schedule.h"
#include "core/months_to_text.h"
#include "core/result_table.h"

namespace core {

// An entry field of the page as it showed when the run was made.
struct ChartField {
    std::string label;
    std::string text;
};

// What the chart is told of a run beside its table.
struct ChartRunFacts {
    Calculator calculator = Calculator::Mortgage;
    std::vector<ChartField> fields;
    CalendarMonth current;  // the loans' months count on from this one
    RunOutcome outcome = RunOutcome::Done;
    std::string outcomeText;  // the run's own words for a refusal or a limit
    // What the totals follow. Loans: the amount owed at the start, the annual
    // rate in percent, the monthly payment as used (the mortgage's computed
    // one, 0 when none was) and the additional payment. Compound interest:
    // the inputs.
    double amount = 0;
    double annualRate = 0;
    double payment = 0;
    double additional = 0;
    CompoundInputs compound;
};

// The facts of a run of any calculator: `input` and `result` as
// RunCalculator took and gave them (the fields read again as the run read
// them), the month the run counted on from, and the page's fields as they
// showed after it, each with its label.
ChartRunFacts ChartFacts(const CalculatorInput& input, const CalculatorResult& result,
                         CalendarMonth current, std::vector<ChartField> fields);

// Whether the run of `input` read `field` of its page, so that the chart
// lists it among the run's inputs: not the mortgage's payment, which a run
// writes and never reads, nor the minimum balance while its option is not in
// force, nor another calculator's field.
bool ReadsField(const CalculatorInput& input, Field field);

// A run's totals, or why it has none.
struct ChartRunTotals {
    bool hasTotals = false;
    std::string noTotalsText;  // why there are none
    LoanTotals loan;
    CompoundTotals compound;
    // A loan's months behind its totals, paid with the monthly payment and
    // with the extra payment on top; none for a kept run.
    std::vector<LoanSchedule> loanSchedules;
};

// A run made ready for the chart: its lines, named by the table's column
// titles, and its totals, or why there are none.
struct ChartRun {
    ChartRunFacts facts;
    // The loans' balance with the monthly and with the extra payments, or
    // the compound interest account's balance.
    std::vector<ChartLine> lines;
    std::vector<std::string> lineTitles;
    // Whether the table holds no rows to draw.
    bool empty = true;
    ChartRunTotals totals;
    // The table the lines are read from in place, and its revision then;
    // none for a kept run.
    const ResultTable* table = nullptr;
    std::uint64_t revision = 0;

    bool IsLoan() const { return facts.calculator != Calculator::CompoundInterest; }
    // Whether the lines can still be read: a kept run always, one read in
    // place while its table has not changed. `table` must still exist.
    bool Readable() const { return !table || table->Revision() == revision; }
    // The x of the chart's right end: the last row's month or period.
    double LastX() const;
};

// Reads the run's lines from `table` in place (valid while the table's
// Revision() stays the same) and works out its totals.
ChartRun MakeChartRun(ChartRunFacts facts, const ResultTable& table);

// The two halves of MakeChartRun: the lines, with no totals yet, and then
// the totals. TotalsOf reads only the run's facts, titles and rows, so it
// may run on another thread while the lines are reduced for drawing.
ChartRun ReadChartRun(ChartRunFacts facts, const ResultTable& table);
ChartRunTotals TotalsOf(const ChartRun& run);

// A loan run's months as its totals follow them: with the monthly payment
// (`extra` false) or with the additional payment on top; those the totals
// were added up from when the run has them.
LoanSchedule LoanScheduleOf(const ChartRun& run, bool extra);
// A compound interest run's periods, read from its table in place (none for
// a kept run or a loan).
CompoundSchedule CompoundScheduleOf(const ChartRun& run);

// The same run with lines of its own, to keep after its table has changed.
ChartRun KeepChartRun(const ChartRun& run);

// The first words of the chart's empty state.
inline constexpr const char* kEmptyTableText = "The table is empty";

}  // namespace core
