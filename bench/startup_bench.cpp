// Start-up and the memory of the largest table, each measured in a fresh
// process of its own (see probes.cpp) and compared with a bare Qt floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_support.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The time from starting a process to its first painted frame, for the
// program and for a bare widget, in alternating runs so that a slow spell of
// the machine touches both alike. The benchmark's time is the program's; the
// counters give the medians, their ratio and the peak memory of each.
void StartupToFirstFrame(benchmark::State& state) {
    std::vector<double> program;
    std::vector<double> bare;
    double programPeak = 0;
    double barePeak = 0;
    for (auto _ : state) {
        const auto ofProgram = bench::RunProbe(QStringLiteral("startup-program"));
        const auto ofBare = bench::RunProbe(QStringLiteral("startup-bare-widget"));
        if (!ofProgram.count(QStringLiteral("peak_bytes")) ||
            !ofBare.count(QStringLiteral("peak_bytes"))) {
            state.SkipWithError("a start-up probe reported nothing");
            return;
        }
        program.push_back(ofProgram.at(QStringLiteral("wall_seconds")));
        bare.push_back(ofBare.at(QStringLiteral("wall_seconds")));
        programPeak = std::max(programPeak, ofProgram.at(QStringLiteral("peak_bytes")));
        barePeak = std::max(barePeak, ofBare.at(QStringLiteral("peak_bytes")));
        state.SetIterationTime(program.back());
    }
    const double programMedian = bench::Median(program);
    const double bareMedian = bench::Median(bare);
    state.counters["program_median_ms"] = programMedian * 1000;
    state.counters["bare_median_ms"] = bareMedian * 1000;
    state.counters["ratio"] = programMedian / bareMedian;
    state.counters["program_peak_MiB"] = programPeak / kMiB;
    state.counters["bare_peak_MiB"] = barePeak / kMiB;
}

// The peak memory of showing a table of the largest size above the window
// shown before; the time counts nothing useful and is not reported.
void PeakMemoryOfTable(benchmark::State& state, const char* probe) {
    std::map<QString, double> values;
    for (auto _ : state) values = bench::RunProbe(QString::fromLatin1(probe));
    if (!values.count(QStringLiteral("peak_above_bytes"))) {
        state.SkipWithError("the probe reported nothing");
        return;
    }
    if (values.at(QStringLiteral("peak_was_reset")) == 0) {
        state.SkipWithError("this system cannot reset the peak memory of a process");
        return;
    }
    const double above = values.at(QStringLiteral("peak_above_bytes"));
    state.counters["peak_above_MiB"] = above / kMiB;
    state.counters["bytes_per_row"] = above / values.at(QStringLiteral("rows"));
}

}  // namespace

BENCHMARK(StartupToFirstFrame)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryOfTable, largest_compound, "table-largest-compound")->Iterations(1);
BENCHMARK_CAPTURE(PeakMemoryOfTable, grid_floor, "table-grid-floor")->Iterations(1);
