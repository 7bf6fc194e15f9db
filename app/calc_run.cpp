// One run of a calculator: its page's fields to core/, and the result back
// into the page, the grid and the table panel.
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "app/main_window.h"
#include "output/result_table_model.h"
#include "widgets/page_tabs.h"
#include "widgets/result_text.h"

// Gathers the page's field texts into a core input and runs the calculator for the current month.
// ShowRun then spreads the result over the page, the grid, the table panel and the chart.
void MainWindow::RunCalculatorPage(core::Calculator calculator) {
    const CalculatorPage& row = PageRow(calculator);
    core::CalculatorInput input;
    input.calculator = calculator;
    // Each text goes to core exactly as typed, keyed by its core::Field, so reading the number is
    // left to core.
    for (const auto& [field, edit] : row.fields)
        input.fields.Set(field, edit->text().toStdString());
    // The minimum option is on only for the compound page, and only when its panel is shown and
    // its box is checked. A checked box on a hidden panel counts as off.
    input.minimumOptionInForce = calculator == core::Calculator::CompoundInterest &&
                                 !compoundWithdrawFromPanel->isHidden() &&
                                 compoundWithdrawFromBox->isChecked();
    // The date comes from the CurrentDate member, so the month that core receives follows whatever
    // that function returns.
    const QDate today = CurrentDate();
    const core::CalendarMonth month{today.month(), today.year()};
    core::CalculatorResult result;
    {
        // The run builds in the grid's old table rather than allocate its rows
        // anew, and hands the table it built to the grid.
        ResultTableModel::Refill refill(*tableModel);
        result = core::RunCalculator(input, Region, month, refill.Take());
        refill.Put(std::move(result.table));
    }
    ShowRun(row, input, result, month);
}

void MainWindow::ShowRun(const CalculatorPage& row, const core::CalculatorInput& input,
                         const core::CalculatorResult& result, core::CalendarMonth month) {
    // The calculator's facts give the table header text and, optionally, the column widths.
    const core::CalculatorFacts& facts = core::FactsOf(row.calculator);
    tableHeaderLine->setText(QString::fromUtf8(facts.tableHeader.data(),
                                               static_cast<qsizetype>(facts.tableHeader.size())));
    // A calculator whose facts carry no widths keeps the widths the grid already has.
    if (facts.columnWidths) SetColumnWidths(*facts.columnWidths);
    // Core can hand back new text for some fields. Each rewrite goes to this page's edit for the
    // same Field, and a rewrite naming a field that the page does not list is skipped.
    for (const core::FieldRewrite& rewrite : result.rewrites) {
        const auto written = std::find_if(row.fields.begin(), row.fields.end(),
                                          [&](const auto& f) { return f.first == rewrite.field; });
        if (written != row.fields.end())
            SetFieldText(written->second, QString::fromStdString(rewrite.text));
    }
    ShowResultText(row.resultControl, QString::fromStdString(result.resultText));
    // A run that went through, or stopped at a limit, shows or hides the table
    // as its page's box says; a refusal, or an overflow that ended the run
    // part-way, leaves the panel as it was.
    const bool keepsPanel =
        result.outcome == core::RunOutcome::Refused || result.outcome == core::RunOutcome::Overflow;
    // For example, a mortgage run that went through with its box checked shows the panel, while a
    // Refused run leaves it shown or hidden as it was.
    if (!keepsPanel) ShowTablePanel(tablePanel, row.tableCheckBox->isChecked());
    // The chart is given every run, whatever its outcome.
    ShowRunInChart(row, input, result, month);
}

void MainWindow::SetColumnWidths(const core::ColumnWidths& widths) {
    QHeaderView* columns = resultGrid->horizontalHeader();
    // Only columns 0 to size−1 are resized; any column beyond the array keeps its width.
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        columns->resizeSection(c, widths[static_cast<std::size_t>(c)]);
}

core::Calculator MainWindow::CurrentCalculator() const {
    const CalculatorPage* row = PageRowOf(pageTabs->currentWidget());
    // A current widget that belongs to no page, null included, counts as the compound calculator.
    return row ? row->calculator : core::Calculator::CompoundInterest;
}

const CalculatorPage& MainWindow::PageRow(core::Calculator calculator) const {
    // The enum's value is used as the index, so this only works after ListCalculatorPages has
    // filled pages_ in enum order.
    return pages_[static_cast<std::size_t>(calculator)];
}

const CalculatorPage* MainWindow::PageRowOf(const QWidget* widget) const {
    // A row matches its page widget itself or any widget inside that page. The first match wins,
    // and null matches none.
    for (const CalculatorPage& row : pages_)
        if (widget && (row.page == widget || row.page->isAncestorOf(widget))) return &row;
    return nullptr;
}

QLineEdit* MainWindow::FirstFieldOf(const QWidget* page) const {
    const CalculatorPage* row = PageRowOf(page);
    return row ? row->firstField : nullptr;
}

void MainWindow::ListCalculatorPages() {
    using core::Field;
    // The rows must stay in the enum's order, because PageRow indexes pages_ by calculator. The
    // true/false entry decides whether leaving the page clears its table check box: it is true for
    // the compound and mortgage pages and false for credit card. Each row's field list feeds
    // RunCalculatorPage and the lookup for rewrites.
    pages_ = {{
        {core::Calculator::CompoundInterest,
         compoundPage,
         compoundPrincipalField,
         compoundCalculateButton,
         compoundTableBox,
         compoundResultField,
         compoundMenuItem,
         true,
         {{Field::CompoundPrincipal, compoundPrincipalField},
          {Field::CompoundPeriods, compoundPeriodsField},
          {Field::CompoundRate, compoundRateField},
          {Field::CompoundWithdrawal, compoundWithdrawalField},
          {Field::CompoundMinimum, compoundWithdrawFromField}}},
        {core::Calculator::Mortgage,
         mortgagePage,
         mortgageAmountField,
         mortgageCalculateButton,
         mortgageTableBox,
         mortgageResultText,
         mortgageMenuItem,
         true,
         {{Field::MortgageAmount, mortgageAmountField},
          {Field::MortgagePayment, mortgagePaymentField},
          {Field::MortgageRate, mortgageRateField},
          {Field::MortgageAdditional, mortgageExtraField},
          {Field::MortgageTerm, mortgageTermField}}},
        {core::Calculator::CreditCard,
         creditCardPage,
         cardBalanceField,
         cardCalculateButton,
         cardTableBox,
         cardResultText,
         creditCardMenuItem,
         false,
         {{Field::CreditCardBalance, cardBalanceField},
          {Field::CreditCardMinimum, cardPaymentField},
          {Field::CreditCardRate, cardRateField},
          {Field::CreditCardAdditional, cardExtraField}}},
    }};
}
