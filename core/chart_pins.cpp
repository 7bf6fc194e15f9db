/*
 * Keeps the pinned runs, one vector for each calculator, indexed by the enum's value. CanPin
 * checks that the run has totals, that there is room, and that no pin has the same inputs. Pin
 * takes the lowest free place and inserts there, so each vector stays sorted by place. Unpin
 * removes a pin by its place and leaves a gap that the next Pin fills.
 */
#include "core/chart_pins.h"

#include <algorithm>

namespace core {
namespace {

std::size_t Slot(Calculator calculator) { return static_cast<std::size_t>(calculator); }

// Inputs match only when both runs have the same number of fields and each label and text are
// equal, in order. The four-iterator std::equal returns false when the lengths differ.
bool SameInputs(const ChartRun& a, const ChartRun& b) {
    const auto& x = a.facts.fields;
    const auto& y = b.facts.fields;
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const ChartField& f, const ChartField& g) {
                          return f.label == g.label && f.text == g.text;
                      });
}

}  // namespace

const std::vector<PinnedRuns::PinnedRun>& PinnedRuns::Of(Calculator calculator) const {
    return pins_.at(Slot(calculator));
}

bool PinnedRuns::CanPin(const ChartRun& run) const {
    if (!run.totals.hasTotals || run.empty) return false;
    const std::vector<PinnedRun>& pins = Of(run.facts.calculator);
    if (static_cast<int>(pins.size()) >= kMostPins) return false;
    return std::none_of(pins.begin(), pins.end(),
                        [&run](const PinnedRun& pin) { return SameInputs(pin.run, run); });
}

bool PinnedRuns::Pin(const ChartRun& run) {
    if (!CanPin(run) || !run.Readable()) return false;
    std::vector<PinnedRun>& pins = pins_.at(Slot(run.facts.calculator));
    // This finds the lowest place no pin holds. With places 0 and 2 taken, the loop stops at 1.
    int place = 0;
    while (std::any_of(pins.begin(), pins.end(),
                       [place](const PinnedRun& pin) { return pin.place == place; }))
        ++place;
    // Inserting before the first higher place keeps the vector ordered. Place 1 goes between the
    // pins at 0 and 2, and it goes at the end when no place is higher.
    const auto at = std::find_if(pins.begin(), pins.end(),
                                 [place](const PinnedRun& pin) { return pin.place > place; });
    pins.insert(at, PinnedRun{place, KeepChartRun(run)});
    return true;
}

bool PinnedRuns::Unpin(Calculator calculator, int place) {
    std::vector<PinnedRun>& pins = pins_.at(Slot(calculator));
    const auto at = std::find_if(pins.begin(), pins.end(),
                                 [place](const PinnedRun& pin) { return pin.place == place; });
    if (at == pins.end()) return false;
    pins.erase(at);
    return true;
}

}  // namespace core
