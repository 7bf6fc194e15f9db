#pragma once

#include <QAbstractTableModel>

#include "core/result_table.h"

// The result grid's cells as a Qt model. Row 0 of the table (the column
// titles) is the horizontal header; the other rows are the model's rows. Cell
// texts are made on request, so only the visible cells are ever formatted.
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultTableModel(core::ResultTable& table, QObject* parent = nullptr);

    core::ResultTable& Table() { return table_; }
    const core::ResultTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Wraps a change of the table: views are told once, when the change ends,
    // also when it ends by an exception.
    class Change {
    public:
        explicit Change(ResultTableModel& model) : model_(model) { model_.beginResetModel(); }
        ~Change() { model_.endResetModel(); }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        ResultTableModel& model_;
    };

private:
    core::ResultTable& table_;
};
