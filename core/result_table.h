#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "money_text.h"
#include "months_to_text.h"
#include "regional_settings.h"
#include "run_rows.h"

namespace core {

// The cells of the result grid: a title row (row 0) and rows of three text
// cells below it. A calculator run keeps no more than its balances, one
// contiguous series each (see RunRows); every text is made from the numbers,
// in the region the reader gives, when a cell is read, shown, printed or
// exported. Single rows can also be given numbers or texts of their own
// (Set...Row, SetCell); such a row takes the place of a run's row.
class ResultTable {
public:
    static constexpr int kColumnCount = 3;

    // Every row, the title row included; never less than 1.
    int RowCount() const { return rowCount_; }
    // New rows are empty; rows past the new count are dropped, a run's rows
    // too: the run goes on from its new last row.
    void SetRowCount(int count);
    // Empties every cell below the title row and ends the run (Run() is
    // empty); the row count stays.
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
        if (row == 0) return true;
        if (row < 0 || row >= RowCount()) return false;
        const auto i = static_cast<std::size_t>(row - 1);
        return i < rows_.size() && rows_[i].kind == Kind::Text;
    }
    // A whole row that does not hold free text, each cell followed by
    // `separator`, written at `out`, which has room for NumberRowSizeLimit().
    static std::size_t NumberRowSizeLimit(const MoneyFormat& money);
    char* WriteNumberRow(char* out, int row, const MoneyFormat& money, char separator) const;

    // A row below the title row as the values its cells are made from, for
    // writers that keep numbers as numbers (row 1 to RowCount() - 1).
    struct RowValues {
        enum class Kind : std::uint8_t { Empty, Text, Interest, Withdrawal, Balances };
        Kind kind = Kind::Empty;
        std::int32_t period = 0;  // Interest and Withdrawal rows
        CalendarMonth month;      // Balances rows
        // The balance (with the monthly payment, in a Balances row), and the
        // comment's amount (negative for a withdrawal) or the balance with
        // the extra payment. A balance that is not above 0 shows no text in
        // a Balances row.
        double first = 0;
        double second = 0;
        const std::array<std::string, kColumnCount>* texts = nullptr;  // Text rows
    };
    RowValues Values(int row) const;
    // The word before a comment's amount: "Interest" or "Withdrawl".
    static std::string_view CommentWord(RowValues::Kind kind);

    void SetTitles(std::string c0, std::string c1, std::string c2);
    // A row made from numbers becomes a row of free text: its other cells
    // keep the texts the default region gives them.
    void SetCell(int column, int row, std::string text);

    // Single rows with numbers of their own (row >= 1, below RowCount()).
    // "01" | balance "%m" | "Interest: %m"
    void SetInterestRow(int row, int period, double balance, double interest);
    // "01" | balance "%m" | "Withdrawl: %m" of the amount given (already negative)
    void SetWithdrawalRow(int row, int period, double balance, double amount);
    // "MM/YYYY" | plain "%m" or "" when not above 0 | extra likewise
    void SetBalanceRow(int row, int month, int year, double plain, double extra);

    // The rows of one calculator run, added from row 1 down; starting a run
    // drops the rows of the one before and every row of its own. `expectedRows` is how many rows
    // the run may add: room is set aside for them (address space only until a row is written). Each
    // Add...Row writes the row below the run's last, and grows the table by one row when that row
    // is not below RowCount().
    //
    // A compound interest run: an interest row per period, and from the
    // first withdrawal row on a withdrawal row after every interest row.
    // Its interests are worked out again from the balances (CompoundInterestOn).
    // A row out of this order, or of another run's kind, throws
    // std::logic_error and is not added.
    void StartCompoundRows(const CompoundRowFacts& facts, std::size_t expectedRows);
    void AddInterestRow(double balance) {
        if (runKind_ != RunKind::CompoundInterest || withdrawalDue_) RefuseRow();
        AddRunRow(balance);
        withdrawalDue_ = withdrawing_;
    }
    void AddWithdrawalRow(double balance) {
        if (runKind_ != RunKind::CompoundInterest || first_.empty() ||
            withdrawing_ != withdrawalDue_)
            RefuseRow();
        const std::size_t row = first_.size();
        AddRunRow(balance);
        if (!withdrawing_) firstWithdrawal_ = row;
        withdrawing_ = true;
        withdrawalDue_ = false;
    }
    // A loan run: a row per month from `firstMonth` on, with both balances.
    void StartLoanRows(CalendarMonth firstMonth, std::size_t expectedRows);
    void AddBalanceRow(double plain, double extra) {
        if (runKind_ != RunKind::Loan) RefuseRow();
        second_.push_back(extra);
        try {
            AddRunRow(plain);
        } catch (...) {
            second_.pop_back();
            throw;
        }
    }

    // The run's rows in place, without a copy (for drawing them): its balance
    // series and the facts its other cells follow from; see RunRows. Index i
    // is grid row i + 1. Empty (kind None) when no run has been started since
    // the last Clear(). A row given numbers or texts of its own (Set...Row,
    // SetCell) shows those in the grid; the series keep the run's value there.
    // The view is valid while Revision() stays the same.
    RunRows Run() const;
    // Changes whenever the rows, the row count or the titles change, and on
    // every assignment to the table; never on reading.
    std::uint64_t Revision() const { return revision_.value; }

private:
    enum class Kind : std::uint8_t { Empty, Text, Interest, Withdrawal, Balances };
    // A row of its own; Empty where the row has none.
    struct Row {
        Kind kind = Kind::Empty;
        std::int32_t number = 0;  // period, packed month and year, or text index
        double first = 0;
        double second = 0;
    };
    Row& At(int row);
    // The row of its own at grid row `row`, or nullptr.
    const Row* OwnRow(int row) const {
        const auto i = static_cast<std::size_t>(row - 1);
        return i < rows_.size() && rows_[i].kind != Kind::Empty ? &rows_[i] : nullptr;
    }
    // A cell of a row made from numbers (interest, withdrawal, balances).
    static char* WriteNumberCell(char* out, const Row& r, int column, const MoneyFormat& money);
    // Run row i (below first_.size()) as the numbers its cells show.
    Row RunRow(std::size_t i) const;
    void StartRun(RunKind kind, std::size_t expectedRows);
    void AddRunRow(double balance) {
        first_.push_back(balance);
        if (static_cast<std::int64_t>(first_.size()) >= rowCount_) GrowForRunRow();
        ++revision_.value;
    }
    void GrowForRunRow();
    [[noreturn]] static void RefuseRow();

    std::array<std::string, kColumnCount> titles_;
    int rowCount_ = 1;

    // The run: its balances (first_, and second_ for loans) and facts.
    RunKind runKind_ = RunKind::None;
    std::vector<double> first_;
    std::vector<double> second_;
    CompoundRowFacts compound_;
    std::size_t firstWithdrawal_ = RunRows::kNoWithdrawal;
    bool withdrawing_ = false;    // a withdrawal row has been added
    bool withdrawalDue_ = false;  // the next row must be a withdrawal row
    CalendarMonth firstMonth_;

    // Rows of their own; rows_[0] is grid row 1. It may end before the table.
    std::vector<Row> rows_;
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
