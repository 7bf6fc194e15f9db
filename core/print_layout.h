#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/regional_settings.h"

namespace core {

class ResultTable;

// A drawing surface for printed pages, in tenths of a millimetre measured from
// the top-left corner of the printable area (x to the right, y downwards).
// Texts are UTF-8.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Character-cell height (ascent plus descent) of the text that follows.
    virtual void SetFontHeight(int height) = 0;
    // Width of `text` at the current font height.
    virtual int TextWidth(std::string_view text) = 0;
    // Writes `text` with the top-left corner of its cell at (x, y).
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Ends the current page and starts the next; false when the device fails.
    virtual bool NewPage() = 0;
};

// Page geometry of the printed table, in tenths of a millimetre.
struct PrintMetrics {
    static constexpr int kTopRule = 100;
    static constexpr int kBottomMargin = 200;  // bottom rule at H - 200
    static constexpr int kHeadingTop = 20;
    static constexpr int kHeadingFontHeight = 48;
    static constexpr int kRowFontHeight = 36;
    static constexpr int kLineStep = 36;
    static constexpr int kFirstRowTop = kTopRule + 10;
    static constexpr int kCounterFromBottom = 150;  // counter top at H - 150
    static constexpr int kRuleWidth = 5;
    static constexpr int kColumnScale = 3;  // layout units per screen pixel
    // The shortest printable height that holds one row.
    static constexpr int kMinimumHeight = kTopRule + kBottomMargin + kLineStep;
};

// "<title> - <web address>": the heading of every page and the job's name.
std::string PrintHeading(std::string_view title, std::string_view webAddress);

// Table rows that fit one page of printable height `height`; 0 when not one does.
int RowsPerPage(int height);
// Pages needed for `rowCount` rows at `rowsPerPage` rows a page (which must be > 0).
int PageCount(int rowCount, int rowsPerPage);

// What every printed page has: `heading` centred at the top (`headingLeft`
// being its left edge, measured at the heading's font height), a rule under
// it, one above the foot and the counter "Page: <page> of <pages>" centred
// under that. Leaves the font height at that of the rows.
void DrawPageFrame(PrintCanvas& canvas, std::string_view heading, int headingLeft, int page,
                   int pages, int width, int height);

// Left edge that centres a text of width `textWidth` on a page of width
// `width`; each halving drops its remainder, and a text wider than the page
// starts left of 0.
inline int CentredLeft(int width, int textWidth) { return width / 2 - textWidth / 2; }

enum class PrintStatus {
    Printed,
    PageTooShort,  // the printable height holds no row: nothing was drawn
    DeviceFailed,  // the canvas could not start a new page: printing stopped
};

// The text of cell (column, row).
using CellText = std::function<std::string(int column, int row)>;

// Lays out `rowCount` grid rows (the title row 0 included) of three columns on
// pages of printable size width x height: on every page the heading centred at
// the top, a rule under it and one above the page counter, and the rows that
// fall on that page, each column starting 3 layout units per screen pixel of
// the columns before it. Cells are written as they are, unclipped.
PrintStatus PrintTableLayout(PrintCanvas& canvas, std::string_view heading, int rowCount,
                             const CellText& cell, const std::array<int, 3>& columnWidths,
                             int width, int height);

PrintStatus PrintTableLayout(PrintCanvas& canvas, std::string_view heading,
                             const ResultTable& table, const RegionalSettings& region,
                             const std::array<int, 3>& columnWidths, int width, int height);

}  // namespace core
