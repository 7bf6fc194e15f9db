#include "core/compound_schedule.h"

namespace core {

CompoundSchedule::CompoundSchedule(const RunRows& rows) {
    if (rows.kind != RunKind::CompoundInterest || rows.size() == 0) return;
    rows_ = rows;
    periods_ = static_cast<std::size_t>(rows.PeriodOf(rows.size() - 1));
}

CompoundSchedulePeriod CompoundSchedule::Period(std::size_t i) const {
    // Up to the first withdrawal, a row a period; from the period it ends on,
    // an interest row and a withdrawal row.
    const std::size_t fw = rows_.firstWithdrawal;
    const std::size_t interestRow = fw == RunRows::kNoWithdrawal || i + 1 < fw ? i : 2 * i + 1 - fw;
    CompoundSchedulePeriod period;
    period.period = static_cast<std::int32_t>(i + 1);
    period.interest = rows_.AmountOf(interestRow);
    period.balance = rows_.first[interestRow];
    const std::size_t withdrawalRow = interestRow + 1;
    if (withdrawalRow < rows_.size() && rows_.IsWithdrawal(withdrawalRow)) {
        period.withdrawn = rows_.compound.withdrawal;
        period.balance = rows_.first[withdrawalRow];
    }
    return period;
}

}  // namespace core
