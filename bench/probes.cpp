#include "bench/probes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/about.h"
#include "app/calc.h"
#include "app/error_guard.h"
#include "app/startup.h"
#include "bench/bench_support.h"
#include "bench/empty_rows_model.h"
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
    TApplication app(argc, argv);
    fonts.Join();
    ConfigureApplication();
    TForm1 form;
    bench::RunUntilPainted(&form, [&form] { form.show(); });
    Report("peak_bytes", static_cast<double>(bench::PeakResidentBytes()));
    return 0;
}

// The floor: a bare widget of the same size shown by the same Qt.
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
    TApplication app(argc, argv);
    ConfigureApplication();
    bench::MainWindow window;
    bench::SetUpLargestCompound(*window);
    QCoreApplication::processEvents();
    const auto before = bench::ResidentBytes();
    const bool reset = bench::ResetPeakResident();
    bench::RunUntilPainted(window->StringGrid1->viewport(),
                           [&window] { window->Button1->click(); });
    Report("rows", window->TableModel->Table().RowCount());
    Report("peak_above_bytes", static_cast<double>(bench::PeakResidentBytes() - before));
    Report("peak_was_reset", reset ? 1 : 0);
    return 0;
}

// The floor: an empty table view given as many rows, above the shown view.
int EmptyViewOfSameRows(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    bench::EmptyRowsModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(870, 546);
    bench::RunUntilPainted(&view, [&view] { view.show(); });
    QCoreApplication::processEvents();
    const auto before = bench::ResidentBytes();
    const bool reset = bench::ResetPeakResident();
    bench::RunUntilPainted(view.viewport(),
                           [&model] { model.SetRows(bench::kLargestCompoundGridRows - 1); });
    Report("rows", model.rowCount() + 1);
    Report("peak_above_bytes", static_cast<double>(bench::PeakResidentBytes() - before));
    Report("peak_was_reset", reset ? 1 : 0);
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
        {"table-empty-view", EmptyViewOfSameRows},
        {"chart-largest-compound", ChartMemoryProbe},
        {"chart-bare-window", BareWindowMemoryProbe},
    };
    for (const Probe& probe : kProbes) {
        if (std::strcmp(probe.name, name) == 0) return probe.run(argc, argv);
    }
    std::fprintf(stderr, "unknown probe: %s\n", name);
    return 2;
}
