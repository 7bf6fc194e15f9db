#include "core/csv_export.h"

#include <ostream>

#include "core/result_table.h"

namespace core {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kChunkSize = 64 * 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// The cell without the commas that group its digits: a comma with a digit on
// each side.
std::string WithoutGroupingCommas(std::string_view cell) {
    std::string kept;
    kept.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == ',' && i > 0 && i + 1 < cell.size() && IsDigit(cell[i - 1]) &&
            IsDigit(cell[i + 1])) {
            continue;
        }
        kept.push_back(c);
    }
    return kept;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

std::string_view ExportTitleLine(int activePage) {
    switch (activePage) {
        case 0:
            return "Compound Interest Table,,,";
        case 1:
            return "Amortization Table,,,";
        default:
            return "Balance Pay off Table,,,";
    }
}

std::string_view ExportHeaderLine(int activePage) {
    if (activePage == 0) return "Period,Account Balance,Interest/Withdrawl,";
    return "Month,Balance with monthly payment,Balance with Extra payments,";
}

void AppendExportField(std::string& out, std::string_view cell, const RegionalSettings& region) {
    if (!NeedsQuotes(cell)) {
        out.append(cell);
        return;
    }
    if (region.moneyThousandsSeparator == ",") {
        const std::string kept = WithoutGroupingCommas(cell);
        if (NeedsQuotes(kept)) {
            AppendQuoted(out, kept);
        } else {
            out.append(kept);
        }
        return;
    }
    AppendQuoted(out, cell);
}

bool ExportTable(const ResultTable& table, int activePage, const ExportSink& sink) {
    const RegionalSettings& region = table.Region();
    std::string buffer;
    buffer.reserve(kChunkSize + 1024);
    buffer.append(ExportTitleLine(activePage)).append(kLineEnd);
    buffer.append(ExportHeaderLine(activePage)).append(kLineEnd);

    const int rowCount = table.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        for (int column = 0; column < ResultTable::kColumnCount; ++column) {
            AppendExportField(buffer, table.Cell(column, row), region);
            buffer.push_back(',');
        }
        buffer.append(kLineEnd);
        if (buffer.size() >= kChunkSize) {
            if (!sink(buffer)) return false;
            buffer.clear();  // keeps its capacity
        }
    }
    return buffer.empty() || sink(buffer);
}

bool ExportTable(const ResultTable& table, int activePage, std::ostream& out) {
    return ExportTable(table, activePage, [&out](std::string_view chunk) {
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        return static_cast<bool>(out);
    });
}

std::string ExportTableText(const ResultTable& table, int activePage) {
    std::string text;
    ExportTable(table, activePage, [&text](std::string_view chunk) {
        text.append(chunk);
        return true;
    });
    return text;
}

}  // namespace core
