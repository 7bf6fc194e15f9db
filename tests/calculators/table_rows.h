#pragma once

#include <array>
#include <string>

#include "core/result_table.h"

namespace core::testing {

using RowTexts = std::array<std::string, 3>;

inline RowTexts RowOf(const ResultTable& table, int row) {
    return {table.Cell(0, row), table.Cell(1, row), table.Cell(2, row)};
}

inline const RowTexts kEmptyRow = {"", "", ""};
inline const RowTexts kBalanceTitles = {"Month", "With Monthly Payments", "With Extra Payments"};

// A table left over from an earlier run, so that tests see what a run clears.
inline void FillWithLeftovers(ResultTable& table, int rowCount) {
    table.SetRowCount(rowCount);
    table.SetTitles("Period", "Balance", "Interest");
    for (int row = 1; row < rowCount; ++row) table.SetInterestRow(row, row, 1.5 * row, 0.5);
    table.SetCell(1, 1, "left over");
}

// A region that writes money as "1.234,56 €" and reads "2,5" as a number.
inline RegionalSettings CommaRegion() {
    RegionalSettings region;
    region.currencySymbol = "€";
    region.placement = SymbolPlacement::AfterWithSpace;
    region.moneyThousandsSeparator = ".";
    region.moneyDecimalSeparator = ",";
    region.decimalSeparator = ",";
    return region;
}

}  // namespace core::testing
