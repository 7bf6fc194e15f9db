#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/regional_settings.h"

namespace core {

class ResultTable;

// The exported table: the title line and header line of `calculator` (the
// one whose page is shown), then one line per grid row below the title row,
// every cell followed by a comma, every line ending in CR LF. The grid's own
// title row is not written. Amounts are written in `region`'s money format.
//
// A cell is written as it is shown, with two exceptions. Commas that group
// thousands in the region's money format ("$12,345.67") are dropped, so that
// amounts stay one field. A cell that still holds a comma, a double quote, CR
// or LF ("1.234,56 €" where the comma is the decimal separator) is written in
// double quotes with its quotes doubled, so that no text splits or shifts the
// fields of its line.

// Appends one cell's field (without the comma after it) to `out`.
void AppendExportField(std::string& out, std::string_view cell, const RegionalSettings& region);

// Receives the file content in pieces of a few hundred kilobytes; returning
// false stops the export.
using ExportSink = std::function<bool(std::string_view chunk)>;

// Streams the content to `sink`; false when the sink stopped it.
bool ExportTable(const ResultTable& table, const RegionalSettings& region, Calculator calculator,
                 const ExportSink& sink);
// The whole content.
std::string ExportTableText(const ResultTable& table, const RegionalSettings& region,
                            Calculator calculator);

}  // namespace core
