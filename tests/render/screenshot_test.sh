#!/usr/bin/env bash
# Renders the demo scene under Xvfb through `bayline --screenshot` and checks the
# picture: not blank, and the HUD's button orange, fuel-bar green and track blue.
set -eu
bayline=$1
out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"
"$here/run_with_xvfb.sh" "$bayline" --scene Demo --data-dir "$out/data" --log-level warning \
  --screenshot "$out/demo.png" --frames 30
python3 "$here/check_png.py" "$out/demo.png" 240,120,30:10000 80,220,90:6000 40,60,110:1000
