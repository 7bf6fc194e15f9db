#include "core/csv_export.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "core/result_table.h"

namespace core {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The buffer is handed on once it holds this much; a row never adds more
// than a few hundred bytes past it unless a free text cell is longer.
constexpr std::size_t kChunkSize = 256 * 1024;
constexpr std::size_t kChunkSlack = 4 * 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that keep a cell from being copied as it is.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : {',', '"', '\r', '\n'}) special[c] = true;
    return special;
}();

bool NeedsQuotes(const char* first, const char* last) {
    for (; first != last; ++first) {
        if (kSpecial[static_cast<unsigned char>(*first)]) return true;
    }
    return false;
}

bool NeedsQuotes(const std::string& out, std::size_t from) {
    return NeedsQuotes(out.data() + from, out.data() + out.size());
}

// Drops from out[from..] every comma that had a digit on each side.
void DropGroupingCommas(std::string& out, std::size_t from) {
    char* const begin = out.data() + from;
    char* const end = out.data() + out.size();
    char* write = begin;
    char previous = '\0';  // the character before `read` as the cell had it
    for (char* read = begin; read != end; ++read) {
        const char c = *read;
        const bool grouping = c == ',' && IsDigit(previous) && read + 1 != end && IsDigit(read[1]);
        previous = c;
        if (!grouping) *write++ = c;
    }
    out.resize(static_cast<std::size_t>(write - out.data()));
}

// Puts out[from..] in double quotes, doubling the quotes inside.
void QuoteInPlace(std::string& out, std::size_t from) {
    const std::size_t size = out.size();
    const auto quotes = static_cast<std::size_t>(
        std::count(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '"'));
    out.resize(size + quotes + 2);
    char* const begin = out.data() + from;
    char* write = out.data() + out.size();
    *--write = '"';
    for (const char* read = out.data() + size; read != begin;) {
        const char c = *--read;
        *--write = c;
        if (c == '"') *--write = '"';
    }
    *--write = '"';
}

// Turns the cell text at out[from..] into its field.
void MakeField(std::string& out, std::size_t from, bool dropGroupingCommas) {
    if (!NeedsQuotes(out, from)) return;
    if (dropGroupingCommas) {
        DropGroupingCommas(out, from);
        if (!NeedsQuotes(out, from)) return;
    }
    QuoteInPlace(out, from);
}

bool GroupsWithCommas(const RegionalSettings& region) {
    return region.moneyThousandsSeparator == ",";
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
    const std::size_t from = out.size();
    out.append(cell);
    MakeField(out, from, GroupsWithCommas(region));
}

bool ExportTable(const ResultTable& table, int activePage, const ExportSink& sink) {
    const bool dropGroupingCommas = GroupsWithCommas(table.Region());
    // Amounts are written without their grouping commas in the first place:
    // the same field as writing them and dropping the commas, since a grouping
    // comma stands between digits and so never beside another comma.
    RegionalSettings moneyRegion = table.Region();
    if (dropGroupingCommas) moneyRegion.moneyThousandsSeparator.clear();

    std::string buffer;
    buffer.reserve(kChunkSize + kChunkSlack);
    buffer.append(ExportTitleLine(activePage)).append(kLineEnd);
    buffer.append(ExportHeaderLine(activePage)).append(kLineEnd);

    const int rowCount = table.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        for (int column = 0; column < ResultTable::kColumnCount; ++column) {
            const std::size_t from = buffer.size();
            table.AppendCell(buffer, column, row, moneyRegion);
            MakeField(buffer, from, dropGroupingCommas);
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
