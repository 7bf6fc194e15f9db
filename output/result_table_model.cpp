/*
 * Serves a result table to Qt views with rows shifted by one: the table's row 0 feeds the
 * horizontal header, and model row r reads table row r+1.
 */
#include "output/result_table_model.h"

#include <utility>

ResultTableModel::ResultTableModel(const core::RegionalSettings& region, QObject* parent)
    : QAbstractTableModel(parent), region_(region) {}

void ResultTableModel::SetTable(core::ResultTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
    // One less than the table's rows because row 0 is the header, so a table of three rows shows
    // two.
    return parent.isValid() ? 0 : table_.RowCount() - 1;
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : core::ResultTable::kColumnCount;
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // The model row is shifted back by one, and the text is formatted in the region only when a
    // view asks for it.
    return QString::fromStdString(table_.Cell(index.column(), index.row() + 1, region_));
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return QString::fromStdString(table_.Cell(section, 0, region_));
}
