#!/bin/sh
# Measures the viewer's CPU use at the default speed in a real X window:
# starts Xvfb (1280x1024), the viewer sized to the whole screen, lets it run,
# and prints the share of one core it used over RUN_SECONDS (default 30).
#   scripts/measure-cpu.sh            BUILD (default build) holds the viewer
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
SECONDS_TO_RUN=${RUN_SECONDS:-30}
VORN=$BUILD/viewer/vorn
[ -x "$VORN" ] || { echo "measure-cpu: $VORN not built (make build)" >&2; exit 1; }

. scripts/virtual-screen.sh
start_viewer_on_virtual_screen measure-cpu "$VORN"
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$vorn/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$SECONDS_TO_RUN"
t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$SECONDS_TO_RUN" \
  'BEGIN { printf "measure-cpu: %.2f%% of one core over %d s (%d clock ticks)\n", 100 * (b - a) / hz / s, s, b - a }'
