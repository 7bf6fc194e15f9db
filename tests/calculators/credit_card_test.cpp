/*
 * Tests the credit card page through RunCalculator. Fields builds the four field texts, and
 * CreditCard runs them with a region, a current month and a table to reuse. The checks read the
 * table, the minimum payment written back into its field, monthsSaved and the result sentence. The
 * table has a title row, then one row per month with the balance under the minimum payment and the
 * balance with the additional payment added; the final row holds only the month. The cases cover
 * normal outcomes, refusals, the longest accepted run, rolling over the year and a comma-decimal
 * region.
 */
#include "core/credit_card.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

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

// The card's fields: balance, rate, minimum payment, additional payment.
FieldTexts Fields(std::string_view balance, std::string_view rate, std::string_view minimum,
                  std::string_view additional) {
    return {{Field::CreditCardBalance, balance},
            {Field::CreditCardRate, rate},
            {Field::CreditCardMinimum, minimum},
            {Field::CreditCardAdditional, additional}};
}

const FieldTexts kDefaults = Fields("$1000", "5%", "$10", "$100");
const std::string kNoDifference = "There will be no difference";

// A run of the credit card page through the calculators' one entry point.
CalculatorResult CreditCard(const FieldTexts& fields, const RegionalSettings& region = {},
                            CalendarMonth current = kJune2025, ResultTable reuse = {}) {
    // The option flag is passed as false, because this page has no option.
    return RunCalculator({Calculator::CreditCard, fields, false}, region, current,
                         std::move(reuse));
}

// What the run writes into cardPaymentField.
std::optional<std::string> Payment(const CalculatorResult& result) {
    // The minimum payment is the only field the shown runs rewrite.
    return RewriteOf(result, Field::CreditCardMinimum);
}

// Months until the plain balance is paid off: the rows below the titles.
int Months(const CalculatorResult& result) { return result.table.RowCount() - 1; }

// The expected sentence has no full stop.
std::string Sentence(const std::string& money, const std::string& wording) {
    return "With " + money +
           " Monthly Additional Payment, you should be able to pay off this Credit Card balance " +
           wording + " quicker";
}

TEST(CreditCard, DefaultInputs) {
    // Months start after June. Row 1: 1000 plus a month's interest of 1000 × 0.05 / 12 ≈ 4.17,
    // minus 10, gives $994.17; paying 110 gives $894.17. The extra column empties after row 9.
    // Paying off takes 130 months against 10, so 120 months are saved, which reads as "10 years".
    const CalculatorResult result = CreditCard(kDefaults, {}, kJune2025, Leftovers(500));
    const ResultTable& table = result.table;

    EXPECT_EQ(result.outcome, RunOutcome::Done);
    EXPECT_EQ(Payment(result), "$10.00");
    EXPECT_EQ(result.rewrites.size(), 1u);
    EXPECT_EQ(Months(result), 130);
    EXPECT_EQ(result.monthsSaved, 120);
    EXPECT_EQ(result.resultText, Sentence("$100.00", "10 years"));  // no full stop

    ASSERT_EQ(table.RowCount(), 131);
    EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
    EXPECT_EQ(RowOf(table, 1), (RowTexts{"07/2025", "$994.17", "$894.17"}));
    EXPECT_EQ(RowOf(table, 2), (RowTexts{"08/2025", "$988.31", "$787.89"}));
    EXPECT_EQ(RowOf(table, 9), (RowTexts{"03/2026", "$946.62", "$31.47"}));
    EXPECT_EQ(RowOf(table, 10), (RowTexts{"04/2026", "$940.56", ""}));
    EXPECT_EQ(RowOf(table, 129), (RowTexts{"03/2036", "$6.26", ""}));
    EXPECT_EQ(RowOf(table, 130), (RowTexts{"04/2036", "", ""}));
}

TEST(CreditCard, Outcomes) {
    const struct {
        std::array<const char*, 4> fields;  // balance, rate, minimum, additional
        int months;
        std::string payment;
        std::string result;
    } cases[] = {
        {{"1000", "0", "10", "100"}, 100, "$10.00", Sentence("$100.00", "7 years and 6 months")},
        {{"0", "5", "10", "100"}, 1, "$10.00", kNoDifference},
        {{"0", "0", "0", "0"}, 1, "$0.00", kNoDifference},  // nothing owed: paid at once
        {{"1000", "5", "1005", "100"}, 1, "$1,005.00", kNoDifference},
        {{"1000", "5", "10", "0"}, 130, "$10.00", kNoDifference},
        {{"1000", "5", "10.5", "100"}, 130, "$10.00", Sentence("$100.00", "10 years")},
        {{"1000", "5", "11.5", "100"}, 103, "$12.00", Sentence("$100.00", "7 years and 9 months")},
        {{"1000", "5", "10", "100.5"}, 130, "$10.00", Sentence("$100.00", "10 years")},
        {{"$1,000.00", "5 %", "$ 9.50 USD", "-100"},
         130,
         "$10.00",
         Sentence("$100.00", "10 years")},
    };
    for (const auto& c : cases) {
        const auto& [balance, rate, minimum, additional] = c.fields;
        SCOPED_TRACE(std::string(balance) + " " + rate + " " + minimum + " " + additional);
        const CalculatorResult result =
            CreditCard(Fields(balance, rate, minimum, additional), {}, kJune2025, Leftovers(300));
        const ResultTable& table = result.table;
        EXPECT_EQ(result.outcome, RunOutcome::Done);
        EXPECT_EQ(Payment(result), c.payment);
        EXPECT_EQ(result.resultText, c.result);
        ASSERT_EQ(Months(result), c.months);
        EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
        const RowTexts last = RowOf(table, c.months);
        EXPECT_EQ(last[1], "");  // the last row holds only the month
        EXPECT_EQ(last[2], "");
        EXPECT_FALSE(last[0].empty());
    }
}

TEST(CreditCard, ZeroAdditionalPaymentGivesEqualColumns) {
    const CalculatorResult result = CreditCard(With(kDefaults, Field::CreditCardAdditional, "0"));
    ASSERT_EQ(result.table.RowCount(), 131);
    for (int row = 1; row < 130; ++row) {
        // With no additional payment, both balance columns match in every month row.
        const RowTexts texts = RowOf(result.table, row);
        EXPECT_FALSE(texts[1].empty()) << "row " << row;
        EXPECT_EQ(texts[1], texts[2]) << "row " << row;
    }
}

// Payments that never pay the balance off, or not within the month limit, are
// refused; the table is left with its titles and one empty row.
TEST(CreditCard, Refusals) {
    const struct {
        std::array<const char*, 4> fields;  // balance, rate, minimum, additional
        std::string payment;
    } cases[] = {
        {{"1000", "24", "10", "100"}, "$10.00"},            // first month's interest is 20
        {{"1200", "10", "10", "100"}, "$10.00"},            // the payment only covers the interest
        {{"1000", "0", "0", "100"}, "$0.00"},               // nothing paid, nothing charged
        {{"1000000000000000000", "0", "1", "0"}, "$1.00"},  // 1 is lost below the last digit
        {{"1048576", "0", "1", "0"}, "$1.00"},              // one month past the limit
        {{"1000000000000000", "0", "1", "100"}, "$1.00"},   // a billion years
    };
    for (const auto& c : cases) {
        const auto& [balance, rate, minimum, additional] = c.fields;
        SCOPED_TRACE(std::string(balance) + " " + rate + " " + minimum);
        const auto start = std::chrono::steady_clock::now();
        const CalculatorResult result =
            CreditCard(Fields(balance, rate, minimum, additional), {}, kJune2025, Leftovers(300));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const ResultTable& table = result.table;

        EXPECT_LT(elapsed.count(), 5.0);
        EXPECT_EQ(result.outcome, RunOutcome::Refused);
        EXPECT_EQ(result.resultText, kCreditCardRefusalText);
        EXPECT_EQ(Payment(result), c.payment);
        ASSERT_EQ(table.RowCount(), 2);
        EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
        EXPECT_EQ(RowOf(table, 1), kEmptyRow);
    }
}

TEST(CreditCard, LongestAcceptedRun) {
    // 1048575 months at 1 per month is exactly kCreditCardMaxMonths. With the titles, that is
    // 1048576 rows, the last holding only the month "09/89406".
    CalculatorResult result = CreditCard(Fields("1048575", "0", "1", "0"));
    EXPECT_EQ(result.outcome, RunOutcome::Done);
    EXPECT_EQ(result.monthsSaved, 0);
    EXPECT_EQ(Months(result), kCreditCardMaxMonths);
    ASSERT_EQ(result.table.RowCount(), 1048576);
    EXPECT_EQ(RowOf(result.table, 1048574), (RowTexts{"08/89406", "$1.00", "$1.00"}));
    EXPECT_EQ(RowOf(result.table, 1048575), (RowTexts{"09/89406", "", ""}));

    // Built again in the same table, as the window runs.
    const CalculatorResult saved =
        CreditCard(Fields("1000000", "0", "1", "100"), {}, kJune2025, std::move(result.table));
    EXPECT_EQ(Months(saved), 1000000);
    EXPECT_EQ(saved.monthsSaved, 1000000 - 9901);
    EXPECT_EQ(saved.resultText, Sentence("$100.00", "82508 years and 3 months"));
    EXPECT_EQ(saved.table.RowCount(), 1000001);
}

TEST(CreditCard, CalendarRollsIntoTheNextYear) {
    // Starting from December, the first row is January of the next year, and month 13 reaches the
    // year after that.
    const CalculatorResult december = CreditCard(kDefaults, {}, {12, 2025});
    EXPECT_EQ(RowOf(december.table, 1)[0], "01/2026");
    EXPECT_EQ(RowOf(december.table, 12)[0], "12/2026");
    EXPECT_EQ(RowOf(december.table, 13)[0], "01/2027");

    const CalculatorResult november = CreditCard(kDefaults, {}, {11, 2025});
    EXPECT_EQ(RowOf(november.table, 1)[0], "12/2025");
    EXPECT_EQ(RowOf(november.table, 2)[0], "01/2026");
}

// The fields read the point in every region; the results are regional money,
// and the minimum payment is written back in a form the next run reads alike.
TEST(CreditCard, CommaDecimalRegion) {
    // The minimum "12.5" rounds to 12. Row 1 is 1000 + 1000 × 0.055 / 12 ≈ 4.58 − 12 = 992.58,
    // written as "992,58 €".
    const RegionalSettings region = CommaRegion();
    const FieldTexts fields = With(With(kDefaults, Field::CreditCardMinimum, "12.5"),  // 12
                                   Field::CreditCardRate, "5.5%");
    const CalculatorResult first = CreditCard(fields, region);

    ASSERT_EQ(Payment(first), "$12.00");
    EXPECT_EQ(RowOf(first.table, 1, region), (RowTexts{"07/2025", "992,58 €", "892,58 €"}));

    // Feeding the rewritten "$12.00" back in must reproduce every row and the same sentence.
    const CalculatorResult second =
        CreditCard(With(fields, Field::CreditCardMinimum, *Payment(first)), region);
    EXPECT_EQ(Payment(second), Payment(first));
    EXPECT_EQ(second.resultText, first.resultText);
    ASSERT_EQ(second.table.RowCount(), first.table.RowCount());
    for (int row = 0; row < first.table.RowCount(); ++row)
        ASSERT_EQ(RowOf(second.table, row, region), RowOf(first.table, row, region))
            << "row " << row;
}

}  // namespace
}  // namespace core
