// The XLSX export of the largest table (1,000,002 rows of compound interest),
// beside its floor measured right after it in the same loop: a bare
// libxlsxwriter loop in constant-memory mode that writes the same numbers
// and strings under the same formats, then makes the file durable and
// renames it into place as the export does. The peak memory each adds to the
// process is reported beside the other's.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/workloads.h"
#include "core/compound_interest.h"
#include "core/result_table.h"
#include "core/spreadsheet_format.h"
#include "output/workbook_file.h"

namespace {

// Floor: the table's numbers and words written straight by the library, made durable and
// renamed; none of the export's own work around the library.
bool WriteBareWorkbook(const std::string& folder, const std::string& path) {
    const std::string partial = folder + "/.floor.xlsx.part";
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    std::string tmpdir = folder;
    options.tmpdir = tmpdir.data();
    lxw_workbook* book = workbook_new_opt(partial.c_str(), &options);
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Compound Interest Table");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* money = workbook_add_format(book);
    format_set_num_format(money, core::SpreadsheetMoneyFormat({}).c_str());
    lxw_format* period = workbook_add_format(book);
    format_set_num_format(period, "00");
    worksheet_write_string(sheet, 0, 0, "Compound Interest Table", bold);
    const char* titles[] = {"Period", "Account Balance", "Interest/Withdrawl", "Amount"};
    for (lxw_col_t c = 0; c < 4; ++c) worksheet_write_string(sheet, 1, c, titles[c], bold);
    const core::ResultTable& table = bench::LargestCompoundTable();
    for (int row = 1; row < table.RowCount(); ++row) {
        const core::ResultTable::RowValues v = table.Values(row);
        if (v.kind == core::ResultTable::RowValues::Kind::Empty) continue;
        const auto at = static_cast<lxw_row_t>(row + 1);
        worksheet_write_number(sheet, at, 0, v.period, period);
        worksheet_write_number(sheet, at, 1, v.first, money);
        worksheet_write_string(
            sheet, at, 2,
            v.kind == core::ResultTable::RowValues::Kind::Interest ? "Interest" : "Withdrawl",
            nullptr);
        worksheet_write_number(sheet, at, 3, v.second, money);
    }
    if (workbook_close(book) != LXW_NO_ERROR) return false;
    std::FILE* file = std::fopen(partial.c_str(), "rb+");
    const bool durable = file != nullptr && fdatasync(fileno(file)) == 0;
    if (file != nullptr) std::fclose(file);
    return durable && std::rename(partial.c_str(), path.c_str()) == 0;
}

// Milliseconds of `write`, and the resident memory it added at its peak.
double Measure(const std::function<bool()>& write, std::vector<double>& peaks, bool& ok) {
    bench::ResetPeakResident();
    const std::int64_t before = bench::ResidentBytes();
    QElapsedTimer timer;
    timer.start();
    ok = write() && ok;
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    peaks.push_back(static_cast<double>(bench::PeakResidentBytes() - before) / (1 << 20));
    return ms;
}

void BM_ExportLargestTableToWorkbook(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xlsx"));
    const std::string floorPath = dir.filePath(QStringLiteral("floor.xlsx")).toStdString();
    bench::LargestCompoundTable();
    std::vector<double> ours, floors, ourPeaks, floorPeaks;
    bool ok = true;
    for (auto _ : state) {
        ours.push_back(Measure(
            [&] {
                QString error;
                return output::ExportTableToWorkbook(path, bench::LargestCompoundTable(), {},
                                                     core::Calculator::CompoundInterest, &error);
            },
            ourPeaks, ok));
        state.SetIterationTime(ours.back() / 1000);
        floors.push_back(
            Measure([&] { return WriteBareWorkbook(dir.path().toStdString(), floorPath); },
                    floorPeaks, ok));
    }
    if (!ok) state.SkipWithError("a workbook could not be written");
    state.counters["export_ms"] = bench::Median(ours);
    state.counters["floor_ms"] = bench::Median(floors);
    state.counters["ratio"] = bench::Median(ours) / bench::Median(floors);
    state.counters["peak_MiB"] = bench::Median(ourPeaks);
    state.counters["floor_peak_MiB"] = bench::Median(floorPeaks);
    state.counters["file_MiB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
}

}  // namespace

BENCHMARK(BM_ExportLargestTableToWorkbook)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
