#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "core/chart_pins.h"
#include "core/chart_run.h"
#include "core/print_grid.h"
#include "core/regional_settings.h"

// The totals below the chart as a table that screen readers read cell by
// cell: a row for each of the run's balances (loans: with monthly payments,
// with extra payments) and the same for each pinned run, with its inputs.
// Loans: months to pay off, total paid, total interest, and the interest the
// extra payment saves; compound interest: final balance, total interest
// earned, total withdrawn. A run without totals has one row that says why.
class TotalsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TotalsModel(QObject* parent = nullptr);

    // Shows `run` (may be null) and `pins`, all of `calculator`. They must
    // stay as they are until the next call.
    void SetRuns(core::Calculator calculator, const core::ChartRun* run,
                 const std::vector<core::PinnedRuns::PinnedRun>* pins,
                 const core::RegionalSettings& region);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Cells that cover more than one row or column: a run's name and inputs
    // over its rows, a missing total's reason over the amount columns.
    struct Span {
        int row, column, rows, columns;
    };
    const std::vector<Span>& Spans() const { return spans_; }

    // The table as printed: the same titles and texts, a cell that a span
    // covers left empty, and a reason spanning the amount columns running
    // on over them. A copy: it stays as it is after the next SetRuns.
    core::PrintGrid PrintedGrid() const;

    // "This run" and "Pin 1" as the first column names them.
    static QString RunName(int place);
    static constexpr int kThisRun = -1;

private:
    struct Row {
        const core::ChartRun* run = nullptr;
        int place = kThisRun;
        int line = 0;  // which balance; -1 for the row of a run without totals
    };
    QString Cell(const Row& row, int column) const;
    QString Inputs(const core::ChartRun& run, bool labelled) const;
    QString Money(double amount) const;
    bool Loans() const { return calculator_ != core::Calculator::CompoundInterest; }

    core::Calculator calculator_ = core::Calculator::Mortgage;
    core::RegionalSettings region_;
    std::vector<Row> rows_;
    std::vector<Span> spans_;
};
