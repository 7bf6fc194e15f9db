#include "bench/probes.h"

#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "app/about_box.h"
#include "app/application.h"
#include "app/compound_page.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/table_panel.h"
#include "bench/bench_support.h"
#include "bench/grid_floor.h"
#include "bench/workloads.h"
#include "output/result_table_model.h"

namespace {

void Report(const char* key, double value) {
    std::printf("%s %.6f\n", key, value);
    std::fflush(stdout);
}

// Start-up of the program itself: the same steps as its main(), up to the
// first frame of the main window.
int StartupOfProgram(int argc, char** argv) {
    FontConfigurationWarmUp fonts;
    Application app(argc, argv);
    fonts.Join();
    ConfigureApplication();
    ::MainWindow form;
    bench::RunUntilPainted(&form, [&form] { form.show(); });
    Report("peak_bytes", static_cast<double>(bench::PeakResidentBytes()));
    return 0;
}

// Floor: a bare widget of the same size shown by the same Qt; no window of ours built.
int StartupOfBareWidget(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(870, 546);
    bench::RunUntilPainted(&window, [&window] { window.show(); });
    Report("peak_bytes", static_cast<double>(bench::PeakResidentBytes()));
    return 0;
}

// Peak memory of the largest compound interest table above the shown window.
int LargestCompoundTable(int argc, char** argv) {
    Application app(argc, argv);
    ConfigureApplication();
    bench::ShownMainWindow window;
    bench::SetUpLargestCompound(*window);
    QCoreApplication::processEvents();
    const auto before = bench::ResidentBytes();
    const bool reset = bench::ResetPeakResident();
    bench::RunUntilPainted(window->tablePanel->grid->viewport(),
                           [&window] { window->Page<CompoundPage>()->calculateButton->click(); });
    Report("rows", window->TableModel().Table().RowCount());
    Report("peak_above_bytes", static_cast<double>(bench::PeakResidentBytes() - before));
    Report("peak_was_reset", reset ? 1 : 0);
    return 0;
}

// The floor: the same main window shown, and beside it a bare table view of
// its grid's shape over fixed texts given as many rows, above the shown view.
int GridFloorOfSameRows(int argc, char** argv) {
    Application app(argc, argv);
    ConfigureApplication();
    bench::ShownMainWindow window;
    bench::SetUpLargestCompound(*window);
    bench::GridFloor floor(*window->tablePanel->grid,
                           core::FactsOf(core::Calculator::CompoundInterest).columnWidths);
    QCoreApplication::processEvents();
    const auto before = bench::ResidentBytes();
    const bool reset = bench::ResetPeakResident();
    floor.ShowRows(bench::kLargestCompoundGridRows - 1);
    Report("rows", floor.Model().rowCount() + 1);
    Report("peak_above_bytes", static_cast<double>(bench::PeakResidentBytes() - before));
    Report("peak_was_reset", reset ? 1 : 0);
    return 0;
}

// Wall time, CPU time of this process and its minor page faults, from
// construction to ReportClick(), reported as "<what>_seconds" and so on. The
// monotonic clock's readings at both ends are reported too, to pick the
// click's samples out of a profile taken with `perf record -k CLOCK_MONOTONIC`.
class ClickMeter {
public:
    ClickMeter() : wall_(std::chrono::steady_clock::now()), cpu_(CpuSeconds()), faults_(Faults()) {}
    void ReportClick(const std::string& what = "click") const {
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<double> wall = end - wall_;
        Report((what + "_seconds").c_str(), wall.count());
        Report((what + "_cpu_seconds").c_str(), CpuSeconds() - cpu_);
        Report((what + "_page_faults").c_str(), static_cast<double>(Faults() - faults_));
        Report((what + "_began_at").c_str(),
               std::chrono::duration<double>(wall_.time_since_epoch()).count());
        Report((what + "_ended_at").c_str(),
               std::chrono::duration<double>(end.time_since_epoch()).count());
    }

private:
    static double CpuSeconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }
    static long Faults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }

    std::chrono::steady_clock::time_point wall_;
    double cpu_;
    long faults_;
};

// One of the largest runs of each calculator: how its window is set up, which
// button calculates, the grid rows it fills, its bare recurrence, and the
// calculation its click makes, alone.
struct LargestRun {
    void (*setUp)(::MainWindow&);
    core::Calculator calculator;
    int gridRows;
    double (*bareLoop)();
    core::CalculatorResult (*calculation)();
};

constexpr core::CalendarMonth kMonth{12, 2026};

void SetUpLongestMortgage(::MainWindow& form) {
    bench::SetUpMortgage(form, core::kMortgageMaxTerm);
}

constexpr LargestRun kLargestCompound{
    bench::SetUpLargestCompound, core::Calculator::CompoundInterest,
    bench::kLargestCompoundGridRows,
    [] { return bench::BareCompoundLoop(bench::LargestCompoundInputs()); },
    [] { return core::RunCompoundInterest(bench::LargestCompoundInputs(), {}); }};
constexpr LargestRun kLongestMortgage{
    SetUpLongestMortgage, core::Calculator::Mortgage, static_cast<int>(core::kMortgageMaxTerm) + 1,
    [] { return bench::BareMortgageLoop(bench::MortgageInputsOfTerm(core::kMortgageMaxTerm)); },
    [] {
        return core::CalculateMortgage(bench::MortgageInputsOfTerm(core::kMortgageMaxTerm), {},
                                       kMonth);
    }};
constexpr LargestRun kCreditCardAtLimit{
    bench::SetUpCreditCardAtMonthLimit, core::Calculator::CreditCard,
    core::kCreditCardMaxMonths + 1,
    [] { return bench::BareCreditCardLoop(bench::CreditCardAtMonthLimit()); },
    [] { return core::CalculateCreditCard(bench::CreditCardAtMonthLimit(), {}, kMonth); }};

// The first Calculate click in a new window of a fresh process, until the
// grid has painted the table: nothing of an earlier run is in memory. With
// `panelShownFirst` the table panel is shown beforehand (the window widened,
// its frame composed for the new size and painted), so that what is left is
// the run, its table and the paint of the grid.
int FirstClick(int argc, char** argv, const LargestRun& run, bool panelShownFirst) {
    Application app(argc, argv);
    ConfigureApplication();
    bench::ShownMainWindow window;
    run.setUp(*window);
    if (panelShownFirst)
        bench::RunUntilPainted(&*window, [&window] { window->ShowTablePanel(true); });
    QCoreApplication::processEvents();
    QPushButton* calculate = (*window).PageOf(run.calculator)->calculateButton;
    const ClickMeter meter;
    bench::RunUntilPainted(window->tablePanel->grid->viewport(),
                           [calculate] { calculate->click(); });
    meter.ReportClick();
    Report("rows", window->TableModel().Table().RowCount());
    return 0;
}

// Its floor in a fresh process: the same main window made, set up and shown,
// so that both processes start alike, and beside it a bare table view of its
// grid's shape (GridFloor) over fixed texts, shown. Timed: the bare
// recurrence, then the view given as many rows, until painted. No table is
// made, no cell text and no result, and no window around the grid is painted.
int FirstClickFloor(int argc, char** argv, const LargestRun& run) {
    Application app(argc, argv);
    ConfigureApplication();
    bench::ShownMainWindow window;
    run.setUp(*window);
    bench::GridFloor floor(*window->tablePanel->grid, core::FactsOf(run.calculator).columnWidths);
    QCoreApplication::processEvents();
    volatile double balance = 0;
    const ClickMeter meter;
    floor.ShowRows(run.gridRows - 1, [&] { balance = run.bareLoop(); });
    meter.ReportClick();
    Report("rows", floor.Model().rowCount() + 1);
    return 0;
}

// And in the same state of a fresh process, without the click: the bare
// recurrence alone ("loop_"), then the calculation alone, its table written
// into memory never touched before ("calculation_").
int FirstCalculationAlone(int argc, char** argv, const LargestRun& run) {
    Application app(argc, argv);
    ConfigureApplication();
    bench::ShownMainWindow window;
    run.setUp(*window);
    QCoreApplication::processEvents();
    double balance = 0;
    {
        const ClickMeter meter;
        balance = run.bareLoop();
        meter.ReportClick("loop");
    }
    Report("loop_balance", balance);
    const ClickMeter meter;
    const core::CalculatorResult result = run.calculation();
    meter.ReportClick("calculation");
    Report("rows", result.table.RowCount());
    return 0;
}

}  // namespace

// The balance chart's memory and its floor (chart_bench.cpp).
int ChartMemoryProbe(int argc, char** argv);
int BareWindowMemoryProbe(int argc, char** argv);

int RunProbe(const char* name, int argc, char** argv) {
    struct Probe {
        const char* name;
        int (*run)(int, char**);
    };
    static constexpr Probe kProbes[] = {
        {"startup-program", StartupOfProgram},
        {"startup-bare-widget", StartupOfBareWidget},
        {"table-largest-compound", LargestCompoundTable},
        {"table-grid-floor", GridFloorOfSameRows},
        {"chart-largest-compound", ChartMemoryProbe},
        {"chart-bare-window", BareWindowMemoryProbe},
    };
    for (const Probe& probe : kProbes) {
        if (std::strcmp(probe.name, name) == 0) return probe.run(argc, argv);
    }

    // "first-click-<run>" and its variants, for each of the three largest
    // runs: its floor, the click with the table panel shown first (where the
    // time above the floor goes) and the calculation alone.
    struct Run {
        const char* name;
        const LargestRun& run;
    };
    static const Run kRuns[] = {{"compound", kLargestCompound},
                                {"mortgage", kLongestMortgage},
                                {"credit-card", kCreditCardAtLimit}};
    struct Variant {
        const char* suffix;
        int (*run)(int, char**, const LargestRun&);
    };
    static constexpr Variant kVariants[] = {
        {"", [](int c, char** v, const LargestRun& r) { return FirstClick(c, v, r, false); }},
        {"-floor", FirstClickFloor},
        {"-panel-shown",
         [](int c, char** v, const LargestRun& r) { return FirstClick(c, v, r, true); }},
        {"-calculation", FirstCalculationAlone},
    };
    for (const Run& run : kRuns) {
        for (const Variant& variant : kVariants) {
            if (std::string("first-click-") + run.name + variant.suffix == name)
                return variant.run(argc, argv, run.run);
        }
    }
    std::fprintf(stderr, "unknown probe: %s\n", name);
    return 2;
}
