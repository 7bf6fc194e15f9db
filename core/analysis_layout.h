#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart_run.h"
#include "core/print_grid.h"
#include "core/print_layout.h"

namespace core {

// What the printed analysis of a run shows: the inputs of the run as its
// page showed them, the chart, its totals beside those of the pinned runs,
// and its schedule.
struct AnalysisContent {
    std::string heading;  // at the top of every page, as the table's print has it
    std::vector<ChartField> inputs;
    PrintGrid totals;
    std::string scheduleTitle;  // above the schedule's first page
    PrintGrid schedule;         // without rows, there are no schedule pages
};

// The analysis's page geometry in tenths of a millimetre, within the frame
// of heading, rules and counter that every page shares with the table's
// print (PrintMetrics).
struct AnalysisMetrics {
    static constexpr int kSectionFontHeight = 42;
    // A section's title and the room under it.
    static constexpr int kSectionStep = 66;
    // Above a section that follows another on its page.
    static constexpr int kSectionGap = 40;
    // Between an input's label and its text.
    static constexpr int kLabelGap = 40;
    // The least room between two columns of a grid.
    static constexpr int kColumnGap = 30;
    // The rule under a grid's column titles, and the room it takes.
    static constexpr int kTitleRuleWidth = 2;
    static constexpr int kTitleRuleStep = 12;
    // A grid too wide for the page at the rows' font height is written
    // smaller, down to this.
    static constexpr int kLeastFontHeight = 26;
    // The chart's height: at most this share (in percent) of the page's
    // width, and at least kChartLeastHeight.
    static constexpr int kChartWidthPercent = 65;
    static constexpr int kChartLeastHeight = 500;
    // Between the last line of a page and the rule above the counter.
    static constexpr int kBottomGap = 10;
    // The shortest printable height that holds the chart under its title.
    static constexpr int kMinimumHeight = PrintMetrics::kFirstRowTop + kSectionStep +
                                          kChartLeastHeight + kBottomGap +
                                          PrintMetrics::kBottomMargin;
};

// A place on a page: its left, top, width and height.
struct PrintBox {
    int page = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a grid's columns go and the font height its texts are written at:
// a column's texts start at its left edge, or end at its right edge when
// flush right.
struct GridColumns {
    int fontHeight = PrintMetrics::kRowFontHeight;
    std::vector<int> left;
    std::vector<int> right;
};

// Rows [first, last) of a grid on one page, under the column titles, whose
// top is `top`.
struct GridPiece {
    int page = 1;
    int top = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};

// A section's title: its page and top.
struct SectionPlace {
    int page = 1;
    int top = 0;
};

// Where everything of the printed analysis goes. The first page holds the
// inputs, the chart and the totals (the totals carry on over the next page
// when the chart leaves too little room); the schedule starts on a page of
// its own, its column titles at the top of every page of it.
struct AnalysisLayout {
    int pageCount = 1;
    SectionPlace inputsTitle;          // when there are inputs
    std::vector<SectionPlace> inputs;  // where each input's label and text go
    int inputTextLeft = 0;             // where the inputs' texts start, after their labels
    SectionPlace chartTitle;
    PrintBox chart;
    SectionPlace totalsTitle;
    GridColumns totalsColumns;
    std::vector<GridPiece> totals;
    SectionPlace scheduleTitle;  // when there is a schedule
    GridColumns scheduleColumns;
    std::vector<GridPiece> schedule;
};

// Section titles, as printed.
inline constexpr std::string_view kInputsTitle = "Inputs";
inline constexpr std::string_view kChartTitle = "Balance Chart";
inline constexpr std::string_view kTotalsTitle = "Totals";

// Lays `content` out on pages of printable size width x height, measuring its
// texts on `canvas` (which draws nothing here). The page must be at least
// AnalysisMetrics::kMinimumHeight high.
AnalysisLayout LayOutAnalysis(PrintCanvas& canvas, const AnalysisContent& content, int width,
                              int height);

// Fits `grid`'s columns to `width`: each as wide as its widest measured
// text, widened alike to fill the width, at the rows' font height or, when
// they are too wide for it, the largest smaller one that fits (not below
// kLeastFontHeight, where the columns may run over the width).
GridColumns FitColumns(PrintCanvas& canvas, const PrintGrid& grid, int width);

// Paints the chart into `box`, on the page being drawn, leaving the canvas's
// drawing state as it found it.
using ChartPainter = std::function<void(const PrintBox& box)>;

// Draws `content` as `layout` places it: on every page the heading, the rules
// and the page counter as the table's print draws them; the section titles,
// the inputs (label and text), each grid's column titles with a rule under
// them and its rows; and the chart, by `paintChart`, on its page.
PrintStatus PrintAnalysisLayout(PrintCanvas& canvas, const AnalysisContent& content,
                                const AnalysisLayout& layout, int width, int height,
                                const ChartPainter& paintChart);

}  // namespace core
