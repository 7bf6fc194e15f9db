#include "core/csv_export.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/calculator_facts.h"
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

bool NeedsQuotes(std::string_view text) {
    return NeedsQuotes(text.data(), text.data() + text.size());
}

// Drops from [first, last) every comma that had a digit on each side;
// returns the new end.
char* DropGroupingCommas(char* first, char* last) {
    char* write = first;
    char previous = '\0';  // the character before `read` as the cell had it
    for (char* read = first; read != last; ++read) {
        const char c = *read;
        const bool grouping = c == ',' && IsDigit(previous) && read + 1 != last && IsDigit(read[1]);
        previous = c;
        if (!grouping) *write++ = c;
    }
    return write;
}

// Puts [first, last) in double quotes, doubling the quotes inside; the buffer
// has room for that after `last`. Returns the new end.
char* QuoteInPlace(char* first, char* last) {
    char* const end = last + std::count(first, last, '"') + 2;
    char* write = end;
    *--write = '"';
    for (const char* read = last; read != first;) {
        const char c = *--read;
        *--write = c;
        if (c == '"') *--write = '"';
    }
    *--write = '"';
    return end;
}

// Turns the cell text at [first, last) into its field in place, with room
// for twice the text and two more bytes; returns the field's end.
char* MakeField(char* first, char* last, bool dropGroupingCommas) {
    if (!NeedsQuotes(first, last)) return last;
    if (dropGroupingCommas) {
        last = DropGroupingCommas(first, last);
        if (!NeedsQuotes(first, last)) return last;
    }
    return QuoteInPlace(first, last);
}

char* Write(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

bool GroupsWithCommas(const RegionalSettings& region) {
    return region.moneyThousandsSeparator == ",";
}

}  // namespace

void AppendExportField(std::string& out, std::string_view cell, const RegionalSettings& region) {
    const std::size_t at = out.size();
    out.append(cell);
    out.resize(at + 2 * cell.size() + 2);
    char* const first = out.data() + at;
    char* const end = MakeField(first, first + cell.size(), GroupsWithCommas(region));
    out.resize(static_cast<std::size_t>(end - out.data()));
}

bool ExportTable(const ResultTable& table, const RegionalSettings& region, Calculator calculator,
                 const ExportSink& sink) {
    const bool dropGroupingCommas = GroupsWithCommas(region);
    // Amounts are written without their grouping commas in the first place:
    // the same field as writing them and dropping the commas, since a grouping
    // comma stands between digits and so never beside another comma.
    RegionalSettings moneyRegion = region;
    if (dropGroupingCommas) moneyRegion.moneyThousandsSeparator.clear();
    // Texts made from numbers are fields as they are unless the region's own
    // strings hold a comma, a quote or a line break.
    const bool madeTextsArePlain = !NeedsQuotes(moneyRegion.currencySymbol) &&
                                   !NeedsQuotes(moneyRegion.moneyThousandsSeparator) &&
                                   !NeedsQuotes(moneyRegion.moneyDecimalSeparator);

    const MoneyFormat money(moneyRegion, moneyRegion.currencyDigits);

    // Past a chunk's worth, room for one more row made from numbers; a row
    // that needs more makes room for itself.
    const std::size_t slack =
        std::max(kChunkSlack, ResultTable::NumberRowSizeLimit(money) + kLineEnd.size());
    std::string buffer(kChunkSize + slack, '\0');
    char* p = buffer.data();
    const CalculatorFacts& facts = FactsOf(calculator);
    p = Write(Write(p, facts.csvTitleLine), kLineEnd);
    p = Write(Write(p, facts.csvHeaderLine), kLineEnd);

    const int rowCount = table.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        if (madeTextsArePlain && !table.HoldsFreeText(row)) {
            p = table.WriteNumberRow(p, row, money, ',');
        } else {
            // Fields at most double their text and add two quotes; then the
            // commas and the line end.
            const std::size_t room = 2 * table.RowTextSizeLimit(row, money) + 16;
            const auto used = static_cast<std::size_t>(p - buffer.data());
            if (buffer.size() - used < room) {
                buffer.resize(used + room);
                p = buffer.data() + used;
            }
            for (int column = 0; column < ResultTable::kColumnCount; ++column) {
                char* const cell = p;
                p = MakeField(cell, table.WriteCell(p, column, row, money), dropGroupingCommas);
                *p++ = ',';
            }
        }
        p = Write(p, kLineEnd);
        const auto used = static_cast<std::size_t>(p - buffer.data());
        if (used >= kChunkSize) {
            if (!sink(std::string_view(buffer.data(), used))) return false;
            p = buffer.data();
        }
    }
    const auto used = static_cast<std::size_t>(p - buffer.data());
    return used == 0 || sink(std::string_view(buffer.data(), used));
}

std::string ExportTableText(const ResultTable& table, const RegionalSettings& region,
                            Calculator calculator) {
    std::string text;
    ExportTable(table, region, calculator, [&text](std::string_view chunk) {
        text.append(chunk);
        return true;
    });
    return text;
}

}  // namespace core
