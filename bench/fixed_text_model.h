#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <utility>

namespace bench {

// A model of a given number of rows and columns whose every cell shows one
// fixed text: what a table view costs with a screen of texts to paint, but
// no table behind it and no text made.
class FixedTextModel : public QAbstractTableModel {
public:
    FixedTextModel(int columns, QString text, Qt::Alignment alignment = {})
        : columns_(columns), text_(std::move(text)), alignment_(alignment) {}

    // The rows replaced as a whole, as a new table is shown.
    void SetRows(int rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex&, int role) const override {
        if (role == Qt::DisplayRole) return text_;
        if (role == Qt::TextAlignmentRole && alignment_) return QVariant(alignment_);
        return {};
    }

private:
    int columns_;
    QString text_;
    Qt::Alignment alignment_;
    int rows_ = 0;
};

}  // namespace bench
