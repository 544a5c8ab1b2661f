# Sourced by the scripts that run the viewer on a virtual X screen.
# start_viewer_on_virtual_screen NAME VIEWER: starts Xvfb (1280x1024) on the
# first free display from :99, then the viewer with Qt's X11 platform,
# filling the screen as a window manager would maximise it, or WINDOW_SIZE
# (WIDTHxHEIGHT) when set. Sets $vorn to the viewer's pid; both end when the
# calling script does.
start_viewer_on_virtual_screen() {
  name=$1
  n=99
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  vorn=""
  trap 'kill $vorn $xvfb 2>/dev/null || true' EXIT INT TERM
  export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
  i=0
  until [ -e "/tmp/.X11-unix/X$n" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "$name: Xvfb did not start on :$n" >&2; exit 1; }
    sleep 0.1
  done
  "$2" &
  vorn=$!
  size="100% 100%"
  [ -n "${WINDOW_SIZE:-}" ] && size="${WINDOW_SIZE%x*} ${WINDOW_SIZE#*x}"
  # shellcheck disable=SC2086
  xdotool search --sync --onlyvisible --name Vorn windowmove 0 0 windowsize $size >/dev/null 2>&1 || true
}
