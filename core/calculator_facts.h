#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/calculator.h"

namespace core {

// Column widths of the result grid, in screen pixels; printing spaces its
// columns by the same widths.
using ColumnWidths = std::array<int, 3>;

// The grid's width, and widths that give the first column `first` pixels and
// split the rest evenly (each half rounded down).
inline constexpr int kGridWidth = 359;
constexpr ColumnWidths SplitGridWidth(int first) {
    return {first, (kGridWidth - first) / 2, (kGridWidth - first) / 2};
}

// As laid out, and as set once when the window is first shown.
inline constexpr ColumnWidths kLaidOutColumnWidths{54, 118, 118};
inline constexpr ColumnWidths kStartColumnWidths = SplitGridWidth(50);

// What differs from one calculator to the next outside its calculation.
struct CalculatorFacts {
    std::string_view tableTitle;   // the table panel's title and the printed heading's start
    std::string_view tableHeader;  // the line above the grid's balance columns
    std::array<std::string_view, 3> columnTitles;  // the grid's title row
    std::string_view csvTitleLine;   // the exported file's first line, without its line end
    std::string_view csvHeaderLine;  // and its second
    // Set by every run; none: the widths stay as the last setter left them.
    std::optional<ColumnWidths> columnWidths;
};

inline constexpr std::array<CalculatorFacts, kCalculators.size()> kCalculatorFacts{{
    {"Compound Interest Table:",
     "",
     {"Period", "Account Balance", "Comments"},
     "Compound Interest Table,,,",
     "Period,Account Balance,Interest/Withdrawl,",
     SplitGridWidth(80)},
    {"Amortization Table:",
     "Remaining Balance",
     {"Month", "With Monthly Payments", "With Extra Payments"},
     "Amortization Table,,,",
     "Month,Balance with monthly payment,Balance with Extra payments,",
     std::nullopt},
    {"Balance Pay Off Table:",
     "Remaining Balance",
     {"Month", "With Monthly Payments", "With Extra Payments"},
     "Balance Pay off Table,,,",
     "Month,Balance with monthly payment,Balance with Extra payments,",
     std::nullopt},
}};

constexpr const CalculatorFacts& FactsOf(Calculator calculator) {
    return kCalculatorFacts[static_cast<std::size_t>(calculator)];
}

// Empties `table` and gives it `rowCount` rows and `calculator`'s column titles.
void ResetResultTable(ResultTable& table, int rowCount, Calculator calculator);

}  // namespace core
