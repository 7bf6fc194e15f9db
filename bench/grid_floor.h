#pragma once

#include <QTableView>
#include <functional>
#include <optional>

#include "bench/fixed_text_model.h"
#include "core/calculator_facts.h"

namespace bench {

// The floor of a click that fills the result grid: a bare QTableView, a
// window of its own, with the grid's size, font, row height, header height
// and column widths, over a model whose every cell is one short money text.
// It reads no table and makes no cell text; the grid's style sheet, title,
// links and the window around it are not there.
class GridFloor {
public:
    // Shaped as `grid` (with `widths` where given, as a run sets them), shown
    // and painted right of `grid`'s window.
    explicit GridFloor(const QTableView& grid,
                       std::optional<core::ColumnWidths> widths = std::nullopt);

    // Runs `before` (the bare recurrence, where given), then gives the model
    // `rows` rows as a reset, and runs the event loop until the view has
    // painted them.
    void ShowRows(int rows, const std::function<void()>& before = {});

    const FixedTextModel& Model() const { return model_; }

private:
    FixedTextModel model_;
    QTableView view_;
};

}  // namespace bench
