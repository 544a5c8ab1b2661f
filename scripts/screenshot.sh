#!/bin/sh
# Starts the viewer on a virtual X screen and saves a screenshot of it.
#   scripts/screenshot.sh [OUTPUT.png [X Y WIDTH HEIGHT [SCALE]]]
# saves the whole screen (default BUILD/screenshot.png) or the given part of
# it, enlarged SCALE times.
# BUILD (default build) must hold a built viewer; SETTLE (seconds, default 3)
# is how long the window may run before the picture is taken; WINDOW_SIZE
# (WIDTHxHEIGHT) gives the window that size instead of the whole screen;
# SCREEN_SIZE (WIDTHxHEIGHT) the virtual screen's; VORN_ARGS are passed to the
# viewer (VORN_ARGS="--lang en"); QT_SCALE_FACTOR scales the viewer alone.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
SETTLE=${SETTLE:-3}
OUT=${1:-$BUILD/screenshot.png}
[ $# -gt 0 ] && shift
VORN=$BUILD/viewer/qt/vorn
GRAB=$BUILD/screen-grab

[ -x "$VORN" ] || { echo "screenshot: $VORN not built (make build)" >&2; exit 1; }

# The grabber is one small Qt program; build it beside the viewer when stale.
if [ ! -x "$GRAB" ] || [ scripts/ScreenGrab.cpp -nt "$GRAB" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O1 -fPIC -o "$GRAB" scripts/ScreenGrab.cpp $(pkg-config --cflags --libs Qt6Gui)
fi

. scripts/virtual-screen.sh
# shellcheck disable=SC2086
start_viewer_on_virtual_screen screenshot "$VORN" ${VORN_ARGS:-}
sleep "$SETTLE"
kill -0 "$vorn" 2>/dev/null || { echo "screenshot: the viewer ended early" >&2; exit 1; }
# The grabber takes the screen at its own pixels, whatever scale the viewer has.
env -u QT_SCALE_FACTOR "$GRAB" "$OUT" "$@"
echo "screenshot: $OUT"
