#include "core/result_table.h"

#include <stdexcept>

#include "core/money_text.h"

namespace core {
namespace {
// Month and year packed into one number: months counted from year 0.
std::int32_t PackMonth(int month, int year) { return year * 12 + (month - 1); }
}  // namespace

ResultTable::ResultTable(RegionalSettings region) : region_(std::move(region)) {}

void ResultTable::SetRowCount(int count) {
    rows_.resize(count > 1 ? static_cast<std::size_t>(count - 1) : 0);
}

void ResultTable::Clear() {
    std::fill(rows_.begin(), rows_.end(), Row{});
    texts_.clear();
}

ResultTable::Row& ResultTable::At(int row) {
    if (row < 1 || row >= RowCount()) throw std::out_of_range("result table row");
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
        for (int c = 0; c < kColumnCount; ++c) cells[static_cast<std::size_t>(c)] = Cell(c, row);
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

std::string ResultTable::Cell(int column, int row) const {
    std::string text;
    AppendCell(text, column, row);
    return text;
}

void ResultTable::AppendCell(std::string& out, int column, int row,
                             const RegionalSettings& moneyRegion) const {
    if (column < 0 || column >= kColumnCount || row < 0 || row >= RowCount()) return;
    if (row == 0) {
        out += titles_[static_cast<std::size_t>(column)];
        return;
    }
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    switch (r.kind) {
        case Kind::Empty:
            return;
        case Kind::Text:
            out += texts_[static_cast<std::size_t>(r.number)][static_cast<std::size_t>(column)];
            return;
        case Kind::Interest:
        case Kind::Withdrawal:
            if (column == 0) {
                AppendPeriodText(out, r.number);
            } else if (column == 1) {
                AppendMoneyText(out, r.first, moneyRegion, moneyRegion.currencyDigits);
            } else {
                out += r.kind == Kind::Interest ? "Interest: " : "Withdrawl: ";
                AppendMoneyText(out, r.second, moneyRegion, moneyRegion.currencyDigits);
            }
            return;
        case Kind::Balances: {
            if (column == 0) {
                AppendCalendarText(out, r.number % 12 + 1, r.number / 12);
                return;
            }
            const double balance = column == 1 ? r.first : r.second;
            if (balance > 0) AppendMoneyText(out, balance, moneyRegion, moneyRegion.currencyDigits);
            return;
        }
    }
}

}  // namespace core
