#include "core/result_table.h"

#include <cstddef>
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
}  // namespace

void ResultTable::SetRowCount(int count) {
    ++revision_.value;
    rows_.resize(count > 1 ? static_cast<std::size_t>(count - 1) : 0);
}

void ResultTable::Clear() {
    ++revision_.value;
    std::fill(rows_.begin(), rows_.end(), Row{});
    texts_.clear();
}

ResultTable::Row& ResultTable::At(int row) {
    if (row < 1 || row >= RowCount()) throw std::out_of_range("result table row");
    ++revision_.value;
    return rows_[static_cast<std::size_t>(row - 1)];
}

void ResultTable::SetTitles(std::string c0, std::string c1, std::string c2) {
    titles_ = {std::move(c0), std::move(c1), std::move(c2)};
}

void ResultTable::SetCell(int column, int row, std::string text) {
    if (column < 0 || column >= kColumnCount) throw std::out_of_range("result table column");
    if (row == 0) {
        titles_[static_cast<std::size_t>(column)] = std::move(text);
        return;
    }
    Row& r = At(row);
    if (r.kind != Kind::Text) {
        std::array<std::string, kColumnCount> cells;
        for (int c = 0; c < kColumnCount; ++c)
            cells[static_cast<std::size_t>(c)] = Cell(c, row, RegionalSettings{});
        texts_.push_back(std::move(cells));
        r = Row{Kind::Text, static_cast<std::int32_t>(texts_.size() - 1), 0, 0};
    }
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

ResultTable::Numbers ResultTable::RowNumbers() const {
    Numbers numbers;
    const auto* base = reinterpret_cast<const std::byte*>(rows_.data());
    const auto stride = static_cast<std::ptrdiff_t>(sizeof(Row));
    numbers.first = {base + offsetof(Row, first), rows_.size(), stride};
    numbers.second = {base + offsetof(Row, second), rows_.size(), stride};
    numbers.period = {base + offsetof(Row, number), rows_.size(), stride};
    std::size_t last = rows_.size();
    while (last > 0 && (rows_[last - 1].kind == Kind::Empty || rows_[last - 1].kind == Kind::Text))
        --last;
    numbers.numberRows = last;
    return numbers;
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
    if (row == 0) return sizeOf(titles_);
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    switch (r.kind) {
        case Kind::Empty:
            return 0;
        case Kind::Text:
            return sizeOf(texts_[static_cast<std::size_t>(r.number)]);
        case Kind::Interest:
        case Kind::Withdrawal:
        case Kind::Balances:
            break;
    }
    return NumberRowSizeLimit(money);
}

std::size_t ResultTable::NumberRowSizeLimit(const MoneyFormat& money) {
    // The longest first cell, the longer words, two amounts, three separators.
    return kCalendarTextSizeLimit + kWithdrawalWords.size() + 2 * money.SizeLimit() + 3;
}

char* ResultTable::WriteNumberCell(char* out, const Row& r, int column, const MoneyFormat& money) {
    if (r.kind == Kind::Balances) {
        if (column == 0) return WriteCalendarText(out, r.number % 12 + 1, r.number / 12);
        const double balance = column == 1 ? r.first : r.second;
        return balance > 0 ? money.Write(out, balance) : out;
    }
    if (column == 0) return WritePeriodText(out, r.number);
    if (column == 1) return money.Write(out, r.first);
    const std::string_view words = r.kind == Kind::Interest ? kInterestWords : kWithdrawalWords;
    std::memcpy(out, words.data(), words.size());
    return money.Write(out + words.size(), r.second);
}

char* ResultTable::WriteCell(char* out, int column, int row, const MoneyFormat& money) const {
    if (column < 0 || column >= kColumnCount || row < 0 || row >= RowCount()) return out;
    const auto copy = [out](const std::string& text) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    };
    if (row == 0) return copy(titles_[static_cast<std::size_t>(column)]);
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    switch (r.kind) {
        case Kind::Empty:
            return out;
        case Kind::Text:
            return copy(
                texts_[static_cast<std::size_t>(r.number)][static_cast<std::size_t>(column)]);
        case Kind::Interest:
        case Kind::Withdrawal:
        case Kind::Balances:
            break;
    }
    return WriteNumberCell(out, r, column, money);
}

char* ResultTable::WriteNumberRow(char* out, int row, const MoneyFormat& money,
                                  char separator) const {
    const Row& r = rows_.at(static_cast<std::size_t>(row - 1));
    if (r.kind == Kind::Empty || r.kind == Kind::Text) {
        for (int column = 0; column < kColumnCount; ++column) {
            out = WriteCell(out, column, row, money);
            *out++ = separator;
        }
        return out;
    }
    for (int column = 0; column < kColumnCount; ++column) {
        out = WriteNumberCell(out, r, column, money);
        *out++ = separator;
    }
    return out;
}

}  // namespace core
