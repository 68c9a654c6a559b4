#!/usr/bin/env bash
# From the main menu into Classic level 1 and into City level 1 under Xvfb: the menu
# makes the daylight driving shaders (a lot without fog, the town with it) ahead while
# it shows, so the switch itself makes only the few programs the warm-up's quads cannot
# stand for. When this was written: Classic 31 without the warm-up, 18 with it; City 47
# without, 32 with.
set -eu
bayline=$1
out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"

# switch MODE LIMIT: from a fresh menu into level 1 of MODE (classic or city).
switch() {
  local mode=$1 limit=$2 Mode
  Mode=$([ "$mode" = city ] && echo City || echo Classic)
  mkdir -p "$out/$mode"
  sqlite3 "$out/$mode/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
    INSERT INTO prefs VALUES ('Privacy', 1), ('FirstOpen', 1);"
  cat > "$out/$mode.script" <<SCRIPT
wait 1
click MenuCanvas/privacyPolicyPanel/Card/Accept
watch-ads 3
click MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play
watch-ads 1
click MenuCanvas/carSelectionPanel/Drive
watch-ads 3
click MenuCanvas/modeSelectionPanel/${mode}Mode/Go
watch-ads 3
click MenuCanvas/${Mode}levelSelectionPanel/Level1
watch-ads 4
SCRIPT
  "$here/run_with_xvfb.sh" "$bayline" --scene MainMenu --data-dir "$out/$mode" --log-level warning \
    --script "$out/$mode.script" --frame-stats >"$out/$mode-stats.txt"
  python3 - "$out/$mode-stats.txt" "$mode" "$limit" <<'CHECK'
import re, sys
path, mode, limit = sys.argv[1], sys.argv[2], int(sys.argv[3])
text = open(path).read()
stats = dict(re.findall(r"(\w+)=([\d.]+)", text))
if stats.get("switches") != "1":
    sys.exit(f"{mode}: expected one switch into level 1, stats: {text.strip()}")
made = float(stats["switch_max_programs"])
if made > limit:
    sys.exit(f"{mode}: the switch into level 1 made {made:.0f} shader programs; "
             f"the menu's warm-up should leave at most {limit}")
print(f"{mode}: the switch made {made:.0f} shader programs")
CHECK
}

switch classic 24
switch city 38
