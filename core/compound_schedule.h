#pragma once

#include <cstddef>
#include <cstdint>

#include "core/run_rows.h"

namespace core {

// One period of a compound interest run: its interest, what was withdrawn
// at its end (0 in a period without a withdrawal) and the balance then.
struct CompoundSchedulePeriod {
    std::int32_t period = 0;
    double interest = 0;
    double withdrawn = 0;
    double balance = 0;
};

// A compound interest run's table read a period a row, in place: each
// period is made when asked for, from the table's own rows, so that its
// amounts are the very ones TotalCompound adds up. Valid while the table's
// Revision() stays the same.
class CompoundSchedule {
public:
    CompoundSchedule() = default;
    explicit CompoundSchedule(const RunRows& rows);

    std::size_t size() const { return periods_; }
    CompoundSchedulePeriod Period(std::size_t i) const;

private:
    RunRows rows_;
    std::size_t periods_ = 0;
};

}  // namespace core
