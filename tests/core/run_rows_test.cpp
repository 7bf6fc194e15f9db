// A calculator run kept as balance series in the result table must read back
// exactly as the same rows set one by one did: every cell, every whole row
// the export writes, and the room a row's text needs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/compound_interest.h"
#include "core/result_table.h"
#include "tests/calculators/calculator_test_support.h"

using namespace core;

namespace {

using core::testing::CommaRegion;

std::string NumberRow(const ResultTable& t, int row, const MoneyFormat& money) {
    std::string out(ResultTable::NumberRowSizeLimit(money), '\0');
    out.resize(
        static_cast<std::size_t>(t.WriteNumberRow(out.data(), row, money, ';') - out.data()));
    return out;
}

// Both tables show the same grid in two regions, read cell by cell, row by
// row and through the sizes the export sets aside.
void ExpectSameGrid(const ResultTable& actual, const ResultTable& expected) {
    ASSERT_EQ(actual.RowCount(), expected.RowCount());
    for (const RegionalSettings& region : {RegionalSettings{}, CommaRegion()}) {
        const MoneyFormat money(region, region.currencyDigits);
        for (int row = 0; row < expected.RowCount(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            for (int column = 0; column < ResultTable::kColumnCount; ++column)
                EXPECT_EQ(actual.Cell(column, row, region), expected.Cell(column, row, region))
                    << "column " << column;
            EXPECT_EQ(actual.HoldsFreeText(row), expected.HoldsFreeText(row));
            EXPECT_EQ(actual.RowTextSizeLimit(row, money), expected.RowTextSizeLimit(row, money));
            if (row > 0) {
                EXPECT_EQ(NumberRow(actual, row, money), NumberRow(expected, row, money));
            }
            // An empty row needs no room and exports as bare separators.
            if (row > 0 && expected.Cell(0, row, region).empty() &&
                expected.Cell(1, row, region).empty() && expected.Cell(2, row, region).empty()) {
                EXPECT_EQ(actual.RowTextSizeLimit(row, money), 0U);
                EXPECT_EQ(NumberRow(actual, row, money), ";;;");
            }
        }
    }
}

// The compound interest recurrence written out with the rows set one by one,
// as a run's rows used to be kept: the interest of each period, and a
// withdrawal after it from the period `startWithdrawing` (0 = never) on. The
// grid ends with one empty row.
struct CompoundCase {
    const char* name;
    double principal, rate, withdrawal;
    int periods, startWithdrawing;
};

struct CompoundRow {
    bool withdrawal;
    std::int32_t period;
    double balance, amount;
};

std::vector<CompoundRow> CompoundRows(const CompoundCase& c) {
    std::vector<CompoundRow> rows;
    double balance = c.principal;
    for (int k = 1; k <= c.periods; ++k) {
        const double interest =
            static_cast<double>((static_cast<long double>(c.rate) / 100) * balance);
        const double after = static_cast<double>(static_cast<long double>(balance) + interest);
        if (!std::isfinite(interest) || !std::isfinite(after)) break;
        balance = after;
        rows.push_back({false, k, balance, interest});
        if (c.startWithdrawing > 0 && k >= c.startWithdrawing) {
            balance = static_cast<double>(static_cast<long double>(balance) - c.withdrawal);
            rows.push_back({true, k, balance, -c.withdrawal});
        }
    }
    return rows;
}

ResultTable RowByRow(const std::vector<CompoundRow>& rows) {
    ResultTable t;
    t.SetTitles("Period", "Balance", "Interest");
    t.SetRowCount(static_cast<int>(rows.size()) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CompoundRow& r = rows[i];
        const int row = static_cast<int>(i) + 1;
        if (r.withdrawal)
            t.SetWithdrawalRow(row, r.period, r.balance, r.amount);
        else
            t.SetInterestRow(row, r.period, r.balance, r.amount);
    }
    return t;
}

ResultTable AsRun(const CompoundCase& c, const std::vector<CompoundRow>& rows, ResultTable t = {}) {
    t.Clear();
    t.SetTitles("Period", "Balance", "Interest");
    t.SetRowCount(2);
    t.StartCompoundRows({c.principal, c.rate, c.withdrawal}, rows.size());
    for (const CompoundRow& r : rows) {
        if (r.withdrawal)
            t.AddWithdrawalRow(r.balance);
        else
            t.AddInterestRow(r.balance);
    }
    t.SetRowCount(static_cast<int>(rows.size()) + 2);
    return t;
}

const CompoundCase kCompoundCases[] = {
    {"InterestOnly", 1000, 5, 0, 12, 0},
    {"OneRow", 1000, 5, 0, 1, 0},
    {"WithdrawalsFromTheFirstPeriod", 1000, 5, 60, 6, 1},
    {"WithdrawalsFromTheFifthPeriod", 1000, 7.3, 200, 9, 5},
    {"WithdrawalsFromTheLastPeriod", 1000, 7.3, 200, 9, 9},
    {"AWithdrawalTakesTheBalanceBelowZero", 100, 1, 150, 5, 2},
    {"ANegativeBalanceEarnsNegativeInterest", -1000, 3, 10, 4, 1},
    // Amounts whose product is rounded in extended precision before it is
    // stored: the interest worked out again must be the very same double.
    {"ManyPeriodsAtAnAwkwardRate", 0.1, 0.7, 0.0003, 3000, 1000},
    {"OverflowPartWayKeepsTheRowsBefore", 1e300, 1e4, 0, 40, 0},
    {"NoPeriods", 1000, 5, 10, 0, 0},
};

class CompoundRunRowsTest : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundRunRowsTest, ReadsLikeTheRowsSetOneByOne) {
    const std::vector<CompoundRow> rows = CompoundRows(GetParam());
    const ResultTable run = AsRun(GetParam(), rows);
    ExpectSameGrid(run, RowByRow(rows));

    // One pass over the series gives every amount, bit for bit.
    std::size_t seen = 0;
    run.Run().ForEachCompoundRow(
        [&](std::size_t i, std::int32_t period, bool withdrawal, double balance, double amount) {
            ASSERT_EQ(i, seen++);
            EXPECT_EQ(period, rows[i].period) << i;
            EXPECT_EQ(withdrawal, rows[i].withdrawal) << i;
            EXPECT_EQ(balance, rows[i].balance) << i;
            EXPECT_EQ(amount, rows[i].amount) << i;
        });
    EXPECT_EQ(seen, rows.size());
}

TEST_P(CompoundRunRowsTest, AReusedTableShowsNothingOfTheRunBefore) {
    const std::vector<CompoundRow> rows = CompoundRows(GetParam());
    const CompoundCase longer{"Longer", 5000, 9, 100, 100, 3};
    ResultTable reused = AsRun(longer, CompoundRows(longer));
    reused.SetCell(2, 7, "left over");
    ExpectSameGrid(AsRun(GetParam(), rows, reused), RowByRow(rows));
}

INSTANTIATE_TEST_SUITE_P(Runs, CompoundRunRowsTest, ::testing::ValuesIn(kCompoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Loan months from November on, across the year's end, a balance paid off
// (shown empty) and one below zero.
TEST(LoanRunRowsTest, ReadsLikeTheRowsSetOneByOne) {
    const std::vector<std::pair<double, double>> balances = {
        {1000, 900}, {800.5, 600.25}, {600, 0}, {400, -0.01}, {1e15, 0}, {0, 0}};
    ResultTable run;
    ResultTable expected;
    for (ResultTable* t : {&run, &expected}) {
        t->SetTitles("Month", "With Monthly Payments", "With Extra Payments");
        t->SetRowCount(static_cast<int>(balances.size()) + 3);  // two empty rows below
    }
    run.StartLoanRows({11, 2026}, balances.size());
    CalendarMonth month{11, 2026};
    for (std::size_t i = 0; i < balances.size(); ++i) {
        run.AddBalanceRow(balances[i].first, balances[i].second);
        expected.SetBalanceRow(static_cast<int>(i) + 1, month.month, month.year, balances[i].first,
                               balances[i].second);
        month = NextCalendarMonth(month);
    }
    ExpectSameGrid(run, expected);
    EXPECT_EQ(run.Cell(0, 3, {}), "01/2027");
    const RunRows rows = run.Run();
    ASSERT_EQ(rows.size(), balances.size());
    EXPECT_EQ(rows.MonthOf(2).month, 1);
    EXPECT_EQ(rows.MonthOf(2).year, 2027);
    EXPECT_EQ(rows.second[3], -0.01);
}

// A run that outgrows the table grows it row by row, as a credit card run
// does; the table's other rows and titles stay.
TEST(LoanRunRowsTest, EachRowPastTheEndGrowsTheTableByOne) {
    ResultTable t;
    t.SetRowCount(2);
    t.StartLoanRows({12, 2026}, 1);
    for (int month = 1; month <= 30; ++month) {
        t.AddBalanceRow(100.0 * (31 - month), 50);
        EXPECT_EQ(t.RowCount(), month < 2 ? 2 : month + 1);
    }
    EXPECT_EQ(t.Cell(0, 30, {}), "05/2029");
    EXPECT_EQ(t.Cell(1, 30, {}), "$100.00");
}

// A table cut short mid-run drops the rows below and goes on from its new
// last row: what is added next is checked against it.
TEST(CompoundRunRowsEditTest, CuttingARunShortGoesOnFromTheNewLastRow) {
    const CompoundCase c{"Cut", 1000, 5, 100, 4, 2};
    const std::vector<CompoundRow> rows = CompoundRows(c);  // I I W I W I W I W
    ResultTable t = AsRun(c, rows);
    t.SetRowCount(4);  // rows 1-3 kept: I I W
    EXPECT_EQ(t.Run().size(), 3U);
    EXPECT_THROW(t.AddWithdrawalRow(1), std::logic_error);
    t.AddInterestRow(rows[3].balance);
    EXPECT_THROW(t.AddInterestRow(1), std::logic_error);
    t.AddWithdrawalRow(rows[4].balance);
    t.SetRowCount(7);
    std::vector<CompoundRow> kept(rows.begin(), rows.begin() + 5);
    ExpectSameGrid(t, RowByRow(kept));

    t.SetRowCount(3);  // rows 1-2 kept: I I, before any withdrawal
    EXPECT_EQ(t.Run().firstWithdrawal, RunRows::kNoWithdrawal);
    t.AddInterestRow(5);
    t.SetRowCount(5);
    ResultTable expectedAfter = RowByRow({rows[0], rows[1]});
    expectedAfter.SetRowCount(5);
    expectedAfter.SetInterestRow(3, 3, 5, CompoundInterestOn(rows[1].balance, c.rate));
    ExpectSameGrid(t, expectedAfter);
}

TEST(CompoundRunRowsEditTest, RowsOutOfOrderAreRefused) {
    ResultTable t;
    t.SetRowCount(2);
    EXPECT_THROW(t.AddInterestRow(1), std::logic_error);  // no run started
    t.StartLoanRows({1, 2026}, 1);
    EXPECT_THROW(t.AddInterestRow(1), std::logic_error);
    t.StartCompoundRows({100, 5, 1}, 4);
    EXPECT_THROW(t.AddBalanceRow(1, 1), std::logic_error);
    EXPECT_THROW(t.AddWithdrawalRow(1), std::logic_error);  // nothing to withdraw after
    t.AddInterestRow(105);
    t.AddWithdrawalRow(104);
    EXPECT_THROW(t.AddWithdrawalRow(103), std::logic_error);
    t.AddInterestRow(109.2);
    EXPECT_THROW(t.AddInterestRow(114), std::logic_error);  // a withdrawal is due
    EXPECT_EQ(t.Run().size(), 3U);
}

// A run started without Clear() shows none of the rows that were given
// texts or numbers of their own before it.
TEST(CompoundRunRowsEditTest, StartingARunDropsRowsOfTheirOwn) {
    const CompoundCase c{"Own", 1000, 5, 0, 3, 0};
    const std::vector<CompoundRow> rows = CompoundRows(c);
    ResultTable compound;
    compound.SetRowCount(5);
    compound.SetCell(1, 1, "stale");
    compound.SetInterestRow(3, 9, 1, 2);
    compound.StartCompoundRows({c.principal, c.rate, c.withdrawal}, rows.size());
    for (const CompoundRow& r : rows) compound.AddInterestRow(r.balance);
    EXPECT_EQ(compound.Cell(1, 1, {}), "$1,050.00");
    EXPECT_EQ(compound.Cell(0, 3, {}), "03");
    EXPECT_FALSE(compound.HoldsFreeText(1));
    EXPECT_EQ(compound.Cell(1, 4, {}), "");

    ResultTable loan;
    loan.SetRowCount(3);
    loan.SetCell(2, 1, "stale");
    loan.StartLoanRows({1, 2027}, 1);
    loan.AddBalanceRow(900, 800);
    EXPECT_EQ(loan.Cell(2, 1, {}), "$800.00");
}

// A run row given a text keeps its other cells; the rows around it and the
// run's series stay as they were.
TEST(CompoundRunRowsEditTest, SetCellOnARunRowKeepsItsOtherCells) {
    const CompoundCase c{"Text", 1000, 5, 60, 3, 1};
    const std::vector<CompoundRow> rows = CompoundRows(c);
    ResultTable t = AsRun(c, rows);
    ResultTable expected = RowByRow(rows);
    for (ResultTable* table : {&t, &expected}) {
        table->SetCell(2, 2, "free text");
        table->SetCell(0, 0, "Term");
        table->SetCell(1, rows.size() + 1, "below the run");
    }
    EXPECT_TRUE(t.HoldsFreeText(2));
    EXPECT_EQ(t.Cell(1, 2, {}), "$990.00");
    ExpectSameGrid(t, expected);
    EXPECT_EQ(t.Run().first[1], rows[1].balance);
}

// Anything that changes what the grid shows changes the revision; reading
// does not; a copy assigned over a table is a change even from an equal one.
TEST(RunRowsRevisionTest, ChangesWithTheRowsOnly) {
    ResultTable t;
    t.SetRowCount(2);
    const auto changes = [&t](const char* what, const auto& change) {
        const std::uint64_t before = t.Revision();
        change();
        EXPECT_NE(t.Revision(), before) << what;
    };
    changes("start", [&] { t.StartCompoundRows({100, 5, 1}, 4); });
    changes("add", [&] { t.AddInterestRow(105); });
    changes("add growing", [&] { t.AddInterestRow(110.25); });
    changes("titles", [&] { t.SetTitles("a", "b", "c"); });
    changes("cell", [&] { t.SetCell(1, 1, "x"); });
    changes("own row", [&] { t.SetInterestRow(2, 2, 1, 1); });
    changes("row count", [&] { t.SetRowCount(10); });
    changes("clear", [&] { t.Clear(); });
    const ResultTable copy = t;
    changes("assign", [&] { t = copy; });

    const std::uint64_t before = t.Revision();
    (void)t.Cell(1, 1, {});
    (void)t.Run();
    t.SetRowCount(t.RowCount());
    EXPECT_EQ(t.Revision(), before);
}

}  // namespace
