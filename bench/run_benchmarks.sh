#!/usr/bin/env bash
# Builds the benchmark program as released and runs it on a virtual screen
# (or on the current display when there is one). Arguments go to the program,
# e.g. --benchmark_filter=Compound or --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# Qt's chart library, measured beside the program's own chart drawing.
bench_packages=(qt6-charts-dev libqt6opengl6-dev)
missing=()
for p in "${bench_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null || echo "Qt Charts is not installed: its rows are left out"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFINTARO_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target fintaro-bench

export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if [ -n "${DISPLAY:-}" ]; then
  build-bench/bench/fintaro-bench "$@"
else
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1440x24" build-bench/bench/fintaro-bench "$@"
fi
