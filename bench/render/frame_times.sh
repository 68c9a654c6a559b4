#!/usr/bin/env bash
# Frame times of the demo scene at 1280x720 under Xvfb with Mesa's software GL:
# median and 99th-percentile frame time, time from start to the first presented
# frame, and peak resident memory, for the shadow settings given (default: the
# game's 1024 px shadow map, a 2048 px one, and no shadows).
#   bench/render/frame_times.sh [FRAMES] [SHADOW_SIZE...]
# BAYLINE=path/to/bayline picks the binary (default: the release build, built now).
# SCENE=ClassicParking LEVEL=15 (or SCENE=CityParking LEVEL=12) measures a driving level
# instead of the demo lot (the saved game starts on that level with the privacy notice
# already seen, and as after a run that did not quit, so no app-open ad covers it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
frames=${1:-600}
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1024 2048 0)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scene=${SCENE:-Demo}
. "$root/bench/render/common.sh"
release_bayline
if [ -n "${LEVEL:-}" ]; then
  saved_game "$work/data" "$LEVEL" "$([ "$scene" = CityParking ] && echo city || echo classic)"
else
  mkdir -p "$work/data"
fi
echo "cores: $(nproc)   frames: $frames   $(basename "$BAYLINE") $scene${LEVEL:+ level $LEVEL} at 1280x720, Xvfb + llvmpipe"
for size in "${sizes[@]}"; do
  log=$work/run-$size.txt
  "$root/tests/render/run_with_xvfb.sh" /usr/bin/time -v "$BAYLINE" --scene "$scene" --frames "$frames" \
    --no-vsync --frame-stats --shadow-size "$size" --data-dir "$work/data" >"$log" 2>&1
  stats=$(grep -o 'first_frame_ms=.*' "$log" | tail -1)
  rss=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$log")
  printf 'shadow map %5s: %s peak_rss_mb=%.0f\n' "$size" "$stats" "$(echo "$rss / 1024" | bc -l)"
done
