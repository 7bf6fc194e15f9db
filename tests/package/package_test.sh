#!/usr/bin/env bash
# Makes the Debian package from the build tree and checks it as a distribution
# would: its control fields, its file list, lintian, the desktop entry and the
# AppStream data by their validators, the manual page by groff, and that the
# program unpacked from it starts and shows its window. Run as root with
# CI=true it also installs the package for real and purges it again.
#   package_test.sh <build dir> <source dir> <project version>
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/package/*.deb)
echo "== $(basename "$deb")"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "fintaro-calculator_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"

echo "== Control fields"
dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Homepage Depends
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the project's is $version"
[ "$(field Section)" = math ] || fail "Section"
[ "$(field Priority)" = optional ] || fail "Priority"
[ "$(field Homepage)" = https://fintarocalc.example/ ] || fail "Homepage"
# Found by dpkg-shlibdeps from the program's own libraries.
for dep in libqt6widgets6 libqt6printsupport6 libxlsxwriter libc6; do
  grep -q "\b$dep" <<<"$(field Depends)" || fail "Depends lacks $dep"
done

echo "== File list"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/files"
cat "$work/files" | grep -v '/manual/' ; echo "(and $(grep -c '/manual/' "$work/files") files of the user manual)"
expected=(/usr/bin/fintaro-calculator
          /usr/share/applications/example.fintarocalc.calculator.desktop
          /usr/share/metainfo/example.fintarocalc.calculator.metainfo.xml
          /usr/share/man/man1/fintaro-calculator.1.gz
          /usr/share/doc/fintaro-calculator/copyright
          /usr/share/doc/fintaro-calculator/changelog.gz
          /usr/share/doc/fintaro-calculator/manual/index.html
          /usr/share/doc/fintaro-calculator/manual/manual.css
          /usr/share/doc/fintaro-calculator/manual/images/main-window.png
          /usr/share/icons/hicolor/scalable/apps/fintaro-calculator.svg)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/fintaro-calculator.png")
done
for f in "${expected[@]}"; do grep -qx "$f" "$work/files" || fail "the package lacks $f"; done

echo "== lintian"
lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -q '^E: ' "$work/lintian"; then fail "lintian reports errors"; fi

echo "== Unpacked"
root="$work/root"
dpkg -x "$deb" "$root"
report=$(desktop-file-validate "$root/usr/share/applications/example.fintarocalc.calculator.desktop" 2>&1) ||
  fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
metainfo="$root/usr/share/metainfo/example.fintarocalc.calculator.metainfo.xml"
for check in "validate --no-net $metainfo" "validate-tree --no-net $root"; do
  # shellcheck disable=SC2086
  report=$(appstreamcli $check 2>&1) || fail "appstreamcli $check: $report"
  echo "appstreamcli ${check%% *}: $(tail -1 <<<"$report")"
  if grep -q '^[EW]: ' <<<"$report"; then fail "appstreamcli ${check%% *}: $report"; fi
done

# The manual page renders without a warning.
page="$root/usr/share/man/man1/fintaro-calculator.1.gz"
report=$(zcat "$page" | groff -ww -z -man -Tutf8 2>&1)
[ -z "$report" ] || fail "groff -ww: $report"
report=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l failed"
[ -z "$report" ] || fail "man -l: $report"
zcat "$page" | grep -q "^\.TH FINTARO-CALCULATOR 1 .*\"Fintaro Calculator $version\"" ||
  fail "the manual page does not give version $version"

# The versions and descriptions that must agree with the project and each other.
/usr/bin/python3 - "$metainfo" "$version" "$source/packaging/changelog" "$deb" "$build/manual/images" <<'PYTHON' || failed=1
import gzip, os, re, subprocess, sys, xml.etree.ElementTree as ET
metainfo, version, changelog, deb, pictures = sys.argv[1:]
component = ET.parse(metainfo).getroot()
problems = []
newest = component.find("releases/release").get("version")
if newest != version:
    problems.append(f"the newest release in the metainfo is {newest}, the project's version {version}")
top = re.match(r"fintaro-calculator \(([^)]+)\)", open(changelog).readline())
if not top or top.group(1) != version:
    problems.append(f"the changelog's newest entry is not {version}")
for image in component.iter("image"):
    name = image.text.rsplit("/", 1)[1]
    if not os.path.isfile(os.path.join(pictures, name)):
        problems.append(f"screenshot {name} is not a picture the build makes")
words = lambda text: " ".join(text.split())
summary = component.findtext("summary")
paragraphs = [words("".join(p.itertext())) for p in component.find("description")]
control = subprocess.run(["dpkg-deb", "-f", deb, "Description"], capture_output=True, text=True).stdout
lines = control.splitlines()
if lines[0] != summary:
    problems.append(f"the package's synopsis '{lines[0]}' is not the metainfo's summary")
packaged = [words(p) for p in "\n".join(l[1:] for l in lines[1:]).split("\n.\n")]
if packaged != paragraphs:
    problems.append(f"the package's description differs from the metainfo's:\n{packaged}\n{paragraphs}")
for p in problems:
    print("FAIL:", p)
sys.exit(1 if problems else 0)
PYTHON

echo "== Started from the unpacked package"
"$source/packaging/shows_window.sh" "$root/usr/bin/fintaro-calculator" || fail "the unpacked program did not start"

if [ "$(id -u)" -eq 0 ] && [ "${CI:-}" = true ]; then
  echo "== Installed with apt-get, started, purged"
  "$source/packaging/try_package.sh" "$deb" || fail "install, start or removal"
fi

[ $failed -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
