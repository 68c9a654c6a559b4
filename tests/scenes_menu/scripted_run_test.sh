#!/usr/bin/env bash
# Plays journey.script headless on the real executable from a fresh data directory and
# checks the saved game after the pick and once the driving scene has started.
set -euo pipefail
bayline=$1 script=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data"
sed "s|OUT/|$out/|g" "$script" > "$out/journey.script"
"$bayline" --headless --scene MainMenu --data-dir "$out/data" --script "$out/journey.script" --frames 3000 \
  > "$out/run.log" 2>&1 || { echo "the run failed:"; tail -20 "$out/run.log"; exit 1; }
python3 - "$out" <<'PY'
import json, sys
out = sys.argv[1]
def prefs(name):
    return json.load(open(f"{out}/{name}.json"))
checks = [
    ("picked", "privacy", 1), ("picked", "Coins", 200), ("picked", "Wren_Unlocked", 1),
    ("picked", "SelectedCar", 1), ("picked", "SelectedModeIndex", 1), ("picked", "SelectedLevel", 0),
    ("driving", "Privacy", 1), ("driving", "Coins", 200),
]
failed = False
for stage, key, want in checks:
    got = prefs(stage).get(key)
    if got != want:
        print(f"{stage}: {key} is {got!r}, expected {want!r}")
        failed = True
sys.exit(1 if failed else 0)
PY
grep -q 'headless run ended .* in scene "ClassicParking"' "$out/run.log" || { echo "the run did not reach the driving scene"; tail -5 "$out/run.log"; exit 1; }
