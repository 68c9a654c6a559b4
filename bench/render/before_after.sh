#!/usr/bin/env bash
# Two builds of the game on the same Classic level, alternating BEFORE, AFTER, BEFORE...
# at 1280x720 under Xvfb with Mesa's software GL, pinned to two cores with
# LP_NUM_THREADS=2, the car driven by the autopilot in fixed 1/60 s frames. Prints each
# pair's median frame time, then the median of each build and of the AFTER/BEFORE
# ratios. For the cost of a change to the looks.
#   BEFORE=old/bayline AFTER=new/bayline bench/render/before_after.sh [PAIRS]
# (default 4 pairs). LEVEL (default 12), PLAY_SECONDS (default 12), CPUS (default 2,3);
# QUALITY=0 (1, 2) stores that graphics quality in both saved games (0: low, no shadows
# and no distant scenery), otherwise both run with the command line's 1024 px shadows.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${BEFORE:?the old build's bayline}" "${AFTER:?the new build's bayline}"
pairs=${1:-4}
level=${LEVEL:-12}
seconds=${PLAY_SECONDS:-12}
cpus=${CPUS:-2,3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/bench/render/common.sh"
printf 'wait %s\n' "$seconds" >"$work/play.script"

# The median frame time of one run of binary $1 on a fresh saved game.
run() {
  saved_game "$work/data" "$level" classic "${QUALITY:+('GraphicsQuality', $QUALITY),}"
  pinned "$root/tests/render/run_with_xvfb.sh" "$1" --scene ClassicParking --autopilot \
    --script "$work/play.script" --frame-stats --no-vsync --data-dir "$work/data" >"$work/log" 2>&1 || true
  python3 -c "import sys; sys.path.insert(0, '$root/bench/render'); from frame_figures import figures
print(figures('$work/log').get('median_ms', 0))"
}
med() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

echo "cores $cpus of $(nproc), LP_NUM_THREADS=2, Classic level $level${QUALITY:+, quality $QUALITY}, $pairs pairs of ${seconds} s, Xvfb + llvmpipe"
before=() after=() ratio=()
for i in $(seq 1 "$pairs"); do
  b=$(run "$BEFORE") a=$(run "$AFTER")
  before+=("$b") after+=("$a") ratio+=("$(echo "$a / $b" | bc -l)")
  printf 'pair %d: before %s ms, after %s ms\n' "$i" "$b" "$a"
done
printf 'median frame time: before %s ms, after %s ms; after/before %.3f\n' "$(med "${before[@]}")" \
  "$(med "${after[@]}")" "$(med "${ratio[@]}")"
