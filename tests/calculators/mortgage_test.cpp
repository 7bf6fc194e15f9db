/*
 * Drives the mortgage page through RunCalculator and checks four results: the text written back
 * into the payment field, the months-saved sentence, the run outcome and the balance table. The
 * table has a title row, then one row per term month, with a month label, the balance under the
 * plain payment and the balance with the additional payment. By default the Mortgage helper runs
 * in the default region with kJune2025 as the current month, so row 1 carries the following
 * month's label. The cases cover term and extra-payment rounding, zero inputs, calendar roll-over,
 * a payment or balance too large for a double, the term limit and a comma-decimal region.
 */
#include "core/mortgage.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calculator_test_support.h"
#include "core/calculator.h"

namespace core {
namespace {

using testing::CommaRegion;
using testing::kBalanceTitles;
using testing::kEmptyRow;
using testing::kJune2025;
using testing::Leftovers;
using testing::RewriteOf;
using testing::RowOf;
using testing::RowTexts;
using testing::With;

// 1000 at 5% a year over 12 months is a monthly rate of 0.05 / 12, about 0.41667%. The payment P·r
// / (1 − (1 + r)^−12) comes to 85.6075, shown as $85.61. The extra 100 makes 185.61 a month.
const FieldTexts kDefaults{{Field::MortgageAmount, "$1000"},
                           {Field::MortgageRate, "5%"},
                           {Field::MortgageTerm, "12 months"},
                           {Field::MortgageAdditional, "$100"}};
// The result text whenever no month is saved, whether the extra payment is zero or the term is too
// short to gain a month.
const std::string kNoDifference = "There will be no difference";

// A run of the mortgage page through the calculators' one entry point.
CalculatorResult Mortgage(const FieldTexts& fields, const RegionalSettings& region = {},
                          CalendarMonth current = kJune2025, ResultTable reuse = {}) {
    return RunCalculator({Calculator::Mortgage, fields, false}, region, current, std::move(reuse));
}

// What the run writes into mortgagePaymentField; "" clears it.
std::optional<std::string> Payment(const CalculatorResult& result) {
    return RewriteOf(result, Field::MortgagePayment);
}

// Builds the expected result text around a money text and a MonthsToText wording. The money
// follows the region: "$100.00" by default and "100,00 €" under CommaRegion.
std::string Sentence(const std::string& money, const std::string& wording) {
    return "With " + money +
           " Additional Monthly Payment, you should be able to pay off this Mortgage " + wording +
           " quicker.";
}

TEST(Mortgage, DefaultInputsFillTheTableRowByRow) {
    // A table from Leftovers(500) is handed in for reuse. The row-count assertion below then
    // checks that the run keeps only its own rows: the title plus 12 month rows.
    const CalculatorResult result = Mortgage(kDefaults, {}, kJune2025, Leftovers(500));
    const ResultTable& table = result.table;

    EXPECT_EQ(result.outcome, RunOutcome::Done);
    EXPECT_EQ(Payment(result), "$85.61");
    EXPECT_EQ(result.rewrites.size(), 1u);
    EXPECT_NEAR(result.monthlyPayment, 85.60748178846747, 1e-12);
    // With 185.61 a month, the extra column is paid off in the sixth month, since row 6's third
    // cell is empty. That is six months before the 12-month term ends.
    EXPECT_EQ(result.monthsSaved, 6);
    EXPECT_EQ(result.resultText, Sentence("$100.00", "6 months"));

    // Row 1 worked out: 1000 × (1 + 0.05 / 12) = 1004.17. Minus 85.61 gives 918.56, and minus
    // 185.61 gives 818.56. Each later row applies the same step to the previous balance. An empty
    // cell means that balance is already paid.
    const std::vector<RowTexts> rows = {
        kBalanceTitles,
        {"07/2025", "$918.56", "$818.56"},
        {"08/2025", "$836.78", "$636.36"},
        {"09/2025", "$754.66", "$453.41"},
        {"10/2025", "$672.20", "$269.69"},
        {"11/2025", "$589.39", "$85.20"},
        {"12/2025", "$506.24", ""},
        {"01/2026", "$422.74", ""},
        {"02/2026", "$338.89", ""},
        {"03/2026", "$254.70", ""},
        {"04/2026", "$170.15", ""},
        {"05/2026", "$85.25", ""},
        kEmptyRow,  // the last month of the term is not simulated
    };
    // ASSERT rather than EXPECT, so that a wrong count stops the test before the loop indexes past
    // the end of rows.
    ASSERT_EQ(table.RowCount(), static_cast<int>(rows.size()));
    for (int row = 0; row < table.RowCount(); ++row)
        EXPECT_EQ(RowOf(table, row), rows[static_cast<std::size_t>(row)]) << "row " << row;
}

TEST(Mortgage, ShortAndRoundedTerms) {
    // Term texts are read as numbers and rounded half to even, so "2.5" becomes 2, "3.5" becomes 4
    // and "0.5 months" becomes 0. A term of 0 clears the payment field. A term of 1 charges a
    // single payment of 1000 × (1 + r) = 1004.17. A term of 4 gives the title plus four rows,
    // three holding balances and the last left empty, and it saves one month.
    const struct {
        const char* term;
        int rowCount;
        int monthRows;
        std::string payment;  // "": the field is cleared
        std::string result;
    } cases[] = {
        {"0", 2, 0, "", kNoDifference},
        {"1", 2, 0, "$1,004.17", kNoDifference},  // P x (1 + r)
        {"2", 2, 1, "$503.13", kNoDifference},
        {"2.5", 2, 1, "$503.13", kNoDifference},                   // halves go to even: 2
        {"3.5", 5, 3, "$252.61", Sentence("$100.00", "1 month")},  // and 4
        {"0.5 months", 2, 0, "", kNoDifference},                   // 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        const CalculatorResult result =
            Mortgage(With(kDefaults, Field::MortgageTerm, c.term), {}, kJune2025, Leftovers(40));
        const ResultTable& table = result.table;

        EXPECT_EQ(Payment(result), c.payment);
        EXPECT_EQ(result.resultText, c.result);
        ASSERT_EQ(table.RowCount(), c.rowCount);
        EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
        // Rows up to monthRows must hold a plain balance. Every later row must be entirely empty.
        for (int row = 1; row < c.rowCount; ++row) {
            if (row <= c.monthRows)
                EXPECT_FALSE(RowOf(table, row)[1].empty()) << "row " << row;
            else
                EXPECT_EQ(RowOf(table, row), kEmptyRow) << "row " << row;
        }
    }
}

TEST(Mortgage, TwoMonthTermWritesItsOneMonth) {
    const CalculatorResult result = Mortgage(With(kDefaults, Field::MortgageTerm, "2"));
    // With a term of 2 the payment is 503.13. So 1004.17 − 503.13 = 501.04, and with the extra 100
    // the balance is 401.04.
    EXPECT_EQ(RowOf(result.table, 1), (RowTexts{"07/2025", "$501.04", "$401.04"}));
}

TEST(Mortgage, ZeroRateComputesNoPaymentAndLeavesTheRowsEmpty) {
    // The nested With calls replace two of the default fields.
    const FieldTexts fields =
        With(With(kDefaults, Field::MortgageRate, "0"), Field::MortgageTerm, "360");
    // At a zero rate the run still ends Done, but the payment field is cleared and all 360 month
    // rows stay empty.
    const CalculatorResult result = Mortgage(fields, {}, kJune2025, Leftovers(20));
    const ResultTable& table = result.table;

    EXPECT_EQ(Payment(result), "");
    EXPECT_EQ(result.outcome, RunOutcome::Done);
    EXPECT_EQ(result.monthsSaved, 0);
    EXPECT_EQ(result.resultText, kNoDifference);
    ASSERT_EQ(table.RowCount(), 361);
    EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
    for (int row = 1; row < 361; ++row) ASSERT_EQ(RowOf(table, row), kEmptyRow) << "row " << row;
}

TEST(Mortgage, ZeroAmountIsPaidInTheFirstMonth) {
    // With a zero amount the payment reads $0.00, and both balances in row 1 are already empty.
    // The remaining eleven rows are empty as well.
    const CalculatorResult result = Mortgage(With(kDefaults, Field::MortgageAmount, "$0"));
    const ResultTable& table = result.table;

    EXPECT_EQ(Payment(result), "$0.00");
    EXPECT_EQ(result.resultText, kNoDifference);
    ASSERT_EQ(table.RowCount(), 13);
    EXPECT_EQ(RowOf(table, 1), (RowTexts{"07/2025", "", ""}));
    for (int row = 2; row < 13; ++row) EXPECT_EQ(RowOf(table, row), kEmptyRow) << "row " << row;
}

TEST(Mortgage, AdditionalPaymentIsRoundedToAWholeAmount) {
    // The extra payment is read and then rounded half to even to a whole amount: 100.51 becomes
    // 101, 9.5 becomes 10, and "1,5" becomes 15 because the comma is dropped. The payment field
    // stays at $85.61 in every case.
    const struct {
        const char* additional;
        std::string result;
    } cases[] = {
        {"0", kNoDifference},
        {"100.51", Sentence("$101.00", "6 months")},
        {"$ 9.50 USD", Sentence("$10.00", "1 month")},  // 9.5 goes to the even 10
        {"1,5", Sentence("$15.00", "1 month")},         // the comma is dropped: 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.additional);
        const CalculatorResult result =
            Mortgage(With(kDefaults, Field::MortgageAdditional, c.additional));
        EXPECT_EQ(result.resultText, c.result);
        EXPECT_EQ(Payment(result), "$85.61");
    }
}

TEST(Mortgage, ZeroAdditionalPaymentGivesEqualColumns) {
    const CalculatorResult result = Mortgage(With(kDefaults, Field::MortgageAdditional, "0"));
    // With no extra payment, the two balance columns match in rows 1 to 11. Row 12 is the
    // unsimulated last month.
    for (int row = 1; row < 12; ++row) {
        const RowTexts texts = RowOf(result.table, row);
        EXPECT_FALSE(texts[1].empty()) << "row " << row;
        EXPECT_EQ(texts[1], texts[2]) << "row " << row;
    }
}

TEST(Mortgage, CalendarRollsIntoTheNextYear) {
    const struct {
        CalendarMonth current;
        std::vector<std::string> labels;  // rows 1 to 11
    } cases[] = {
        {{12, 2025},
         {"01/2026", "02/2026", "03/2026", "04/2026", "05/2026", "06/2026", "07/2026", "08/2026",
          "09/2026", "10/2026", "11/2026"}},
        {{11, 1999},
         {"12/1999", "01/2000", "02/2000", "03/2000", "04/2000", "05/2000", "06/2000", "07/2000",
          "08/2000", "09/2000", "10/2000"}},
    };
    for (const auto& c : cases) {
        // Row labels start at the month after the current one and carry across December into the
        // next year.
        const CalculatorResult result = Mortgage(kDefaults, {}, c.current);
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(RowOf(result.table, row)[0], c.labels[static_cast<std::size_t>(row - 1)])
                << c.current.month << "/" << c.current.year << " row " << row;
    }
}

// At a monthly rate of 100% the factor 2^N overflows from N = 1024 on; the
// payment is then the formula's limit P x r, and just below it the formula
// itself gives the same amount.
TEST(Mortgage, OverflowingGrowthFactorGivesTheLimitPayment) {
    // 1200% a year is 100% a month, so r = 1 and the growth factor is 2^N.
    const FieldTexts monthlyDoubling = With(kDefaults, Field::MortgageRate, "1200");
    // These terms fall on both sides of 1024. From 2^1024 on, the factor exceeds the largest
    // double, about 1.8e308.
    for (const char* term : {"1000", "1023", "1024", "1025", "1100"}) {
        SCOPED_TRACE(term);
        const CalculatorResult result = Mortgage(With(monthlyDoubling, Field::MortgageTerm, term));
        EXPECT_EQ(Payment(result), "$1,000.00");
        // Exact equality holds because P × r = 1000 × 1 is exactly representable.
        EXPECT_EQ(result.monthlyPayment, 1000.0);
    }

    // The interest eats the whole payment: the plain balance stays at 1000,
    // while with 100 more a month the balance goes 900, 700, 300, paid.
    const CalculatorResult result = Mortgage(With(monthlyDoubling, Field::MortgageTerm, "1100"));
    const ResultTable& table = result.table;
    // The extra column is paid in the fourth month. So 1100 − 4 = 1096 months are saved, and 1096
    // = 91 × 12 + 4.
    EXPECT_EQ(result.monthsSaved, 1096);
    EXPECT_EQ(result.resultText, Sentence("$100.00", "91 years and 4 months"));
    ASSERT_EQ(table.RowCount(), 1101);
    // Row 3 is after the third payment: 700 × 2 − 1100 = 300. In row 4, 300 × 2 is below 1100, so
    // that balance is paid.
    EXPECT_EQ(RowOf(table, 3), (RowTexts{"09/2025", "$1,000.00", "$300.00"}));
    EXPECT_EQ(RowOf(table, 4), (RowTexts{"10/2025", "$1,000.00", ""}));
    EXPECT_EQ(RowOf(table, 1099)[1], "$1,000.00");
    // Row 1100 is the last month of the term and is left unsimulated.
    EXPECT_EQ(RowOf(table, 1100), kEmptyRow);
}

TEST(Mortgage, PaymentTooLargeForADoubleIsReportedNotThrown) {
    // An amount of 1e300 at an annual rate of 1e20 percent over 3 months.
    const FieldTexts fields{{Field::MortgageAmount, "1" + std::string(300, '0')},
                            {Field::MortgageRate, "1" + std::string(20, '0')},
                            {Field::MortgageTerm, "3"},
                            {Field::MortgageAdditional, "100"}};
    CalculatorResult result;
    // The overflow must come back as RunOutcome::Overflow with kMortgageTooLargeText, a cleared
    // payment field and empty month rows, rather than as an exception.
    ASSERT_NO_THROW(result = Mortgage(fields));
    const ResultTable& table = result.table;
    EXPECT_EQ(result.outcome, RunOutcome::Overflow);
    EXPECT_EQ(result.resultText, kMortgageTooLargeText);
    EXPECT_EQ(Payment(result), "");
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
    for (int row = 1; row < 4; ++row) EXPECT_EQ(RowOf(table, row), kEmptyRow);
}

// At a monthly rate near 10^17 the payment is P x r rounded to a double, and
// the interest on the balance differs from it by a few units: each month
// multiplies that difference by r, and the balance overflows within a year
// and a half. The run stops there, keeping the months already written.
TEST(Mortgage, BalanceOverflowStopsTheRun) {
    // A 64-bit mantissa is the x87 80-bit long double. Other long double widths give other
    // figures.
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "the figures below need extended precision";
    // About 1e20 percent a year is about 8.3e16 a month, so P × r is about 8.33e19.
    const FieldTexts fields = With(With(kDefaults, Field::MortgageRate, "99999999999999999999"),
                                   Field::MortgageTerm, "100");
    CalculatorResult result;
    ASSERT_NO_THROW(result = Mortgage(fields));
    const ResultTable& table = result.table;
    EXPECT_EQ(result.outcome, RunOutcome::Overflow);
    EXPECT_EQ(result.resultText, kMortgageTooLargeText);
    // Written out in full: the scientific money text would read back as 8.33.
    EXPECT_EQ(Payment(result), "$83333333333333327872.00");
    ASSERT_EQ(table.RowCount(), 101);
    // Rows 1 to 19 hold the months written before the overflow, and each of them formats without
    // throwing. Row 20, where the run stopped, stays empty.
    for (int row = 1; row <= 19; ++row) {
        EXPECT_FALSE(RowOf(table, row)[0].empty()) << "row " << row;
        EXPECT_NO_THROW(RowOf(table, row));
    }
    EXPECT_EQ(RowOf(table, 20), kEmptyRow);
}

TEST(Mortgage, TermLimit) {
    const struct {
        const char* term;
        bool refused;
        int rowCount;
    } cases[] = {
        {"1048575", false, 1048576},
        {"1048575.5", true, 2},  // rounds to the even 1048576
        {"1048576", true, 2},
        {"2147483648", true, 2},            // past 32 bits
        {"99999999999999999999", true, 2},  // past 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        const CalculatorResult result =
            Mortgage(With(kDefaults, Field::MortgageTerm, c.term), {}, kJune2025, Leftovers(30));
        const ResultTable& table = result.table;

        EXPECT_EQ(result.outcome, c.refused ? RunOutcome::Limit : RunOutcome::Done);
        ASSERT_EQ(table.RowCount(), c.rowCount);
        EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
        if (c.refused) {
            EXPECT_EQ(result.resultText, kMortgageTermTooLongText);
            EXPECT_EQ(Payment(result), "");
            EXPECT_EQ(RowOf(table, 1), kEmptyRow);
        } else {
            // For an accepted term, the final row is the unsimulated last month, and the row
            // before it carries a label.
            EXPECT_EQ(RowOf(table, c.rowCount - 1), kEmptyRow);
            EXPECT_FALSE(RowOf(table, c.rowCount - 2)[0].empty());
        }
    }
}

// The fields read the point in every region; the results are regional money.
TEST(Mortgage, CommaDecimalRegion) {
    // The fields are still parsed with the point as the decimal separator. Only the output money
    // uses the comma region's form.
    const RegionalSettings region = CommaRegion();
    const FieldTexts fields =
        With(With(kDefaults, Field::MortgageRate, "3.5%"), Field::MortgageAdditional, "$100.4");
    const CalculatorResult result = Mortgage(fields, region);

    // 3.5% a year is a monthly rate of about 0.29167%, giving a payment of 84.9216.
    EXPECT_NEAR(result.monthlyPayment, 84.9216, 1e-4);
    // "84,92 €" would read back as 8492: the field gets its own form.
    EXPECT_EQ(Payment(result), "$84.92");
    // "$100.4" rounds to 100, and the sentence shows it as regional money.
    EXPECT_EQ(result.resultText, Sentence("100,00 €", "6 months"));
    ASSERT_EQ(result.table.RowCount(), 13);
    // Row 1 worked out: 1000 × 1.0029167 − 84.92 = 918.00, and minus 184.92 gives 818.00.
    EXPECT_EQ(RowOf(result.table, 1, region), (RowTexts{"07/2025", "918,00 €", "818,00 €"}));
}

}  // namespace
}  // namespace core
