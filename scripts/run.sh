#!/usr/bin/env bash
# Builds Fintaro Calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target fintaro-calculator -j"$(nproc)"
exec build/app/fintaro-calculator
