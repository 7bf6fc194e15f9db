#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "money_text.h"
#include "regional_settings.h"
#include "strided_view.h"

namespace core {

// The cells of the result grid: a title row (row 0) and rows of three text
// cells below it. Calculator rows are kept as the numbers they show and turned
// into text, in the region the reader gives, when a cell is read, so a table
// of a million rows costs a few dozen bytes a row instead of three strings.
class ResultTable {
public:
    static constexpr int kColumnCount = 3;

    // Every row, the title row included; never less than 1.
    int RowCount() const { return static_cast<int>(rows_.size()) + 1; }
    // New rows are empty; rows past the new count are dropped.
    void SetRowCount(int count);
    // Empties every cell below the title row; the row count stays.
    void Clear();

    // The text of a cell, amounts in `region`'s money format; empty for a
    // cell outside the table.
    std::string Cell(int column, int row, const RegionalSettings& region) const;
    // Appends the same text to `out` without a string of its own.
    void AppendCell(std::string& out, int column, int row, const RegionalSettings& region) const;

    // Writing a million rows into a buffer of one's own (the export): the
    // cells of `row` together never need more room than RowTextSizeLimit();
    // WriteCell writes one cell's text at `out` and returns its end. Amounts
    // are written in `money`'s format.
    std::size_t RowTextSizeLimit(int row, const MoneyFormat& money) const;
    char* WriteCell(char* out, int column, int row, const MoneyFormat& money) const;
    // Whether the row's cells hold texts given as they are (the title row and
    // rows written by SetCell) rather than texts made from numbers: period,
    // month, the region's money text and the words of the calculator rows.
    bool HoldsFreeText(int row) const {
        return row == 0 || (row > 0 && row < RowCount() &&
                            rows_[static_cast<std::size_t>(row - 1)].kind == Kind::Text);
    }
    // A whole row that does not hold free text, each cell followed by
    // `separator`, written at `out`, which has room for NumberRowSizeLimit().
    static std::size_t NumberRowSizeLimit(const MoneyFormat& money);
    char* WriteNumberRow(char* out, int row, const MoneyFormat& money, char separator) const;

    void SetTitles(std::string c0, std::string c1, std::string c2);
    // A row made from numbers becomes a row of free text: its other cells
    // keep the texts the default region gives them.
    void SetCell(int column, int row, std::string text);

    // Calculator rows (row >= 1, below RowCount()).
    // "01" | balance "%m" | "Interest: %m"
    void SetInterestRow(int row, int period, double balance, double interest);
    // "01" | balance "%m" | "Withdrawl: %m" of the amount given (already negative)
    void SetWithdrawalRow(int row, int period, double balance, double amount);
    // "MM/YYYY" | plain "%m" or "" when not above 0 | extra likewise
    void SetBalanceRow(int row, int month, int year, double plain, double extra);

    // The numbers of rows 1 to RowCount() - 1, read in place (for drawing
    // them): each row's first and second amount (a balance row's plain and
    // extra balance, an interest or withdrawal row's balance and its interest
    // or withdrawal; 0 in a row without amounts) and, in an interest or
    // withdrawal row, its period. `numberRows` counts the rows up to the last
    // one made from numbers. Valid while Revision() stays the same.
    struct Numbers {
        StridedView<double> first;
        StridedView<double> second;
        StridedView<std::int32_t> period;
        std::size_t numberRows = 0;
    };
    Numbers RowNumbers() const;
    // Changes whenever the rows change.
    std::uint64_t Revision() const { return revision_.value; }

private:
    enum class Kind : std::uint8_t { Empty, Text, Interest, Withdrawal, Balances };
    struct Row {
        Kind kind = Kind::Empty;
        std::int32_t number = 0;  // period, packed month and year, or text index
        double first = 0;
        double second = 0;
    };
    Row& At(int row);
    // A cell of a row made from numbers (interest, withdrawal, balances).
    static char* WriteNumberCell(char* out, const Row& r, int column, const MoneyFormat& money);

    std::array<std::string, kColumnCount> titles_;
    std::vector<Row> rows_;  // rows_[0] is grid row 1
    std::vector<std::array<std::string, kColumnCount>> texts_;
    // Counts the changes of the rows. An assignment counts as one too, so
    // that a view taken before it is stale after it.
    struct RevisionCount {
        std::uint64_t value = 0;
        RevisionCount() = default;
        RevisionCount(const RevisionCount&) = default;
        RevisionCount& operator=(const RevisionCount& other) {
            value = (value > other.value ? value : other.value) + 1;
            return *this;
        }
    };
    RevisionCount revision_;
};

}  // namespace core
