#!/bin/sh
# Starts the viewer on a virtual X screen and saves a screenshot of it.
#   scripts/screenshot.sh [OUTPUT.png [X Y WIDTH HEIGHT [SCALE]]]
# saves the whole screen (default BUILD/screenshot.png) or the given part of
# it, enlarged SCALE times.
# BUILD (default build) must hold a built viewer; SETTLE (seconds, default 3)
# is how long the window may run before the picture is taken.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
SETTLE=${SETTLE:-3}
OUT=${1:-$BUILD/screenshot.png}
[ $# -gt 0 ] && shift
VORN=$BUILD/viewer/vorn
GRAB=$BUILD/screen-grab

[ -x "$VORN" ] || { echo "screenshot: $VORN not built (make build)" >&2; exit 1; }

# The grabber is one small Qt program; build it beside the viewer when stale.
if [ ! -x "$GRAB" ] || [ scripts/ScreenGrab.cpp -nt "$GRAB" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O1 -fPIC -o "$GRAB" scripts/ScreenGrab.cpp $(pkg-config --cflags --libs Qt6Gui)
fi

# The first free display from :99 on.
n=99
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
  i=$((i + 1))
  [ $i -gt 100 ] && { echo "screenshot: Xvfb did not start on :$n" >&2; exit 1; }
  sleep 0.1
done

"$VORN" &
vorn=$!
# No window manager runs on the virtual screen to honour the window's
# maximised state; do its part: fill the screen with the window.
if command -v xdotool >/dev/null 2>&1; then
  xdotool search --sync --onlyvisible --name Vorn windowmove 0 0 windowsize 100% 100% >/dev/null 2>&1 || true
fi
sleep "$SETTLE"
kill -0 "$vorn" 2>/dev/null || { echo "screenshot: the viewer ended early" >&2; exit 1; }
"$GRAB" "$OUT" "$@"
echo "screenshot: $OUT"
