// Thousands of random field texts through the loan calculations: every run
// must end quickly, throw nothing and leave a payment text and a result text
// the page can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "calculator_test_support.h"
#include "core/calculator.h"
#include "core/credit_card.h"
#include "core/mortgage.h"
#include "core/number_text.h"

namespace core {
namespace {

// Both random tests run this many times, each with a fixed seed, so a failure repeats with the
// same inputs. The scoped trace prints the four field texts of the failing run.
constexpr int kRuns = 2000;
// Far above what a run takes (a few milliseconds; a million-month run some
// tens of milliseconds in a release build), far below anything that hangs.
constexpr double kSecondsPerRun = 2.0;
using testing::kJune2025;

// Picks one of four generators with equal chance. The first three build a text of 0 to 20
// characters. The last ignores that length and takes one whole entry from pastes.
std::string RandomFieldText(std::mt19937& rng) {
    // Whole texts that reach the parser's edge cases: grouping, exponents, lone points, nan and
    // inf, the term limit, numbers past 64 bits and non-ASCII digits.
    static const char* const pastes[] = {
        "$ 9.50 USD", "1,5",   "-5",     "1e9", "12 months", "5%",     "$1,000,000.00",
        "0",          ".5",    "..",     "",    "   ",       "2.5",    "99999999999999999999",
        "1048575",    "1e308", "0.0001", "nan", "inf",       "１２３", "€ 12,50",
    };
    const auto length = std::uniform_int_distribution<int>(0, 20)(rng);
    std::string text;
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        // Any byte value, including nul and bytes that do not form valid UTF-8.
        case 0:  // any bytes
            for (int i = 0; i < length; ++i)
                text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
            break;
        // Each character has a 1 in 16 chance of being a point and is otherwise a digit.
        case 1:  // digits and at most a few points
            for (int i = 0; i < length; ++i)
                text +=
                    std::uniform_int_distribution<int>(0, 15)(rng) == 0
                        ? '.'
                        : static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng));
            break;
        case 2:  // characters people type or paste into amounts
            for (int i = 0; i < length; ++i) {
                // When the source is UTF-8, the euro sign takes several bytes, so single bytes of
                // it are drawn as well.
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits in groups of three after the first group of one to three, then the
// decimal separator and two decimals: "1,234.56".
bool IsGroupedAmount(std::string_view text, char thousands, char decimal) {
    // There must be exactly two characters after the decimal separator, and both must be digits.
    const std::size_t point = text.find(decimal);
    if (point == std::string_view::npos || text.size() - point != 3) return false;
    if (!IsDigit(text[point + 1]) || !IsDigit(text[point + 2])) return false;
    const std::string_view whole = text.substr(0, point);
    std::size_t digits = 0;
    // Walks the whole part from right to left, counting digits in the current group. A thousands
    // separator is allowed only after exactly three digits and never at index 0. "1,23" fails at
    // the comma with two digits counted, "1234" fails at its fourth digit, and ",123" fails
    // because i is 0.
    for (std::size_t i = whole.size(); i-- > 0;) {
        if (IsDigit(whole[i])) {
            if (++digits > 3) return false;
        } else if (whole[i] == thousands && digits == 3 && i > 0) {
            digits = 0;
        } else {
            return false;
        }
    }
    // At least one digit must lead, so an empty whole part such as ".45" fails.
    return digits > 0;
}

// "8.33333333333333279E19": one digit, maybe decimals, then the exponent.
bool IsScientific(std::string_view text, char decimal) {
    // Accepts only a capital E, an optional minus sign and at least one exponent digit. "1.E5"
    // fails because no digit follows the separator, and "1E" fails because nothing follows the E.
    std::size_t i = 0;
    if (text.empty() || !IsDigit(text[i++])) return false;
    if (i < text.size() && text[i] == decimal) {
        const std::size_t first = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == first) return false;
    }
    if (i >= text.size() || text[i++] != 'E') return false;
    if (i < text.size() && text[i] == '-') ++i;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

// Money text of either region: "$1,234.56", "1.234,56 €", or scientific.
bool IsMoneyText(std::string_view text, bool commaRegion) {
    // In the comma region, grouped text needs a trailing " €" and uses '.' for thousands and ','
    // for decimals. Any other text must be scientific with a ',' separator.
    if (commaRegion) {
        constexpr std::string_view euro = " €";
        if (text.ends_with(euro))
            return IsGroupedAmount(text.substr(0, text.size() - euro.size()), '.', ',');
        return IsScientific(text, ',');
    }
    // In the point region, grouped text needs a leading '$'. No minus sign is accepted, so
    // "-$5.00" fails.
    if (text.starts_with('$')) return IsGroupedAmount(text.substr(1), ',', '.');
    return IsScientific(text, '.');
}

// A money field's own form: "$", digits, the point and two decimals.
bool IsDisplayForm(std::string_view text) {
    // A size of at least 5 fits "$0.00". Position size − 3 must be the point, and every other
    // character after '$' must be a digit, with no grouping, as in "$83333333333333327872.00".
    if (text.size() < 5 || text[0] != '$' || text[text.size() - 3] != '.') return false;
    const std::string_view digits = text.substr(1);
    for (std::size_t i = 0; i < digits.size(); ++i)
        if (i != digits.size() - 3 && !IsDigit(digits[i])) return false;
    return true;
}

// What a run writes into a money field: the region's money text, or the
// field's own form where that would not read back, as the amount to the cent.
void ExpectFieldMoneyText(const std::string& text, double amount, bool commaRegion) {
    // Scientific money text is not accepted here, because the field would not read it back as the
    // amount. Either regional money without an E or the display form passes.
    EXPECT_TRUE((IsMoneyText(text, commaRegion) && text.find('E') == std::string::npos) ||
                IsDisplayForm(text))
        << text;
    const std::optional<double> back = ReadFieldNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    // The tolerance is half a cent plus a relative 1e-15 term, because at very large amounts a
    // double cannot hold cents.
    EXPECT_NEAR(*back, amount, 0.005 + std::fabs(amount) * 1e-15) << text;
}

// "With <money> <middle><wording><end>", the wording that of the months saved.
bool IsSentence(const std::string& text, std::string_view middle, std::int32_t monthsSaved,
                std::string_view end) {
    // monthsSaved must be positive. Only "With " is checked at the start, and the money text
    // between is not checked. The tail must match exactly, with the MonthsToText wording for the
    // months saved.
    return monthsSaved > 0 && text.starts_with("With ") &&
           text.ends_with(std::string(middle) + MonthsToText(monthsSaved) + std::string(end));
}

bool IsMortgageSentence(const CalculatorResult& result) {
    return IsSentence(result.resultText,
                      " Additional Monthly Payment, you should be able to pay off this Mortgage ",
                      result.monthsSaved, " quicker.");
}

// The credit-card wording has its own middle, and its tail has no final period.
bool IsCreditCardSentence(const CalculatorResult& result) {
    return IsSentence(result.resultText,
                      " Monthly Additional Payment, you should be able to pay off this Credit "
                      "Card balance ",
                      result.monthsSaved, " quicker");
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reading a cell formats its number: none stored may be unprintable. The
// first rows and the last ones are enough to see it.
void ExpectPrintableRows(const ResultTable& table, const RegionalSettings& region) {
    for (int row = 1; row < table.RowCount(); ++row) {
        // Checks rows 1 to 49, then jumps to the last three rows. std::max keeps the index at 50
        // when the table is shorter, so short tables are checked in full. With 1048576 rows, the
        // checks cover 1 to 49, then 1048573 to 1048575.
        if (row == 50) row = std::max(row, table.RowCount() - 3);
        ASSERT_NO_THROW(testing::RowOf(table, row, region)) << "row " << row;
    }
}

void ExpectSoundTable(const ResultTable& table) {
    // A table holds at least the title and one row. At most it holds 1048576 rows: the title plus
    // the longest term that TermLimit accepts.
    EXPECT_GE(table.RowCount(), 2);
    EXPECT_LE(table.RowCount(), 1048576);
    EXPECT_EQ(testing::RowOf(table, 0), testing::kBalanceTitles);
}

// The shape checks below must tell money text from other text.
TEST(RandomFields, MoneyTextShape) {
    // Positive and negative examples keep the shape checks from passing everything or nothing.
    for (const char* text : {"$0.00", "$85.61", "$1,004.17", "$250,000,000,000,000,000.00",
                             "8.33333333333333279E19", "1E-5"})
        EXPECT_TRUE(IsMoneyText(text, false)) << text;
    for (const char* text : {"", "$", "$1234.56", "$1,23.45", "$,123.45", "$1.5", "85.61", "-$5.00",
                             "1E", "1.E5", "$85.61 "})
        EXPECT_FALSE(IsMoneyText(text, false)) << text;
    EXPECT_TRUE(IsMoneyText("1.004,17 €", true));
    EXPECT_FALSE(IsMoneyText("1,004.17 €", true));
}

TEST(RandomFields, MortgageRunsEndWithAResult) {
    std::mt19937 rng(20250611);
    // Outcomes are counted by enum value. There are four slots for the four outcomes the switch
    // handles.
    std::array<int, 4> seen{};
    int saved = 0;
    int noDifference = 0;
    for (int run = 0; run < kRuns; ++run) {
        const std::string amount = RandomFieldText(rng), rate = RandomFieldText(rng),
                          term = RandomFieldText(rng), additional = RandomFieldText(rng);
        // The region is chosen per run from the low bit of the next random number.
        const bool commaRegion = rng() % 2 == 0;
        const RegionalSettings region = commaRegion ? testing::CommaRegion() : RegionalSettings{};
        SCOPED_TRACE("run " + std::to_string(run) + ": [" + amount + "] [" + rate + "] [" + term +
                     "] [" + additional + "]");

        const FieldTexts fields{{Field::MortgageAmount, amount},
                                {Field::MortgageRate, rate},
                                {Field::MortgageTerm, term},
                                {Field::MortgageAdditional, additional}};
        CalculatorResult result;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_NO_THROW(
            result = RunCalculator({Calculator::Mortgage, fields, false}, region, kJune2025));
        EXPECT_LT(SecondsSince(started), kSecondsPerRun);
        const ResultTable& table = result.table;
        ExpectSoundTable(table);
        const std::optional<std::string> payment =
            testing::RewriteOf(result, Field::MortgagePayment);
        // Every run rewrites the payment field, if only to clear it.
        ASSERT_TRUE(payment.has_value());
        // A zero payment with empty text is the cleared field. Every other case must be money text
        // that reads back as monthlyPayment.
        if (result.monthlyPayment != 0 || !payment->empty())
            ExpectFieldMoneyText(*payment, result.monthlyPayment, commaRegion);
        ++seen[static_cast<int>(result.outcome)];
        switch (result.outcome) {
            case RunOutcome::Done:
                if (result.monthsSaved > 0)
                    EXPECT_TRUE(IsMortgageSentence(result)) << result.resultText;
                else
                    EXPECT_EQ(result.resultText, "There will be no difference");
                // Counts which branch of Done was reached, so the checks after the loop can demand
                // both.
                ++(result.monthsSaved > 0 ? saved : noDifference);
                break;
            case RunOutcome::Limit:
                EXPECT_EQ(result.resultText, kMortgageTermTooLongText);
                // A refused term leaves the title row and one empty row.
                EXPECT_EQ(table.RowCount(), 2);
                break;
            case RunOutcome::Overflow:
                EXPECT_EQ(result.resultText, kMortgageTooLargeText);
                break;
            case RunOutcome::Refused:
                ADD_FAILURE() << "a mortgage refuses no inputs";
                break;
        }
        ExpectPrintableRows(table, region);
    }
    // The texts reach every kind of result.
    EXPECT_GT(saved, 0);
    EXPECT_GT(noDifference, 0);
    EXPECT_GT(seen[static_cast<int>(RunOutcome::Limit)], 0);
}

TEST(RandomFields, CreditCardRunsEndWithAResult) {
    std::mt19937 rng(20250612);
    std::array<int, 4> seen{};
    int saved = 0;
    int noDifference = 0;
    for (int run = 0; run < kRuns; ++run) {
        const std::string balance = RandomFieldText(rng), rate = RandomFieldText(rng),
                          minimum = RandomFieldText(rng), additional = RandomFieldText(rng);
        const bool commaRegion = rng() % 2 == 0;
        const RegionalSettings region = commaRegion ? testing::CommaRegion() : RegionalSettings{};
        SCOPED_TRACE("run " + std::to_string(run) + ": [" + balance + "] [" + rate + "] [" +
                     minimum + "] [" + additional + "]");

        const FieldTexts fields{{Field::CreditCardBalance, balance},
                                {Field::CreditCardRate, rate},
                                {Field::CreditCardMinimum, minimum},
                                {Field::CreditCardAdditional, additional}};
        CalculatorResult result;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_NO_THROW(
            result = RunCalculator({Calculator::CreditCard, fields, false}, region, kJune2025));
        EXPECT_LT(SecondsSince(started), kSecondsPerRun);
        const ResultTable& table = result.table;
        ExpectSoundTable(table);
        // The minimum payment as used: the field's number rounded half to even.
        const std::optional<std::string> payment =
            testing::RewriteOf(result, Field::CreditCardMinimum);
        ASSERT_TRUE(payment.has_value());
        // The expected amount is the minimum field read as a whole number, with 10 passed as the
        // fallback.
        ExpectFieldMoneyText(*payment, static_cast<double>(ReadFieldWholeNumberOr(minimum, 10)),
                             commaRegion);
        ++seen[static_cast<int>(result.outcome)];
        switch (result.outcome) {
            case RunOutcome::Done:
                if (result.monthsSaved > 0)
                    EXPECT_TRUE(IsCreditCardSentence(result)) << result.resultText;
                else
                    EXPECT_EQ(result.resultText, "There will be no difference");
                ++(result.monthsSaved > 0 ? saved : noDifference);
                break;
            case RunOutcome::Refused:
                EXPECT_EQ(result.resultText, kCreditCardRefusalText);
                // A refusal leaves the title row and one empty row, as the mortgage term limit
                // does.
                EXPECT_EQ(table.RowCount(), 2);
                EXPECT_EQ(testing::RowOf(table, 1), testing::kEmptyRow);
                break;
            case RunOutcome::Limit:
                ADD_FAILURE() << "the month limit is a refusal";
                break;
            case RunOutcome::Overflow:
                ADD_FAILURE() << "balances never grow, so nothing can overflow";
                break;
        }
        ExpectPrintableRows(table, region);
    }
    EXPECT_GT(saved, 0);
    EXPECT_GT(noDifference, 0);
    // The random texts must reach at least one refusal.
    EXPECT_GT(seen[static_cast<int>(RunOutcome::Refused)], 0);
}

}  // namespace
}  // namespace core
