// The balance chart on the largest tables: opening it (the first time, when
// the window is made, and again later), a new run in the open window and a
// redraw after a resize, beside floors measured in the same run: one pass
// over the series (with the rows in the caches, and out of them), and a bare
// widget drawing the points the chart draws. The window's memory is measured
// in a fresh process (probe "chart-largest-compound").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

#include "app/application.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "bench/bench_support.h"
#include "bench/workloads.h"
#include "chart/balance_chart_view.h"
#include "chart/balance_chart_window.h"
#include "chart/chart_style.h"
#include "core/calculator.h"
#include "core/chart_run.h"
#include "core/mortgage.h"

#ifdef FINTARO_HAVE_QT_CHARTS
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#endif

namespace {

constexpr QSize kWindowSize = BalanceChartWindow::kStartSize;

// A calculator's largest table and its facts, as the main window hands them on.
struct LargestRun {
    core::ResultTable table;
    core::ChartRunFacts facts;

    explicit LargestRun(bool mortgage) {
        using core::Field;
        core::CalculatorInput input;
        if (mortgage) {
            input = {core::Calculator::Mortgage,
                     {{Field::MortgageAmount, "$1000"},
                      {Field::MortgageRate, "5%"},
                      {Field::MortgageTerm, std::to_string(core::kMortgageMaxTerm)},
                      {Field::MortgageAdditional, "$100"}},
                     false};
        } else {
            input = {core::Calculator::CompoundInterest,
                     {{Field::CompoundPrincipal, "$1000"},
                      {Field::CompoundPeriods, "500000"},
                      {Field::CompoundRate, "0.1%"},
                      {Field::CompoundWithdrawal, "$1"}},
                     false};
        }
        const core::CalendarMonth month{12, 2026};
        core::CalculatorResult result = core::RunCalculator(input, core::RegionalSettings{}, month);
        facts = core::ChartFacts(input, result, month, {});
        table = std::move(result.table);
    }
};

// Each made once, when first asked for.
LargestRun& Largest(bool mortgage) {
    if (mortgage) {
        static LargestRun longestMortgage(true);
        return longestMortgage;
    }
    static LargestRun compound(false);
    return compound;
}

// The floor of drawing: a bare widget that paints given polylines with
// Qt's quickest antialiased pen (one pixel wide), and nothing else.
class PolylinesWidget : public QWidget {
public:
    std::vector<QPolygonF> lines;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QPen pen(chart_style::RunPen(static_cast<int>(i)).color(), 1);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawPolyline(lines[i]);
        }
    }
};

// The points the chart draws for each line of the run over its whole range,
// reduced for `width` pixels and mapped to them.
std::vector<QPolygonF> ReducedPolylines(const core::ChartRun& run, QSize size) {
    std::vector<QPolygonF> lines;
    const double end = run.LastX();
    for (const core::ChartLine& line : run.lines) {
        core::ColumnReducer reducer(0, end, size.width());
        line.ReduceInto(reducer, 0);
        double low = 0;
        double high = 1;
        const std::vector<core::ChartPoint> points = reducer.Finish();
        reducer.ValueRange(low, high);
        low = std::min(low, 0.0);
        QPolygonF polygon;
        for (const core::ChartPoint& p : points)
            polygon << QPointF(p.x / end * size.width(),
                               size.height() - (p.y - low) / (high - low + 1) * size.height());
        lines.push_back(polygon);
    }
    return lines;
}

void ReportRows(benchmark::State& state, const LargestRun& run) {
    state.counters["rows"] = static_cast<double>(run.table.RowCount() - 1);
}

// One pass over the series: the lowest and highest of every line.
void PassOverTheSeries(const core::RunRows& numbers, bool mortgage) {
    const std::size_t rows = numbers.size();
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (std::size_t i = 0; i < rows; ++i) {
        low = std::min(low, numbers.first[i]);
        high = std::max(high, numbers.first[i]);
    }
    if (mortgage) {
        for (std::size_t i = 0; i < rows; ++i) {
            low = std::min(low, numbers.second[i]);
            high = std::max(high, numbers.second[i]);
        }
    }
    benchmark::DoNotOptimize(low);
    benchmark::DoNotOptimize(high);
}

// Floor: one pass over the series, again and again, so that the rows stay
// in the processor's caches as far as they fit.
void OnePassOverTheSeries(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::RunRows numbers = run.table.Run();
    for (auto _ : state) PassOverTheSeries(numbers, mortgage);
    ReportRows(state, run);
}

// Floor: the same pass over rows that are not in the caches, as a window
// being opened finds them (64 MiB of other memory is read before each pass).
void OnePassOverRowsOutOfCache(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::RunRows numbers = run.table.Run();
    std::vector<char> other(std::size_t{64} << 20, 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < other.size(); i += 64) ++other[i];
        benchmark::DoNotOptimize(other.data());
        state.ResumeTiming();
        PassOverTheSeries(numbers, mortgage);
    }
    ReportRows(state, run);
}

// Parts of opening: the run made ready (its lines read in place and its
// totals worked out), and its lines reduced for the chart's width.
void MakeTheChartRun(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    for (auto _ : state) benchmark::DoNotOptimize(core::MakeChartRun(run.facts, run.table));
    ReportRows(state, run);
}

void ReduceTheLines(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReducedPolylines(chartRun, kWindowSize - QSize(24, 260)));
    ReportRows(state, run);
}

// Floor: a bare widget of the chart's size painting the same reduced points.
void DrawTheReducedPoints(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
    PolylinesWidget widget;
    widget.resize(kWindowSize.width() - 24, kWindowSize.height() - 260);
    widget.lines = ReducedPolylines(chartRun, widget.size());
    bench::RunUntilPainted(&widget, [&widget] { widget.show(); });
    for (auto _ : state) bench::RunUntilPainted(&widget, [&widget] { widget.update(); });
    std::size_t points = 0;
    for (const QPolygonF& line : widget.lines) points += static_cast<std::size_t>(line.size());
    state.counters["points"] = static_cast<double>(points);
}

// The floors of opening the chart, one of each measured right after every
// opening, so that a slow spell of the machine touches both alike (and the
// rows are in the caches as the chart left them): one pass over the series,
// the reduced points drawn by a bare widget already on screen, and a bare
// window of the chart window's size made and shown, drawing them.
class OpeningFloors {
public:
    explicit OpeningFloors(const LargestRun& run)
        : run_(run), rows_(run.table.Run()), mortgage_(rows_.kind == core::RunKind::Loan) {
        const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
        lines_ =
            ReducedPolylines(chartRun, QSize(kWindowSize.width() - 24, kWindowSize.height() - 260));
        // The floors' windows lie at the left of the screen, apart from each
        // other, and the chart's (in the middle) covers no more than a strip
        // of the first: no window made or taken away lays bare another to be
        // painted again while an opening is timed.
        shown_.setGeometry(QRect(QPoint(0, 0), kWindowSize - QSize(24, 260)));
        shown_.lines = lines_;
        bench::RunUntilPainted(&shown_, [this] { shown_.show(); });
    }

    void Measure() {
        QElapsedTimer timer;
        timer.start();
        PassOverTheSeries(rows_, mortgage_);
        pass_.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        draw_.push_back(bench::MsUntilPainted(&shown_, [this] { shown_.update(); }));
        PolylinesWidget window;
        window.setGeometry(QRect(QPoint(0, kWindowSize.height()), kWindowSize));
        window.lines = lines_;
        window_.push_back(bench::MsUntilPainted(&window, [&window] { window.show(); }));
    }

    // The openings' median beside the floors': "ratio" to one pass and the
    // points drawn, "ratio_with_window" to one pass and a bare window made
    // and shown drawing the points.
    void Report(benchmark::State& state, const std::vector<double>& openings) const {
        const double opening = bench::Median(openings);
        const double pass = bench::Median(pass_);
        const double draw = bench::Median(draw_);
        const double window = bench::Median(window_);
        state.counters["open_ms"] = opening;
        state.counters["pass_ms"] = pass;
        state.counters["draw_ms"] = draw;
        state.counters["bare_window_ms"] = window;
        state.counters["ratio"] = opening / (pass + draw);
        state.counters["ratio_with_window"] = opening / (pass + window);
        ReportRows(state, run_);
    }

private:
    const LargestRun& run_;
    const core::RunRows rows_;
    const bool mortgage_;
    std::vector<QPolygonF> lines_;
    PolylinesWidget shown_;
    std::vector<double> pass_, draw_, window_;
};

// A window made and opened on the run, until the chart has painted, each
// time beside the floors.
void OpenTheChart(benchmark::State& state, bool mortgage) {
    LargestRun& run = Largest(mortgage);
    OpeningFloors floors(run);
    std::vector<double> openings;
    for (auto _ : state) {
        auto window = std::make_unique<BalanceChartWindow>();
        window->resize(kWindowSize);
        openings.push_back(bench::MsUntilPainted(window->chartView, [&window, &run] {
            window->ShowRun(run.facts, run.table);
            window->OpenOrRaise();
        }));
        state.SetIterationTime(openings.back() / 1000);
        state.counters["points"] = static_cast<double>(window->chartView->Scene().PointsDrawn());
        state.counters["reductions"] = window->chartView->Scene().Reductions();
        window.reset();
        QCoreApplication::processEvents();
        floors.Measure();
    }
    floors.Report(state, openings);
}

// The window opened once and closed, opened again on a new run (as the
// link does once the window has been made), until the chart has painted,
// each time beside the floors.
void ReopenTheChart(benchmark::State& state, bool mortgage) {
    LargestRun& run = Largest(mortgage);
    OpeningFloors floors(run);
    BalanceChartWindow window;
    window.resize(kWindowSize);
    bench::RunUntilPainted(window.chartView, [&] {
        window.ShowRun(run.facts, run.table);
        window.OpenOrRaise();
    });
    std::vector<double> openings;
    for (auto _ : state) {
        window.close();
        QCoreApplication::processEvents();
        window.ShowRun(run.facts, run.table);
        openings.push_back(bench::MsUntilPainted(window.chartView, [&] { window.OpenOrRaise(); }));
        state.SetIterationTime(openings.back() / 1000);
        floors.Measure();
    }
    state.counters["reductions"] = window.chartView->Scene().Reductions();
    floors.Report(state, openings);
}

// The window at the benchmarks' size, opened on the run and painted.
void OpenOnRun(BalanceChartWindow& window, const LargestRun& run) {
    window.resize(kWindowSize);
    bench::RunUntilPainted(window.chartView, [&] {
        window.ShowRun(run.facts, run.table);
        window.OpenOrRaise();
    });
}

// The open window given the run again, as after each calculation.
void NewRunInTheOpenChart(benchmark::State& state, bool mortgage) {
    LargestRun& run = Largest(mortgage);
    BalanceChartWindow window;
    OpenOnRun(window, run);
    for (auto _ : state)
        bench::RunUntilPainted(window.chartView, [&] { window.ShowRun(run.facts, run.table); });
    ReportRows(state, run);
}

// The open window resized by a few pixels, until the chart has painted: at
// once with the lines as reduced for the width before (they are reduced
// again once the size has settled: ExactRedrawAtANewWidth).
void RedrawAfterResize(benchmark::State& state, bool mortgage) {
    LargestRun& run = Largest(mortgage);
    BalanceChartWindow window;
    OpenOnRun(window, run);
    int step = 0;
    const int reductions = window.chartView->Scene().Reductions();
    for (auto _ : state) {
        const QSize size = kWindowSize + QSize(++step % 2 ? -16 : 0, 0);
        bench::RunUntilPainted(window.chartView, [&] { window.resize(size); });
    }
    state.counters["reductions"] =
        static_cast<double>(window.chartView->Scene().Reductions() - reductions);
    ReportRows(state, run);
}

// The exact redraw that follows once the size has settled: the lines
// reduced for the new width and painted (into a picture of the chart's size).
void ExactRedrawAtANewWidth(benchmark::State& state, bool mortgage) {
    LargestRun& run = Largest(mortgage);
    BalanceChartWindow window;
    OpenOnRun(window, run);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QSize size = kWindowSize + QSize(++step % 2 ? -16 : 0, 0);
        bench::RunUntilPainted(window.chartView, [&] { window.resize(size); });
        state.ResumeTiming();
        benchmark::DoNotOptimize(window.chartView->Picture(window.devicePixelRatioF()));
    }
    ReportRows(state, run);
}

// Floor: a bare widget resized the same way, painting its points.
void BareWidgetResize(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
    PolylinesWidget widget;
    widget.resize(kWindowSize);
    widget.lines = ReducedPolylines(chartRun, widget.size());
    bench::RunUntilPainted(&widget, [&widget] { widget.show(); });
    int step = 0;
    for (auto _ : state) {
        const QSize size = kWindowSize + QSize(++step % 2 ? -16 : 0, 0);
        bench::RunUntilPainted(&widget, [&] { widget.resize(size); });
    }
}

// The memory of the window in a fresh process of its own.
void MemoryOfTheWindow(benchmark::State& state, const char* probe) {
    std::map<QString, double> values;
    for (auto _ : state) values = bench::RunProbe(QString::fromLatin1(probe));
    if (!values.count(QStringLiteral("peak_above_bytes")) ||
        values.at(QStringLiteral("peak_was_reset")) == 0) {
        state.SkipWithError("the probe reported no peak");
        return;
    }
    const double above = values.at(QStringLiteral("peak_above_bytes"));
    state.counters["peak_above_MiB"] = above / (1024.0 * 1024.0);
    state.counters["bytes_per_row"] = above / values.at(QStringLiteral("rows"));
}

void Report(const char* key, double value) {
    std::printf("%s %.6f\n", key, value);
    std::fflush(stdout);
}

// Peak memory of opening the chart above the main window and the table it
// charts (or, for the floor, of a bare window of the same size shown instead).
int ChartMemory(int argc, char** argv, bool bare) {
    Application app(argc, argv);
    ConfigureApplication();
    bench::ShownMainWindow mainWindow;
    LargestRun& run = Largest(false);
    QCoreApplication::processEvents();
    const auto before = bench::ResidentBytes();
    const bool reset = bench::ResetPeakResident();
    if (bare) {
        QWidget window;
        window.resize(kWindowSize);
        bench::RunUntilPainted(&window, [&window] { window.show(); });
    } else {
        BalanceChartWindow window(&*mainWindow);
        window.resize(kWindowSize);
        bench::RunUntilPainted(window.chartView, [&] {
            window.ShowRun(run.facts, run.table);
            window.OpenOrRaise();
        });
    }
    Report("rows", run.table.RowCount() - 1);
    Report("peak_above_bytes", static_cast<double>(bench::PeakResidentBytes() - before));
    Report("peak_was_reset", reset ? 1 : 0);
    return 0;
}

}  // namespace

int ChartMemoryProbe(int argc, char** argv) { return ChartMemory(argc, argv, false); }
int BareWindowMemoryProbe(int argc, char** argv) { return ChartMemory(argc, argv, true); }

#ifdef FINTARO_HAVE_QT_CHARTS
// Qt's own chart library given the same reduced points, for the choice
// between it and drawing with QPainter: one QLineSeries a line on two value
// axes, in a QChartView of the chart's size.
class QtChartsOfReducedPoints {
public:
    explicit QtChartsOfReducedPoints(const std::vector<QPolygonF>& lines) {
        auto* chart = new QChart;
        chart->legend()->hide();
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        QRectF bounds;
        for (const QPolygonF& line : lines) {
            auto* series = new QLineSeries;
            series->replace(line);
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
            series_.push_back(series);
            bounds |= line.boundingRect();
        }
        x->setRange(bounds.left(), bounds.right());
        y->setRange(bounds.top(), bounds.bottom());
        view_.setChart(chart);
        view_.setRenderHint(QPainter::Antialiasing);
        view_.resize(kWindowSize.width() - 24, kWindowSize.height() - 260);
    }
    QChartView& View() { return view_; }
    // Gives every series its points again, as a new run would.
    void Replace(const std::vector<QPolygonF>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) series_[i]->replace(lines[i]);
    }

private:
    QChartView view_;
    std::vector<QLineSeries*> series_;
};

// A chart view made and opened on the reduced points, until painted.
void QtChartsOpened(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
    const std::vector<QPolygonF> lines =
        ReducedPolylines(chartRun, QSize(kWindowSize.width() - 24, kWindowSize.height() - 260));
    for (auto _ : state) {
        state.PauseTiming();
        auto chart = std::make_unique<QtChartsOfReducedPoints>(lines);
        state.ResumeTiming();
        bench::RunUntilPainted(chart->View().viewport(), [&chart] { chart->View().show(); });
        state.PauseTiming();
        chart.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The open chart view given the same reduced points again, until painted.
void QtChartsNewPoints(benchmark::State& state, bool mortgage) {
    const LargestRun& run = Largest(mortgage);
    const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
    const std::vector<QPolygonF> lines =
        ReducedPolylines(chartRun, QSize(kWindowSize.width() - 24, kWindowSize.height() - 260));
    QtChartsOfReducedPoints chart(lines);
    bench::RunUntilPainted(chart.View().viewport(), [&chart] { chart.View().show(); });
    for (auto _ : state)
        bench::RunUntilPainted(chart.View().viewport(), [&] { chart.Replace(lines); });
}
#endif

#define CHART_BENCHMARK(function, name, mortgage) \
    BENCHMARK_CAPTURE(function, name, mortgage)->Unit(benchmark::kMillisecond)->UseRealTime()
// Openings time themselves; their floors are measured in the same loop.
#define OPENING_BENCHMARK(function, name, mortgage) \
    BENCHMARK_CAPTURE(function, name, mortgage)     \
        ->Unit(benchmark::kMillisecond)             \
        ->UseManualTime()                           \
        ->Iterations(16)

CHART_BENCHMARK(OnePassOverTheSeries, compound_1000002_rows, false);
CHART_BENCHMARK(OnePassOverRowsOutOfCache, compound_1000002_rows, false);
CHART_BENCHMARK(DrawTheReducedPoints, compound_1000002_rows, false);
CHART_BENCHMARK(MakeTheChartRun, compound_1000002_rows, false);
CHART_BENCHMARK(ReduceTheLines, compound_1000002_rows, false);
OPENING_BENCHMARK(OpenTheChart, compound_1000002_rows, false);
OPENING_BENCHMARK(ReopenTheChart, compound_1000002_rows, false);
CHART_BENCHMARK(NewRunInTheOpenChart, compound_1000002_rows, false);
CHART_BENCHMARK(RedrawAfterResize, compound_1000002_rows, false);
CHART_BENCHMARK(ExactRedrawAtANewWidth, compound_1000002_rows, false);
CHART_BENCHMARK(BareWidgetResize, compound_1000002_rows, false);
#ifdef FINTARO_HAVE_QT_CHARTS
CHART_BENCHMARK(QtChartsOpened, compound_1000002_rows, false)->Iterations(10);
CHART_BENCHMARK(QtChartsNewPoints, compound_1000002_rows, false);
#endif
CHART_BENCHMARK(OnePassOverTheSeries, mortgage_1048576_rows, true);
CHART_BENCHMARK(OnePassOverRowsOutOfCache, mortgage_1048576_rows, true);
CHART_BENCHMARK(DrawTheReducedPoints, mortgage_1048576_rows, true);
CHART_BENCHMARK(MakeTheChartRun, mortgage_1048576_rows, true);
CHART_BENCHMARK(ReduceTheLines, mortgage_1048576_rows, true);
OPENING_BENCHMARK(OpenTheChart, mortgage_1048576_rows, true);
OPENING_BENCHMARK(ReopenTheChart, mortgage_1048576_rows, true);
CHART_BENCHMARK(RedrawAfterResize, mortgage_1048576_rows, true);
CHART_BENCHMARK(ExactRedrawAtANewWidth, mortgage_1048576_rows, true);
BENCHMARK_CAPTURE(MemoryOfTheWindow, chart_largest_compound, "chart-largest-compound")
    ->Iterations(1);
BENCHMARK_CAPTURE(MemoryOfTheWindow, bare_window_floor, "chart-bare-window")->Iterations(1);
