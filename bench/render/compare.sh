#!/usr/bin/env bash
# The game against a bare Ogre program drawing the same level (bench/render/BareLevel.cpp)
# at 1280x720 under Xvfb with Mesa's software GL, pinned to two cores with
# LP_NUM_THREADS=2. The game plays the level with its autopilot in fixed 1/60 s frames
# (a scripted run), the bare program moves the car and camera along the level's route
# at the same step; runs alternate game, bare, game, bare. For each level it prints the
# median over the runs of each figure for both, and the median of the game/bare ratios
# of the runs paired in turn: median and 99th-percentile frame time, time to the first
# frame, peak memory, main-thread time outside the render call, mesh renderers and their
# draw calls. Then the speed of `bayline --headless --autopilot` (simulated time over
# wall time) and the menu -> level switch (bench/render/menu_to_level.script).
#   bench/render/compare.sh [LEVEL...]        (default: 1 7 30)
# RUNS (default 3), PLAY_SECONDS per run (default 15), CPUS (default 2,3),
# BAYLINE and BARE pick the binaries (default: the release build, built now).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
levels=("$@")
[ ${#levels[@]} -eq 0 ] && levels=(1 7 30)
runs=${RUNS:-3}
seconds=${PLAY_SECONDS:-15}
cpus=${CPUS:-2,3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$root/bench/render/common.sh"
if [ -n "${BARE:-}" ]; then release_bayline; else release_bayline bare_level; fi
BARE=${BARE:-$root/build/release/bin/bare_level}

printf 'wait %s\n' "$seconds" >"$work/play.script"
frames=$((seconds * 60))
echo "cores $cpus of $(nproc), LP_NUM_THREADS=2, $runs runs of ${seconds} s ($frames frames) per level, Xvfb + llvmpipe"
for level in "${levels[@]}"; do
  for run in $(seq 1 "$runs"); do
    saved_game "$work/data" "$level"
    windowed "$BAYLINE" --scene ClassicParking --autopilot --script "$work/play.script" --frame-stats \
      --data-dir "$work/data" >"$work/game-$level-$run.txt" 2>&1 || true
    windowed "$BARE" --level "$level" --frames "$frames" --data-dir "$work" >"$work/bare-$level-$run.txt" 2>&1 || true
  done
done

for run in $(seq 1 "$runs"); do
  saved_game "$work/headless" 0
  start=$(date +%s.%N)
  pinned "$BAYLINE" --headless --autopilot --frames 30000 --data-dir "$work/headless" >/dev/null 2>&1 || true
  echo "$start $(date +%s.%N)" >"$work/headless-$run.txt"
  saved_game "$work/menu" 0
  windowed "$BAYLINE" --scene MainMenu --script "$root/bench/render/menu_to_level.script" --frame-stats \
    --data-dir "$work/menu" >"$work/menu-$run.txt" 2>&1 || true
done

PYTHONPATH="$root/bench/render" python3 - "$work" "$runs" "${levels[@]}" <<'EOF'
import statistics, sys
from frame_figures import figures
work, runs, levels = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

rows = [("median frame ms", "median_ms"), ("p99 frame ms", "p99_ms"), ("first frame ms", "first_frame_ms"),
        ("peak memory MiB", "peak_mib"), ("outside render ms", "outside_render_ms"),
        ("mesh renderers", "renderers"), ("mesh draw calls", "mesh_draws")]
print(f"{'level':>5}  {'figure':<18}{'game':>9}{'bare':>9}{'game/bare':>11}")
for level in levels:
    game = [figures(f"{work}/game-{level}-{r}.txt") for r in range(1, runs + 1)]
    bare = [figures(f"{work}/bare-{level}-{r}.txt") for r in range(1, runs + 1)]
    for i, (label, key) in enumerate(rows):
        g = [f[key] for f in game if key in f]
        b = [f[key] for f in bare if key in f]
        ratios = [x[key] / y[key] for x, y in zip(game, bare) if key in x and key in y and y[key] > 0]
        cell = lambda v: f"{statistics.median(v):9.2f}" if v else f"{'-':>9}"
        ratio = f"{statistics.median(ratios):11.2f}" if ratios else f"{'-':>11}"
        print(f"{level if i == 0 else '':>5}  {label:<18}{cell(g)}{cell(b)}{ratio}")

speeds = []
for r in range(1, runs + 1):
    start, end = map(float, open(f"{work}/headless-{r}.txt").read().split())
    speeds.append(30000 / 60 / (end - start))
print(f"headless autopilot: {statistics.median(speeds):.0f}x real time (median of {runs}; 500 s of play each)")
menus = [figures(f"{work}/menu-{r}.txt") for r in range(1, runs + 1)]
switches = [m["switch_max_ms"] for m in menus if m.get("switch_max_ms")]
if switches:
    programs = [m["switch_max_programs"] for m in menus if "switch_max_programs" in m]
    made = f", {statistics.median(programs):.0f} shader programs made on the way" if programs else ""
    print(f"menu -> level switch: {statistics.median(switches):.1f} ms median of {len(switches)} "
          f"(from the frame that asked for the load to the end of the level's first frame){made}")
EOF
