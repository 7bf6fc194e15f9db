/*
 * Checks how ResultTable fills and reads its grid: row 0 holds the titles, money is formatted
 * through the region passed to Cell, and writes off the grid throw while reads there give empty
 * text.
 */
#include "core/result_table.h"

#include <gtest/gtest.h>

using namespace core;

namespace {
const RegionalSettings kDefaultRegion;
}  // namespace

TEST(ResultTableTest, ClearEmptiesRowsBelowTheTitlesAndKeepsTheCount) {
    ResultTable t;
    t.SetTitles("Month", "With Monthly Payments", "With Extra Payments");
    t.SetRowCount(4);
    t.SetBalanceRow(1, 12, 2026, 85.2, 0);
    t.SetInterestRow(2, 3, 1050, 50);
    t.SetCell(1, 3, "text");
    // Cell takes the column first, so this reads column 0 of balance row 1, which shows its month
    // and year.
    EXPECT_EQ(t.Cell(0, 1, kDefaultRegion), "12/2026");
    EXPECT_EQ(t.Cell(1, 1, kDefaultRegion), "$85.20");
    EXPECT_EQ(t.Cell(2, 1, kDefaultRegion), "");  // a balance that is not above 0 shows nothing
    // An interest row's period shows with two digits, so 3 reads as "03".
    EXPECT_EQ(t.Cell(0, 2, kDefaultRegion), "03");
    EXPECT_EQ(t.Cell(1, 3, kDefaultRegion), "text");

    t.Clear();
    EXPECT_EQ(t.RowCount(), 4);
    EXPECT_EQ(t.Cell(1, 0, kDefaultRegion), "With Monthly Payments");
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(t.Cell(c, r, kDefaultRegion), "") << c << "," << r;
}

TEST(ResultTableTest, SetCellKeepsTheRowsOtherCells) {
    ResultTable t;
    t.SetRowCount(2);
    t.SetWithdrawalRow(1, 7, -50, -50);
    t.SetCell(0, 1, "x");
    EXPECT_EQ(t.Cell(0, 1, kDefaultRegion), "x");
    EXPECT_EQ(t.Cell(1, 1, kDefaultRegion), "-$50.00");
    EXPECT_EQ(t.Cell(2, 1, kDefaultRegion), "Withdrawl: -$50.00");
}

TEST(ResultTableTest, CellsOutsideTheTableAreEmptyAndWritesThere) {
    ResultTable t;
    t.SetRowCount(2);
    EXPECT_EQ(t.Cell(3, 1, kDefaultRegion), "");
    EXPECT_EQ(t.Cell(0, 2, kDefaultRegion), "");
    EXPECT_EQ(t.Cell(-1, 0, kDefaultRegion), "");
    // With two rows only row 1 can be written: row 2 is past the end and row 0 is the titles row.
    EXPECT_THROW(t.SetInterestRow(2, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(t.SetInterestRow(0, 1, 1, 1), std::out_of_range);
    // The titles row stays, so a count of 0 leaves one row.
    t.SetRowCount(0);
    EXPECT_EQ(t.RowCount(), 1);
}
