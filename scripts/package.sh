#!/usr/bin/env bash
# Builds the program as the tests build it and makes its Debian package,
# build-package/package/fintaro-calculator_<version>_<arch>.deb, installable
# with `apt-get install ./<file>`. With --try it then installs the package,
# starts the installed program, removes the package again and checks that
# nothing of it is left (needs root or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
try=0
case "${1:-}" in
  --try) try=1 ;;
  "") ;;
  *) echo "usage: $0 [--try]" >&2; exit 2 ;;
esac
scripts/setup-debian.sh

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      -DFINTARO_BUILD_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
rm -rf build-package/package
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/package/fintaro-calculator_*.deb)
echo "Made $deb"
if [ $try -eq 1 ]; then packaging/try_package.sh "$deb"; fi
