#!/usr/bin/env bash
# The City from the main menu, from a fresh data directory: the privacy notice, the
# showroom, the City card, level 1 (the autopilot drives it as a player would: notices,
# engine start, the route, the bay) won and "next" taken, level 2, then the pause menu's
# way back to the menu. The saved game is dumped on the way: level 1 pays its coins and
# the clean finish, "CityUnlocks" rises, level 2 is the level to continue with.
#   city_journey_test.sh BAYLINE SCRIPT OUT [--windowed]
# Headless in the suite; --windowed plays it in a window under Xvfb and writes the
# screenshots the script asks for.
set -euo pipefail
bayline=$1 script=$2 out=$3 mode=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out"
sed "s|OUT/|$out/|g" "$script" > "$out/journey.script"
run=("$bayline" --scene MainMenu --autopilot --data-dir "$out/data" --script "$out/journey.script" --log-level debug)
if [ "$mode" = --windowed ]; then
  "$here/../render/run_with_xvfb.sh" "${run[@]}" >"$out/run.log" 2>&1
else
  "${run[@]}" --headless >"$out/run.log" 2>&1
fi || { echo "the run failed:"; tail -20 "$out/run.log"; exit 1; }
python3 - "$out" <<'PY'
import json, sys
out = sys.argv[1]
checks = [
    ("level1", "Coins", 1000), ("level1", "CityUnlocks", 0), ("level1", "SelectedModeIndex", 2),
    ("won", "Coins", 1043),            # four coins on the route and 3 for a clean finish
    ("won", "CityUnlocks", 1), ("won", "CitySelectedLevel", 1),
    ("menu", "CityUnlocks", 1), ("menu", "CitySelectedLevel", 1),
]
failed = False
for stage, key, want in checks:
    got = json.load(open(f"{out}/{stage}.json")).get(key)
    if got != want:
        print(f"{stage}: {key} is {got!r}, expected {want!r}")
        failed = True
sys.exit(1 if failed else 0)
PY
grep -q 'autopilot: level 1 won' "$out/run.log" && grep -q 'playing City level 2' "$out/run.log" &&
  grep -q 'scene "MainMenu" loaded' "$out/run.log" || { echo "the run did not go menu, level 1 won, level 2, menu"; exit 1; }
