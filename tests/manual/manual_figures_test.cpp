// The figures of the manual's worked examples, worked out again through the
// calculators: every <span class="figure" data-figure="ID">TEXT</span> of
// every page must show TEXT exactly as the program does. An ID names an
// example and a figure of it ("mo-table-3-1": the mortgage example's grid
// cell in row 3, column 1); an ID this test cannot work out fails it, so
// that no figure goes unchecked.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/chart_run.h"
#include "core/csv_export.h"
#include "core/money_text.h"
#include "core/schedule_table.h"
#include "manual_pages.h"

namespace {

using core::Calculator;
using core::Field;

// The examples calculate in June 2025, as the manual says.
constexpr core::CalendarMonth kJune2025{6, 2025};

// The money format of a German region (de_DE) as the C library gives it.
core::RegionalSettings GermanRegion() {
    core::RegionalSettings region;
    region.currencySymbol = "€";
    region.placement = core::SymbolPlacement::AfterWithSpace;
    region.currencyDigits = 2;
    region.moneyThousandsSeparator = ".";
    region.moneyDecimalSeparator = ",";
    region.decimalSeparator = ",";
    return region;
}

// The pages' fields as the manual's examples type them.
const core::FieldTexts kCompoundDefaults{{Field::CompoundPrincipal, "$1000"},
                                         {Field::CompoundRate, "5%"},
                                         {Field::CompoundPeriods, "10"},
                                         {Field::CompoundWithdrawal, "$0"},
                                         {Field::CompoundMinimum, "$0"}};
const core::FieldTexts kCompoundWithdrawing{{Field::CompoundPrincipal, "$1000"},
                                            {Field::CompoundRate, "5%"},
                                            {Field::CompoundPeriods, "10"},
                                            {Field::CompoundWithdrawal, "20"},
                                            {Field::CompoundMinimum, "$0"}};
const core::FieldTexts kMortgageDefaults{{Field::MortgageAmount, "$1000"},
                                         {Field::MortgageTerm, "12 months"},
                                         {Field::MortgagePayment, "$10"},
                                         {Field::MortgageAdditional, "$100"},
                                         {Field::MortgageRate, "5%"}};
core::FieldTexts ThirtyYearMortgage(const char* additional) {
    return {{Field::MortgageAmount, "$200000"},
            {Field::MortgageTerm, "360 months"},
            {Field::MortgageAdditional, additional},
            {Field::MortgageRate, "6.5%"}};
}
const core::FieldTexts kCreditCardDefaults{{Field::CreditCardBalance, "$1000"},
                                           {Field::CreditCardRate, "5%"},
                                           {Field::CreditCardMinimum, "$10"},
                                           {Field::CreditCardAdditional, "$100"}};

// The manual's worked examples: the name an ID starts with, the run, and the
// region it is shown in.
struct Example {
    std::string name;
    Calculator calculator;
    core::FieldTexts fields;
    core::RegionalSettings region;
};

std::vector<Example> Examples() {
    const core::RegionalSettings plain;
    const core::RegionalSettings german = GermanRegion();
    return {
        {"ci", Calculator::CompoundInterest, kCompoundDefaults, plain},
        {"ciw", Calculator::CompoundInterest, kCompoundWithdrawing, plain},
        {"mo", Calculator::Mortgage, kMortgageDefaults, plain},
        {"m30", Calculator::Mortgage, ThirtyYearMortgage("$500"), plain},
        {"m200", Calculator::Mortgage, ThirtyYearMortgage("$200"), plain},
        {"cc", Calculator::CreditCard, kCreditCardDefaults, plain},
        {"de-ci", Calculator::CompoundInterest, kCompoundDefaults, german},
        {"de-ciw", Calculator::CompoundInterest, kCompoundWithdrawing, german},
        {"de-mo", Calculator::Mortgage, kMortgageDefaults, german},
        {"de-m30", Calculator::Mortgage, ThirtyYearMortgage("$500"), german},
    };
}

// An example's run, its table and its chart run (which reads the table in
// place, so the run stays where it is made).
struct WorkedExample {
    Example example;
    core::CalculatorInput input;
    core::CalculatorResult result;
    core::ChartRun chart;
};

std::unique_ptr<WorkedExample> Work(const Example& example) {
    auto worked = std::make_unique<WorkedExample>();
    worked->example = example;
    worked->input = {example.calculator, example.fields, false};
    worked->result = core::RunCalculator(worked->input, example.region, kJune2025);
    worked->chart = core::MakeChartRun(
        core::ChartFacts(worked->input, worked->result, kJune2025, {}), worked->result.table);
    return worked;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type from = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

std::optional<int> Number(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// Line `line` (from 1) of the example's exported CSV file, without its line end.
std::optional<std::string> CsvLine(const WorkedExample& w, int line) {
    const std::string text =
        core::ExportTableText(w.result.table, w.example.region, w.example.calculator);
    std::string::size_type from = 0;
    for (int at = 1;; ++at) {
        const auto end = text.find("\r\n", from);
        if (end == std::string::npos) return std::nullopt;
        if (at == line) return text.substr(from, end - from);
        from = end + 2;
    }
}

std::optional<std::string> Money(double amount, const core::RegionalSettings& region) {
    return core::MoneyText2(amount, region);
}

// A total of the run, as the chart's totals table writes it: "plain-months",
// "extra-paid", "saved", "final", "withdrawn", ...
std::optional<std::string> Total(const WorkedExample& w, const std::string& name) {
    const core::ChartRunTotals& totals = w.chart.totals;
    if (!totals.hasTotals) return std::nullopt;
    const core::RegionalSettings& region = w.example.region;
    if (!w.chart.IsLoan()) {
        if (name == "final") return Money(totals.compound.finalBalance, region);
        if (name == "interest") return Money(totals.compound.interest, region);
        if (name == "withdrawn") return Money(totals.compound.withdrawn, region);
        return std::nullopt;
    }
    if (name == "saved") return Money(totals.loan.interestSaved, region);
    const std::vector<std::string> pieces = Split(name, '-');
    if (pieces.size() != 2 || (pieces[0] != "plain" && pieces[0] != "extra")) return std::nullopt;
    const core::LoanSeriesTotals& way =
        pieces[0] == "plain" ? totals.loan.plain : totals.loan.extra;
    if (pieces[1] == "months") return std::to_string(way.months);
    if (pieces[1] == "paid") return Money(way.paid, region);
    if (pieces[1] == "interest") return Money(way.interest, region);
    return std::nullopt;
}

// A cell of the Schedule tab: `way` is "plain" or "extra" for a loan and
// empty for compound interest; `row` a month or period from 1, or "total".
std::optional<std::string> ScheduleCell(const WorkedExample& w, const std::string& way,
                                        const std::string& row, const std::string& column) {
    if (w.chart.IsLoan() != !way.empty()) return std::nullopt;
    if (!way.empty() && way != "plain" && way != "extra") return std::nullopt;
    const core::ScheduleTable schedule(w.chart, way == "extra", w.example.region);
    const std::optional<int> c = Number(column);
    if (!c || *c >= schedule.ColumnCount() || schedule.RowCount() == 0) return std::nullopt;
    if (row == "total") return schedule.Cell(schedule.RowCount() - 1, *c);
    const std::optional<int> r = Number(row);
    if (!r || *r < 1 || static_cast<std::size_t>(*r) >= schedule.RowCount()) return std::nullopt;
    return schedule.Cell(static_cast<std::size_t>(*r - 1), *c);
}

// The figure `what` of an example: "result", "payment", "table-R-C",
// "csv-L", "total-...", "schedule-[plain-|extra-]R-C". None when `what`
// names no figure of the example.
std::optional<std::string> FigureOf(const WorkedExample& w, const std::string& what) {
    if (what == "result") return w.result.resultText;
    if (what == "payment") {
        if (w.result.rewrites.size() != 1) return std::nullopt;
        return w.result.rewrites.front().text;
    }
    const std::vector<std::string> pieces = Split(what, '-');
    if (pieces[0] == "table" && pieces.size() == 3) {
        const std::optional<int> row = Number(pieces[1]);
        const std::optional<int> column = Number(pieces[2]);
        if (!row || !column || *row < 1 || *row >= w.result.table.RowCount() ||
            *column >= core::ResultTable::kColumnCount)
            return std::nullopt;
        return w.result.table.Cell(*column, *row, w.example.region);
    }
    if (pieces[0] == "csv" && pieces.size() == 2) {
        const std::optional<int> line = Number(pieces[1]);
        if (!line) return std::nullopt;
        return CsvLine(w, *line);
    }
    if (pieces[0] == "total" && pieces.size() >= 2)
        return Total(w, what.substr(std::string("total-").size()));
    if (pieces[0] == "schedule" && pieces.size() == 3)
        return ScheduleCell(w, "", pieces[1], pieces[2]);
    if (pieces[0] == "schedule" && pieces.size() == 4)
        return ScheduleCell(w, pieces[1], pieces[2], pieces[3]);
    return std::nullopt;
}

// A figure as a page writes it.
struct ShownFigure {
    std::string page;
    std::string id;
    std::string text;
};

const std::regex kFigureSpan(
    R"re(<span class="figure" data-figure="([a-z0-9-]+)">([^<]*)</span>)re");

std::vector<ShownFigure> FiguresOf(const std::string& page, const std::string& html) {
    std::vector<ShownFigure> figures;
    for (std::sregex_iterator it(html.begin(), html.end(), kFigureSpan), end; it != end; ++it)
        figures.push_back({page, (*it)[1].str(), manual::Unescaped((*it)[2].str())});
    return figures;
}

class ManualFigures : public ::testing::Test {
protected:
    // The worked example an ID starts with: the longest name that is
    // followed by "-"; the rest of the ID is the figure.
    std::optional<std::string> Figure(const std::string& id) {
        const Example* best = nullptr;
        for (const Example& example : examples_) {
            const std::string start = example.name + "-";
            if (id.rfind(start, 0) == 0 && (!best || example.name.size() > best->name.size()))
                best = &example;
        }
        if (!best) return std::nullopt;
        auto& worked = worked_[best->name];
        if (!worked) worked = Work(*best);
        return FigureOf(*worked, id.substr(best->name.size() + 1));
    }

    std::vector<Example> examples_ = Examples();
    std::map<std::string, std::unique_ptr<WorkedExample>> worked_;
};

TEST_F(ManualFigures, EveryFigureIsTheProgramsOwn) {
    int checked = 0;
    for (const std::string& page : manual::PageNames()) {
        const std::string html = manual::ReadText(page);
        const std::vector<ShownFigure> figures = FiguresOf(page, html);
        // A figure span written any other way would escape the check.
        EXPECT_EQ(static_cast<int>(figures.size()), manual::CountOf(html, "class=\"figure\""))
            << page << ": a figure span not of the form <span class=\"figure\" "
            << "data-figure=\"ID\">TEXT</span>";
        for (const ShownFigure& figure : figures) {
            const std::optional<std::string> expected = Figure(figure.id);
            if (!expected) {
                ADD_FAILURE() << figure.page << ": no way to work out the figure \"" << figure.id
                              << "\"";
                continue;
            }
            EXPECT_EQ(figure.text, *expected) << figure.page << ", figure " << figure.id;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no figures found in " << manual::Folder();
}

// The test itself: IDs it must refuse rather than check against something.
TEST_F(ManualFigures, IdsThatNameNoFigureAreRefused) {
    const char* const refused[] = {
        "xx-result",               // no such example
        "mo",                      // an example without a figure
        "mo-table-0-1",            // the title row is no figure
        "mo-table-99-1",           // past the table's rows
        "mo-table-1-3",            // past its columns
        "mo-total-final",          // a compound interest total of a loan
        "ci-total-plain-paid",     // a loan total of compound interest
        "mo-schedule-1-2",         // a loan's schedule needs its way of paying
        "ci-schedule-plain-1-1",   // compound interest has one way
        "mo-schedule-plain-13-2",  // past the last month
        "mo-csv-99",               // past the file's last line
        "cc-balance",              // no such figure
    };
    for (const char* id : refused) EXPECT_FALSE(Figure(id)) << id;
}

}  // namespace
