/*
 * Keeps a three-column table whose row 0 holds the titles. Every other row comes either from a
 * record set for that row (numbers, or free texts stored aside) or from the current run. The run's
 * values are kept one a row in first_ and, for loans, second_, and become a row only when asked
 * for. Changes through SetRowCount, StartRun, At, SetTitles and SetCell raise revision_. WriteCell
 * writes cells into memory the caller has sized by RowTextSizeLimit; Cell and AppendCell wrap it
 * for strings, and Values hands a row's numbers out unformatted.
 */
#include "core/result_table.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

#include "core/money_text.h"

namespace core {
namespace {
constexpr std::string_view kInterestWords = "Interest: ";
constexpr std::string_view kWithdrawalWords = "Withdrawl: ";

// Month and year packed into one number: months counted from year 0.
std::int32_t PackMonth(int month, int year) { return year * 12 + (month - 1); }

char* WriteWords(char* out, std::string_view words) {
    std::memcpy(out, words.data(), words.size());
    return out + words.size();
}
}  // namespace

void ResultTable::SetRowCount(int count) {
    // The title row always stays, so a count of 0 or less gives 1.
    const int rowCount = count > 1 ? count : 1;
    if (rowCount == rowCount_) return;
    ++revision_.value;
    rowCount_ = rowCount;
    const auto kept = static_cast<std::size_t>(rowCount - 1);
    if (rows_.size() > kept) rows_.resize(kept);
    // Growing only raises the count; rows past the run's values are written empty unless they are
    // set through At.
    if (first_.size() <= kept) return;
    first_.resize(kept);
    if (runKind_ == RunKind::Loan) second_.resize(kept);
    // The run goes on from its new last row.
    if (firstWithdrawal_ >= kept) {
        firstWithdrawal_ = RunRows::kNoWithdrawal;
        withdrawing_ = false;
    }
    // Recomputed from the new last row, since the row that set it before may have been cut away.
    withdrawalDue_ = withdrawing_ && !Run().IsWithdrawal(kept - 1);
}

void ResultTable::Clear() { StartRun(RunKind::None, 0); }

void ResultTable::StartRun(RunKind kind, std::size_t expectedRows) {
    ++revision_.value;
    // Every row record, free text and run value of the previous run goes, so rows set by hand do
    // not outlive their run.
    rows_.clear();
    texts_.clear();
    runKind_ = kind;
    first_.clear();
    second_.clear();
    compound_ = {};
    firstWithdrawal_ = RunRows::kNoWithdrawal;
    withdrawing_ = false;
    withdrawalDue_ = false;
    // Reserving for the expected rows keeps appending run values from reallocating; second_ is
    // only used by loan runs.
    first_.reserve(expectedRows);
    if (kind == RunKind::Loan) second_.reserve(expectedRows);
}

void ResultTable::StartCompoundRows(const CompoundRowFacts& facts, std::size_t expectedRows) {
    StartRun(RunKind::CompoundInterest, expectedRows);
    compound_ = facts;
}

void ResultTable::StartLoanRows(CalendarMonth firstMonth, std::size_t expectedRows) {
    StartRun(RunKind::Loan, expectedRows);
    firstMonth_ = firstMonth;
}

// One row for each run value, plus the title row.
void ResultTable::GrowForRunRow() { rowCount_ = static_cast<int>(first_.size()) + 1; }

void ResultTable::RefuseRow() {
    throw std::logic_error("result table: a row that does not follow the run's rows");
}

RunRows ResultTable::Run() const {
    RunRows run;
    run.kind = runKind_;
    run.first = first_;
    run.second = second_;
    run.compound = compound_;
    run.firstWithdrawal = firstWithdrawal_;
    run.firstMonth = firstMonth_;
    return run;
}

ResultTable::Row& ResultTable::At(int row) {
    // Row 0 is the titles and cannot be reached here.
    if (row < 1 || row >= RowCount()) throw std::out_of_range("result table row");
    const auto i = static_cast<std::size_t>(row - 1);
    // Records are made on demand up to the row asked for. The revision rises because the caller
    // writes through the returned reference.
    if (rows_.size() <= i) rows_.resize(i + 1);
    ++revision_.value;
    return rows_[i];
}

void ResultTable::SetTitles(std::string c0, std::string c1, std::string c2) {
    ++revision_.value;
    titles_ = {std::move(c0), std::move(c1), std::move(c2)};
}

void ResultTable::SetCell(int column, int row, std::string text) {
    if (column < 0 || column >= kColumnCount) throw std::out_of_range("result table column");
    if (row == 0) {
        ++revision_.value;
        titles_[static_cast<std::size_t>(column)] = std::move(text);
        return;
    }
    if (row < 1 || row >= RowCount()) throw std::out_of_range("result table row");
    // A row turned into text keeps its other two cells as they were written at that moment, with
    // the default regional settings, before one column is replaced. The new text row points at its
    // entry in texts_ by index.
    if (!HoldsFreeText(row)) {
        std::array<std::string, kColumnCount> cells;
        for (int c = 0; c < kColumnCount; ++c)
            cells[static_cast<std::size_t>(c)] = Cell(c, row, RegionalSettings{});
        texts_.push_back(std::move(cells));
        At(row) = Row{Kind::Text, static_cast<std::int32_t>(texts_.size() - 1), 0, 0};
    }
    Row& r = At(row);
    texts_[static_cast<std::size_t>(r.number)][static_cast<std::size_t>(column)] = std::move(text);
}

void ResultTable::SetInterestRow(int row, int period, double balance, double interest) {
    At(row) = Row{Kind::Interest, period, balance, interest};
}

void ResultTable::SetWithdrawalRow(int row, int period, double balance, double amount) {
    At(row) = Row{Kind::Withdrawal, period, balance, amount};
}

void ResultTable::SetBalanceRow(int row, int month, int year, double plain, double extra) {
    At(row) = Row{Kind::Balances, PackMonth(month, year), plain, extra};
}

std::string ResultTable::Cell(int column, int row, const RegionalSettings& region) const {
    std::string text;
    AppendCell(text, column, row, region);
    return text;
}

void ResultTable::AppendCell(std::string& out, int column, int row,
                             const RegionalSettings& region) const {
    const MoneyFormat money(region, region.currencyDigits);
    const std::size_t at = out.size();
    // Makes worst-case room first, then trims to what WriteCell wrote; if writing throws, out is
    // put back to its old size.
    out.resize(at + RowTextSizeLimit(row, money));
    try {
        char* const end = WriteCell(out.data() + at, column, row, money);
        out.resize(static_cast<std::size_t>(end - out.data()));
    } catch (...) {
        out.resize(at);
        throw;
    }
}

std::size_t ResultTable::RowTextSizeLimit(int row, const MoneyFormat& money) const {
    if (row < 0 || row >= RowCount()) return 0;
    const auto sizeOf = [](const std::array<std::string, kColumnCount>& texts) {
        return texts[0].size() + texts[1].size() + texts[2].size();
    };
    // Text rows are copied byte for byte, so their limit is exact. Number rows get the fixed bound
    // below, and rows past the run, which are written empty, get 0.
    if (row == 0) return sizeOf(titles_);
    if (const Row* own = OwnRow(row)) {
        if (own->kind == Kind::Text) return sizeOf(texts_[static_cast<std::size_t>(own->number)]);
        return NumberRowSizeLimit(money);
    }
    return static_cast<std::size_t>(row - 1) < first_.size() ? NumberRowSizeLimit(money) : 0;
}

// The three separators are the ones WriteNumberRow puts after each cell; the withdrawal words are
// one byte longer than the interest words.
std::size_t ResultTable::NumberRowSizeLimit(const MoneyFormat& money) {
    // The longest first cell, the longer words, two amounts, three separators.
    return kCalendarTextSizeLimit + kWithdrawalWords.size() + 2 * money.SizeLimit() + 3;
}

inline char* ResultTable::WriteNumberCell(char* out, const Row& r, int column,
                                          const MoneyFormat& money) {
    if (r.kind == Kind::Balances) {
        // The packed month is taken apart again: month 3 of year 5 packs to 5 * 12 + 2 = 62, and
        // 62 % 12 + 1 = 3, 62 / 12 = 5.
        if (column == 0) return WriteCalendarText(out, r.number % 12 + 1, r.number / 12);
        const double balance = column == 1 ? r.first : r.second;
        // A balance of zero or below leaves its cell empty.
        return balance > 0 ? money.Write(out, balance) : out;
    }
    if (column == 0) return WritePeriodText(out, r.number);
    if (column == 1) return money.Write(out, r.first);
    return money.Write(
        WriteWords(out, r.kind == Kind::Interest ? kInterestWords : kWithdrawalWords), r.second);
}

ResultTable::Row ResultTable::RunRow(std::size_t i) const {
    // A loan row's month counts on from the run's first month. For example, first month 11 of year
    // 5 and i = 3 pack to 60 + 10 + 3 = 73, shown as month 2 of year 6.
    if (runKind_ == RunKind::Loan)
        return Row{Kind::Balances,
                   PackMonth(firstMonth_.month, firstMonth_.year) + static_cast<std::int32_t>(i),
                   first_[i], second_[i]};
    // Other runs ask RunRows which rows are withdrawals and what each row's period and amount are.
    const RunRows run = Run();
    return Row{run.IsWithdrawal(i) ? Kind::Withdrawal : Kind::Interest, run.PeriodOf(i), first_[i],
               run.AmountOf(i)};
}

ResultTable::RowValues ResultTable::Values(int row) const {
    RowValues values;
    if (row < 1 || row >= RowCount()) return values;
    const auto i = static_cast<std::size_t>(row - 1);
    const Row* own = OwnRow(row);
    // Rows past the run's values that have no record of their own give the empty RowValues.
    if (!own && i >= first_.size()) return values;
    if (own && own->kind == Kind::Text) {
        values.kind = RowValues::Kind::Text;
        // Points at the table's stored texts rather than copying them.
        values.texts = &texts_[static_cast<std::size_t>(own->number)];
        return values;
    }
    const Row r = own ? *own : RunRow(i);
    values.first = r.first;
    values.second = r.second;
    switch (r.kind) {
        case Kind::Balances:
            values.kind = RowValues::Kind::Balances;
            values.month = {r.number % 12 + 1, r.number / 12};
            break;
        case Kind::Interest:
            values.kind = RowValues::Kind::Interest;
            values.period = r.number;
            break;
        case Kind::Withdrawal:
            values.kind = RowValues::Kind::Withdrawal;
            values.period = r.number;
            break;
        default:
            break;
    }
    return values;
}

std::string_view ResultTable::CommentWord(RowValues::Kind kind) {
    const std::string_view words =
        kind == RowValues::Kind::Withdrawal ? kWithdrawalWords : kInterestWords;
    // Keeps the words up to the colon, such as "Interest" for interest rows.
    return words.substr(0, words.find(':'));
}

char* ResultTable::WriteCell(char* out, int column, int row, const MoneyFormat& money) const {
    // Out of range writes nothing; callers size the memory at out by RowTextSizeLimit for the same
    // row.
    if (column < 0 || column >= kColumnCount || row < 0 || row >= RowCount()) return out;
    const auto copy = [out](const std::string& text) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    };
    if (row == 0) return copy(titles_[static_cast<std::size_t>(column)]);
    if (const Row* own = OwnRow(row)) {
        if (own->kind == Kind::Text)
            return copy(
                texts_[static_cast<std::size_t>(own->number)][static_cast<std::size_t>(column)]);
        return WriteNumberCell(out, *own, column, money);
    }
    const auto i = static_cast<std::size_t>(row - 1);
    return i < first_.size() ? WriteNumberCell(out, RunRow(i), column, money) : out;
}

char* ResultTable::WriteNumberRow(char* out, int row, const MoneyFormat& money,
                                  char separator) const {
    // Unlike WriteCell, this throws for the title row and for rows out of range.
    if (row < 1 || row >= RowCount()) throw std::out_of_range("result table row");
    const auto i = static_cast<std::size_t>(row - 1);
    if (const Row* own = OwnRow(row)) {
        for (int column = 0; column < kColumnCount; ++column) {
            out = own->kind == Kind::Text ? WriteCell(out, column, row, money)
                                          : WriteNumberCell(out, *own, column, money);
            *out++ = separator;
        }
    } else if (i < first_.size()) {
        const Row r = RunRow(i);
        for (int column = 0; column < kColumnCount; ++column) {
            out = WriteNumberCell(out, r, column, money);
            *out++ = separator;
        }
    } else {
        // A row past the run still gives its three separators, so each written row has the same
        // number of fields.
        for (int column = 0; column < kColumnCount; ++column) *out++ = separator;
    }
    return out;
}

}  // namespace core
