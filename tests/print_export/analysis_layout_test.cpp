// The printed analysis's pages through a recording canvas: the frame of
// every page, the inputs, chart box and totals on the first page, the
// schedule on the pages after it under its column titles, the page count,
// and how grids are fitted to the page's width.
#include "core/analysis_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/schedule_table.h"
#include "recording_canvas.h"
#include "tests/chart/chart_runs.h"

namespace {

using A = core::AnalysisMetrics;
using M = core::PrintMetrics;
using core::PrintStatus;

const std::string kHeading = "Amortization Table: - fintarocalc.example";

core::PrintGrid Grid(std::vector<std::string> titles, std::vector<bool> rightAligned,
                     std::vector<std::vector<std::string>> rows) {
    core::PrintGrid grid;
    grid.titles = std::move(titles);
    grid.rightAligned = std::move(rightAligned);
    grid.rowCount = rows.size();
    grid.rowTexts = [rows = std::move(rows)](std::size_t row, std::vector<std::string>& texts) {
        texts = rows[row];
    };
    return grid;
}

const std::vector<std::string> kScheduleTitles{
    "Month", "Date", "Payment", "Additional Payment", "Interest", "Principal", "Balance"};

// A schedule of `rows` rows whose cells name themselves ("r12c3").
core::PrintGrid NamedSchedule(std::size_t rows) {
    core::PrintGrid grid;
    grid.titles = kScheduleTitles;
    grid.rightAligned = {false, false, true, true, true, true, true};
    grid.rowCount = rows;
    grid.rowTexts = [](std::size_t row, std::vector<std::string>& texts) {
        texts.clear();
        for (int column = 0; column < 7; ++column)
            texts.push_back("r" + std::to_string(row) + "c" + std::to_string(column));
    };
    grid.measuredRows = {0, rows > 0 ? rows - 1 : 0};
    return grid;
}

// A loan run's totals with `pins` pinned runs: two rows a run, the run's
// name and inputs over both.
core::PrintGrid LoanTotals(int pins) {
    std::vector<std::vector<std::string>> rows;
    for (int run = 0; run <= pins; ++run) {
        const std::string name = run == 0 ? "This run" : "Pin " + std::to_string(run);
        rows.push_back({name, "$200000, 6.5%, 360", "With Monthly Payments", "360", "$455,089.01",
                        "$255,089.01", ""});
        rows.push_back(
            {"", "", "With Extra Payments", "258", "$355,779.40", "$155,779.40", "$99,309.61"});
    }
    return Grid({"Run", "Inputs", "Balance", "Months to Pay Off", "Total Paid", "Total Interest",
                 "Interest Saved"},
                {false, false, false, true, true, true, true}, std::move(rows));
}

core::AnalysisContent Content(std::size_t scheduleRows, int pins = 0) {
    core::AnalysisContent content;
    content.heading = kHeading;
    content.inputs = {{"Loan Amount ($):", "$200000"},
                      {"Loan Term:", "360 months"},
                      {"Additional Monthly Payment:", "$200"},
                      {"Annual Interest Rate (%):", "6.5%"}};
    content.totals = LoanTotals(pins);
    content.scheduleTitle = "Schedule: With Monthly Payments";
    content.schedule = NamedSchedule(scheduleRows);
    return content;
}

// Lays `content` out and prints it, noting where the chart was painted.
struct Printed {
    RecordingCanvas canvas;
    core::AnalysisLayout layout;
    std::vector<std::pair<int, core::PrintBox>> chartPainted;  // the page, the box
    PrintStatus status = PrintStatus::DeviceFailed;

    Printed(const core::AnalysisContent& content, int width, int height, int failOnPage = 0) {
        layout = core::LayOutAnalysis(canvas, content, width, height);
        canvas.texts.clear();  // what the layout measured drew nothing
        canvas.failOnPage = failOnPage;
        status = core::PrintAnalysisLayout(canvas, content, layout, width, height,
                                           [this](const core::PrintBox& box) {
                                               chartPainted.push_back({canvas.page, box});
                                           });
    }

    // The first text `text` drawn, or none.
    const TextOp* Find(const std::string& text) const {
        for (const TextOp& op : canvas.texts)
            if (op.text == text) return &op;
        return nullptr;
    }
};

struct PaginationCase {
    const char* name;
    int width;
    int height;
    std::size_t scheduleRows;
    int pins;
    int pages;
};

class AnalysisPagination : public testing::TestWithParam<PaginationCase> {};

TEST_P(AnalysisPagination, FramesEveryPageAndPrintsEveryRowOnce) {
    const PaginationCase& c = GetParam();
    const core::AnalysisContent content = Content(c.scheduleRows, c.pins);
    const Printed printed(content, c.width, c.height);
    ASSERT_EQ(printed.status, PrintStatus::Printed);
    EXPECT_EQ(printed.layout.pageCount, c.pages);
    EXPECT_EQ(printed.canvas.page, c.pages) << "one new page between pages, none after the last";

    // The table's print's frame on every page: heading, counter, two rules.
    for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::vector<TextOp> texts = printed.canvas.TextsOn(page);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, kHeading);
        EXPECT_EQ(texts[0].y, M::kHeadingTop);
        EXPECT_EQ(texts[0].x, c.width / 2 - RecordingCanvas::WidthOf(kHeading) / 2);
        const std::string counter =
            "Page: " + std::to_string(page) + " of " + std::to_string(c.pages);
        EXPECT_EQ(texts[1].text, counter);
        EXPECT_EQ(texts[1].y, c.height - M::kCounterFromBottom);
        int rules = 0;
        for (const LineOp& line : printed.canvas.lines) {
            if (line.page == page && line.x1 == 0 && line.x2 == c.width &&
                line.penWidth == M::kRuleWidth &&
                (line.y1 == M::kTopRule || line.y1 == c.height - M::kBottomMargin))
                ++rules;
        }
        EXPECT_EQ(rules, 2);
        // Everything else lies between the rules.
        for (std::size_t i = 2; i < texts.size(); ++i) {
            EXPECT_GT(texts[i].y, M::kTopRule) << texts[i].text;
            EXPECT_LE(texts[i].y + texts[i].fontHeight, c.height - M::kBottomMargin)
                << texts[i].text;
        }
    }

    // The inputs, the chart and the totals come first, in that order.
    const TextOp* amount = printed.Find("$200000");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->page, 1);
    EXPECT_EQ(amount->y, printed.Find("Loan Amount ($):")->y);
    EXPECT_GE(amount->x, RecordingCanvas::WidthOf("Additional Monthly Payment:"));
    ASSERT_EQ(printed.chartPainted.size(), 1u);
    const auto& [chartPage, box] = printed.chartPainted.front();
    EXPECT_EQ(box.page, chartPage);
    EXPECT_EQ(box.width, c.width);
    EXPECT_GE(box.height, A::kChartLeastHeight);
    EXPECT_GE(box.y, printed.Find(std::string(core::kChartTitle))->y + A::kSectionFontHeight);
    EXPECT_LE(box.y + box.height, c.height - M::kBottomMargin);
    const TextOp* lastInput = printed.Find("6.5%");
    EXPECT_TRUE(lastInput->page < chartPage || lastInput->y + M::kLineStep <= box.y);
    for (const std::string& total :
         {std::string("Months to Pay Off"), std::string("This run"), std::string("$99,309.61")}) {
        const TextOp* shown = printed.Find(total);
        ASSERT_NE(shown, nullptr) << total;
        EXPECT_TRUE(shown->page > chartPage || shown->y >= box.y + box.height) << total;
    }

    // The schedule on pages of its own, its titles at the top of every one,
    // above its rows; every row once, in order.
    std::size_t next = 0;
    int totalsLastPage = 0;
    for (const TextOp& op : printed.canvas.texts)
        if (op.text == "$99,309.61") totalsLastPage = std::max(totalsLastPage, op.page);
    for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::vector<TextOp> texts = printed.canvas.TextsOn(page);
        std::map<std::string, int> titleTops;
        int rowsOnPage = 0;
        for (const TextOp& op : texts) {
            if (std::find(kScheduleTitles.begin(), kScheduleTitles.end(), op.text) !=
                kScheduleTitles.end())
                titleTops[op.text] = op.y;
            if (op.text.rfind("r", 0) != 0 || op.text.find('c') == std::string::npos) continue;
            const std::string expected = "r" + std::to_string(next) + "c";
            ASSERT_EQ(op.text.substr(0, expected.size()), expected) << "rows in order";
            EXPECT_GT(page, totalsLastPage);
            ASSERT_EQ(titleTops.size(), kScheduleTitles.size()) << "titles above the rows";
            EXPECT_GT(op.y, titleTops["Month"]);
            if (op.text.back() == '6') {
                ++next;
                ++rowsOnPage;
            }
        }
        if (rowsOnPage > 0) {
            for (const auto& [title, top] : titleTops) EXPECT_EQ(top, titleTops["Month"]) << title;
        }
    }
    EXPECT_EQ(next, c.scheduleRows);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalysisPagination,
                         testing::Values(
                             // A4 upright, 10 mm margins: the first schedule page holds 64 rows
                             // under its section title, the others 66.
                             PaginationCase{"a360_month_loan", 1900, 2770, 361, 0, 7},
                             PaginationCase{"one_schedule_page_full", 1900, 2770, 64, 0, 2},
                             PaginationCase{"one_row_over", 1900, 2770, 65, 0, 3},
                             PaginationCase{"three_pins", 1900, 2770, 361, 3, 7},
                             // Across: 40 rows, then 42 a page.
                             PaginationCase{"landscape", 2770, 1900, 361, 0, 10},
                             PaginationCase{"no_schedule", 1900, 2770, 0, 0, 1},
                             // The lowest page: the chart moves to a page of its own, and the
                             // totals to the next.
                             PaginationCase{"lowest_page", 1900, A::kMinimumHeight, 10, 3, 4}),
                         [](const testing::TestParamInfo<PaginationCase>& info) {
                             return info.param.name;
                         });

// Room the totals leave goes to the chart; without room for both, the totals
// carry on over the next page, their titles repeated.
TEST(AnalysisLayout, ChartTakesTheRoomTheTotalsLeave) {
    const Printed few(Content(10, 0), 1900, 2770);
    const Printed many(Content(10, 3), 1900, 2770);
    EXPECT_EQ(few.layout.chart.page, 1);
    EXPECT_EQ(few.layout.chart.height, 1900 * A::kChartWidthPercent / 100) << "the chart's most";
    EXPECT_EQ(many.layout.totals.size(), 1u);
    EXPECT_EQ(many.layout.totals.front().page, 1);

    // A narrow, low page: the chart at its most leaves room for the totals'
    // title and a few rows, and the rest go on over the next page.
    const Printed split(Content(10, 3), 1000, 1500);
    EXPECT_EQ(split.layout.chart.page, 1);
    EXPECT_EQ(split.layout.chart.height, 1000 * A::kChartWidthPercent / 100);
    ASSERT_EQ(split.layout.totals.size(), 2u);
    EXPECT_EQ(split.layout.totals[0].page, 1);
    EXPECT_EQ(split.layout.totals[1].page, 2);
    EXPECT_GT(split.layout.totals[0].last, 0u);
    EXPECT_EQ(split.layout.totals[0].last, split.layout.totals[1].first);
    EXPECT_EQ(split.layout.totals[1].last, 8u);
    std::vector<int> titlePages;
    for (const TextOp& op : split.canvas.texts)
        if (op.text == "Months to Pay Off") titlePages.push_back(op.page);
    EXPECT_EQ(titlePages, (std::vector<int>{1, 2}));
}

TEST(AnalysisLayout, PageTooLowForTheChartDrawsNothing) {
    for (const int height : {A::kMinimumHeight - 1, 500, 0}) {
        const Printed printed(Content(10), 1900, height);
        EXPECT_EQ(printed.status, PrintStatus::PageTooShort) << height;
        EXPECT_TRUE(printed.canvas.texts.empty());
        EXPECT_TRUE(printed.canvas.lines.empty());
        EXPECT_TRUE(printed.chartPainted.empty());
    }
}

TEST(AnalysisLayout, StopsWhenTheDeviceCannotStartAPage) {
    const Printed printed(Content(361), 1900, 2770, 3);
    EXPECT_EQ(printed.status, PrintStatus::DeviceFailed);
    EXPECT_EQ(printed.canvas.page, 3);
    EXPECT_TRUE(printed.canvas.TextsOn(4).empty());
}

// A reason spanning the amount columns runs on over them; amounts end at
// their column's right edge, other texts start at its left.
TEST(AnalysisLayout, GridTextsKeepToTheirColumns) {
    core::AnalysisContent content = Content(0);
    content.totals = Grid(
        {"Run", "Inputs", "Balance", "Total Paid"}, {false, false, false, true},
        {{"This run", "$1000", "$1,000.00", "$1,050.00"}, {"Pin 1", "$5", std::string(200, 'w')}});
    const Printed printed(content, 1900, 2770);
    const core::GridColumns& columns = printed.layout.totalsColumns;
    ASSERT_EQ(columns.left.size(), 4u);
    EXPECT_EQ(columns.fontHeight, M::kRowFontHeight) << "the reason is not measured";
    EXPECT_EQ(columns.right.back(), 1900) << "the columns fill the width";
    EXPECT_EQ(printed.Find("Balance")->x, columns.left[2]);
    EXPECT_EQ(printed.Find("$1,000.00")->x, columns.left[2]);
    EXPECT_EQ(printed.Find(std::string(200, 'w'))->x, columns.left[2]);
    const TextOp* paid = printed.Find("$1,050.00");
    EXPECT_EQ(paid->x + RecordingCanvas::WidthOf(paid->text), columns.right[3]);
    const TextOp* title = printed.Find("Total Paid");
    EXPECT_EQ(title->x + RecordingCanvas::WidthOf(title->text), columns.right[3]);
    EXPECT_EQ(title->y + M::kRowFontHeight + A::kTitleRuleStep, paid->y);
}

struct FitCase {
    const char* name;
    std::size_t textLength;  // of every cell of a 7-column grid
    int fontHeight;
    bool overruns;
};

class FitColumns : public testing::TestWithParam<FitCase> {};

// With widths that follow the font height (7 units a byte at 36), a grid
// too wide for the page is written at the largest height that fits, never
// below the least.
TEST_P(FitColumns, ChoosesTheLargestHeightThatFits) {
    const FitCase& c = GetParam();
    const std::string text(c.textLength, 'x');
    core::PrintGrid grid =
        Grid(std::vector<std::string>(7, "t"), std::vector<bool>(7, false),
             {std::vector<std::string>(7, text), std::vector<std::string>(7, "y")});
    RecordingCanvas canvas;
    canvas.scaledWidths = true;
    const core::GridColumns columns = core::FitColumns(canvas, grid, 1900);
    EXPECT_EQ(columns.fontHeight, c.fontHeight);
    EXPECT_EQ(columns.right.back() > 1900, c.overruns);
    for (std::size_t i = 1; i < columns.left.size(); ++i)
        EXPECT_EQ(columns.left[i], columns.right[i - 1] + A::kColumnGap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitColumns,
    testing::Values(
        // 7 columns and 6 gaps of 30: 7 x 7 x 34 + 180 = 1846 fits at 36.
        FitCase{"fits", 34, 36, false},
        // 7 x 7 x 38 + 180 = 2042 at 36; at 34, 7 x 251 + 180 = 1937; at 32, 1807.
        FitCase{"two_steps_smaller", 38, 32, false},
        FitCase{"too_wide_at_the_least", 80, A::kLeastFontHeight, true}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(AnalysisLayout, OnlyTheRowsNamedAreMeasured) {
    core::PrintGrid grid =
        Grid({"a", "b"}, {false, false}, {{"short", "short"}, {std::string(100, 'w'), "short"}});
    RecordingCanvas canvas;
    const int measuredAll = core::FitColumns(canvas, grid, 0).right[0];
    grid.measuredRows = {0};
    const int measuredFirst = core::FitColumns(canvas, grid, 0).right[0];
    EXPECT_EQ(measuredAll, 700);
    EXPECT_EQ(measuredFirst, 35);
}

struct ScheduleCase {
    const char* name;
    core::ChartRunFacts (*run)(core::ResultTable& table);
    bool extra;
};

class ScheduleGridColumns : public testing::TestWithParam<ScheduleCase> {};

// The rows a schedule's grid is measured on hold the longest text of every
// column: measuring every row gives the same columns. Its texts are the
// schedule's.
TEST_P(ScheduleGridColumns, MeasuredRowsHoldTheWidestTexts) {
    const ScheduleCase& c = GetParam();
    core::ResultTable table;
    const core::ChartRun run = core::MakeChartRun(c.run(table), table);
    const core::ScheduleTable schedule(run, c.extra, core::RegionalSettings{});
    ASSERT_GT(schedule.RowCount(), 0u);
    core::PrintGrid grid = core::ScheduleGrid(schedule);
    ASSERT_EQ(grid.rowCount, schedule.RowCount());
    EXPECT_LT(grid.measuredRows.size(), 16u);

    std::vector<std::string> texts;
    for (std::size_t row : {std::size_t{0}, schedule.RowCount() / 2, schedule.RowCount() - 1}) {
        grid.rowTexts(row, texts);
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(schedule.ColumnCount()));
        for (int column = 0; column < schedule.ColumnCount(); ++column)
            EXPECT_EQ(texts[static_cast<std::size_t>(column)], schedule.Cell(row, column));
    }

    RecordingCanvas canvas;
    const core::GridColumns measured = core::FitColumns(canvas, grid, 0);
    grid.measuredRows.clear();
    const core::GridColumns all = core::FitColumns(canvas, grid, 0);
    EXPECT_EQ(measured.right, all.right);
}

core::ChartRunFacts LongMortgage(core::ResultTable& table) {
    return ChartRuns::Mortgage(table, {200000, 6.5, 360, 200});
}
core::ChartRunFacts SmallMortgage(core::ResultTable& table) { return ChartRuns::Mortgage(table); }
// Interest that outgrows the withdrawals: the balance grows to its end.
core::ChartRunFacts GrowingAccount(core::ResultTable& table) {
    return ChartRuns::Compound(table, {1000, 120, 10, 50, 0, false});
}
// Withdrawals that outgrow the interest: the balance falls from its start.
core::ChartRunFacts FallingAccount(core::ResultTable& table) {
    return ChartRuns::Compound(table, {100000000, 60, 1, 1500000, 0, false});
}

// Growing past $10,000 until the withdrawals start, then falling below it:
// the widest balance in the middle.
core::ChartRunFacts PeakingAccount(core::ResultTable& table) {
    return ChartRuns::Compound(table, {9000, 30, 5, 600, 10500, true});
}

INSTANTIATE_TEST_SUITE_P(Runs, ScheduleGridColumns,
                         testing::Values(ScheduleCase{"mortgage_360_plain", LongMortgage, false},
                                         ScheduleCase{"mortgage_360_extra", LongMortgage, true},
                                         ScheduleCase{"mortgage_12_extra", SmallMortgage, true},
                                         ScheduleCase{"growing_account", GrowingAccount, false},
                                         ScheduleCase{"falling_account", FallingAccount, false},
                                         ScheduleCase{"peaking_account", PeakingAccount, false}),
                         [](const testing::TestParamInfo<ScheduleCase>& info) {
                             return info.param.name;
                         });

}  // namespace
