/*
 * Shows a bare table view over three columns of one fixed text, copying a given grid's font,
 * frame, scroll bars, header heights, row height and column widths. The constructor leaves it
 * shown and painted; ShowRows then resets its row count and waits until the view has painted
 * again.
 */
#include "bench/grid_floor.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "bench/bench_support.h"

namespace bench {

GridFloor::GridFloor(const QTableView& grid, std::optional<core::ColumnWidths> widths)
    : model_(3, QStringLiteral("$1,000.00")) {
    view_.setModel(&model_);
    view_.setFont(grid.font());
    view_.setFrameShape(grid.frameShape());
    view_.setWordWrap(false);
    view_.setHorizontalScrollBarPolicy(grid.horizontalScrollBarPolicy());
    view_.setVerticalScrollBarPolicy(grid.verticalScrollBarPolicy());
    // Rows of one height that are never measured, as the grid's.
    QHeaderView* rows = view_.verticalHeader();
    rows->setVisible(grid.verticalHeader()->isVisible());
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    QHeaderView* columns = view_.horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    columns->setFixedHeight(grid.horizontalHeader()->height());
    for (int c = 0; c < 3; ++c) {
        // Given widths take the place of the grid's current section sizes and must hold at least
        // three entries.
        columns->resizeSection(c, widths ? (*widths)[static_cast<std::size_t>(c)]
                                         : grid.horizontalHeader()->sectionSize(c));
    }
    // Placed 20 pixels right of the grid's window frame, so neither window covers the other.
    view_.setGeometry(QRect(QPoint(grid.window()->frameGeometry().right() + 20, 0), grid.size()));
    RunUntilPainted(view_.viewport(), [this] { view_.show(); });
    QCoreApplication::processEvents();
}

void GridFloor::ShowRows(int rows, const std::function<void()>& before) {
    RunUntilPainted(view_.viewport(), [&] {
        // An empty function is skipped; otherwise it runs just before the reset, inside the same
        // wait for painting.
        if (before) before();
        model_.SetRows(rows);
    });
}

}  // namespace bench
