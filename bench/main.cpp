// The benchmark program. Run without arguments it runs every benchmark (any
// Google Benchmark flag applies); "--probe <name>" runs one of the
// measurements that need a fresh process.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/application.h"
#include "app/platform_choice.h"
#include "app/startup.h"
#include "bench/probes.h"

int main(int argc, char** argv) {
    PreferXcbOnWayland();  // as the program itself does
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0) return RunProbe(argv[2], argc, argv);

    Application app(argc, argv);
    ConfigureApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
