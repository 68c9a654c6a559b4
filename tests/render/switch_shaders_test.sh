#!/usr/bin/env bash
# From the main menu into Classic level 1 under Xvfb: the menu makes the daylight
# driving shaders ahead while it shows, so the switch itself makes only the few
# programs the warm-up's quads cannot stand for (31 without it; 20 with it when this
# was written).
set -eu
bayline=$1
out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out/data"
sqlite3 "$out/data/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
  INSERT INTO prefs VALUES ('Privacy', 1), ('FirstOpen', 1);"
cat > "$out/switch.script" <<SCRIPT
wait 1
click MenuCanvas/privacyPolicyPanel/Card/Accept
watch-ads 3
click MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play
watch-ads 1
click MenuCanvas/carSelectionPanel/Drive
watch-ads 3
click MenuCanvas/modeSelectionPanel/classicMode/Go
watch-ads 3
click MenuCanvas/ClassiclevelSelectionPanel/Level1
watch-ads 4
SCRIPT
"$here/run_with_xvfb.sh" "$bayline" --scene MainMenu --data-dir "$out/data" --log-level warning \
  --script "$out/switch.script" --frame-stats >"$out/stats.txt"
python3 - "$out/stats.txt" <<'CHECK'
import re, sys
text = open(sys.argv[1]).read()
stats = dict(re.findall(r"(\w+)=([\d.]+)", text))
if stats.get("switches") != "1":
    sys.exit(f"expected one switch into the level, stats: {text.strip()}")
made = float(stats["switch_max_programs"])
if made > 24:
    sys.exit(f"the switch into level 1 made {made:.0f} shader programs; the menu's warm-up should leave at most 24")
print(f"the switch made {made:.0f} shader programs")
CHECK
