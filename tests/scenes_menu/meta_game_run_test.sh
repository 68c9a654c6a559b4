#!/usr/bin/env bash
# Plays the two days of the meta-game on the real executable, headless, from a fresh data
# directory: the first on the device's own date, the second with --today one day after
# the date the first stored; checks the saved game after each step. A date that is not
# YYYY-MM-DD stops the run with usage and status 2.
set -euo pipefail
bayline=$1 scripts=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data"
for day in day1 day2; do
  sed "s|OUT/|$out/|g; s|SHOTS/|$out/|g" "$scripts/meta_game_$day.script" > "$out/$day.script"
done

set +e
"$bayline" --headless --frames 1 --data-dir "$out/data" --today 2025-02-30 > "$out/bad-date.log" 2>&1
status=$?
set -e
[ "$status" -eq 2 ] || { echo "--today 2025-02-30 exited $status, expected 2"; exit 1; }
grep -q 'expected a date YYYY-MM-DD' "$out/bad-date.log" || { echo "no word on the bad date:"; cat "$out/bad-date.log"; exit 1; }

before=$(date +%F)
"$bayline" --headless --scene MainMenu --data-dir "$out/data" --script "$out/day1.script" > "$out/day1.log" 2>&1 ||
  { echo "the first day's run failed:"; tail -20 "$out/day1.log"; exit 1; }
after=$(date +%F)
first=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["PlayDateOld"])' "$out/day1-daily.json")
[ "$first" = "$before" ] || [ "$first" = "$after" ] || { echo "the first day stored $first, not today ($before)"; exit 1; }
next=$(date -d "$first + 1 day" +%F)
"$bayline" --headless --scene MainMenu --data-dir "$out/data" --today "$next" --script "$out/day2.script" \
  > "$out/day2.log" 2>&1 || { echo "the next day's run failed:"; tail -20 "$out/day2.log"; exit 1; }

python3 - "$out" "$first" "$next" <<'PY'
import json, sys
out, first, next_day = sys.argv[1:]
checks = [
    ("day1-daily", "Coins", 1050), ("day1-daily", "DailyCheck", 1), ("day1-daily", "PlayGameCount", 1),
    ("day1-achievement", "Achievement", 1), ("day1-achievement", "AchievementsCollected", 1),
    ("day1-profile", "name", "Robin <size=80>"), ("day1-profile", "gender", "Female"),
    ("day1-profile", "CurrentSelectedPlayer", 2), ("day1-profile", "selectedFlag", 9),
    ("day2-daily", "Coins", 1150), ("day2-daily", "DailyCheck", 1), ("day2-daily", "PlayGameCount", 2),
    ("day2-daily", "PlayDateOld", next_day), ("day2-daily", "Achievement", 1),
    ("day2-daily", "name", "Robin <size=80>"),
]
failed = False
for stage, key, want in checks:
    got = json.load(open(f"{out}/{stage}.json")).get(key)
    if got != want:
        print(f"{stage}: {key} is {got!r}, expected {want!r}")
        failed = True
sys.exit(1 if failed else 0)
PY
