#include "core/credit_card.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "table_rows.h"

namespace core {
namespace {

using testing::CommaRegion;
using testing::FillWithLeftovers;
using testing::kBalanceTitles;
using testing::kEmptyRow;
using testing::RowOf;
using testing::RowTexts;

constexpr CreditCardFields kDefaults{"$1000", "5%", "$10", "$100"};
constexpr CalendarMonth kJune2025{6, 2025};
const std::string kNoDifference = "There will be no difference";

std::string Sentence(const std::string& money, const std::string& wording) {
    return "With " + money +
           " Monthly Additional Payment, you should be able to pay off this Credit Card balance " +
           wording + " quicker";
}

TEST(CreditCard, DefaultInputs) {
    ResultTable table;
    FillWithLeftovers(table, 500);
    const CreditCardResult result =
        CalculateCreditCard(kDefaults, RegionalSettings{}, kJune2025, table);

    EXPECT_EQ(result.outcome, CreditCardOutcome::Saved);
    EXPECT_EQ(result.minimumPaymentText, "$10.00");
    EXPECT_EQ(result.months, 130);
    EXPECT_EQ(result.monthsSaved, 120);
    EXPECT_EQ(result.resultText, Sentence("$100.00", "10 years"));  // no full stop
    EXPECT_TRUE(result.followCheckBox);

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
        CreditCardFields fields;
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
        SCOPED_TRACE(std::string(c.fields.balance) + " " + std::string(c.fields.rate) + " " +
                     std::string(c.fields.minimum) + " " + std::string(c.fields.additional));
        ResultTable table;
        FillWithLeftovers(table, 300);
        const CreditCardResult result =
            CalculateCreditCard(c.fields, RegionalSettings{}, kJune2025, table);
        EXPECT_EQ(result.months, c.months);
        EXPECT_EQ(result.minimumPaymentText, c.payment);
        EXPECT_EQ(result.resultText, c.result);
        EXPECT_TRUE(result.followCheckBox);
        ASSERT_EQ(table.RowCount(), c.months + 1);
        EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
        EXPECT_EQ(table.Cell(1, c.months), "");  // the last row holds only the month
        EXPECT_EQ(table.Cell(2, c.months), "");
        EXPECT_FALSE(table.Cell(0, c.months).empty());
    }
}

TEST(CreditCard, ZeroAdditionalPaymentGivesEqualColumns) {
    ResultTable table;
    CreditCardFields fields = kDefaults;
    fields.additional = "0";
    CalculateCreditCard(fields, RegionalSettings{}, kJune2025, table);
    ASSERT_EQ(table.RowCount(), 131);
    for (int row = 1; row < 130; ++row) {
        EXPECT_FALSE(table.Cell(1, row).empty()) << "row " << row;
        EXPECT_EQ(table.Cell(1, row), table.Cell(2, row)) << "row " << row;
    }
}

// Payments that never pay the balance off, or not within the month limit, are
// refused; the table is left with its titles and one empty row, and the page's
// table panel is left as it is.
TEST(CreditCard, Refusals) {
    const struct {
        CreditCardFields fields;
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
        SCOPED_TRACE(std::string(c.fields.balance) + " " + std::string(c.fields.rate) + " " +
                     std::string(c.fields.minimum));
        ResultTable table;
        FillWithLeftovers(table, 300);
        const auto start = std::chrono::steady_clock::now();
        const CreditCardResult result =
            CalculateCreditCard(c.fields, RegionalSettings{}, kJune2025, table);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        EXPECT_LT(elapsed.count(), 5.0);
        EXPECT_EQ(result.outcome, CreditCardOutcome::Refused);
        EXPECT_EQ(result.resultText, kCreditCardRefusalText);
        EXPECT_FALSE(result.followCheckBox);
        EXPECT_EQ(result.minimumPaymentText, c.payment);
        ASSERT_EQ(table.RowCount(), 2);
        EXPECT_EQ(RowOf(table, 0), kBalanceTitles);
        EXPECT_EQ(RowOf(table, 1), kEmptyRow);
    }
}

TEST(CreditCard, LongestAcceptedRun) {
    ResultTable table;
    const CreditCardResult result = CalculateCreditCard(CreditCardFields{"1048575", "0", "1", "0"},
                                                        RegionalSettings{}, kJune2025, table);
    EXPECT_EQ(result.outcome, CreditCardOutcome::NoDifference);
    EXPECT_EQ(result.months, kCreditCardMaxMonths);
    ASSERT_EQ(table.RowCount(), 1048576);
    EXPECT_EQ(RowOf(table, 1048574), (RowTexts{"08/89406", "$1.00", "$1.00"}));
    EXPECT_EQ(RowOf(table, 1048575), (RowTexts{"09/89406", "", ""}));

    const CreditCardResult saved = CalculateCreditCard(CreditCardFields{"1000000", "0", "1", "100"},
                                                       RegionalSettings{}, kJune2025, table);
    EXPECT_EQ(saved.months, 1000000);
    EXPECT_EQ(saved.monthsSaved, 1000000 - 9901);
    EXPECT_EQ(saved.resultText, Sentence("$100.00", "82508 years and 3 months"));
    EXPECT_EQ(table.RowCount(), 1000001);
}

TEST(CreditCard, CalendarRollsIntoTheNextYear) {
    ResultTable table;
    CalculateCreditCard(kDefaults, RegionalSettings{}, {12, 2025}, table);
    EXPECT_EQ(table.Cell(0, 1), "01/2026");
    EXPECT_EQ(table.Cell(0, 12), "12/2026");
    EXPECT_EQ(table.Cell(0, 13), "01/2027");

    CalculateCreditCard(kDefaults, RegionalSettings{}, {11, 2025}, table);
    EXPECT_EQ(table.Cell(0, 1), "12/2025");
    EXPECT_EQ(table.Cell(0, 2), "01/2026");
}

// The fields read the point in every region; the results are regional money,
// and the minimum payment is written back in a form the next run reads alike.
TEST(CreditCard, CommaDecimalRegion) {
    const RegionalSettings region = CommaRegion();
    CreditCardFields fields = kDefaults;
    fields.minimum = "12.5";  // 12, halves to even
    fields.rate = "5.5%";
    ResultTable first(region);
    const CreditCardResult result = CalculateCreditCard(fields, region, kJune2025, first);

    EXPECT_EQ(result.minimumPaymentText, "$12.00");
    EXPECT_EQ(RowOf(first, 1), (RowTexts{"07/2025", "992,58 €", "892,58 €"}));

    fields.minimum = result.minimumPaymentText;
    ResultTable again(region);
    const CreditCardResult second = CalculateCreditCard(fields, region, kJune2025, again);
    EXPECT_EQ(second.minimumPaymentText, result.minimumPaymentText);
    EXPECT_EQ(second.resultText, result.resultText);
    ASSERT_EQ(again.RowCount(), first.RowCount());
    for (int row = 0; row < first.RowCount(); ++row)
        ASSERT_EQ(RowOf(again, row), RowOf(first, row)) << "row " << row;
}

}  // namespace
}  // namespace core
