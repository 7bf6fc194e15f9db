// Export and printing of the largest table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "bench/workloads.h"
#include "core/csv_export.h"
#include "core/print_layout.h"
#include "core/result_table.h"
#include "output/csv_file.h"
#include "output/table_output.h"

namespace {

const core::RegionalSettings kRegion;
constexpr core::Calculator kCompound = core::Calculator::CompoundInterest;

void BM_ExportLargestTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    const std::int64_t bytes = static_cast<std::int64_t>(
        core::ExportTableText(bench::LargestCompoundTable(), kRegion, kCompound).size());
    for (auto _ : state) {
        QString error;
        if (!output::ExportTableToFile(path, bench::LargestCompoundTable(), kRegion, kCompound,
                                       &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The export's own work alone: the content made chunk by chunk and handed
// to a sink that keeps nothing.
void BM_ExportLargestTable_FormatOnly(benchmark::State& state) {
    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        core::ExportTable(bench::LargestCompoundTable(), kRegion, kCompound,
                          [&bytes](std::string_view chunk) {
                              benchmark::DoNotOptimize(chunk.data());
                              bytes += static_cast<std::int64_t>(chunk.size());
                              return true;
                          });
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The content made chunk by chunk and written with fwrite, neither made
// durable nor renamed: the same work as the one-fwrite floor plus formatting.
void BM_ExportLargestTable_FormatAndFwrite(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("export.csv")).toStdString();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        bytes = 0;
        const bool written =
            file != nullptr &&
            core::ExportTable(
                bench::LargestCompoundTable(), kRegion, kCompound, [&](std::string_view chunk) {
                    bytes += static_cast<std::int64_t>(chunk.size());
                    return std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
                });
        if (file != nullptr) std::fclose(file);
        if (!written) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The same bytes, made beforehand, written by one fwrite, neither made durable
// nor renamed: less than the export does, shown for comparison only.
void BM_ExportLargestTable_OneFwrite(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("export.csv")).toStdString();
    const std::string content =
        core::ExportTableText(bench::LargestCompoundTable(), kRegion, kCompound);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr ||
            std::fwrite(content.data(), 1, content.size(), file) != content.size()) {
            state.SkipWithError("cannot write the file");
            if (file != nullptr) std::fclose(file);
            return;
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
}

// Floor: the same bytes, made beforehand, written by one fwrite beside the
// target, made durable by fdatasync and renamed over it; no formatting.
void BM_ExportLargestTable_FwriteSyncRenameFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("export.csv")).toStdString();
    const std::string partial = path + ".part";
    const std::string content =
        core::ExportTableText(bench::LargestCompoundTable(), kRegion, kCompound);
    for (auto _ : state) {
        std::FILE* file = std::fopen(partial.c_str(), "wb");
        const bool written =
            file != nullptr &&
            std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
            std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
        if (file != nullptr) std::fclose(file);
        if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
}

// Keeps what one page draws, as a printer driver would, and forgets it at
// the next page.
class RecordingCanvas : public core::PrintCanvas {
public:
    void SetFontHeight(int height) override { fontHeight_ = height; }
    int TextWidth(std::string_view text) override {
        return static_cast<int>(text.size()) * fontHeight_ / 2;
    }
    void DrawText(int x, int y, std::string_view text) override {
        texts_.push_back({x, y, std::string(text)});
    }
    void SetPenWidth(int) override {}
    void DrawLine(int, int, int, int) override { ++lines_; }
    bool NewPage() override {
        texts_.clear();
        lines_ = 0;
        return true;
    }

private:
    struct Text {
        int x;
        int y;
        std::string text;
    };
    int fontHeight_ = 0;
    int lines_ = 0;
    std::vector<Text> texts_;
};

// A4 upright with margins of 10 mm, in tenths of a millimetre, as both print
// benchmarks use it.
constexpr int kWidth = 1900;
constexpr int kHeight = 2770;

void BM_PrintLargestTable(benchmark::State& state) {
    const int pages =
        core::PageCount(bench::LargestCompoundTable().RowCount(), core::RowsPerPage(kHeight));
    for (auto _ : state) {
        RecordingCanvas canvas;
        core::PrintTableLayout(canvas, "Compound Interest Table - fintarocalc.example",
                               bench::LargestCompoundTable(), core::RegionalSettings{},
                               {80, 200, 200}, kWidth, kHeight);
    }
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["pages"] = pages;
}

// The whole print path to a PDF file at the printer's resolution: what the
// window's print link does once the print dialog is confirmed.
void BM_PrintLargestTableToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("table.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QString error;
        // The window's progress dialog is told of every page the same way.
        const auto progress = [&pages](int done, int count) {
            pages = count;
            benchmark::DoNotOptimize(done);
            return true;
        };
        if (!output::PrintTable(
                printer, QStringLiteral("Compound Interest Table - fintarocalc.example"),
                bench::LargestCompoundTable(), kRegion, {80, 200, 200}, &error, progress)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["pages"] = pages;
}

}  // namespace

BENCHMARK(BM_ExportLargestTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportLargestTable_FormatOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportLargestTable_FormatAndFwrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportLargestTable_OneFwrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportLargestTable_FwriteSyncRenameFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PrintLargestTable)->Unit(benchmark::kMillisecond);
// A print takes seconds: one print a repetition, three repetitions.
BENCHMARK(BM_PrintLargestTableToPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
