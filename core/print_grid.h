#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace core {

class ScheduleTable;

// A table of texts as it is printed: a row of column titles over rows of
// texts, each row's texts written when asked for.
struct PrintGrid {
    std::vector<std::string> titles;
    // One a column: whether it holds amounts, written flush right.
    std::vector<bool> rightAligned;
    std::size_t rowCount = 0;
    // Puts the texts of `row` into `texts` (emptied first), one a column. A
    // row of fewer texts than columns has its last text run on over the
    // columns after it: flush left, and left out when the columns are
    // measured.
    std::function<void(std::size_t row, std::vector<std::string>& texts)> rowTexts;
    // The rows the columns are measured on, when they hold the widest text
    // of every column; every row is measured when this is empty.
    std::vector<std::size_t> measuredRows;

    int ColumnCount() const { return static_cast<int>(titles.size()); }
};

// `schedule`'s columns, months (or periods) and totals row as a grid. Its
// columns are measured on the first and last rows, the totals row and the
// rows of each column's highest and lowest amounts: the amounts of the most
// digits.
PrintGrid ScheduleGrid(ScheduleTable schedule);

}  // namespace core
