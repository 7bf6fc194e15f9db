/*
 * Turns a table into printed pages. A PrintTableLayout overload hands PrintPages a callback that
 * writes one page's cells into a shared buffer. PrintPages splits the rows into pages with
 * RowsPerPage and PageCount, draws each page's frame through DrawPageFrame, then draws the cells
 * column by column. One overload takes each cell's text from a function; the other has a
 * ResultTable write its cells straight into the buffer with a money format made once. Printing
 * stops at the first page the canvas cannot start.
 */
#include "core/print_layout.h"

#include <algorithm>
#include <vector>

#include "core/money_format.h"
#include "core/result_table.h"

namespace core {

std::string PrintHeading(std::string_view title, std::string_view webAddress) {
    std::string heading;
    // Three bytes for the " - " between the two parts, so the appends do not grow the string
    // again.
    heading.reserve(title.size() + 3 + webAddress.size());
    heading.append(title).append(" - ").append(webAddress);
    return heading;
}

int RowsPerPage(int height) {
    // Example: a printable height of 2770 leaves 2770 - 100 - 200 = 2470 between the rules, and
    // 2470 / 36 gives 68 rows; a height under kMinimumHeight gives 0.
    const int usable = height - PrintMetrics::kTopRule - PrintMetrics::kBottomMargin;
    return usable > 0 ? usable / PrintMetrics::kLineStep : 0;
}

int PageCount(int rowCount, int rowsPerPage) {
    if (rowCount <= 0) return 1;  // the heading, rules and counter still print
    // Rounds up: 75 rows at 36 a page are 2 full pages and one of 3 rows, 3 in all.
    return rowCount / rowsPerPage + (rowCount % rowsPerPage != 0 ? 1 : 0);
}

void DrawPageFrame(PrintCanvas& canvas, std::string_view heading, int headingLeft, int page,
                   int pages, int width, int height) {
    using M = PrintMetrics;
    canvas.SetFontHeight(M::kHeadingFontHeight);
    canvas.DrawText(headingLeft, M::kHeadingTop, heading);

    canvas.SetPenWidth(M::kRuleWidth);
    canvas.DrawLine(0, M::kTopRule, width, M::kTopRule);
    const int bottomRule = height - M::kBottomMargin;
    canvas.DrawLine(0, bottomRule, width, bottomRule);

    // The counter is measured after the font changes, so its width is that of the row font it is
    // drawn in.
    canvas.SetFontHeight(M::kRowFontHeight);
    const std::string counter = "Page: " + std::to_string(page) + " of " + std::to_string(pages);
    canvas.DrawText(CentredLeft(width, canvas.TextWidth(counter)), height - M::kCounterFromBottom,
                    counter);
}

namespace {

// Writes the texts of grid rows [first, last), three a row, one after
// another at the end of `text`, and where each ends in `ends`.
using AppendRows =
    std::function<void(int first, int last, std::string& text, std::vector<std::size_t>& ends)>;

PrintStatus PrintPages(PrintCanvas& canvas, std::string_view heading, int rowCount,
                       const AppendRows& appendRows, const std::array<int, 3>& columnWidths,
                       int width, int height) {
    using M = PrintMetrics;
    const int rowsPerPage = RowsPerPage(height);
    // Checked before anything is drawn, since PageCount divides by rowsPerPage.
    if (rowsPerPage == 0) return PrintStatus::PageTooShort;
    const int pages = PageCount(rowCount, rowsPerPage);

    std::array<int, 3> columnLeft{};
    for (std::size_t c = 1; c < columnLeft.size(); ++c) {
        // Each column starts after the scaled widths of those before it: widths 100, 80 and 120
        // give left edges 0, 300 and 540.
        columnLeft[c] = columnLeft[c - 1] + M::kColumnScale * columnWidths[c - 1];
    }

    // The heading is the same on every page: measured once.
    canvas.SetFontHeight(M::kHeadingFontHeight);
    const int headingLeft = CentredLeft(width, canvas.TextWidth(heading));

    // A page's cell texts one after another, and where each ends: kept from
    // page to page, so that a million rows are written without an allocation
    // a cell.
    std::string pageText;
    std::vector<std::size_t> ends;

    for (int page = 1; page <= pages; ++page) {
        DrawPageFrame(canvas, heading, headingLeft, page, pages, width, height);

        const int first = (page - 1) * rowsPerPage;
        const int last = std::min(first + rowsPerPage, rowCount);
        pageText.clear();
        ends.clear();
        // A page with no rows, such as the one page of an empty table, gets only its frame.
        if (first < last) appendRows(first, last, pageText, ends);
        std::size_t start = 0;
        int y = M::kFirstRowTop;
        for (std::size_t cell = 0; cell < ends.size(); ++cell) {
            // Cells come three a row in order, so a cell's index modulo three is its column.
            const std::size_t column = cell % columnLeft.size();
            // An empty cell ends where the one before it did and draws nothing.
            if (ends[cell] > start) {
                canvas.DrawText(columnLeft[column], y,
                                std::string_view(pageText).substr(start, ends[cell] - start));
            }
            start = ends[cell];
            // The line moves down only after a row's last column.
            if (column + 1 == columnLeft.size()) y += M::kLineStep;
        }

        // Called only between pages, so the last page is not ended here.
        if (page < pages && !canvas.NewPage()) return PrintStatus::DeviceFailed;
    }
    return PrintStatus::Printed;
}

}  // namespace

PrintStatus PrintTableLayout(PrintCanvas& canvas, std::string_view heading, int rowCount,
                             const CellText& cell, const std::array<int, 3>& columnWidths,
                             int width, int height) {
    return PrintPages(
        canvas, heading, rowCount,
        [&cell](int first, int last, std::string& text, std::vector<std::size_t>& ends) {
            for (int row = first; row < last; ++row) {
                for (int column = 0; column < 3; ++column) {
                    text += cell(column, row);
                    ends.push_back(text.size());
                }
            }
        },
        columnWidths, width, height);
}

PrintStatus PrintTableLayout(PrintCanvas& canvas, std::string_view heading,
                             const ResultTable& table, const RegionalSettings& region,
                             const std::array<int, 3>& columnWidths, int width, int height) {
    static_assert(ResultTable::kColumnCount == 3);
    // The region's money format is made ready once for the whole table.
    const MoneyFormat money(region, region.currencyDigits);
    return PrintPages(
        canvas, heading, table.RowCount(),
        [&table, &money](int first, int last, std::string& text, std::vector<std::size_t>& ends) {
            for (int row = first; row < last; ++row) {
                const std::size_t at = text.size();
                // Room for the row's longest possible text is made before data() is taken, since
                // growing the string may move it. The ends are kept as offsets, which stay right
                // when a later row moves the buffer.
                text.resize(at + table.RowTextSizeLimit(row, money));
                char* out = text.data() + at;
                for (int column = 0; column < 3; ++column) {
                    out = table.WriteCell(out, column, row, money);
                    ends.push_back(static_cast<std::size_t>(out - text.data()));
                }
                // Cuts the unused room so the next row starts right after this row's last cell.
                text.resize(ends.back());
            }
        },
        columnWidths, width, height);
}

}  // namespace core
