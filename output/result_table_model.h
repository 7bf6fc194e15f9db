#pragma once

#include <QAbstractTableModel>
#include <utility>

#include "core/regional_settings.h"
#include "core/result_table.h"

// The result grid's cells as a Qt model that owns its table. Row 0 of the
// table (the column titles) is the horizontal header; the other rows are the
// model's rows. Cell texts are made on request, in the region given, so only
// the visible cells are ever formatted.
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `region` is the window's, read once at start; it must outlive the model.
    explicit ResultTableModel(const core::RegionalSettings& region, QObject* parent = nullptr);

    const core::ResultTable& Table() const { return table_; }
    const core::RegionalSettings& Region() const { return region_; }

    // Shows `table` in place of the one before; views are told once.
    void SetTable(core::ResultTable table);

    // A change of the whole table: Take() hands it out to be built again
    // without allocating its rows anew, Put() shows what was built. Views are
    // told once, when the change ends, also when it ends by an exception
    // (with nothing put back, the grid shows no rows).
    class Refill {
    public:
        explicit Refill(ResultTableModel& model) : model_(model) { model_.beginResetModel(); }
        ~Refill() { model_.endResetModel(); }
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;

        core::ResultTable Take() { return std::exchange(model_.table_, core::ResultTable()); }
        void Put(core::ResultTable table) { model_.table_ = std::move(table); }

    private:
        ResultTableModel& model_;
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const core::RegionalSettings& region_;
    core::ResultTable table_;
};
