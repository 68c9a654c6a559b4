#!/usr/bin/env bash
# Frame times of a Classic level driven by the autopilot, with every driving aid on
# (guide lines, parking sensors and their bars, beeps) beside all of them off, under
# Xvfb with Mesa's software GL, pinned: the two settings alternate run after run so that a drift of the
# machine's speed touches both alike. Prints each run's median frame time and the
# median of each setting and of their differences.
#   bench/render/aids_frame_times.sh [PAIRS] [FRAMES]
# BAYLINE=path/to/bayline picks the binary (default: the release build, built now);
# LEVEL (default 12) the Classic level; CPUS (default 2,3) the processors to pin to.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pairs=${1:-5}
frames=${2:-600}
level=${LEVEL:-12}
cpus=${CPUS:-2,3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/bench/render/common.sh"
release_bayline
median_ms() { grep -oP '(?<![a-z_])median_ms=[0-9.]*' "$1" | tail -1 | cut -d= -f2; }
echo "cores: $(nproc)   pinned to $cpus   frames: $frames   Classic level $level at 1280x720, Xvfb + llvmpipe"
on=() off=() diff=()
for i in $(seq 1 "$pairs"); do
  for aids in 1 0; do
    saved_game "$work/run$i-$aids" "$level" classic \
      "('GuideLines', $aids), ('ParkingSensors', $aids), ('SensorBeeps', $aids),"
    pinned "$root/tests/render/run_with_xvfb.sh" "$BAYLINE" --scene ClassicParking --autopilot --frames "$frames" \
      --no-vsync --frame-stats --data-dir "$work/run$i-$aids" >"$work/log$i-$aids" 2>&1
  done
  a=$(median_ms "$work/log$i-1") b=$(median_ms "$work/log$i-0")
  on+=("$a") off+=("$b") diff+=("$(echo "$a - $b" | bc -l)")
  printf 'pair %d: aids on %s ms, aids off %s ms\n' "$i" "$a" "$b"
done
med() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
printf 'median frame time: aids on %s ms, aids off %s ms, difference %.3f ms\n' "$(med "${on[@]}")" \
  "$(med "${off[@]}")" "$(med "${diff[@]}")"
