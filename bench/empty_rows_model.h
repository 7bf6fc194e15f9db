#pragma once

#include <QAbstractTableModel>

namespace bench {

// A model of three columns and a given number of rows whose cells are all
// empty: what a table view costs before any cell has text.
class EmptyRowsModel : public QAbstractTableModel {
public:
    void SetRows(int rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int rows_ = 0;
};

}  // namespace bench
