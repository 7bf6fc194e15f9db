#include "core/print_grid.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/schedule_table.h"

namespace core {

PrintGrid ScheduleGrid(ScheduleTable schedule) {
    PrintGrid grid;
    const int columns = schedule.ColumnCount();
    for (int column = 0; column < columns; ++column) {
        grid.titles.push_back(schedule.ColumnTitle(column));
        grid.rightAligned.push_back(schedule.IsAmount(column));
    }
    grid.rowCount = schedule.RowCount();
    if (grid.rowCount == 0) return grid;

    // The longest amount text of a column is that of its highest or its
    // lowest amount (a minus sign being the only other thing that widens
    // it); the other columns count up or hold texts of one width.
    std::vector<std::size_t>& measured = grid.measuredRows;
    measured = {0, grid.rowCount - 1};
    if (grid.rowCount > 1) measured.push_back(grid.rowCount - 2);
    for (int column = 0; column < columns; ++column) {
        if (!schedule.IsAmount(column)) continue;
        std::optional<std::size_t> highest, lowest;
        double high = 0, low = 0;
        for (std::size_t row = 0; row < grid.rowCount; ++row) {
            const std::optional<double> amount = schedule.Amount(row, column);
            if (!amount) continue;
            if (!highest || *amount > high) highest = row, high = *amount;
            if (!lowest || *amount < low) lowest = row, low = *amount;
        }
        if (highest) measured.push_back(*highest);
        if (lowest) measured.push_back(*lowest);
    }
    std::sort(measured.begin(), measured.end());
    measured.erase(std::unique(measured.begin(), measured.end()), measured.end());

    // Shared, so that the grid can be copied without copying the months.
    auto shared = std::make_shared<const ScheduleTable>(std::move(schedule));
    grid.rowTexts = [shared, columns](std::size_t row, std::vector<std::string>& texts) {
        texts.clear();
        for (int column = 0; column < columns; ++column) texts.push_back(shared->Cell(row, column));
    };
    return grid;
}

}  // namespace core
