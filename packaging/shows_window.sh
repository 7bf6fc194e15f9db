#!/usr/bin/env bash
# Starts the given program on its own virtual X server and succeeds once its
# main window is mapped (waiting at most a minute), then ends the program.
set -euo pipefail
program=$1
if [ -z "${IN_XVFB:-}" ]; then
  exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
log=$(mktemp)
env -u QT_QPA_PLATFORM "$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$log"' EXIT
# Polls for the window while the program lives, so that a program that dies
# at start fails at once instead of after the minute.
deadline=$((SECONDS + 60))
window=
while [ -z "$window" ] && kill -0 $pid 2>/dev/null && [ $SECONDS -lt $deadline ]; do
  window=$(xdotool search --onlyvisible --name '^Fintaro Calculator$' 2>/dev/null | head -1) || true
  [ -n "$window" ] || sleep 0.1
done
if [ -n "$window" ]; then
  echo "$program showed its window ($(xdotool getwindowgeometry "$window" | sed -n 3p | xargs))"
else
  echo "$program showed no window; its output:"
  cat "$log"
  exit 1
fi
