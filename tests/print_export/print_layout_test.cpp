/*
 * Tests the printed page layout. PrintTableLayout draws onto a RecordingCanvas, which keeps each
 * text and line with the page it fell on. A test can then check heading, page counter, two rules
 * and row positions page by page. RowsPerPage and PageCount give the pagination that the drawing
 * must follow. Further tests cover the table overload with regional amounts, column lefts derived
 * from screen widths, heading centring with integer halves, pages too short for a row, and a
 * device that fails to start a page.
 */
#include "core/print_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/result_table.h"
#include "recording_canvas.h"

namespace {

using core::PrintStatus;

// Each cell text names its column and row, so a drawn text shows which cell it came from.
std::string CellName(int column, int row) {
    return "c" + std::to_string(column) + "r" + std::to_string(row);
}

const core::CellText kNamedCells = CellName;
// Screen-pixel widths of the three columns. The lefts checked below are 0, 80 * 3 = 240 and 240 +
// 139 * 3 = 657.
const std::array<int, 3> kCompoundWidths{80, 139, 139};
const std::string kHeading = "Amortization Table: - fintarocalc.example";

struct PaginationCase {
    const char* name;
    int width;
    int height;
    int rowCount;
    int rowsPerPage;
    int pages;
    int rowsOnLastPage;
};

class Pagination : public testing::TestWithParam<PaginationCase> {};

// Every page: heading, two rules, counter, and its own slice of the rows from
// y = 110 down in steps of 36; nothing else.
TEST_P(Pagination, LaysOutEveryPage) {
    const PaginationCase& c = GetParam();
    // The cases fit (H - 300) / 36 rounded down: 2870 gives 71, 1900 gives 44, 336 gives 1.
    EXPECT_EQ(core::RowsPerPage(c.height), c.rowsPerPage);
    EXPECT_EQ(core::PageCount(c.rowCount, c.rowsPerPage), c.pages);

    RecordingCanvas canvas;
    ASSERT_EQ(core::PrintTableLayout(canvas, kHeading, c.rowCount, kNamedCells, kCompoundWidths,
                                     c.width, c.height),
              PrintStatus::Printed);
    // The canvas counts pages started, so N pages means N - 1 page breaks.
    EXPECT_EQ(canvas.page, c.pages) << "one new page between pages, none after the last";

    int nextRow = 0;
    for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::vector<TextOp> texts = canvas.TextsOn(page);
        const int rows = page < c.pages ? c.rowsPerPage : c.rowsOnLastPage;
        // Texts come in a fixed order: heading, counter, then three cells for each row.
        ASSERT_EQ(texts.size(), 2u + 3u * rows);

        EXPECT_EQ(texts[0].text, kHeading);
        EXPECT_EQ(texts[0].y, 20);
        EXPECT_EQ(texts[0].fontHeight, 48);
        // The heading is centred as half the page width minus half the text width, each half
        // truncated.
        EXPECT_EQ(texts[0].x, c.width / 2 - RecordingCanvas::WidthOf(kHeading) / 2);

        const std::string counter =
            "Page: " + std::to_string(page) + " of " + std::to_string(c.pages);
        EXPECT_EQ(texts[1].text, counter);
        EXPECT_EQ(texts[1].y, c.height - 150);
        EXPECT_EQ(texts[1].fontHeight, 36);
        EXPECT_EQ(texts[1].x, c.width / 2 - RecordingCanvas::WidthOf(counter) / 2);

        // nextRow runs across pages, so each page must continue exactly where the last one
        // stopped.
        for (int k = 0; k < rows; ++k, ++nextRow) {
            for (int column = 0; column < 3; ++column) {
                const TextOp& t = texts[2 + 3 * k + column];
                EXPECT_EQ(t.text, CellName(column, nextRow));
                // Row positions restart at 110 on each page.
                EXPECT_EQ(t.y, 110 + 36 * k);
                EXPECT_EQ(t.fontHeight, 36);
            }
        }
    }
    EXPECT_EQ(nextRow, c.rowCount) << "every row printed once, in order";

    ASSERT_EQ(canvas.lines.size(), 2u * c.pages);
    for (std::size_t i = 0; i < canvas.lines.size(); ++i) {
        const LineOp& line = canvas.lines[i];
        // Rules alternate: the top one at y = 100, then the bottom one at H - 200, two per page in
        // page order.
        const int y = i % 2 == 0 ? 100 : c.height - 200;
        EXPECT_EQ(line.page, static_cast<int>(i / 2) + 1);
        EXPECT_EQ(line.x1, 0);
        EXPECT_EQ(line.x2, c.width);
        EXPECT_EQ(line.y1, y);
        EXPECT_EQ(line.y2, y);
        EXPECT_EQ(line.penWidth, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Pagination,
                         testing::Values(
                             // name, W, H, rows, R, N, rows on the last page
                             PaginationCase{"a360_line_table", 1900, 2870, 361, 71, 6, 6},
                             PaginationCase{"two_full_pages", 1900, 2870, 142, 71, 2, 71},
                             PaginationCase{"one_full_page", 1900, 2870, 71, 71, 1, 71},
                             PaginationCase{"one_row_over", 1900, 2870, 72, 71, 2, 1},
                             PaginationCase{"landscape", 2870, 1900, 361, 44, 9, 9},
                             PaginationCase{"odd_width_centring", 1901, 2879, 10, 71, 1, 10},
                             PaginationCase{"shortest_page_one_row_each", 500, 336, 3, 1, 3, 1}),
                         [](const testing::TestParamInfo<PaginationCase>& info) {
                             return info.param.name;
                         });

TEST(PrintLayout, GridOfTitleRowAndOneEmptyRowPrintsOnePage) {
    core::ResultTable table;
    // Only the title row has text; row 1 exists but is empty.
    table.SetRowCount(2);
    table.SetTitles("Period", "Account Balance", "Comments");

    RecordingCanvas canvas;
    ASSERT_EQ(core::PrintTableLayout(canvas, kHeading, table, core::RegionalSettings{},
                                     kCompoundWidths, 1900, 2870),
              PrintStatus::Printed);
    EXPECT_EQ(canvas.page, 1);
    ASSERT_EQ(canvas.texts.size(), 5u) << "an empty row writes nothing";
    EXPECT_EQ(canvas.texts[0].text, kHeading);
    EXPECT_EQ(canvas.texts[1].text, "Page: 1 of 1");
    const std::vector<std::pair<int, std::string>> header{
        {0, "Period"}, {240, "Account Balance"}, {657, "Comments"}};
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(canvas.texts[2 + i].x, header[i].first);
        EXPECT_EQ(canvas.texts[2 + i].y, 110);
        EXPECT_EQ(canvas.texts[2 + i].text, header[i].second);
    }
    EXPECT_EQ(canvas.lines.size(), 2u);
}

TEST(PrintLayout, AmountsAreWrittenInTheRegionGiven) {
    core::ResultTable table;
    table.SetRowCount(2);
    table.SetBalanceRow(1, 1, 2027, 1234.56, 0);
    core::RegionalSettings euros;
    euros.currencySymbol = "€";
    euros.placement = core::SymbolPlacement::AfterWithSpace;
    euros.moneyThousandsSeparator = ".";
    euros.moneyDecimalSeparator = ",";

    RecordingCanvas canvas;
    ASSERT_EQ(core::PrintTableLayout(canvas, kHeading, table, euros, kCompoundWidths, 1900, 2870),
              PrintStatus::Printed);
    std::vector<std::string> texts;
    for (const auto& t : canvas.texts) texts.push_back(t.text);
    // The amount appears in the euro form, and the default dollar form does not appear anywhere.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.234,56 €"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "$1,234.56"), texts.end());
}

TEST(PrintLayout, ColumnsStartThreeUnitsPerScreenPixel) {
    struct Case {
        std::array<int, 3> widths;
        std::array<int, 3> lefts;
    };
    // Each left adds three times the previous column's width: 50 * 3 = 150, then 150 + 154 * 3 =
    // 612; 54 * 3 = 162, then 162 + 118 * 3 = 516.
    for (const Case& c : {Case{{80, 139, 139}, {0, 240, 657}}, Case{{50, 154, 154}, {0, 150, 612}},
                          Case{{54, 118, 118}, {0, 162, 516}}}) {
        RecordingCanvas canvas;
        // A row count of 1 prints only row 0, so there are five texts: heading, counter and three
        // cells.
        core::PrintTableLayout(canvas, kHeading, 1, kNamedCells, c.widths, 1900, 2870);
        ASSERT_EQ(canvas.texts.size(), 5u);
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(canvas.texts[2 + column].x, c.lefts[column])
                << "widths " << c.widths[0] << "," << c.widths[1] << "," << c.widths[2];
        }
    }
}

TEST(PrintLayout, HeadingCentresWithTruncatingHalves) {
    struct Case {
        int width;
        std::string heading;
        int left;
    };
    // Widths are 7 per byte: 3 bytes = 21, 301 bytes = 2107.
    for (const Case& c : {Case{1001, "abc", 500 - 10}, Case{1000, "abc", 500 - 10},
                          Case{1000, std::string(301, 'x'), 500 - 1053}}) {
        RecordingCanvas canvas;
        core::PrintTableLayout(canvas, c.heading, 1, kNamedCells, kCompoundWidths, c.width, 2870);
        ASSERT_FALSE(canvas.texts.empty());
        EXPECT_EQ(canvas.texts[0].x, c.left) << "W " << c.width << ", heading " << c.heading.size();
    }
}

TEST(PrintLayout, PageTooShortForOneRowDrawsNothing) {
    // Every height below the minimum, including zero and negative ones, gives zero rows per page.
    for (const int height : {335, 300, 0, -50}) {
        RecordingCanvas canvas;
        EXPECT_EQ(core::RowsPerPage(height), 0);
        EXPECT_EQ(core::PrintTableLayout(canvas, kHeading, 10, kNamedCells, kCompoundWidths, 1900,
                                         height),
                  PrintStatus::PageTooShort)
            << "H " << height;
        // The height is checked before anything is drawn, so the canvas stays empty.
        EXPECT_TRUE(canvas.texts.empty());
        EXPECT_TRUE(canvas.lines.empty());
    }
    // At the minimum height exactly one row fits.
    EXPECT_EQ(core::RowsPerPage(core::PrintMetrics::kMinimumHeight), 1);
}

TEST(PrintLayout, StopsWhenTheDeviceCannotStartAPage) {
    RecordingCanvas canvas;
    // Starting page 2 fails, so printing must stop after the first page.
    canvas.failOnPage = 2;
    EXPECT_EQ(
        core::PrintTableLayout(canvas, kHeading, 361, kNamedCells, kCompoundWidths, 1900, 2870),
        PrintStatus::DeviceFailed);
    // The failed start is counted, and nothing is drawn on any later page.
    EXPECT_EQ(canvas.page, 2);
    EXPECT_TRUE(canvas.TextsOn(3).empty());
}

}  // namespace
