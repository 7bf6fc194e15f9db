/*
 * Serves a core::ScheduleTable to Qt views. SetSchedule swaps in a new table and run inside a
 * model reset. Each cell's text, alignment and font is then asked of the table only when a view
 * requests it.
 */
#include "chart/schedule_model.h"

#include <QFont>
#include <exception>
#include <limits>

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets the swap, so that attached views drop their old indexes. `run` is kept as a
// pointer, not a copy.
void ScheduleModel::SetSchedule(core::ScheduleTable schedule, const core::ChartRun* run) {
    beginResetModel();
    schedule_ = std::move(schedule);
    run_ = run;
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The longest schedule, 1,048,575 months and its totals, fits an int.
    const std::size_t rows = schedule_.RowCount();
    // Qt counts rows as int, so a larger count is held at the int maximum.
    return rows > static_cast<std::size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(rows);
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : schedule_.ColumnCount();
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
            // A run that is no longer Readable shows empty cells.
            if (run_ && !run_->Readable()) return {};
            // A cell that throws is shown empty rather than letting the exception reach Qt.
            try {
                return QString::fromStdString(schedule_.Cell(row, index.column()));
            } catch (const std::exception&) {
                return {};
            }
        case Qt::TextAlignmentRole:
            return schedule_.IsAmount(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::FontRole:
            if (schedule_.IsTotalsRow(row)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount()) return {};
        return QString::fromStdString(schedule_.ColumnTitle(section));
    }
    // Not shown, but what a screen reader names each row by.
    if (section >= rowCount()) return {};
    // The row's name is the text of its first column.
    return QString::fromStdString(schedule_.Cell(static_cast<std::size_t>(section), 0));
}
