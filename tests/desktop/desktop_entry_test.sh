#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks what a desktop
# needs: a menu entry that desktop-file-validate accepts without a hint, and
# the icon at every size of the hicolor theme plus a scalable one.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/example.fintarocalc.calculator.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; exit 1; }
if [ -n "$report" ]; then echo "desktop-file-validate: $report"; exit 1; fi
grep -qx 'Icon=fintaro-calculator' "$entry" || { echo "the entry names another icon"; exit 1; }

failed=0
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/fintaro-calculator.png"
  if [ ! -f "$icon" ]; then echo "missing: $icon"; failed=1; continue; fi
  # The PNG header's width and height (big-endian, bytes 16 to 23).
  dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
  read -r w3 w2 w1 w0 h3 h2 h1 h0 <<<"$dims"
  w=$(( (w3 << 24) | (w2 << 16) | (w1 << 8) | w0 ))
  h=$(( (h3 << 24) | (h2 << 16) | (h1 << 8) | h0 ))
  if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then
    echo "$icon is ${w}x${h}, not ${size}x${size}"; failed=1
  fi
done
svg="$prefix/share/icons/hicolor/scalable/apps/fintaro-calculator.svg"
grep -q '<svg' "$svg" 2>/dev/null || { echo "missing or not SVG: $svg"; failed=1; }
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
