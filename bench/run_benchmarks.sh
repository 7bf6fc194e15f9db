#!/usr/bin/env bash
# Builds the benchmark program as released and runs it on a virtual screen
# (or on the current display when there is one). Arguments go to the program,
# e.g. --benchmark_filter=Compound or --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFINTARO_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target fintaro-bench

export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if [ -n "${DISPLAY:-}" ]; then
  build-bench/bench/fintaro-bench "$@"
else
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1440x24" build-bench/bench/fintaro-bench "$@"
fi
