/*
 * Gathers what the chart and its totals need from one calculator run. ChartFacts records the run's
 * parsed inputs and its outcome. ReadChartRun turns the result table's rows into chart lines that
 * point into that table, and MakeChartRun adds the totals to it. KeepChartRun makes a copy that no
 * longer needs the table, for pinning. TotalsOf and the schedule functions work from the facts,
 * and they reuse the schedules the totals kept whenever those exist.
 */
#include "core/chart_run.h"

#include <algorithm>

#include "core/credit_card.h"
#include "core/loan_month.h"
#include "core/mortgage.h"

namespace core {

ChartRunFacts ChartFacts(const CalculatorInput& input, const CalculatorResult& result,
                         CalendarMonth current, std::vector<ChartField> fields) {
    ChartRunFacts facts;
    facts.calculator = input.calculator;
    facts.fields = std::move(fields);
    facts.current = current;
    facts.outcome = result.outcome;
    facts.outcomeText = result.resultText;
    // Each case parses the page's fields as the run did. The mortgage's payment comes from the
    // result because the run works it out, while the card's payment is the minimum as typed.
    switch (input.calculator) {
        case Calculator::CompoundInterest:
            facts.compound = ReadCompoundInputs(input.fields, input.minimumOptionInForce);
            facts.amount = facts.compound.principal;
            break;
        case Calculator::Mortgage: {
            const MortgageInputs inputs = ReadMortgageInputs(input.fields);
            facts.amount = inputs.amount;
            facts.annualRate = inputs.annualRate;
            facts.payment = result.monthlyPayment;
            facts.additional = inputs.additional;
            break;
        }
        case Calculator::CreditCard: {
            const CreditCardInputs inputs = ReadCreditCardInputs(input.fields);
            facts.amount = inputs.balance;
            facts.annualRate = inputs.annualRate;
            facts.payment = inputs.minimum;
            facts.additional = inputs.additional;
            break;
        }
    }
    return facts;
}

// A run reads only the fields of its own page. It reads the compound minimum only while the option
// is in force, and it never reads the mortgage payment.
bool ReadsField(const CalculatorInput& input, Field field) {
    switch (field) {
        case Field::CompoundPrincipal:
        case Field::CompoundPeriods:
        case Field::CompoundRate:
        case Field::CompoundWithdrawal:
            return input.calculator == Calculator::CompoundInterest;
        case Field::CompoundMinimum:
            return input.calculator == Calculator::CompoundInterest && input.minimumOptionInForce;
        case Field::MortgageAmount:
        case Field::MortgageRate:
        case Field::MortgageAdditional:
        case Field::MortgageTerm:
            return input.calculator == Calculator::Mortgage;
        case Field::MortgagePayment:
            return false;
        case Field::CreditCardBalance:
        case Field::CreditCardMinimum:
        case Field::CreditCardRate:
        case Field::CreditCardAdditional:
            return input.calculator == Calculator::CreditCard;
    }
    return false;
}

// Returns the greatest last x of the lines, or 0 when there are no lines or none ends above 0.
double ChartRun::LastX() const {
    double last = 0;
    for (const ChartLine& line : lines) last = std::max(last, line.LastX());
    return last;
}

ChartRunTotals TotalsOf(const ChartRun& run) {
    ChartRunTotals totals;
    const ChartRunFacts& facts = run.facts;
    // A run that did not finish has no totals. The reason shown repeats its result text when there
    // is one.
    if (facts.outcome != RunOutcome::Done) {
        totals.noTotalsText = facts.outcomeText.empty() ? std::string("No totals for this run")
                                                        : "No totals: " + facts.outcomeText;
        return totals;
    }
    if (!run.IsLoan()) {
        // A run with no table reads as having no rows, and TotalCompound's outcome then decides
        // the reason.
        const RunRows rows = run.table ? run.table->Run() : RunRows{};
        totals.compound = TotalCompound(rows, facts.compound.principal);
        totals.hasTotals = totals.compound.outcome == TotalsOutcome::Done;
        totals.noTotalsText = CompoundTotalsReason(totals.compound.outcome);
        return totals;
    }
    // A loan with no positive payment gets no totals, unless its amount is already below
    // kPaidOffBelow.
    if (!(facts.payment > 0) && !(facts.amount < kPaidOffBelow)) {
        totals.noTotalsText = "No totals: no monthly payment was worked out for this loan";
        return totals;
    }
    // The totals are the schedules' sums (as TotalLoan adds them), kept for
    // the schedule view.
    const double rate = MonthlyRate(facts.annualRate);
    totals.loanSchedules = {LoanSchedule(facts.amount, rate, facts.payment, 0),
                            LoanSchedule(facts.amount, rate, facts.payment, facts.additional)};
    totals.loan.plain = totals.loanSchedules[0].Totals();
    totals.loan.extra = totals.loanSchedules[1].Totals();
    if (totals.loan.Done())
        totals.loan.interestSaved = InterestSaved(totals.loan.plain, totals.loan.extra);
    totals.hasTotals = totals.loan.Done();
    // The reason names the schedule that failed: the plain one when it failed, otherwise the extra
    // one, together with that line's title.
    const bool plainFailed = totals.loan.plain.outcome != TotalsOutcome::Done;
    totals.noTotalsText =
        LoanTotalsReason(plainFailed ? totals.loan.plain.outcome : totals.loan.extra.outcome,
                         run.lineTitles[plainFailed ? 0 : 1]);
    return totals;
}

LoanSchedule LoanScheduleOf(const ChartRun& run, bool extra) {
    const std::size_t way = extra ? 1 : 0;
    // Schedules kept by TotalsOf are reused. KeepChartRun clears them, so a pinned run builds its
    // schedule anew from its facts.
    if (way < run.totals.loanSchedules.size()) return run.totals.loanSchedules[way];
    const ChartRunFacts& facts = run.facts;
    return LoanSchedule(facts.amount, MonthlyRate(facts.annualRate), facts.payment,
                        extra ? facts.additional : 0);
}

CompoundSchedule CompoundScheduleOf(const ChartRun& run) {
    // There is no compound schedule for a loan, for a run without a table (as a kept copy is), or
    // for one that is not Readable.
    if (run.IsLoan() || !run.table || !run.Readable()) return {};
    return CompoundSchedule(run.table->Run());
}

ChartRun MakeChartRun(ChartRunFacts facts, const ResultTable& table) {
    // Totals are worked out only after the lines, because TotalsOf reads the run's table and its
    // line titles.
    ChartRun run = ReadChartRun(std::move(facts), table);
    run.totals = TotalsOf(run);
    return run;
}

ChartRun ReadChartRun(ChartRunFacts facts, const ResultTable& table) {
    ChartRun run;
    run.facts = std::move(facts);
    // The run keeps a pointer to `table` and its revision, so the table must outlive the run
    // unless the run is copied with KeepChartRun.
    run.table = &table;
    run.revision = table.Revision();
    const RunRows rows = table.Run();
    const RunKind kind = run.IsLoan() ? RunKind::Loan : RunKind::CompoundInterest;
    // Rows of the other kind of run count as none, which marks the run empty and gives its lines
    // no balances.
    const std::size_t size = rows.kind == kind ? rows.size() : 0;
    run.empty = size == 0;
    if (run.IsLoan()) {
        // The table's rows below the last balance are the balance paid off.
        const auto tableRows = static_cast<std::size_t>(table.RowCount() - 1);
        const std::size_t zeroRows = tableRows > size ? tableRows - size : 0;
        run.lines.push_back(ChartLine::InPlace(run.facts.amount, rows.first.first(size), zeroRows));
        run.lines.push_back(
            ChartLine::InPlace(run.facts.amount, rows.second.first(size), zeroRows));
        run.lineTitles = {table.Cell(1, 0, {}), table.Cell(2, 0, {})};
    } else {
        run.lines.push_back(ChartLine::InPlaceByPeriod(
            run.facts.compound.principal, rows.first.first(size), rows.firstWithdrawal));
        run.lineTitles = {table.Cell(1, 0, {})};
    }
    return run;
}

ChartRun KeepChartRun(const ChartRun& run) {
    ChartRun kept;
    kept.facts = run.facts;
    kept.lineTitles = run.lineTitles;
    kept.empty = run.empty;
    kept.totals = run.totals;
    // The schedules are dropped here, and LoanScheduleOf rebuilds them from the facts when asked.
    kept.totals.loanSchedules.clear();
    // Each line is copied through KeptCopy, so the kept run reads nothing from the table, which it
    // leaves unset.
    for (const ChartLine& line : run.lines) kept.lines.push_back(line.KeptCopy());
    return kept;
}

}  // namespace core
