// The balance chart: the link that opens it, and each run handed to it.
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "app/main_window.h"
#include "chart/balance_chart_window.h"
#include "output/result_table_model.h"

void MainWindow::ShowRunInChart(const CalculatorPage& row, const core::CalculatorInput& input,
                                const core::CalculatorResult& result, core::CalendarMonth month) {
    // The fields the run read, in their order on the page, each named by its
    // label and written as it shows, in its display form while being edited.
    std::vector<QLineEdit*> read;
    for (const auto& [field, edit] : row.fields)
        if (core::ReadsField(input, field)) read.push_back(edit);
    std::stable_sort(read.begin(), read.end(), [&row](QLineEdit* a, QLineEdit* b) {
        return a->mapTo(row.page, QPoint()).y() < b->mapTo(row.page, QPoint()).y();
    });
    std::vector<core::ChartField> shown;
    for (QLineEdit* edit : read)
        shown.push_back({edit->accessibleName().toStdString(),
                         (edit == editingField_ ? DisplayText(edit) : edit->text()).toStdString()});

    core::ChartRunFacts facts = core::ChartFacts(input, result, month, std::move(shown));
    if (BalanceChart) {
        BalanceChart->ShowRun(std::move(facts), tableModel->Table());
        return;
    }
    chartFacts_ = std::move(facts);
    chartRevision_ = tableModel->Table().Revision();
}

void MainWindow::OpenChart(QObject*) {
    if (!BalanceChart) {
        BalanceChart = new BalanceChartWindow(this);
        BalanceChart->SetRegion(Region);
        const core::ResultTable& table = tableModel->Table();
        if (chartFacts_ && table.Revision() == chartRevision_)
            BalanceChart->ShowRun(std::move(*chartFacts_), table);
        else
            BalanceChart->ShowEmpty();
        chartFacts_.reset();
    }
    BalanceChart->OpenOrRaise();
}
