#!/usr/bin/env bash
# A newcomer's first minutes in a window under Xvfb, from a fresh data directory:
# newcomer_windowed.script from the start-up page through level 1 won to the menu and
# the cheapest car. The saved game holds the 1,000 coins to start with plus what level
# 1 paid (30 picked up, 3 for a clean finish), and every picture shows something.
set -euo pipefail
bayline=$1 script=$2 out=$3
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out/data"
sed "s|OUT/|$out/|g" "$script" > "$out/newcomer.script"
"$here/../render/run_with_xvfb.sh" "$bayline" --data-dir "$out/data" --script "$out/newcomer.script" \
  > "$out/run.log" 2>&1 || { echo "the run failed:"; tail -20 "$out/run.log"; exit 1; }
python3 - "$out" <<'PY'
import json, sys
out = sys.argv[1]
checks = [
    ("won", "Coins", 1033), ("won", "SelectedCar", 0),
    ("menu", "Coins", 1033), ("menu", "privacy", 1),
    ("bought", "Coins", 233), ("bought", "Wren_Unlocked", 1), ("bought", "SelectedCar", 1),
]
failed = False
for stage, key, want in checks:
    got = json.load(open(f"{out}/{stage}.json")).get(key)
    if got != want:
        print(f"{stage}: {key} is {got!r}, expected {want!r}")
        failed = True
sys.exit(1 if failed else 0)
PY
for shot in startup level1-parked level1-won menu-notice menu garage bought; do
  python3 "$here/../render/check_png.py" "$out/$shot.png"
done
# The notices' green accept button, on the level and in the menu.
python3 "$here/../render/check_png.py" "$out/level1-notice.png" 46,178,82:10000
python3 "$here/../render/check_png.py" "$out/menu-notice.png" 46,178,82:10000
