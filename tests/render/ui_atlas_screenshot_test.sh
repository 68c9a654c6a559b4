#!/usr/bin/env bash
# Level 1's HUD under Xvfb once its privacy notice is accepted. The UI's glyphs and
# pictures are packed at start-up into one atlas texture that replaces the overlay's own
# font texture, so the hearts' red, the coin's gold and white lettering must all show.
set -eu
bayline=$1
out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"
cat > "$out/hud.script" <<SCRIPT
wait 0.5
click DrivingCanvas/PrivacyPanel/Card/AcceptButton
wait 0.5
screenshot $out/hud.png
SCRIPT
"$here/run_with_xvfb.sh" "$bayline" --scene ClassicParking --data-dir "$out/data" --log-level warning \
  --script "$out/hud.script"
python3 "$here/check_png.py" "$out/hud.png" 218,36,53:2000 249,206,68:50 255,255,255:300
