#pragma once

#include <QAbstractTableModel>

#include "core/chart_run.h"
#include "core/schedule_table.h"

// The rows of the Balance Chart's Schedule view: a schedule's texts, each
// row made when the view asks for it, and a totals row at the foot.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScheduleModel(QObject* parent = nullptr);

    // Shows `schedule`, which reads `run` (none for an empty schedule): a run
    // whose table has changed since shows no texts until the next schedule.
    void SetSchedule(core::ScheduleTable schedule, const core::ChartRun* run);
    const core::ScheduleTable& Schedule() const { return schedule_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    core::ScheduleTable schedule_;
    const core::ChartRun* run_ = nullptr;
};
