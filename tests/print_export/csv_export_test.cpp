/*
 * Tests the CSV export of a result table in three ways. ExportTableText returns the whole file,
 * ExportTable streams the same bytes to a sink in chunks, and AppendExportField writes one cell.
 * Fixed byte strings pin the two heading lines for each calculator, the CRLF line ends, the
 * trailing comma after every field and the dropping of grouping commas. A plain reference written
 * further down (ReferenceField, ReferenceExport) rebuilds the expected file from the table's own
 * cells. It is compared against the export for every row kind, region shape and calculator.
 */
#include "core/csv_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculator_facts.h"
#include "core/result_table.h"

namespace {

using core::Calculator;

core::RegionalSettings UsDollars() { return {}; }  // "$" in front, 2 digits, "," and "."

// A decimal comma region: amounts such as 1.234,56 € keep a comma that is not grouping, so their
// CSV fields must be quoted.
core::RegionalSettings GermanEuros() {
    core::RegionalSettings region;
    region.currencySymbol = "€";
    region.placement = core::SymbolPlacement::AfterWithSpace;
    region.moneyThousandsSeparator = ".";
    region.moneyDecimalSeparator = ",";
    region.decimalSeparator = ",";
    return region;
}

// The compound interest table of 1000 at 5 % over 10 periods, as the
// calculator leaves it: title row, ten interest rows, one empty row.
core::ResultTable CompoundTable() {
    core::ResultTable table;
    // Twelve rows: row 0 holds the titles, rows 1 to 10 hold interest, and row 11 is left empty,
    // which exports as the closing ",,," line.
    table.SetRowCount(12);
    table.SetTitles("Period", "Account Balance", "Comments");
    double balance = 1000;
    for (int period = 1; period <= 10; ++period) {
        // Interest compounds on the running balance. In period 3 it is 1102.50 * 0.05 = 55.125 and
        // the balance becomes 1157.625, shown rounded as $55.13 and $1157.63.
        const double interest = balance * 0.05;
        balance += interest;
        // The period serves both as the row index and as the number shown, which the export writes
        // zero-padded as 01 to 10.
        table.SetInterestRow(period, period, balance, interest);
    }
    return table;
}

// The table's own title row is not written; the calculator's fixed title and header lines take its
// place. The grouping comma in $1,050.00 is dropped, so the field needs no quotes.
TEST(CsvExport, CompoundInterestTableByteForByte) {
    EXPECT_EQ(core::ExportTableText(CompoundTable(), UsDollars(), Calculator::CompoundInterest),
              "Compound Interest Table,,,\r\n"
              "Period,Account Balance,Interest/Withdrawl,\r\n"
              "01,$1050.00,Interest: $50.00,\r\n"
              "02,$1102.50,Interest: $52.50,\r\n"
              "03,$1157.63,Interest: $55.13,\r\n"
              "04,$1215.51,Interest: $57.88,\r\n"
              "05,$1276.28,Interest: $60.78,\r\n"
              "06,$1340.10,Interest: $63.81,\r\n"
              "07,$1407.10,Interest: $67.00,\r\n"
              "08,$1477.46,Interest: $70.36,\r\n"
              "09,$1551.33,Interest: $73.87,\r\n"
              "10,$1628.89,Interest: $77.57,\r\n"
              ",,,\r\n");
}

TEST(CsvExport, HeadingLinesFollowTheCalculator) {
    const char* const monthHeader =
        "Month,Balance with monthly payment,Balance with Extra payments,";
    const std::string compound =
        "Compound Interest Table,,,\r\nPeriod,Account Balance,Interest/Withdrawl,\r\n";
    const std::string mortgage = std::string("Amortization Table,,,\r\n") + monthHeader + "\r\n";
    const std::string card = std::string("Balance Pay off Table,,,\r\n") + monthHeader + "\r\n";
    // A grid with only its title row gives exactly the two heading lines.
    core::ResultTable table;
    // These titles match none of the expected headers, so passing shows the export ignores the
    // table's titles.
    table.SetTitles("Month", "Remaining Balance", "With Extra");
    // SetTitles on a fresh table leaves exactly one row, so no data lines follow the headings.
    ASSERT_EQ(table.RowCount(), 1);
    for (const auto& [calculator, expected] :
         std::vector<std::pair<Calculator, std::string>>{{Calculator::CompoundInterest, compound},
                                                         {Calculator::Mortgage, mortgage},
                                                         {Calculator::CreditCard, card}}) {
        // The expected text is streamed into the failure message so a mismatch names its
        // calculator.
        EXPECT_EQ(core::ExportTableText(table, UsDollars(), calculator), expected) << expected;
    }
}

TEST(CsvExport, CellsAreWrittenAsShownOrQuotedWhenTheyWouldSplit) {
    struct Case {
        const char* name;
        core::RegionalSettings region;
        std::string cell;
        std::string field;
    };
    // Each case gives a cell as the table shows it and the exact field it must become. Quoting
    // comes after grouping commas are removed, as "1,000 \"x\"" shows.
    const std::vector<Case> cases{
        {"grouping commas dropped", UsDollars(), "$12,345.67", "$12345.67"},
        {"every group", UsDollars(), "-$1,234,567.00", "-$1234567.00"},
        {"plain cell unchanged", UsDollars(), "Interest: $50.00", "Interest: $50.00"},
        {"empty", UsDollars(), "", ""},
        {"decimal comma kept and quoted", GermanEuros(), "1.234,56 €", "\"1.234,56 €\""},
        {"non-grouping comma quoted", UsDollars(), "a, b", "\"a, b\""},
        {"quotes doubled", UsDollars(), "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line break quoted", UsDollars(), "one\r\ntwo", "\"one\r\ntwo\""},
        {"grouping dropped, rest quoted", UsDollars(), "1,000 \"x\"", "\"1000 \"\"x\"\"\""},
        {"no grouping in region",
         [] {
             // An empty thousands separator means no comma counts as grouping, so "12,345" keeps
             // its comma and is quoted.
             core::RegionalSettings r;
             r.moneyThousandsSeparator = "";
             return r;
         }(),
         "12,345", "\"12,345\""},
    };
    for (const Case& c : cases) {
        // The "<" prefix checks that AppendExportField appends to the buffer rather than replacing
        // its contents.
        std::string out = "<";
        core::AppendExportField(out, c.cell, c.region);
        EXPECT_EQ(out, "<" + c.field) << c.name;
    }
}

TEST(CsvExport, GermanRegionRowsKeepTheirFields) {
    core::ResultTable table;
    // Row 0 gets no titles and is never exported. Row 2 stays empty and gives the closing ",,,"
    // line.
    table.SetRowCount(3);
    table.SetBalanceRow(1, 1, 2027, 1234.56, 0);  // the extra balance is paid off: empty
    // The month and year give 01/2027. The amount keeps its "." grouping and decimal comma, so it
    // is quoted.
    EXPECT_EQ(core::ExportTableText(table, GermanEuros(), Calculator::Mortgage),
              "Amortization Table,,,\r\n"
              "Month,Balance with monthly payment,Balance with Extra payments,\r\n"
              "01/2027,\"1.234,56 €\",,\r\n"
              ",,,\r\n");
}

TEST(CsvExport, StreamsLargeTablesInChunks) {
    core::ResultTable table;
    // The title row plus 20000 interest rows, enough that the export must reach the sink more than
    // once.
    const int rows = 20001;
    table.SetRowCount(rows);
    for (int row = 1; row < rows; ++row) table.SetInterestRow(row, row, 1234567.891, 12345.5);

    std::vector<std::size_t> chunks;
    std::string joined;
    const auto compound = Calculator::CompoundInterest;
    // Returning true tells the export to go on with the next chunk.
    ASSERT_TRUE(core::ExportTable(table, UsDollars(), compound, [&](std::string_view chunk) {
        chunks.push_back(chunk.size());
        joined.append(chunk);
        return true;
    }));
    EXPECT_GT(chunks.size(), 1u);
    // Splitting into chunks must not change a byte of the whole text.
    EXPECT_EQ(joined, core::ExportTableText(table, UsDollars(), compound));

    const std::string line = "01,$1234567.89,Interest: $12345.50,\r\n";
    // Skips the title line and the header line to compare the first data row. 1234567.891 rounds
    // to $1234567.89 with no grouping, and 12345.5 gets two digits.
    EXPECT_EQ(joined.substr(joined.find("\r\n", joined.find("\r\n") + 2) + 2, line.size()), line);

    int calls = 0;
    EXPECT_FALSE(core::ExportTable(table, UsDollars(), compound,
                                   [&](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2) << "a sink that refuses stops the export";
}

}  // namespace

namespace {

// The field of a cell as the format defines it, written plainly: commas with
// a digit on each side dropped where the region groups digits with commas,
// then double quotes around anything that still holds a comma, a quote, CR or
// LF, with its quotes doubled.
std::string ReferenceField(const std::string& cell, const core::RegionalSettings& region) {
    // Characters kept after grouping commas are removed.
    std::string kept;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // Only a separator of exactly "," makes a comma grouping. Under the ", " region, "1, 234"
        // keeps its comma and gets quoted.
        const bool grouping = region.moneyThousandsSeparator == "," && cell[i] == ',' && i > 0 &&
                              i + 1 < cell.size() && digit(cell[i - 1]) && digit(cell[i + 1]);
        if (!grouping) kept += cell[i];
    }
    // With no comma, quote, CR or LF left, the field is written bare.
    if (kept.find_first_of(",\"\r\n") == std::string::npos) return kept;
    std::string quoted = "\"";
    // Each quote is doubled: say "hi" becomes "say ""hi""".
    for (const char c : kept) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The whole file from the cells as the table shows them.
std::string ReferenceExport(const core::ResultTable& table, const core::RegionalSettings& region,
                            Calculator calculator) {
    // The calculator's facts supply the same title and header lines the export writes.
    const core::CalculatorFacts& facts = core::FactsOf(calculator);
    std::string text =
        std::string(facts.csvTitleLine) + "\r\n" + std::string(facts.csvHeaderLine) + "\r\n";
    // Row 0, the title row, is skipped; the heading lines replace it.
    for (int row = 1; row < table.RowCount(); ++row) {
        for (int column = 0; column < core::ResultTable::kColumnCount; ++column) {
            // Every field, the last one included, is followed by a comma, so a three-column line
            // carries three commas.
            text += ReferenceField(table.Cell(column, row, region), region) + ",";
        }
        text += "\r\n";
    }
    return text;
}

// Builds a region whose money and plain decimal separators are the same.
core::RegionalSettings Region(const char* symbol, core::SymbolPlacement placement, int digits,
                              const char* thousands, const char* decimal) {
    core::RegionalSettings region;
    region.currencySymbol = symbol;
    region.placement = placement;
    region.currencyDigits = digits;
    region.moneyThousandsSeparator = thousands;
    region.moneyDecimalSeparator = decimal;
    region.decimalSeparator = decimal;
    return region;
}

// Rows of every kind: empty, free text, interest, withdrawal and balances,
// with amounts that round to zero, need grouping, or turn scientific.
core::ResultTable TableOfEveryRowKind() {
    core::ResultTable table;
    const std::vector<double> amounts{1234567.891, 0,    0.004,      -0.004, 999.995,       -1234.5,
                                      12.5,        1e15, 2e15 + 0.5, 1.5e20, -9.87654321e13};
    // 11 amounts take three rows each, rows 1 to 33. Row 34 stays empty and rows 35 to 39 hold the
    // five texts, so 40 rows in all, with row 0 for titles.
    table.SetRowCount(static_cast<int>(amounts.size()) * 3 + 7);
    table.SetTitles("Period", "Balance", "Comments");
    int row = 1;
    for (double amount : amounts) {
        table.SetInterestRow(row, row, amount, amount / 7);
        table.SetWithdrawalRow(row + 1, row + 1, amount * 3, -amount);
        // The month cycles through 1 to 12, and the extra balance amount - 1000 is negative for
        // most amounts.
        table.SetBalanceRow(row + 2, row % 12 + 1, 2026, amount, amount - 1000);
        row += 3;
    }
    ++row;  // stays empty
    for (const char* text : {"12,345", "a, b", "say \"hi\"", "one\r\ntwo", "plain"}) {
        // Free text goes into the middle column to test quoting of commas, quotes and line breaks
        // in a plain cell.
        table.SetCell(1, row++, text);
    }
    return table;
}

TEST(CsvExport, EveryRowKindInEveryCommaShapeOfRegionIsWrittenAsItsCells) {
    using core::SymbolPlacement;
    // Regions chosen for where commas can appear: in grouping, in the decimal mark, in the
    // currency symbol, or in no place at all.
    const struct {
        const char* name;
        core::RegionalSettings region;
    } regions[] = {
        {"dollars", Region("$", SymbolPlacement::Before, 2, ",", ".")},
        {"euros, decimal comma", Region("€", SymbolPlacement::AfterWithSpace, 2, ".", ",")},
        {"comma for both", Region("$", SymbolPlacement::Before, 2, ",", ",")},
        {"symbol with a comma after digits", Region(",5", SymbolPlacement::After, 2, ",", ".")},
        {"symbol with a quote", Region("\"Q\"", SymbolPlacement::BeforeWithSpace, 3, ",", ".")},
        {"no grouping, decimal comma", Region("kr", SymbolPlacement::AfterWithSpace, 0, "", ",")},
        {"comma and space grouping", Region("$", SymbolPlacement::Before, 2, ", ", ".")},
        {"narrow space grouping", Region("€", SymbolPlacement::AfterWithSpace, 2, "\u202f", ",")},
    };
    for (const auto& r : regions) {
        // Each region gets a fresh table, so no state carries over between regions.
        const core::ResultTable table = TableOfEveryRowKind();
        // Every calculator is checked, so every pair of heading lines is covered.
        for (const Calculator calculator : core::kCalculators) {
            EXPECT_EQ(core::ExportTableText(table, r.region, calculator),
                      ReferenceExport(table, r.region, calculator))
                << r.name;
        }
    }
}

}  // namespace
