#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/chart_run.h"
#include "core/compound_schedule.h"
#include "core/loan_schedule.h"
#include "core/regional_settings.h"

namespace core {

// A run's schedule as it is shown, exported and printed: its column titles,
// a row a month (a loan paid one way) or a period (compound interest), and
// a totals row at the foot whose sums are the run's totals. A row's texts
// are written when asked for; a loan keeps one double a month, compound
// interest reads its table in place (valid while the run is Readable()).
class ScheduleTable {
public:
    ScheduleTable() = default;
    // The schedule of `run`: a loan's months with the monthly payment, or
    // with the extra payment on top when `extra`.
    ScheduleTable(const ChartRun& run, bool extra, const RegionalSettings& region);

    int ColumnCount() const;
    std::string ColumnTitle(int column) const;
    // Whether the column holds amounts (written in the region's money format).
    bool IsAmount(int column) const;

    // The months or periods and the totals row; 0 when there is no schedule.
    std::size_t RowCount() const { return count_ == 0 ? 0 : count_ + 1; }
    bool IsTotalsRow(std::size_t row) const { return count_ != 0 && row == count_; }
    // A cell's amount, in the totals row its column's sum; none for a cell
    // without one.
    std::optional<double> Amount(std::size_t row, int column) const;
    std::string Cell(std::size_t row, int column) const;
    // The calendar month of a loan's month row; none for other rows.
    std::optional<CalendarMonth> Date(std::size_t row) const;

    // Why the run has no schedule; empty when it has one.
    const std::string& EmptyReason() const { return emptyReason_; }
    // The line the schedule follows ("With Extra Payments"), or empty.
    const std::string& Title() const { return title_; }

private:
    bool loan_ = false;
    LoanSchedule loanSchedule_;
    CompoundSchedule compoundSchedule_;
    CompoundTotals compoundTotals_;
    CalendarMonth firstMonth_;
    RegionalSettings region_;
    std::size_t count_ = 0;
    std::string emptyReason_;
    std::string title_;
};

}  // namespace core
