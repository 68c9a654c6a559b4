#!/usr/bin/env bash
# Shows the demo's sample interstitial under Xvfb through a scripted run and checks the
# picture: the ad's dark backdrop, its teal creative and its amber "Test ad" badge.
set -eu
bayline=$1
out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"
cat > "$out/ad.script" <<SCRIPT
wait 0.2
click DemoHud/AdButton
wait 1.5
screenshot $out/interstitial.png
click-ad-close
SCRIPT
"$here/run_with_xvfb.sh" "$bayline" --scene Demo --data-dir "$out/data" --log-level warning --script "$out/ad.script"
python3 "$here/check_png.py" "$out/interstitial.png" 16,20,28:100000 0,137,123:100000 255,202,40:1500
