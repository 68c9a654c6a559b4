#!/usr/bin/env bash
# A saved game left in City mode at level 1: `bayline --autopilot` relaunched on it opens
# the City (not the Classic lot) and wins level 1, then drives on into level 2.
set -euo pipefail
bayline=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
"$bayline" --headless --frames 1 --data-dir "$out/data" >/dev/null 2>&1
sqlite3 "$out/data/prefs.db" "INSERT OR REPLACE INTO prefs VALUES('SelectedModeIndex', 2), ('CitySelectedLevel', 0);"
"$bayline" --headless --autopilot --frames 16000 --log-level debug --data-dir "$out/data" >"$out/run.log" 2>&1 || true
for line in 'scene "CityParking" loaded' 'playing City level 1' 'autopilot: level 1 won' 'playing City level 2'; do
  grep -q "$line" "$out/run.log" || { echo "missing from the log: $line"; tail -20 "$out/run.log"; exit 1; }
done
