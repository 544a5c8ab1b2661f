#!/bin/sh
# Measures the viewer's CPU use at the default speed in a real X window:
# starts Xvfb (1280x1024), the viewer sized to the whole screen, lets it run,
# and prints the share of one core it used over SECONDS (default 30).
#   scripts/measure-cpu.sh            BUILD (default build) holds the viewer
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
SECONDS_TO_RUN=${SECONDS:-30}
VORN=$BUILD/viewer/vorn
[ -x "$VORN" ] || { echo "measure-cpu: $VORN not built (make build)" >&2; exit 1; }

n=95
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
vorn=""
cleanup() {
  [ -n "$vorn" ] && kill "$vorn" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
i=0
until [ -e "/tmp/.X11-unix/X$n" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "measure-cpu: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done

"$VORN" &
vorn=$!
# Without a window manager nothing maximises the window: size it to the screen.
win=$(timeout 10 xdotool search --sync --onlyvisible --name Vorn | head -n 1)
xdotool windowmove "$win" 0 0 windowsize "$win" 1280 1024
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$vorn/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$SECONDS_TO_RUN"
t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$SECONDS_TO_RUN" \
  'BEGIN { printf "measure-cpu: %.2f%% of one core over %d s (%d clock ticks)\n", 100 * (b - a) / hz / s, s, b - a }'
