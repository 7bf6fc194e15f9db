#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/calculator.h"
#include "core/result_table.h"

namespace core::testing {

using RowTexts = std::array<std::string, 3>;

inline RowTexts RowOf(const ResultTable& table, int row, const RegionalSettings& region = {}) {
    return {table.Cell(0, row, region), table.Cell(1, row, region), table.Cell(2, row, region)};
}

inline const RowTexts kEmptyRow = {"", "", ""};
inline const RowTexts kBalanceTitles = {"Month", "With Monthly Payments", "With Extra Payments"};

inline constexpr CalendarMonth kJune2025{6, 2025};

// A table left over from an earlier run; handed to a run to build in, it
// shows what the run clears.
inline ResultTable Leftovers(int rowCount) {
    ResultTable table;
    table.SetRowCount(rowCount);
    table.SetTitles("Period", "Balance", "Interest");
    for (int row = 1; row < rowCount; ++row) table.SetInterestRow(row, row, 1.5 * row, 0.5);
    table.SetCell(1, 1, "left over");
    return table;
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

// `fields` with `field` typed over.
inline FieldTexts With(FieldTexts fields, Field field, std::string_view text) {
    fields.Set(field, std::string(text));
    return fields;
}

// The text a run writes back into `field`; none when it leaves the field be.
inline std::optional<std::string> RewriteOf(const CalculatorResult& result, Field field) {
    const auto found = std::find_if(result.rewrites.begin(), result.rewrites.end(),
                                    [field](const FieldRewrite& r) { return r.field == field; });
    if (found == result.rewrites.end()) return std::nullopt;
    return found->text;
}

}  // namespace core::testing
