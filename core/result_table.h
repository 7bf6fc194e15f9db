#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "regional_settings.h"

namespace core {

// The cells of the result grid: a title row (row 0) and rows of three text
// cells below it. Calculator rows are kept as the numbers they show and turned
// into text when a cell is read, so a table of a million rows costs a few
// dozen bytes a row instead of three strings.
class ResultTable {
public:
    static constexpr int kColumnCount = 3;

    explicit ResultTable(RegionalSettings region = {});

    const RegionalSettings& Region() const { return region_; }
    void SetRegion(const RegionalSettings& region) { region_ = region; }

    // Every row, the title row included; never less than 1.
    int RowCount() const { return static_cast<int>(rows_.size()) + 1; }
    // New rows are empty; rows past the new count are dropped.
    void SetRowCount(int count);
    // Empties every cell below the title row; the row count stays.
    void Clear();

    // The text of a cell; empty for a cell outside the table.
    std::string Cell(int column, int row) const;
    // Appends the same text to `out` without a string of its own: the export
    // writes a million rows this way. The second form writes amounts in
    // `moneyRegion`'s format instead of the table's own.
    void AppendCell(std::string& out, int column, int row) const {
        AppendCell(out, column, row, region_);
    }
    void AppendCell(std::string& out, int column, int row,
                    const RegionalSettings& moneyRegion) const;

    void SetTitles(std::string c0, std::string c1, std::string c2);
    void SetCell(int column, int row, std::string text);

    // Calculator rows (row >= 1, below RowCount()).
    // "01" | balance "%m" | "Interest: %m"
    void SetInterestRow(int row, int period, double balance, double interest);
    // "01" | balance "%m" | "Withdrawl: %m" of the amount given (already negative)
    void SetWithdrawalRow(int row, int period, double balance, double amount);
    // "MM/YYYY" | plain "%m" or "" when not above 0 | extra likewise
    void SetBalanceRow(int row, int month, int year, double plain, double extra);

private:
    enum class Kind : std::uint8_t { Empty, Text, Interest, Withdrawal, Balances };
    struct Row {
        Kind kind = Kind::Empty;
        std::int32_t number = 0;  // period, packed month and year, or text index
        double first = 0;
        double second = 0;
    };
    Row& At(int row);

    RegionalSettings region_;
    std::array<std::string, kColumnCount> titles_;
    std::vector<Row> rows_;  // rows_[0] is grid row 1
    std::vector<std::array<std::string, kColumnCount>> texts_;
};

}  // namespace core
