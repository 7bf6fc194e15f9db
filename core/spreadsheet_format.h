#pragma once

#include <string>
#include <string_view>

#include "core/regional_settings.h"

namespace core {

// The number format under which a spreadsheet shows an amount as the
// program's money text does in `region`: the currency symbol in its place
// (with its space), the region's number of currency decimals, grouping when
// the region groups, and a negative amount as minus, symbol, number
// ("-$50.00"). The separators are the spreadsheet's own: '#,##0.00' is the
// format's notation, not the region's.
std::string SpreadsheetMoneyFormat(const RegionalSettings& region);

// A sheet's name from `title`: without the characters a workbook refuses in
// a sheet name ([ ] : * ? / \) and a trailing colon, at most 31 characters.
std::string SheetName(std::string_view title);

}  // namespace core
