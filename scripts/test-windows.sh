#!/usr/bin/env bash
# Cross-builds core/ and every test that needs no window for 64-bit Windows
# (Debian's mingw-w64, posix threads, GoogleTest built from Debian's sources)
# and runs the test programs under Wine, in a new Wine prefix made for this
# run and removed after it, without a display. The verdict is the test
# programs' exit codes as ctest reports them; Wine's own messages are
# silenced (WINEDEBUG=-all) and the prefix's start-up log is kept apart.
# Installs the cross-compiler, Wine and the GoogleTest sources when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh cmake make g++-mingw-w64-x86-64-posix wine wine64 googletest locales
jobs=$(nproc)
build=build-windows

echo "== core/ and its tests built for Windows =="
# Optimised as the Linux build is (-O2), without its debug information, which
# would take half as long again to make; any warning fails the build.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DFINTARO_WITH_QT=OFF -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

echo "== The same tests under Wine =="
# Debian's wine64 loader as it is: the `wine` wrapper warns at every start
# when no 32-bit Wine is installed.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/fintaro-wine.XXXXXX")
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
finish() {
  "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap finish EXIT

if ! "$wine" wineboot --init >"$scratch/wineboot.log" 2>&1 || ! "$wineserver" -w; then
  echo "Wine could not make its prefix:" >&2
  cat "$scratch/wineboot.log" >&2
  exit 1
fi
ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$jobs"
