// Start-up and the memory of the largest table, each measured in a fresh
// process of its own (see probes.cpp) and compared with a bare Qt floor.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_support.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The time from starting the probe's process to its first painted frame,
// and the process's peak memory by then.
void StartupToFirstFrame(benchmark::State& state, const char* probe) {
    double peakBytes = 0;
    for (auto _ : state) {
        const auto values = bench::RunProbe(QString::fromLatin1(probe));
        if (!values.count(QStringLiteral("peak_bytes"))) {
            state.SkipWithError("the probe reported nothing");
            return;
        }
        state.SetIterationTime(values.at(QStringLiteral("wall_seconds")));
        peakBytes = std::max(peakBytes, values.at(QStringLiteral("peak_bytes")));
    }
    state.counters["peak_MiB"] = peakBytes / kMiB;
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

BENCHMARK_CAPTURE(StartupToFirstFrame, program, "startup-program")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupToFirstFrame, bare_widget_floor, "startup-bare-widget")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryOfTable, largest_compound, "table-largest-compound")->Iterations(1);
BENCHMARK_CAPTURE(PeakMemoryOfTable, empty_view_floor, "table-empty-view")->Iterations(1);
