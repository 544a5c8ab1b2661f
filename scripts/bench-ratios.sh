#!/bin/sh
# Runs, in one run of the benchmark program, every benchmark the speed
# comparisons use, and prints their medians and the ratios between them:
# the frame against the QPainter peer and against the pixel floor, the
# large picture against the small one, the tick rate against the bare timer.
#   scripts/bench-ratios.sh          BUILD (default build), REPETITIONS (5),
#                                    TIME=cpu (default) or real
# CPU time is the default: on a machine shared with others, wall-clock time
# also counts the moments another program had the core.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
BENCH=$BUILD/bench/vorn_bench
[ -x "$BENCH" ] || { echo "bench-ratios: $BENCH not built (make build)" >&2; exit 1; }
column=4
case ${TIME:-cpu} in cpu) column=4 ;; real) column=2 ;; *) echo "bench-ratios: TIME is cpu or real" >&2; exit 2 ;; esac

"$BENCH" --benchmark_filter='^BM_(DrawSolid/[1-5]/(525/500|3840/2160)|DrawSolidLines|PeerQPainterFair|PixelLimit|TickRate|TimerFloor)' \
  --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
  --benchmark_color=false --benchmark_counters_tabular=false 2>/dev/null |
awk -v col="$column" -v what="${TIME:-cpu}" '
  function us(v, unit) { return unit == "ns" ? v / 1000 : unit == "ms" ? v * 1000 : unit == "s" ? v * 1e6 : v }
  / *_median / {
    name = $1; sub(/_median$/, "", name)
    t[name] = us($col, $(col + 1))
    for (i = 1; i <= NF; i++) if ($i ~ /^fps=/) { f = $i; sub(/^fps=/, "", f); fps[name] = f }
  }
  function verdict(ok) { return ok ? "met" : "MISSED" }
  END {
    printf "medians of %s time, microseconds a frame\n", what
    printf "%-6s %9s %9s %9s %9s %9s | %8s %8s %8s %8s\n", "solid", "525x500", "3840x2160", "lines", "peer", "floor",
           "f/peer", "l/peer", "f/floor", "4K/525"
    split("tetra cube octa dodeca icosa", solid)
    met = 1
    for (s = 1; s <= 5; s++) {
      d = t["BM_DrawSolid/" s "/525/500"]; k = t["BM_DrawSolid/" s "/3840/2160"]
      l = t["BM_DrawSolidLines/" s]; p = t["BM_PeerQPainterFair/" s]; f = t["BM_PixelLimit/" s]
      if (!d || !k || !l || !p || !f) { print "bench-ratios: a benchmark of solid " s " is missing" > "/dev/stderr"; exit 1 }
      printf "%-6s %9.1f %9.1f %9.1f %9.1f %9.1f | %8.2f %8.2f %8.2f %8.2f\n", solid[s], d, k, l, p, f, d / p, l / p, d / f, k / d
      r1 = r1 (d / p <= 0.8 ? "" : " " solid[s]); r2 = r2 (l / p <= 0.4 ? "" : " " solid[s])
      r3 = r3 (d / f <= 3 ? "" : " " solid[s]); r4 = r4 (k / d <= 1.15 ? "" : " " solid[s])
    }
    printf "targets: frame/peer <= 0.8: %s%s; lines/peer <= 0.4: %s%s; frame/floor <= 3: %s%s; 4K/525 <= 1.15: %s%s\n",
           verdict(r1 == ""), r1, verdict(r2 == ""), r2, verdict(r3 == ""), r3, verdict(r4 == ""), r4
    tick = fps["BM_TickRate/iterations:1/real_time"]; floor = fps["BM_TimerFloor/iterations:1/real_time"]
    if (tick && floor)
      printf "tick rate %.1f/s, bare timer %.1f/s: %.3f (target >= 0.97: %s)\n", tick, floor, tick / floor, verdict(tick / floor >= 0.97)
  }'
