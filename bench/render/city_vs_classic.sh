#!/usr/bin/env bash
# A City level beside a Classic level at 1280x720 under Xvfb with Mesa's software GL,
# pinned to two cores with LP_NUM_THREADS=2, the autopilot driving both in fixed 1/60 s
# frames; runs alternate Classic, City. Prints the median over the runs of the median and
# 99th-percentile frame time, the first frame and the peak memory of each, with the
# City/Classic ratio of the runs paired in turn; then the menu -> level switch into each
# (bench/render/menu_to_level.script, menu_to_city.script).
#   bench/render/city_vs_classic.sh [CLASSIC_LEVEL CITY_LEVEL]   (default: 15 12)
# RUNS (default 3), PLAY_SECONDS per run (default 15), CPUS (default 2,3),
# BAYLINE picks the binary (default: the release build, built now).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
classic=${1:-15} city=${2:-12}
runs=${RUNS:-3}
seconds=${PLAY_SECONDS:-15}
cpus=${CPUS:-2,3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/bench/render/common.sh"
release_bayline

printf 'wait %s\n' "$seconds" >"$work/play.script"
echo "cores $cpus of $(nproc), LP_NUM_THREADS=2, $runs runs of ${seconds} s per level, Xvfb + llvmpipe"
play() { # MODE LEVEL SCENE RUN
  saved_game "$work/data" "$2" "$1"
  windowed "$BAYLINE" --scene "$3" --autopilot --script "$work/play.script" --frame-stats \
    --data-dir "$work/data" >"$work/$1-$4.txt" 2>&1 || true
}
for run in $(seq 1 "$runs"); do
  play classic "$classic" ClassicParking "$run"
  play city "$city" CityParking "$run"
  for mode in level city; do
    saved_game "$work/menu" 0
    windowed "$BAYLINE" --scene MainMenu --script "$root/bench/render/menu_to_$mode.script" --frame-stats \
      --data-dir "$work/menu" >"$work/menu-$mode-$run.txt" 2>&1 || true
  done
done

PYTHONPATH="$root/bench/render" python3 - "$work" "$runs" "$classic" "$city" <<'PY'
import statistics, sys
from frame_figures import figures
work, runs, classic, city = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]

a = [figures(f"{work}/classic-{r}.txt") for r in range(1, runs + 1)]
b = [figures(f"{work}/city-{r}.txt") for r in range(1, runs + 1)]
print(f"{'figure':<18}{'Classic ' + classic:>12}{'City ' + city:>10}{'City/Classic':>14}")
for label, key in [("median frame ms", "median_ms"), ("p99 frame ms", "p99_ms"),
                   ("first frame ms", "first_frame_ms"), ("peak memory MiB", "peak_mib"),
                   ("mesh draw calls", "mesh_draws")]:
    x = [f[key] for f in a if key in f]
    y = [f[key] for f in b if key in f]
    ratios = [q[key] / p[key] for p, q in zip(a, b) if key in p and key in q and p[key] > 0]
    cell = lambda v, w: f"{statistics.median(v):{w}.2f}" if v else f"{'-':>{w}}"
    print(f"{label:<18}{cell(x, 12)}{cell(y, 10)}{cell(ratios, 14)}")
for mode, name in [("level", "Classic level 1"), ("city", "City level 1")]:
    s = [figures(f"{work}/menu-{mode}-{r}.txt").get("switch_max_ms") for r in range(1, runs + 1)]
    s = [v for v in s if v]
    if s:
        print(f"menu -> {name}: {statistics.median(s):.1f} ms median of {len(s)}")
PY
