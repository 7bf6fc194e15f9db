#!/usr/bin/env bash
# Builds and runs every test twice: once as released, once with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run);
# then cross-builds core/ and its window-free tests for Windows and runs them
# under Wine (scripts/test-windows.sh). Each part runs even when the tests of
# one before it have failed, so that one run shows every failure; the command
# fails if any part did.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
jobs=$(nproc)

echo "== Tests =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
released=0
ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs" || released=$?

echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DFINTARO_SANITIZE=ON -DFINTARO_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
sanitized=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j"$jobs" || sanitized=$?

windows=0
scripts/test-windows.sh || windows=$?

if [ "$released" -ne 0 ] || [ "$sanitized" -ne 0 ] || [ "$windows" -ne 0 ]; then
  echo "FAILED: tests as released $([ "$released" -eq 0 ] && echo passed || echo failed)," \
       "with sanitizers $([ "$sanitized" -eq 0 ] && echo passed || echo failed)," \
       "for Windows under Wine $([ "$windows" -eq 0 ] && echo passed || echo failed)" >&2
  exit 1
fi
