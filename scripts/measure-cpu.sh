#!/bin/sh
# Measures the viewer's CPU use at the default speed in a real X window,
# side by side with its floor: a bare Qt window (vorn_bare_window) that
# repaints the same rectangles at the same rate from a picture in memory and
# does nothing else. Each runs on an Xvfb of its own (1280x1024), sized to
# the whole screen. Two scenes, one after the other: the cube as the viewer
# starts, and the icosahedron with every outline and the cross fill (picked
# with the mouse and keyboard, as a user would). For each, prints the share
# of one core both used over the same RUN_SECONDS (default 30) and the ratio.
#   scripts/measure-cpu.sh      BUILD (default build) holds both programs
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
SECONDS_TO_RUN=${RUN_SECONDS:-30}
VORN=$BUILD/viewer/qt/vorn
BARE=$BUILD/bench/vorn_bare_window
for p in "$VORN" "$BARE"; do
  [ -x "$p" ] || { echo "measure-cpu: $p not built (make build)" >&2; exit 1; }
done

. scripts/virtual-screen.sh
# Nanoseconds on a CPU, all threads of the process (Qt reads X events in a
# thread of its own).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }

# measure SCENE VIEWER_PID BARE_PID: both programs over the same seconds.
measure() {
  v0=$(cpu_ns "$2") b0=$(cpu_ns "$3")
  sleep "$SECONDS_TO_RUN"
  v1=$(cpu_ns "$2") b1=$(cpu_ns "$3")
  awk -v scene="$1" -v v="$((v1 - v0))" -v b="$((b1 - b0))" -v s="$SECONDS_TO_RUN" 'BEGIN {
    printf "measure-cpu: %s: viewer %.3f%%, bare window %.3f%% of one core over %d s; ratio %s\n",
           scene, 100 * v / 1e9 / s, 100 * b / 1e9 / s, s, (b > 0 ? sprintf("%.2f", v / b) : "n/a") }'
}

# At a point of the viewer's window (the controls' places in the form).
click() { DISPLAY=$viewer_display xdotool mousemove --sync "$1" "$2" click 1; }
key() { DISPLAY=$viewer_display xdotool key "$1"; }

start_on_virtual_screen measure-cpu Vorn "$VORN"
viewer=$started viewer_display=$started_display
start_on_virtual_screen measure-cpu Bare "$BARE" --solid 2
bare=$started
sleep 3
measure "cube at start" "$viewer" "$bare"
stop_virtual_screens

start_on_virtual_screen measure-cpu Vorn "$VORN"
viewer=$started viewer_display=$started_display
sleep 1
click 116 35             # 20面体
click 100 93 && key space   # 準正多面体（切頭）
click 100 113 && key space  # 準正多面体（中点連結）
click 148 195            # ＋ (cross fill)
start_on_virtual_screen measure-cpu Bare "$BARE" --solid 5 --all-outlines --fill 2
bare=$started
sleep 3
measure "icosahedron, every outline, cross fill" "$viewer" "$bare"
