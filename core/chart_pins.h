#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/calculator.h"
#include "core/chart_run.h"

namespace core {

// Runs kept for comparison while the program runs (never written anywhere):
// up to kMostPins of each calculator, each in a place of its own that it keeps
// until it is removed, so that its colour and name stay put.
class PinnedRuns {
public:
    static constexpr int kMostPins = 3;

    struct PinnedRun {
        int place = 0;  // 0 to kMostPins - 1: the pin's name and colour
        ChartRun run;   // a kept copy
    };

    // Whether `run` can be pinned: it has totals, its calculator has a free
    // place, and no pin holds a run of the same inputs.
    bool CanPin(const ChartRun& run) const;
    // Pins a kept copy of `run` in the first free place; false, and nothing
    // pinned, when it cannot be.
    bool Pin(const ChartRun& run);
    // Removes the pin in `place`; false when there is none.
    bool Unpin(Calculator calculator, int place);

    // The pins of a calculator in the order of their places.
    const std::vector<PinnedRun>& Of(Calculator calculator) const;

private:
    std::array<std::vector<PinnedRun>, 3> pins_;
};

}  // namespace core
