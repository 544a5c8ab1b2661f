# Sourced by the scripts that run the viewer on a virtual X screen.
# start_on_virtual_screen NAME WINDOW PROGRAM [ARGS...]: starts Xvfb
# (SCREEN_SIZE, default 1280x1024) on the first free display from :99, then the program with Qt's
# X11 platform, its window titled WINDOW filling the screen as a window
# manager would maximise it, or WINDOW_SIZE (WIDTHxHEIGHT) when set. Sets
# $started to the program's pid and $started_display to its display;
# stop_virtual_screens ends everything started so far, and so does the end
# of the calling script.
virtual_screen_pids=""
start_on_virtual_screen() {
  name=$1
  window=$2
  shift 2
  n=99
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 "${SCREEN_SIZE:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
  virtual_screen_pids="$! $virtual_screen_pids"
  trap 'stop_virtual_screens' EXIT INT TERM
  i=0
  until [ -e "/tmp/.X11-unix/X$n" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "$name: Xvfb did not start on :$n" >&2; exit 1; }
    sleep 0.1
  done
  DISPLAY=":$n" QT_QPA_PLATFORM=xcb "$@" &
  started=$!
  started_display=":$n"
  virtual_screen_pids="$started $virtual_screen_pids"
  size="100% 100%"
  [ -n "${WINDOW_SIZE:-}" ] && size="${WINDOW_SIZE%x*} ${WINDOW_SIZE#*x}"
  # shellcheck disable=SC2086
  DISPLAY=":$n" xdotool search --sync --onlyvisible --name "$window" windowmove 0 0 windowsize $size \
    >/dev/null 2>&1 || true
}

stop_virtual_screens() {
  # shellcheck disable=SC2086
  [ -n "$virtual_screen_pids" ] && kill $virtual_screen_pids 2>/dev/null || true
  virtual_screen_pids=""
}

# start_viewer_on_virtual_screen NAME VIEWER [ARGS...]: the viewer on a
# screen of its own; sets $vorn to its pid and DISPLAY to its display.
start_viewer_on_virtual_screen() {
  name=$1
  shift
  start_on_virtual_screen "$name" Vorn "$@"
  vorn=$started
  export DISPLAY="$started_display" QT_QPA_PLATFORM=xcb
}
