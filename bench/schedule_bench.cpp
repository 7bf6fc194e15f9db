// The Schedule tab of the balance chart on the longest loan a card can make
// (1,048,575 months): the tab opened and scrolled to its last month, until
// painted, beside its floor measured right after it in the same loop: a bare
// QTableView of the same size, set up as the schedule's grid, over a model of
// the same rows and columns whose every cell is one fixed text, reset and
// scrolled to its end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <vector>

#include "bench/bench_support.h"
#include "bench/fixed_text_model.h"
#include "chart/balance_chart_view.h"
#include "chart/balance_chart_window.h"
#include "chart/schedule_model.h"
#include "core/calculator.h"
#include "core/chart_run.h"

namespace {

// The card's run at the month limit and its facts, as the main window hands
// them on.
struct LongestCardRun {
    core::ResultTable table;
    core::ChartRunFacts facts;

    LongestCardRun() {
        using core::Field;
        const core::CalculatorInput input{core::Calculator::CreditCard,
                                          {{Field::CreditCardBalance, "$1048575"},
                                           {Field::CreditCardRate, "0%"},
                                           {Field::CreditCardMinimum, "$1"},
                                           {Field::CreditCardAdditional, "$0"}},
                                          false};
        const core::CalendarMonth month{12, 2026};
        core::CalculatorResult result = core::RunCalculator(input, core::RegionalSettings{}, month);
        facts = core::ChartFacts(input, result, month, {});
        table = std::move(result.table);
    }
};

void OpenTheScheduleAndScrollToTheEnd(benchmark::State& state) {
    static LongestCardRun run;
    BalanceChartWindow window;
    window.move(0, 0);
    window.resize(BalanceChartWindow::kStartSize);
    bench::RunUntilPainted(window.chartView, [&] {
        window.ShowRun(run.facts, run.table);
        window.OpenOrRaise();
    });
    // The schedule once, for the grid's size and the rows' count.
    bench::RunUntilPainted(window.scheduleGrid->viewport(),
                           [&] { window.views->setCurrentWidget(window.schedulePage); });
    const int rows = window.schedule->rowCount();
    const int columns = window.schedule->columnCount();

    // The floor's window beside the chart's, apart from it.
    bench::FixedTextModel model(columns, QStringLiteral("$1,048,575.00"),
                                Qt::AlignRight | Qt::AlignVCenter);
    QTableView floor;
    floor.setFont(window.scheduleGrid->font());
    floor.setModel(&model);
    floor.setWordWrap(false);
    floor.verticalHeader()->hide();
    floor.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    floor.verticalHeader()->setDefaultSectionSize(
        window.scheduleGrid->verticalHeader()->defaultSectionSize());
    floor.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    floor.setGeometry(
        QRect(QPoint(BalanceChartWindow::kStartSize.width() + 20, 0), window.scheduleGrid->size()));
    bench::RunUntilPainted(&floor, [&] { floor.show(); });

    std::vector<double> ours, floors;
    for (auto _ : state) {
        // A new run on the chart's tab: its schedule is made when the tab opens.
        window.views->setCurrentWidget(window.chartView);
        window.ShowRun(run.facts, run.table);
        QCoreApplication::processEvents();
        QWidget* grid = window.scheduleGrid->viewport();
        double ms = bench::MsUntilPainted(
            grid, [&] { window.views->setCurrentWidget(window.schedulePage); });
        ms += bench::MsUntilPainted(grid, [&] { window.scheduleGrid->scrollToBottom(); });
        ours.push_back(ms);
        state.SetIterationTime(ms / 1000);

        model.SetRows(0);
        QCoreApplication::processEvents();
        double floorMs = bench::MsUntilPainted(floor.viewport(), [&] { model.SetRows(rows); });
        floorMs += bench::MsUntilPainted(floor.viewport(), [&] { floor.scrollToBottom(); });
        floors.push_back(floorMs);
    }
    const double median = bench::Median(ours);
    const double floorMedian = bench::Median(floors);
    state.counters["schedule_ms"] = median;
    state.counters["floor_ms"] = floorMedian;
    state.counters["ratio"] = median / floorMedian;
    state.counters["rows"] = rows;
}

}  // namespace

// Openings time themselves; the floor is measured in the same loop.
BENCHMARK(OpenTheScheduleAndScrollToTheEnd)
    ->Name("ScheduleOfTheLongestCardRun")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);
