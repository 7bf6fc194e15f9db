// The calculators: a click on Calculate until the table is on screen, the
// core run alone and the bare recurrence, beside the floor each click is
// measured against: the bare recurrence, then a bare table view of the
// grid's shape, over fixed texts, given as many rows, until painted.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/main_window.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "bench/bench_support.h"
#include "bench/grid_floor.h"
#include "bench/workloads.h"
#include "output/result_table_model.h"

namespace {

using bench::ShownMainWindow;

// Clicks `button` again and waits until the grid has painted the new rows.
// The first click, which grows the table from nothing and shows the panel,
// is made before the loop and not timed: FirstClickToTableShown measures it.
void ClickToTableShown(benchmark::State& state, ShownMainWindow& window, QPushButton* button) {
    QWidget* grid = window->tablePanel->grid->viewport();
    const auto click = [button] { button->click(); };
    bench::RunUntilPainted(grid, click);
    for (auto _ : state) bench::RunUntilPainted(grid, click);
    state.counters["grid_rows"] = window->TableModel().Table().RowCount();
}

// The first click in a fresh window, the slowest: the table grows from
// nothing, and the panel appears and widens the window.
void FirstClickToTableShown(benchmark::State& state, void (*setUp)(::MainWindow&),
                            core::Calculator calculator) {
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<ShownMainWindow>();
        setUp(**window);
        QPushButton* calculate = (**window).PageOf(calculator)->calculateButton;
        state.ResumeTiming();
        bench::RunUntilPainted((*window)->tablePanel->grid->viewport(),
                               [calculate] { calculate->click(); });
        state.PauseTiming();
        rows = (*window)->TableModel().Table().RowCount();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["grid_rows"] = rows;
}

// The first click in a new window of a fresh process (probe `probe`, see
// probes.cpp) beside its floor in a fresh process of its own: the bare
// recurrence, then a bare table view of the grid's shape over fixed texts
// given as many rows. The two alternate, so that a slow spell of the machine
// touches both alike. The benchmark's time is the click's; the counters give
// the medians of both, wall and CPU, their ratios and the page faults of each.
void FirstClickInFreshProcess(benchmark::State& state, const char* probe) {
    const QString clickProbe = QString::fromLatin1(probe);
    const QString floorProbe = clickProbe + QStringLiteral("-floor");
    std::vector<double> wall, cpu, floorWall, floorCpu, faults, floorFaults;
    for (auto _ : state) {
        const auto click = bench::RunProbe(clickProbe);
        const auto floor = bench::RunProbe(floorProbe);
        const QString key = QStringLiteral("click_seconds");
        if (!click.count(key) || !floor.count(key)) {
            state.SkipWithError("a first-click probe reported nothing");
            return;
        }
        wall.push_back(click.at(key));
        floorWall.push_back(floor.at(key));
        cpu.push_back(click.at(QStringLiteral("click_cpu_seconds")));
        floorCpu.push_back(floor.at(QStringLiteral("click_cpu_seconds")));
        faults.push_back(click.at(QStringLiteral("click_page_faults")));
        floorFaults.push_back(floor.at(QStringLiteral("click_page_faults")));
        state.SetIterationTime(wall.back());
        state.counters["grid_rows"] = click.at(QStringLiteral("rows"));
    }
    state.counters["click_ms"] = bench::Median(wall) * 1000;
    state.counters["click_cpu_ms"] = bench::Median(cpu) * 1000;
    state.counters["floor_ms"] = bench::Median(floorWall) * 1000;
    state.counters["floor_cpu_ms"] = bench::Median(floorCpu) * 1000;
    state.counters["ratio"] = bench::Median(wall) / bench::Median(floorWall);
    state.counters["cpu_ratio"] = bench::Median(cpu) / bench::Median(floorCpu);
    state.counters["page_faults"] = bench::Median(faults);
    state.counters["floor_page_faults"] = bench::Median(floorFaults);
}

// Where the first click's time above its floor goes, in fresh processes taken
// in turns: the click as FirstClickInFreshProcess makes it ("click"), the
// same click with the table panel shown beforehand ("panel_shown"), the bare
// recurrence alone ("loop") and the calculation alone, its table written into
// fresh memory ("calculation"), and the floor. Counters: the medians of each,
// wall and CPU in milliseconds and page faults.
void FirstClickBreakdownInFreshProcess(benchmark::State& state, const char* probe) {
    const QString name = QString::fromLatin1(probe);
    struct Share {
        Share(const char* name, QString from, const char* prefix)
            : key(name), probe(std::move(from)), report(prefix) {}
        const char* key;     // the counters' prefix
        QString probe;       // the probe that measures it
        const char* report;  // the prefix of its report
        std::vector<double> wall, cpu, faults;
    };
    std::vector<Share> shares;
    shares.emplace_back("click", name, "click");
    shares.emplace_back("panel_shown", name + QStringLiteral("-panel-shown"), "click");
    shares.emplace_back("loop", name + QStringLiteral("-calculation"), "loop");
    shares.emplace_back("calculation", name + QStringLiteral("-calculation"), "calculation");
    shares.emplace_back("floor", name + QStringLiteral("-floor"), "click");
    for (auto _ : state) {
        std::map<QString, std::map<QString, double>> reports;
        for (Share& share : shares) {
            if (!reports.count(share.probe)) reports[share.probe] = bench::RunProbe(share.probe);
            const std::map<QString, double>& values = reports[share.probe];
            const QString key = QString::fromLatin1(share.report);
            if (!values.count(key + QStringLiteral("_seconds"))) {
                state.SkipWithError("a first-click probe reported nothing");
                return;
            }
            share.wall.push_back(values.at(key + QStringLiteral("_seconds")) * 1000);
            share.cpu.push_back(values.at(key + QStringLiteral("_cpu_seconds")) * 1000);
            share.faults.push_back(values.at(key + QStringLiteral("_page_faults")));
        }
        state.SetIterationTime(shares.front().wall.back() / 1000);
    }
    for (const Share& share : shares) {
        const std::string key = share.key;
        state.counters[key + "_ms"] = bench::Median(share.wall);
        state.counters[key + "_cpu_ms"] = bench::Median(share.cpu);
        state.counters[key + "_page_faults"] = bench::Median(share.faults);
    }
}

// The floor of a click (GridFloor): the same window set up and clicked once,
// for the grid's shape and rows, then closed; a bare view of that shape then
// runs `bareLoop` and is given as many rows, again and again, until painted.
// It does the click's recurrence and the view's reset and paint of a screen of
// texts; it makes no table, no cell text and no result, and paints no window
// around the grid.
void GridFloorOfClick(benchmark::State& state, void (*setUp)(::MainWindow&),
                      core::Calculator calculator, double (*bareLoop)()) {
    int rows = 0;
    std::unique_ptr<bench::GridFloor> floor;
    {
        ShownMainWindow window;
        setUp(*window);
        QPushButton* calculate = (*window).PageOf(calculator)->calculateButton;
        bench::RunUntilPainted(window->tablePanel->grid->viewport(),
                               [calculate] { calculate->click(); });
        rows = window->TableModel().rowCount();
        floor = std::make_unique<bench::GridFloor>(*window->tablePanel->grid);
    }
    QCoreApplication::processEvents();
    const auto recurrence = [bareLoop] { benchmark::DoNotOptimize(bareLoop()); };
    floor->ShowRows(rows, recurrence);
    for (auto _ : state) floor->ShowRows(rows, recurrence);
    state.counters["grid_rows"] = rows + 1;
}

void SetUpLargestMortgage(::MainWindow& form) {
    bench::SetUpMortgage(form, core::kMortgageMaxTerm);
}

void SetUpMortgage360(::MainWindow& form) { bench::SetUpMortgage(form, 360); }

void BM_CompoundDefault_ClickToTable(benchmark::State& state) {
    ShownMainWindow window;
    bench::SetUpDefaultCompound(*window);
    ClickToTableShown(state, window, window->Page<CompoundPage>()->calculateButton);
}

void BM_CompoundDefault_BareLoop(benchmark::State& state) {
    const core::CompoundInputs in = bench::DefaultCompoundInputs();
    for (auto _ : state) benchmark::DoNotOptimize(bench::BareCompoundLoop(in));
}

void BM_CompoundLargest_ClickToTable(benchmark::State& state) {
    ShownMainWindow window;
    bench::SetUpLargestCompound(*window);
    ClickToTableShown(state, window, window->Page<CompoundPage>()->calculateButton);
}

void BM_CompoundLargest_CoreRun(benchmark::State& state) {
    const core::CompoundInputs in = bench::LargestCompoundInputs();
    // Each run builds in the table of the run before, as the window's runs do.
    core::ResultTable table;
    for (auto _ : state) {
        core::CalculatorResult result =
            core::RunCompoundInterest(in, core::RegionalSettings{}, std::move(table));
        table = std::move(result.table);
        benchmark::DoNotOptimize(result.resultText.data());
    }
    state.counters["grid_rows"] = table.RowCount();
}

void BM_CompoundLargest_BareLoop(benchmark::State& state) {
    const core::CompoundInputs in = bench::LargestCompoundInputs();
    for (auto _ : state) benchmark::DoNotOptimize(bench::BareCompoundLoop(in));
}

void BM_Mortgage360_ClickToTable(benchmark::State& state) {
    ShownMainWindow window;
    bench::SetUpMortgage(*window, 360);
    ClickToTableShown(state, window, window->Page<MortgagePage>()->calculateButton);
}

void BM_Mortgage360_BareLoop(benchmark::State& state) {
    const core::MortgageInputs in = bench::MortgageInputsOfTerm(360);
    for (auto _ : state) benchmark::DoNotOptimize(bench::BareMortgageLoop(in));
}

void BM_MortgageLongest_ClickToTable(benchmark::State& state) {
    ShownMainWindow window;
    bench::SetUpMortgage(*window, core::kMortgageMaxTerm);
    ClickToTableShown(state, window, window->Page<MortgagePage>()->calculateButton);
}

void BM_MortgageLongest_BareLoop(benchmark::State& state) {
    const core::MortgageInputs in = bench::MortgageInputsOfTerm(core::kMortgageMaxTerm);
    for (auto _ : state) benchmark::DoNotOptimize(bench::BareMortgageLoop(in));
}

void BM_CreditCardDefault_ClickToTable(benchmark::State& state) {
    ShownMainWindow window;
    bench::SetUpDefaultCreditCard(*window);
    ClickToTableShown(state, window, window->Page<CreditCardPage>()->calculateButton);
}

void BM_CreditCardDefault_BareLoop(benchmark::State& state) {
    const core::CreditCardInputs in = bench::DefaultCreditCardInputs();
    for (auto _ : state) benchmark::DoNotOptimize(bench::BareCreditCardLoop(in));
}

void BM_CreditCardMonthLimit_ClickToTable(benchmark::State& state) {
    ShownMainWindow window;
    bench::SetUpCreditCardAtMonthLimit(*window);
    ClickToTableShown(state, window, window->Page<CreditCardPage>()->calculateButton);
}

void BM_CreditCardMonthLimit_BareLoop(benchmark::State& state) {
    const core::CreditCardInputs in = bench::CreditCardAtMonthLimit();
    for (auto _ : state) benchmark::DoNotOptimize(bench::BareCreditCardLoop(in));
}

}  // namespace

BENCHMARK_CAPTURE(FirstClickToTableShown, CompoundDefault, bench::SetUpDefaultCompound,
                  core::Calculator::CompoundInterest)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstClickToTableShown, CompoundLargest, bench::SetUpLargestCompound,
                  core::Calculator::CompoundInterest)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstClickToTableShown, MortgageLongest, SetUpLargestMortgage,
                  core::Calculator::Mortgage)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstClickToTableShown, CreditCardMonthLimit, bench::SetUpCreditCardAtMonthLimit,
                  core::Calculator::CreditCard)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstClickInFreshProcess, CompoundLargest, "first-click-compound")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstClickInFreshProcess, MortgageLongest, "first-click-mortgage")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstClickInFreshProcess, CreditCardMonthLimit, "first-click-credit-card")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstClickBreakdownInFreshProcess, CompoundLargest, "first-click-compound")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstClickBreakdownInFreshProcess, MortgageLongest, "first-click-mortgage")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstClickBreakdownInFreshProcess, CreditCardMonthLimit,
                  "first-click-credit-card")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompoundDefault_ClickToTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompoundDefault_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompoundLargest_ClickToTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompoundLargest_CoreRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompoundLargest_BareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mortgage360_ClickToTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mortgage360_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MortgageLongest_ClickToTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MortgageLongest_BareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreditCardDefault_ClickToTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreditCardDefault_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreditCardMonthLimit_ClickToTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreditCardMonthLimit_BareLoop)->Unit(benchmark::kMillisecond);

// Floors of the clicks: recurrence, fixed texts in a bare grid-shaped view; no table, no text made.
#define GRID_FLOOR(name, setUp, calculator, loop)                                     \
    BENCHMARK_CAPTURE(GridFloorOfClick, name, setUp, calculator, [] { return loop; }) \
        ->Unit(benchmark::kMillisecond)                                               \
        ->UseRealTime()
GRID_FLOOR(CompoundDefault, bench::SetUpDefaultCompound, core::Calculator::CompoundInterest,
           bench::BareCompoundLoop(bench::DefaultCompoundInputs()));
GRID_FLOOR(CompoundLargest, bench::SetUpLargestCompound, core::Calculator::CompoundInterest,
           bench::BareCompoundLoop(bench::LargestCompoundInputs()));
GRID_FLOOR(Mortgage360, SetUpMortgage360, core::Calculator::Mortgage,
           bench::BareMortgageLoop(bench::MortgageInputsOfTerm(360)));
GRID_FLOOR(MortgageLongest, SetUpLargestMortgage, core::Calculator::Mortgage,
           bench::BareMortgageLoop(bench::MortgageInputsOfTerm(core::kMortgageMaxTerm)));
GRID_FLOOR(CreditCardDefault, bench::SetUpDefaultCreditCard, core::Calculator::CreditCard,
           bench::BareCreditCardLoop(bench::DefaultCreditCardInputs()));
GRID_FLOOR(CreditCardMonthLimit, bench::SetUpCreditCardAtMonthLimit, core::Calculator::CreditCard,
           bench::BareCreditCardLoop(bench::CreditCardAtMonthLimit()));
