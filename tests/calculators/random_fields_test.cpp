// Thousands of random field texts through both calculations: every run must
// end quickly, throw nothing and leave a payment text and a result text the
// page can show.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <regex>
#include <string>

#include "core/credit_card.h"
#include "core/mortgage.h"
#include "table_rows.h"

namespace core {
namespace {

constexpr int kRuns = 3000;
constexpr CalendarMonth kJune2025{6, 2025};

std::string RandomFieldText(std::mt19937& rng) {
    static const char* const pastes[] = {
        "$ 9.50 USD", "1,5",   "-5",     "1e9", "12 months", "5%",     "$1,000,000.00",
        "0",          ".5",    "..",     "",    "   ",       "2.5",    "99999999999999999999",
        "1048575",    "1e308", "0.0001", "nan", "inf",       "１２３", "€ 12,50",
    };
    const auto length = std::uniform_int_distribution<int>(0, 20)(rng);
    std::string text;
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:  // any bytes
            for (int i = 0; i < length; ++i)
                text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
            break;
        case 1:  // digits and at most a few points
            for (int i = 0; i < length; ++i)
                text +=
                    std::uniform_int_distribution<int>(0, 15)(rng) == 0
                        ? '.'
                        : static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng));
            break;
        case 2:  // characters people type or paste into amounts
            for (int i = 0; i < length; ++i) {
                static const std::string typed = "0123456789.,-+$%eE €";
                text += typed[std::uniform_int_distribution<std::size_t>(0, typed.size() - 1)(rng)];
            }
            break;
        default:
            text =
                pastes[std::uniform_int_distribution<std::size_t>(0, std::size(pastes) - 1)(rng)];
    }
    return text;
}

// Money text in either region: grouped with two decimals, or scientific.
bool IsMoneyText(const std::string& text, bool commaRegion) {
    static const std::regex dot(R"(\$[0-9]{1,3}(,[0-9]{3})*\.[0-9]{2}|[0-9](\.[0-9]+)?E-?[0-9]+)");
    static const std::regex comma(R"([0-9]{1,3}(\.[0-9]{3})*,[0-9]{2} €|[0-9](,[0-9]+)?E-?[0-9]+)");
    return std::regex_match(text, commaRegion ? comma : dot);
}

bool IsMortgageSentence(const std::string& text) {
    static const std::regex sentence(
        "With .+ Additional Monthly Payment, you should be able to pay off this Mortgage "
        "[0-9]+ (years?( and [0-9]+ months?)?|months?) quicker\\.");
    return std::regex_match(text, sentence);
}

bool IsCreditCardSentence(const std::string& text) {
    static const std::regex sentence(
        "With .+ Monthly Additional Payment, you should be able to pay off this Credit Card "
        "balance [0-9]+ (years?( and [0-9]+ months?)?|months?) quicker");
    return std::regex_match(text, sentence);
}

void ExpectSoundTable(const ResultTable& table) {
    EXPECT_GE(table.RowCount(), 2);
    EXPECT_LE(table.RowCount(), 1048576);
    EXPECT_EQ(testing::RowOf(table, 0), testing::kBalanceTitles);
}

TEST(RandomFields, MortgageRunsEndWithAResult) {
    std::mt19937 rng(20250611);
    const auto started = std::chrono::steady_clock::now();
    std::array<int, 4> seen{};
    for (int run = 0; run < kRuns; ++run) {
        const std::string amount = RandomFieldText(rng), rate = RandomFieldText(rng),
                          term = RandomFieldText(rng), additional = RandomFieldText(rng);
        const bool commaRegion = rng() % 2 == 0;
        const RegionalSettings region = commaRegion ? testing::CommaRegion() : RegionalSettings{};
        SCOPED_TRACE("run " + std::to_string(run) + ": [" + amount + "] [" + rate + "] [" + term +
                     "] [" + additional + "]");

        ResultTable table(region);
        MortgageResult result;
        ASSERT_NO_THROW(
            result = CalculateMortgage({amount, rate, term, additional}, region, kJune2025, table));
        ExpectSoundTable(table);
        if (result.minimumPaymentText) {
            EXPECT_TRUE(IsMoneyText(*result.minimumPaymentText, commaRegion))
                << *result.minimumPaymentText;
        }
        ++seen[static_cast<int>(result.outcome)];
        switch (result.outcome) {
            case MortgageOutcome::Saved:
                EXPECT_TRUE(IsMortgageSentence(result.resultText)) << result.resultText;
                break;
            case MortgageOutcome::NoDifference:
                EXPECT_EQ(result.resultText, "There will be no difference");
                break;
            case MortgageOutcome::TermTooLong:
                EXPECT_EQ(result.resultText, kMortgageTermTooLongText);
                EXPECT_EQ(table.RowCount(), 2);
                break;
            case MortgageOutcome::TooLarge:
                EXPECT_EQ(result.resultText, kMortgageTooLargeText);
                break;
        }
        // Reading every cell formats it: no stored number may be unprintable.
        for (int row = 1; row < std::min(table.RowCount(), 50); ++row)
            ASSERT_NO_THROW(testing::RowOf(table, row));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_LT(elapsed.count(), 60.0);
    // The texts reach every kind of result.
    EXPECT_GT(seen[static_cast<int>(MortgageOutcome::Saved)], 0);
    EXPECT_GT(seen[static_cast<int>(MortgageOutcome::NoDifference)], 0);
    EXPECT_GT(seen[static_cast<int>(MortgageOutcome::TermTooLong)], 0);
}

TEST(RandomFields, CreditCardRunsEndWithAResult) {
    std::mt19937 rng(20250612);
    const auto started = std::chrono::steady_clock::now();
    std::array<int, 4> seen{};
    for (int run = 0; run < kRuns; ++run) {
        const std::string balance = RandomFieldText(rng), rate = RandomFieldText(rng),
                          minimum = RandomFieldText(rng), additional = RandomFieldText(rng);
        const bool commaRegion = rng() % 2 == 0;
        const RegionalSettings region = commaRegion ? testing::CommaRegion() : RegionalSettings{};
        SCOPED_TRACE("run " + std::to_string(run) + ": [" + balance + "] [" + rate + "] [" +
                     minimum + "] [" + additional + "]");

        ResultTable table(region);
        CreditCardResult result;
        ASSERT_NO_THROW(result = CalculateCreditCard({balance, rate, minimum, additional}, region,
                                                     kJune2025, table));
        ExpectSoundTable(table);
        EXPECT_TRUE(IsMoneyText(result.minimumPaymentText, commaRegion))
            << result.minimumPaymentText;
        ++seen[static_cast<int>(result.outcome)];
        switch (result.outcome) {
            case CreditCardOutcome::Saved:
                EXPECT_TRUE(IsCreditCardSentence(result.resultText)) << result.resultText;
                break;
            case CreditCardOutcome::NoDifference:
                EXPECT_EQ(result.resultText, "There will be no difference");
                break;
            case CreditCardOutcome::Refused:
                EXPECT_EQ(result.resultText, kCreditCardRefusalText);
                EXPECT_EQ(table.RowCount(), 2);
                EXPECT_EQ(testing::RowOf(table, 1), testing::kEmptyRow);
                break;
            case CreditCardOutcome::TooLarge:
                ADD_FAILURE() << "balances never grow, so nothing can overflow";
                break;
        }
        for (int row = 1; row < std::min(table.RowCount(), 50); ++row)
            ASSERT_NO_THROW(testing::RowOf(table, row));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_LT(elapsed.count(), 60.0);
    EXPECT_GT(seen[static_cast<int>(CreditCardOutcome::Saved)], 0);
    EXPECT_GT(seen[static_cast<int>(CreditCardOutcome::NoDifference)], 0);
    EXPECT_GT(seen[static_cast<int>(CreditCardOutcome::Refused)], 0);
}

}  // namespace
}  // namespace core
