// Printing the analysis of a 30-year mortgage ($200,000 at 6.5 % over 360
// months, $200 extra) from the Balance Chart to a PDF file, as its "Print..."
// button does once the print dialog is confirmed, beside the table's own
// print of the same run to a PDF file, and beside a floor: the analysis's
// texts and rules, recorded from its layout beforehand, drawn through the
// same canvas onto a QPdfWriter over a temporary file (no content made, no
// layout, no measuring, no chart, no file written beside its target,
// checked and renamed). The three are made in turns, so that a slow spell of
// the machine touches all alike.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "chart/balance_chart_view.h"
#include "chart/balance_chart_window.h"
#include "chart/totals_model.h"
#include "core/analysis_layout.h"
#include "core/calculator.h"
#include "core/calculator_facts.h"
#include "core/chart_run.h"
#include "core/print_grid.h"
#include "core/print_layout.h"
#include "core/schedule_table.h"
#include "output/painter_canvas.h"
#include "output/table_output.h"

namespace {

const core::RegionalSettings kRegion;
const std::string kHeading = "Amortization Table: - fintarocalc.example";

struct MortgageRun {
    core::ResultTable table;
    core::ChartRunFacts facts;

    MortgageRun() {
        using core::Field;
        const core::CalculatorInput input{core::Calculator::Mortgage,
                                          {{Field::MortgageAmount, "$200000"},
                                           {Field::MortgageRate, "6.5%"},
                                           {Field::MortgageTerm, "360"},
                                           {Field::MortgageAdditional, "$200"}},
                                          false};
        const core::CalendarMonth month{12, 2026};
        core::CalculatorResult result = core::RunCalculator(input, kRegion, month);
        facts = core::ChartFacts(input, result, month,
                                 {{"Loan Amount ($):", "$200000"},
                                  {"Loan Term:", "360"},
                                  {"Additional Monthly Payment:", "$200"},
                                  {"Annual Interest Rate (%):", "6.5%"}});
        table = std::move(result.table);
    }
};

// A4 upright with margins of 10 mm at the printer's resolution, as the
// table's print benchmarks set their printer up.
void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// What a layout draws, in order, measured on `measure`; its texts' bytes
// counted.
class RecordingCanvas : public core::PrintCanvas {
public:
    explicit RecordingCanvas(core::PrintCanvas* measure = nullptr) : measure_(measure) {}

    void SetFontHeight(int height) override {
        ops_.push_back({Op::Font, height, 0, 0, 0, {}});
        if (measure_) measure_->SetFontHeight(height);
    }
    int TextWidth(std::string_view text) override {
        return measure_ ? measure_->TextWidth(text) : static_cast<int>(text.size()) * 18;
    }
    void DrawText(int x, int y, std::string_view text) override {
        ops_.push_back({Op::Text, x, y, 0, 0, std::string(text)});
        textBytes += static_cast<double>(text.size());
    }
    void SetPenWidth(int width) override { ops_.push_back({Op::Pen, width, 0, 0, 0, {}}); }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        ops_.push_back({Op::Line, x1, y1, x2, y2, {}});
    }
    bool NewPage() override {
        ops_.push_back({Op::Page, 0, 0, 0, 0, {}});
        return true;
    }

    // Draws what was recorded on `canvas`.
    void Replay(core::PrintCanvas& canvas) const {
        for (const Op& op : ops_) {
            switch (op.kind) {
                case Op::Font:
                    canvas.SetFontHeight(op.a);
                    break;
                case Op::Text:
                    canvas.DrawText(op.a, op.b, op.text);
                    break;
                case Op::Pen:
                    canvas.SetPenWidth(op.a);
                    break;
                case Op::Line:
                    canvas.DrawLine(op.a, op.b, op.c, op.d);
                    break;
                case Op::Page:
                    canvas.NewPage();
                    break;
            }
        }
    }

    double textBytes = 0;

private:
    struct Op {
        enum Kind { Font, Text, Pen, Line, Page } kind;
        int a, b, c, d;
        std::string text;
    };
    core::PrintCanvas* measure_;
    std::vector<Op> ops_;
};

// The analysis as the window prints it: the run's inputs, its totals, the
// schedule with the monthly payment.
core::AnalysisContent AnalysisOf(const core::ChartRun& run, const TotalsModel& totals) {
    core::AnalysisContent content;
    content.heading = kHeading;
    content.inputs = run.facts.fields;
    content.totals = totals.PrintedGrid();
    content.scheduleTitle = "Schedule: With Monthly Payments";
    content.schedule = core::ScheduleGrid(core::ScheduleTable(run, false, kRegion));
    return content;
}

// Wall and processor time of one print, in milliseconds: the processor's
// counts every thread of the process and leaves out the time the machine
// gave to other work, which on a shared machine moves the wall time a lot.
class Stopwatch {
public:
    Stopwatch() {
        wall_.start();
        cpu_ = CpuMs();
    }
    void Stop(std::vector<double>& wall, std::vector<double>& cpu) const {
        wall.push_back(static_cast<double>(wall_.nsecsElapsed()) / 1e6);
        cpu.push_back(CpuMs() - cpu_);
    }

private:
    static double CpuMs() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    QElapsedTimer wall_;
    double cpu_ = 0;
};

// Each iteration prints the analysis, the table and the floor; the time is
// the analysis's. Counters: the medians of the three's wall and processor
// times, "ratio" of the analysis to the table, "ratio_to_floor" (each by
// wall and by processor time), and "text_ratio", the bytes of text the
// analysis writes to those the table's print writes.
void BM_PrintMortgageAnalysisToPdf(benchmark::State& state) {
    MortgageRun run;
    BalanceChartWindow window;
    window.SetRegion(kRegion);
    window.setPrintAddress(QStringLiteral("fintarocalc.example"));
    window.ShowRun(run.facts, run.table);
    bench::RunUntilPainted(window.chartView, [&window] { window.OpenOrRaise(); });
    const QString heading = QString::fromStdString(kHeading);

    QTemporaryDir dir;
    QPrinter setUp(QPrinter::HighResolution);
    SetUpPdf(setUp, dir.filePath(QStringLiteral("floor.pdf")));

    // The floor's drawing, recorded with the measures of the device it is
    // drawn on.
    const core::ChartRun chartRun = core::MakeChartRun(run.facts, run.table);
    TotalsModel totals;
    totals.SetRuns(core::Calculator::Mortgage, &chartRun, nullptr, kRegion);
    const core::AnalysisContent content = AnalysisOf(chartRun, totals);
    RecordingCanvas analysisTexts;
    {
        QTemporaryFile file;
        if (!file.open()) return state.SkipWithError("no temporary file");
        QPdfWriter writer(&file);
        writer.setPageLayout(setUp.pageLayout());
        writer.setResolution(setUp.resolution());
        QPainter painter(&writer);
        output::PainterCanvas measure(painter, writer);
        RecordingCanvas recorder(&measure);
        const QSize area = output::PainterCanvas::LayoutSize(writer);
        const core::AnalysisLayout layout =
            core::LayOutAnalysis(recorder, content, area.width(), area.height());
        analysisTexts = RecordingCanvas(&measure);
        core::PrintAnalysisLayout(analysisTexts, content, layout, area.width(), area.height(), {});
    }
    RecordingCanvas tableTexts;
    core::PrintTableLayout(tableTexts, kHeading, run.table, kRegion, core::kStartColumnWidths, 1900,
                           2770);

    QString error;
    int pages = 0;
    std::vector<double> analysis, table, floor, analysisCpu, tableCpu, floorCpu;
    for (auto _ : state) {
        QPrinter analysisPrinter(QPrinter::HighResolution);
        SetUpPdf(analysisPrinter, dir.filePath(QStringLiteral("analysis.pdf")));
        const Stopwatch analysisWatch;
        const bool printed = window.PrintTo(analysisPrinter, &error, [&pages](int, int count) {
            pages = count;
            return true;
        });
        analysisWatch.Stop(analysis, analysisCpu);
        state.SetIterationTime(analysis.back() / 1000);

        QPrinter tablePrinter(QPrinter::HighResolution);
        SetUpPdf(tablePrinter, dir.filePath(QStringLiteral("table.pdf")));
        const Stopwatch tableWatch;
        const bool tablePrinted = output::PrintTable(tablePrinter, heading, run.table, kRegion,
                                                     core::kStartColumnWidths, &error);
        tableWatch.Stop(table, tableCpu);
        if (!printed || !tablePrinted) return state.SkipWithError(error.toStdString().c_str());

        const Stopwatch floorWatch;
        {
            QTemporaryFile file;
            if (!file.open()) return state.SkipWithError("no temporary file");
            QPdfWriter writer(&file);
            writer.setPageLayout(setUp.pageLayout());
            writer.setResolution(setUp.resolution());
            QPainter painter(&writer);
            output::PainterCanvas canvas(painter, writer);
            analysisTexts.Replay(canvas);
        }
        floorWatch.Stop(floor, floorCpu);
    }
    using bench::Median;
    state.counters["pages"] = pages;
    state.counters["analysis_ms"] = Median(analysis);
    state.counters["table_ms"] = Median(table);
    state.counters["floor_ms"] = Median(floor);
    state.counters["ratio"] = Median(analysis) / Median(table);
    state.counters["ratio_to_floor"] = Median(analysis) / Median(floor);
    state.counters["analysis_cpu_ms"] = Median(analysisCpu);
    state.counters["table_cpu_ms"] = Median(tableCpu);
    state.counters["floor_cpu_ms"] = Median(floorCpu);
    state.counters["ratio_cpu"] = Median(analysisCpu) / Median(tableCpu);
    state.counters["ratio_to_floor_cpu"] = Median(analysisCpu) / Median(floorCpu);
    state.counters["text_ratio"] = analysisTexts.textBytes / tableTexts.textBytes;
}

}  // namespace

BENCHMARK(BM_PrintMortgageAnalysisToPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
