#!/usr/bin/env bash
# Renders the demo scene under Xvfb through `bayline --screenshot` and checks the
# picture: not blank, and the HUD's button orange, fuel-bar green and track blue.
# Then F12 in a windowed run must write its picture into the data directory.
set -eu
bayline=$1
out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"
"$here/run_with_xvfb.sh" "$bayline" --scene Demo --data-dir "$out/data" --log-level warning \
  --screenshot "$out/demo.png" --frames 30
python3 "$here/check_png.py" "$out/demo.png" 240,120,30:10000 80,220,90:6000 40,60,110:1000

printf 'wait 0.3\ntap F12\nwait 0.3\nquit\n' > "$out/f12.script"
"$here/run_with_xvfb.sh" "$bayline" --scene Demo --data-dir "$out/f12" --log-level warning \
  --script "$out/f12.script"
shots=("$out"/f12/screenshot-*.png)
[ -e "${shots[0]}" ] || { echo "F12 wrote no screenshot-*.png in the data directory"; exit 1; }
python3 "$here/check_png.py" "${shots[0]}" 240,120,30:10000
