/*
 * Prints the analysis in two passes over the same content and page size. LayOutAnalysis walks a
 * Flow down the pages, placing the inputs, chart, totals and schedule, with FitColumns choosing
 * each grid's font height and column widths. PrintAnalysisLayout then draws those places in the
 * same order through PageDrawer, which only moves forward and frames each page as it starts it.
 * The canvas's font height is shared state, set before each measurement and each drawing.
 */
#include "core/analysis_layout.h"

#include <algorithm>

namespace core {

namespace {

using M = PrintMetrics;
using A = AnalysisMetrics;

// The place where the next thing goes, moving down the pages.
struct Flow {
    int top = M::kFirstRowTop;
    int bottom = 0;  // nothing reaches below this
    int page = 1;
    int y = M::kFirstRowTop;

    // True when nothing has been placed on this page yet.
    bool AtTop() const { return y == top; }
    int Room() const { return bottom - y; }
    void NewPage() {
        ++page;
        y = top;
    }
    // A section's title, kept on one page with the `keep` units that follow
    // it.
    SectionPlace Section(int keep) {
        // The gap goes only between sections, never at the top of a page.
        if (!AtTop()) y += A::kSectionGap;
        // Already at the top, a new page would not help, so the title stays even when it does not
        // fit.
        if (!AtTop() && y + A::kSectionStep + keep > bottom) NewPage();
        const SectionPlace place{page, y};
        y += A::kSectionStep;
        return place;
    }
};

// A titles row's height: one text line plus the step to the rule under it.
int TitlesHeight(const GridColumns& columns) { return columns.fontHeight + A::kTitleRuleStep; }

// Places `rowCount` rows of a grid on the pages from where `flow` stands,
// under the column titles on every page they reach.
std::vector<GridPiece> PlaceRows(Flow& flow, std::size_t rowCount, const GridColumns& columns) {
    std::vector<GridPiece> pieces;
    const int step = columns.fontHeight;
    const int titles = TitlesHeight(columns);
    std::size_t row = 0;
    // Runs at least once, so a grid with no rows still gets one piece with its titles.
    do {
        // A new page begins when not even the titles and one row fit.
        if (!flow.AtTop() && flow.Room() < titles + step) flow.NewPage();
        // At least one row per piece, so the loop always moves on. Room 500, titles 40 and step 20
        // give 23 rows.
        const int fit = std::max(1, (flow.Room() - titles) / step);
        const std::size_t last = std::min(rowCount, row + static_cast<std::size_t>(fit));
        pieces.push_back({flow.page, flow.y, row, last});
        flow.y += titles + static_cast<int>(last - row) * step;
        row = last;
        // Rows that remain carry on at the top of the next page.
        if (row < rowCount) flow.NewPage();
    } while (row < rowCount);
    return pieces;
}

}  // namespace

GridColumns FitColumns(PrintCanvas& canvas, const PrintGrid& grid, int width) {
    GridColumns columns;
    const int count = grid.ColumnCount();
    if (count == 0) return columns;

    // The measured rows' texts, written once for every font height tried.
    std::vector<std::vector<std::string>> rows;
    const auto take = [&](std::size_t row) {
        rows.emplace_back();
        grid.rowTexts(row, rows.back());
    };
    // An empty measuredRows means all rows are measured; listed rows beyond rowCount are skipped.
    if (grid.measuredRows.empty()) {
        for (std::size_t row = 0; row < grid.rowCount; ++row) take(row);
    } else {
        for (const std::size_t row : grid.measuredRows)
            if (row < grid.rowCount) take(row);
    }

    std::vector<int> widths(static_cast<std::size_t>(count));
    int total = 0;
    // Shrinks the font by 2 from kRowFontHeight until the columns fit. When the next height would
    // fall below kLeastFontHeight, it keeps this height even if too wide.
    for (int height = M::kRowFontHeight;; height -= 2) {
        canvas.SetFontHeight(height);
        columns.fontHeight = height;
        for (int c = 0; c < count; ++c)
            widths[static_cast<std::size_t>(c)] = canvas.TextWidth(grid.titles[c]);
        for (const std::vector<std::string>& texts : rows) {
            // A text running on over the columns after it is not measured.
            const std::size_t measured =
                texts.size() < widths.size() && !texts.empty() ? texts.size() - 1 : texts.size();
            for (std::size_t c = 0; c < measured && c < widths.size(); ++c)
                widths[c] = std::max(widths[c], canvas.TextWidth(texts[c]));
        }
        total = A::kColumnGap * (count - 1);
        for (const int w : widths) total += w;
        if (total <= width || height - 2 < A::kLeastFontHeight) break;
    }

    // What the widest texts leave of the width is shared out alike.
    const int spare = std::max(0, width - total);
    int x = 0;
    for (int c = 0; c < count; ++c) {
        // With 10 to spare over 3 columns, the columns get 4, 3 and 3.
        const int extra = spare / count + (c < spare % count ? 1 : 0);
        columns.left.push_back(x);
        columns.right.push_back(x + widths[static_cast<std::size_t>(c)] + extra);
        x = columns.right.back() + A::kColumnGap;
    }
    return columns;
}

AnalysisLayout LayOutAnalysis(PrintCanvas& canvas, const AnalysisContent& content, int width,
                              int height) {
    AnalysisLayout layout;
    Flow flow;
    // Content stops above the bottom margin and gap.
    flow.bottom = height - M::kBottomMargin - A::kBottomGap;
    layout.totalsColumns = FitColumns(canvas, content.totals, width);
    if (content.schedule.rowCount > 0)
        layout.scheduleColumns = FitColumns(canvas, content.schedule, width);

    if (!content.inputs.empty()) {
        // Labels are measured at row font height, and the input texts start after the widest
        // label.
        canvas.SetFontHeight(M::kRowFontHeight);
        int labelWidth = 0;
        for (const ChartField& field : content.inputs)
            labelWidth = std::max(labelWidth, canvas.TextWidth(field.label));
        layout.inputTextLeft = labelWidth + A::kLabelGap;
        // The title is kept on a page with the first input line.
        layout.inputsTitle = flow.Section(M::kLineStep);
        for (std::size_t i = 0; i < content.inputs.size(); ++i) {
            // Each input line that would not fit starts a new page.
            if (flow.Room() < M::kLineStep) flow.NewPage();
            layout.inputs.push_back({flow.page, flow.y});
            flow.y += M::kLineStep;
        }
    }

    // The chart takes what the totals leave of the page, within its bounds;
    // when that is too little, the totals go on over the next page.
    layout.chartTitle = flow.Section(A::kChartLeastHeight);
    // The chart's largest height, as a share of the width, never below its least height.
    const int most = std::max(A::kChartLeastHeight, width * A::kChartWidthPercent / 100);
    const int totalsHeight =
        A::kSectionGap + A::kSectionStep + TitlesHeight(layout.totalsColumns) +
        static_cast<int>(content.totals.rowCount) * layout.totalsColumns.fontHeight;
    // Room is reserved for the whole totals table. If that leaves the chart less than its least
    // height, the chart takes all the room up to its largest, and the totals move on.
    int chartHeight = std::min(most, flow.Room() - totalsHeight);
    if (chartHeight < A::kChartLeastHeight) chartHeight = std::min(most, flow.Room());
    layout.chart = {flow.page, 0, flow.y, width, chartHeight};
    flow.y += chartHeight;

    // The totals' title is kept on a page with its column titles and first row.
    const int firstRow = TitlesHeight(layout.totalsColumns) + layout.totalsColumns.fontHeight;
    layout.totalsTitle = flow.Section(firstRow);
    layout.totals = PlaceRows(flow, content.totals.rowCount, layout.totalsColumns);

    if (content.schedule.rowCount > 0) {
        // The schedule always begins on a new page.
        flow.NewPage();
        layout.scheduleTitle = flow.Section(0);
        layout.schedule = PlaceRows(flow, content.schedule.rowCount, layout.scheduleColumns);
    }
    // The page count is whatever page the flow ended on.
    layout.pageCount = flow.page;
    return layout;
}

namespace {

// Draws the pages in order, each framed as the table's print frames it.
class PageDrawer {
public:
    // Frames page 1 at once, with the heading's centred position measured a single time.
    PageDrawer(PrintCanvas& canvas, std::string_view heading, int pages, int width, int height)
        : canvas_(canvas), heading_(heading), pages_(pages), width_(width), height_(height) {
        canvas_.SetFontHeight(M::kHeadingFontHeight);
        headingLeft_ = CentredLeft(width_, canvas_.TextWidth(heading_));
        DrawPageFrame(canvas_, heading_, headingLeft_, page_, pages_, width_, height_);
    }

    // Moves on to `page`; false when the device cannot start a page.
    bool GoTo(int page) {
        // Only moves forward: a page at or before the current one needs nothing. Each page started
        // gets its frame.
        while (page_ < page) {
            if (!canvas_.NewPage()) return false;
            ++page_;
            DrawPageFrame(canvas_, heading_, headingLeft_, page_, pages_, width_, height_);
        }
        return true;
    }

    bool Section(const SectionPlace& place, std::string_view title) {
        if (!GoTo(place.page)) return false;
        canvas_.SetFontHeight(A::kSectionFontHeight);
        if (!title.empty()) canvas_.DrawText(0, place.top, title);
        return true;
    }

    // The pieces of `grid`, each under its column titles and a rule.
    bool Grid(const PrintGrid& grid, const GridColumns& columns,
              const std::vector<GridPiece>& pieces) {
        std::vector<std::string> texts;
        // The measuring cache is cleared per grid, with one entry per column.
        lastWidths_.assign(columns.left.size(), {});
        for (const GridPiece& piece : pieces) {
            if (!GoTo(piece.page)) return false;
            canvas_.SetFontHeight(columns.fontHeight);
            // Each piece repeats the column titles at its top.
            Row(grid, columns, grid.titles, piece.top);
            const int rule = piece.top + columns.fontHeight + A::kTitleRuleStep / 2;
            canvas_.SetPenWidth(A::kTitleRuleWidth);
            canvas_.DrawLine(0, rule, width_, rule);
            int y = piece.top + TitlesHeight(columns);
            for (std::size_t row = piece.first; row < piece.last; ++row) {
                grid.rowTexts(row, texts);
                Row(grid, columns, texts, y);
                y += columns.fontHeight;
            }
        }
        return true;
    }

private:
    void Row(const PrintGrid& grid, const GridColumns& columns,
             const std::vector<std::string>& texts, int y) {
        const std::size_t count = columns.left.size();
        for (std::size_t c = 0; c < texts.size() && c < count; ++c) {
            const std::string& text = texts[c];
            if (text.empty()) continue;
            // The last text of a short row runs on from its own column, so it is drawn from the
            // left even in a right-aligned column.
            const bool runsOn = texts.size() < count && c + 1 == texts.size();
            const bool flushRight = !runsOn && c < grid.rightAligned.size() && grid.rightAligned[c];
            int x = columns.left[c];
            if (flushRight) {
                // A column often repeats its text from row to row (a fixed
                // payment): measured once.
                Measured& last = lastWidths_[c];
                // Measures again only when the text differs from the one before it in this column.
                if (last.text != text) last = {text, canvas_.TextWidth(text)};
                x = columns.right[c] - last.width;
            }
            canvas_.DrawText(x, y, text);
        }
    }

    PrintCanvas& canvas_;
    std::string_view heading_;
    int pages_;
    int width_;
    int height_;
    int page_ = 1;
    int headingLeft_ = 0;
    // The last text measured in each column of the grid being drawn.
    struct Measured {
        std::string text;
        int width = 0;
    };
    std::vector<Measured> lastWidths_;
};

}  // namespace

PrintStatus PrintAnalysisLayout(PrintCanvas& canvas, const AnalysisContent& content,
                                const AnalysisLayout& layout, int width, int height,
                                const ChartPainter& paintChart) {
    // A page shorter than the minimum gets nothing drawn.
    if (height < A::kMinimumHeight) return PrintStatus::PageTooShort;
    PageDrawer pages(canvas, content.heading, layout.pageCount, width, height);

    if (!content.inputs.empty()) {
        if (!pages.Section(layout.inputsTitle, kInputsTitle)) return PrintStatus::DeviceFailed;
        for (std::size_t i = 0; i < content.inputs.size() && i < layout.inputs.size(); ++i) {
            const SectionPlace& place = layout.inputs[i];
            if (!pages.GoTo(place.page)) return PrintStatus::DeviceFailed;
            // Set for every line, since Section leaves the section font in place.
            canvas.SetFontHeight(M::kRowFontHeight);
            canvas.DrawText(0, place.top, content.inputs[i].label);
            canvas.DrawText(layout.inputTextLeft, place.top, content.inputs[i].text);
        }
    }

    if (!pages.Section(layout.chartTitle, kChartTitle) || !pages.GoTo(layout.chart.page))
        return PrintStatus::DeviceFailed;
    // The chart is painted first, so the frame drawn after it lies over the chart's edges.
    if (paintChart) paintChart(layout.chart);
    const PrintBox& box = layout.chart;
    canvas.SetPenWidth(A::kTitleRuleWidth);
    canvas.DrawLine(box.x, box.y, box.x + box.width, box.y);
    canvas.DrawLine(box.x + box.width, box.y, box.x + box.width, box.y + box.height);
    canvas.DrawLine(box.x + box.width, box.y + box.height, box.x, box.y + box.height);
    canvas.DrawLine(box.x, box.y + box.height, box.x, box.y);

    if (!pages.Section(layout.totalsTitle, kTotalsTitle) ||
        !pages.Grid(content.totals, layout.totalsColumns, layout.totals))
        return PrintStatus::DeviceFailed;

    if (content.schedule.rowCount > 0) {
        if (!pages.Section(layout.scheduleTitle, content.scheduleTitle) ||
            !pages.Grid(content.schedule, layout.scheduleColumns, layout.schedule))
            return PrintStatus::DeviceFailed;
    }
    // Moves to the layout's last page, so that the device has as many pages as the frames count.
    return pages.GoTo(layout.pageCount) ? PrintStatus::Printed : PrintStatus::DeviceFailed;
}

}  // namespace core
