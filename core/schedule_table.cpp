/*
 * Builds a run's schedule once, at construction, and makes each cell's text only when it is asked
 * for. The constructor picks a loan or compound schedule and records its row count and title, or
 * stores why there is none. Amount gives the number behind a cell, Date gives a loan row's month,
 * and Cell turns either into text. The totals row sits at index count_, just below the last month
 * or period, and the same column indices are shared by every accessor.
 */
#include "core/schedule_table.h"

#include <cmath>
#include <iterator>

#include "core/money_text.h"

namespace core {

namespace {

// Column 0 is the row number and, for a loan, column 1 is the date; every later column holds
// amounts, which is the split IsAmount follows.
const char* const kLoanColumns[] = {"Month",    "Date",      "Payment", "Additional Payment",
                                    "Interest", "Principal", "Balance"};
const char* const kCompoundColumns[] = {"Period", "Interest", "Withdrawn", "Balance"};

}  // namespace

ScheduleTable::ScheduleTable(const ChartRun& run, bool extra, const RegionalSettings& region)
    : loan_(run.IsLoan()), region_(region) {
    // A run without totals has no schedule: count_ stays 0, so RowCount() is 0, and the run's own
    // reason text is kept.
    if (!run.totals.hasTotals) {
        emptyReason_ = run.totals.noTotalsText;
        return;
    }
    if (loan_) {
        loanSchedule_ = LoanScheduleOf(run, extra);
        count_ = loanSchedule_.size();
        // Row 0 is the month after the run's current month; Date adds the row index to it, so row
        // 2 is three months after the current one.
        firstMonth_ = NextCalendarMonth(run.facts.current);
        // The extra flag picks the second line title (index 1), taken only when the run has that
        // many titles.
        const std::size_t line = extra ? 1 : 0;
        if (line < run.lineTitles.size()) title_ = run.lineTitles[line];
    } else {
        compoundSchedule_ = CompoundScheduleOf(run);
        compoundTotals_ = run.totals.compound;
        count_ = compoundSchedule_.size();
        if (!run.lineTitles.empty()) title_ = run.lineTitles.front();
    }
    // Totals exist but there are no rows, so the shared empty-table text with a full stop becomes
    // the reason.
    if (count_ == 0) emptyReason_ = std::string(kEmptyTableText) + ".";
}

int ScheduleTable::ColumnCount() const {
    return static_cast<int>(loan_ ? std::size(kLoanColumns) : std::size(kCompoundColumns));
}

std::string ScheduleTable::ColumnTitle(int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    return loan_ ? kLoanColumns[column] : kCompoundColumns[column];
}

bool ScheduleTable::IsAmount(int column) const {
    return loan_ ? column >= 2 && column < ColumnCount() : column >= 1 && column < ColumnCount();
}

std::optional<double> ScheduleTable::Amount(std::size_t row, int column) const {
    if (row >= RowCount() || !IsAmount(column)) return std::nullopt;
    if (loan_) {
        // The totals row has sums for payment, additional payment, interest and principal only;
        // the balance column (6) has none and shows empty.
        if (IsTotalsRow(row)) {
            const LoanSeriesTotals& totals = loanSchedule_.Totals();
            switch (column) {
                case 2:
                    return totals.regularPaid;
                case 3:
                    return totals.additionalPaid;
                case 4:
                    return totals.interest;
                case 5:
                    return totals.principal;
            }
            return std::nullopt;
        }
        const LoanScheduleMonth month = loanSchedule_.Month(row);
        // Indexed by column - 2, so column 2 is the payment and column 6 the balance; IsAmount has
        // already limited column to 2 through 6.
        const long double amounts[] = {month.payment, month.additional, month.interest,
                                       month.principal, month.balance};
        return static_cast<double>(amounts[column - 2]);
    }
    if (IsTotalsRow(row)) {
        switch (column) {
            case 1:
                return compoundTotals_.interest;
            case 2:
                return compoundTotals_.withdrawn;
        }
        return std::nullopt;
    }
    const CompoundSchedulePeriod period = compoundSchedule_.Period(row);
    const double amounts[] = {period.interest, period.withdrawn, period.balance};
    // Indexed by column - 1: column 1 is interest, column 2 withdrawn and column 3 balance.
    return amounts[column - 1];
}

std::optional<CalendarMonth> ScheduleTable::Date(std::size_t row) const {
    if (!loan_ || row >= count_) return std::nullopt;
    return CalendarMonthAfter(firstMonth_, static_cast<std::int64_t>(row));
}

std::string ScheduleTable::Cell(std::size_t row, int column) const {
    if (row >= RowCount() || column < 0 || column >= ColumnCount()) return {};
    // Row numbers count from 1, so row 0 shows "1".
    if (column == 0) return IsTotalsRow(row) ? std::string("Total") : std::to_string(row + 1);
    if (loan_ && column == 1) {
        const std::optional<CalendarMonth> month = Date(row);
        return month ? CalendarText(month->month, month->year) : std::string();
    }
    const std::optional<double> amount = Amount(row, column);
    // An infinite or NaN amount shows as an empty cell rather than as money text.
    if (!amount || !std::isfinite(*amount)) return {};
    return MoneyText2(*amount, region_);
}

}  // namespace core
