#include "core/print_layout.h"

#include <algorithm>

#include "core/result_table.h"

namespace core {

std::string PrintHeading(std::string_view title, std::string_view webAddress) {
    std::string heading;
    heading.reserve(title.size() + 3 + webAddress.size());
    heading.append(title).append(" - ").append(webAddress);
    return heading;
}

int RowsPerPage(int height) {
    const int usable = height - PrintMetrics::kTopRule - PrintMetrics::kBottomMargin;
    return usable > 0 ? usable / PrintMetrics::kLineStep : 0;
}

int PageCount(int rowCount, int rowsPerPage) {
    if (rowCount <= 0) return 1;  // the heading, rules and counter still print
    return rowCount / rowsPerPage + (rowCount % rowsPerPage != 0 ? 1 : 0);
}

namespace {

// Left edge that centres a text of width `textWidth` on a page of width
// `width`; each halving drops its remainder, and a text wider than the page
// starts left of 0.
int CentredLeft(int width, int textWidth) { return width / 2 - textWidth / 2; }

}  // namespace

PrintStatus PrintTableLayout(PrintCanvas& canvas, std::string_view heading, int rowCount,
                             const CellText& cell, const std::array<int, 3>& columnWidths,
                             int width, int height) {
    using M = PrintMetrics;
    const int rowsPerPage = RowsPerPage(height);
    if (rowsPerPage == 0) return PrintStatus::PageTooShort;
    const int pages = PageCount(rowCount, rowsPerPage);

    std::array<int, 3> columnLeft{};
    for (std::size_t c = 1; c < columnLeft.size(); ++c) {
        columnLeft[c] = columnLeft[c - 1] + M::kColumnScale * columnWidths[c - 1];
    }

    for (int page = 1; page <= pages; ++page) {
        canvas.SetFontHeight(M::kHeadingFontHeight);
        canvas.DrawText(CentredLeft(width, canvas.TextWidth(heading)), M::kHeadingTop, heading);

        canvas.SetPenWidth(M::kRuleWidth);
        canvas.DrawLine(0, M::kTopRule, width, M::kTopRule);
        const int bottomRule = height - M::kBottomMargin;
        canvas.DrawLine(0, bottomRule, width, bottomRule);

        canvas.SetFontHeight(M::kRowFontHeight);
        const std::string counter =
            "Page: " + std::to_string(page) + " of " + std::to_string(pages);
        canvas.DrawText(CentredLeft(width, canvas.TextWidth(counter)),
                        height - M::kCounterFromBottom, counter);

        const int first = (page - 1) * rowsPerPage;
        const int last = std::min(first + rowsPerPage, rowCount);
        int y = M::kFirstRowTop;
        for (int row = first; row < last; ++row) {
            for (int column = 0; column < 3; ++column) {
                const std::string text = cell(column, row);
                if (!text.empty()) canvas.DrawText(columnLeft[column], y, text);
            }
            y += M::kLineStep;
        }

        if (page < pages && !canvas.NewPage()) return PrintStatus::DeviceFailed;
    }
    return PrintStatus::Printed;
}

PrintStatus PrintTableLayout(PrintCanvas& canvas, std::string_view heading,
                             const ResultTable& table, const RegionalSettings& region,
                             const std::array<int, 3>& columnWidths, int width, int height) {
    static_assert(ResultTable::kColumnCount == 3);
    return PrintTableLayout(
        canvas, heading, table.RowCount(),
        [&table, &region](int column, int row) { return table.Cell(column, row, region); },
        columnWidths, width, height);
}

}  // namespace core
