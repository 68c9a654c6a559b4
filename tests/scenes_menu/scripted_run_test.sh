#!/usr/bin/env bash
# Plays journey.script headless on the real executable from a fresh data directory, from
# the start-up page on, and checks the saved game at each stage of the trip.
set -euo pipefail
bayline=$1 script=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data"
sed "s|OUT/|$out/|g" "$script" > "$out/journey.script"
"$bayline" --headless --log-level debug --data-dir "$out/data" --script "$out/journey.script" \
  > "$out/run.log" 2>&1 || { echo "the run failed:"; tail -20 "$out/run.log"; exit 1; }
python3 - "$out" <<'PY'
import json, sys
out = sys.argv[1]
def prefs(name):
    return json.load(open(f"{out}/{name}.json"))
checks = [
    ("menu", "privacy", 1), ("menu", "Coins", 1000),
    ("unlocked", "Unlocks", 2), ("unlocked", "Wren_Unlocked", 1), ("unlocked", "SelectedCar", 1),
    ("unlocked", "Coins", 200), ("unlocked", "SelectedModeIndex", 1),
    ("picked", "SelectedLevel", 2),
    ("driving", "Privacy", 1), ("driving", "Coins", 200),
    ("back", "Coins", 200), ("back", "Wren_Unlocked", 1), ("back", "SelectedCar", 1),
]
failed = False
for stage, key, want in checks:
    got = prefs(stage).get(key)
    if got != want:
        print(f"{stage}: {key} is {got!r}, expected {want!r}")
        failed = True
sys.exit(1 if failed else 0)
PY
# The pick of level 3 is the level the driving scene plays, once, behind the loading page.
grep -A3 'scene "ClassicParking" loaded' "$out/run.log" | grep -q '^\[debug\] playing Classic level 3$' ||
  { echo "the driving scene did not play level 3:"; grep -i 'level\|scene' "$out/run.log"; exit 1; }
grep -q 'headless run ended .* in scene "MainMenu"' "$out/run.log" || { echo "the run did not end in the main menu"; tail -5 "$out/run.log"; exit 1; }
