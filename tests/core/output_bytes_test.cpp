// The program's texts compared byte for byte with files in the tree, so that
// every build (Linux, and Windows under Wine) is held to the same bytes: money
// texts of awkward amounts, and the exported CSV of one run of each
// calculator. A mismatch leaves the bytes made beside the test as
// <file>.actual, to compare with the expected file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/csv_export.h"
#include "core/money_text.h"
#include "core/regional_settings.h"

namespace {

using core::Calculator;
using core::Field;
using core::RegionalSettings;
using core::SymbolPlacement;

// The file's bytes as they are: binary mode, so that no C runtime turns
// CR LF into LF on the way in.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(" + path + " cannot be read)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the expected bytes and the made ones first part, for the message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::ostringstream out;
    out << "first difference at byte " << at << " (sizes " << expected.size() << " and "
        << actual.size() << "); expected line: " << expected.substr(from, at - from + 40)
        << "\nmade: " << actual.substr(from, at - from + 40);
    return out.str();
}

void ExpectFileBytes(const std::string& name, const std::string& actual) {
    const std::string expected = ReadBytes(std::string(EXPECTED_DIR) + "/" + name);
    if (expected == actual) return;
    std::ofstream(name + ".actual", std::ios::binary) << actual;
    ADD_FAILURE() << name << ": " << FirstDifference(expected, actual);
}

struct NamedRegion {
    const char* name;
    RegionalSettings region;
};

// Regions given by value, as the program reads them from the system: the
// default one, and three whose symbols or separators are more than one byte.
const std::vector<NamedRegion> kRegions = {
    {"dollars", RegionalSettings{}},
    {"euros", RegionalSettings{.currencySymbol = "\xe2\x82\xac",
                               .placement = SymbolPlacement::AfterWithSpace,
                               .moneyThousandsSeparator = ".",
                               .moneyDecimalSeparator = ",",
                               .decimalSeparator = ","}},
    {"yen", RegionalSettings{.currencySymbol = "\xef\xbf\xa5", .currencyDigits = 0}},
    {"francs", RegionalSettings{.currencySymbol = "CHF",
                                .placement = SymbolPlacement::BeforeWithSpace,
                                .moneyThousandsSeparator = "\xe2\x80\x99"}},
};

struct Amount {
    const char* label;
    double value;
};

constexpr double kLargest = std::numeric_limits<double>::max();

// Halfway cents on both sides of their binary value, the ends of the fixed
// form (18 integer digits) and the scientific form past it, the largest and
// smallest values a double holds, and zeros that must not be negative.
const Amount kAmounts[] = {
    {"0.125", 0.125},
    {"-0.125", -0.125},
    {"0.375", 0.375},
    {"2.675", 2.675},
    {"1.005", 1.005},
    {"0.005", 0.005},
    {"0.015", 0.015},
    {"0.045", 0.045},
    {"0.5", 0.5},
    {"2.5", 2.5},
    {"-2.5", -2.5},
    {"0.1 + 0.2", 0.1 + 0.2},
    {"1628.894626777442", 1628.894626777442},
    {"1234567.125", 1234567.125},
    {"1e15", 1e15},
    {"1e15 + 0.125", 1e15 + 0.125},
    {"-1e15 - 0.375", -1e15 - 0.375},
    {"999999999999999.9", 999999999999999.9},
    {"largest below 1e18", 999999999999999872.0},
    {"1e18", 1e18},
    {"-1e18", -1e18},
    {"123456789012345678901", 123456789012345678901.0},
    {"1e20 (twenty nines typed)", 99999999999999999999.0},
    {"largest double", kLargest},
    {"-largest double", -kLargest},
    {"1e-300", 1e-300},
    {"smallest double", std::numeric_limits<double>::denorm_min()},
    {"-0", -0.0},
    {"-0.004", -0.004},
    {"-0.005", -0.005},
    {"0.49", 0.49},
};

TEST(OutputBytes, MoneyTextsOfAwkwardAmounts) {
    std::string made;
    for (const NamedRegion& r : kRegions) {
        for (const Amount& a : kAmounts) {
            made += std::string(a.label) + " | " + r.name + " | %m | " +
                    core::MoneyText(a.value, r.region) + "\n";
            made += std::string(a.label) + " | " + r.name + " | %0.2m | " +
                    core::MoneyText2(a.value, r.region) + "\n";
        }
    }
    ExpectFileBytes("money_texts.txt", made);
}

struct CalculatorRun {
    const char* file;
    core::CalculatorInput input;
};

// One run of each calculator, with the table month of a fixed day.
const CalculatorRun kRuns[] = {
    {"compound",
     {Calculator::CompoundInterest,
      {{Field::CompoundPrincipal, "1000"},
       {Field::CompoundPeriods, "12"},
       {Field::CompoundRate, "7.25"},
       {Field::CompoundWithdrawal, "95.5"},
       {Field::CompoundMinimum, "900"}},
      true}},
    {"mortgage",
     {Calculator::Mortgage,
      {{Field::MortgageAmount, "250000"},
       {Field::MortgageRate, "6.125"},
       {Field::MortgageAdditional, "150"},
       {Field::MortgageTerm, "60"}},
      false}},
    {"credit_card",
     {Calculator::CreditCard,
      {{Field::CreditCardBalance, "5432.10"},
       {Field::CreditCardMinimum, "150"},
       {Field::CreditCardRate, "19.99"},
       {Field::CreditCardAdditional, "75"}},
      false}},
};

constexpr core::CalendarMonth kCurrentMonth{11, 2025};

TEST(OutputBytes, ExportedCsvOfEachCalculator) {
    for (const CalculatorRun& run : kRuns) {
        // The euro cells hold the decimal comma: the export quotes them.
        for (const NamedRegion* r : {&kRegions[0], &kRegions[1]}) {
            const core::CalculatorResult result =
                core::RunCalculator(run.input, r->region, kCurrentMonth);
            ASSERT_EQ(result.outcome, core::RunOutcome::Done) << run.file;
            ExpectFileBytes(std::string(run.file) + "_" + r->name + ".csv",
                            core::ExportTableText(result.table, r->region, run.input.calculator));
        }
    }
}

}  // namespace
