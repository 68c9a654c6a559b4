#!/usr/bin/env bash
# The menu's sound through the real mixer: two windowed runs under Xvfb with SDL's
# disk audio driver writing the mixed sound to a file. Both accept the privacy notice
# and set the music in the settings dialog, one on and one off, then stay in the menu;
# the last second of the first must sound and that of the second must be silent.
set -euo pipefail
bayline=$1 out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"
run() {
  local music=$1
  mkdir -p "$out/$music"
  cat > "$out/$music.script" <<SCRIPT
wait 1
click MenuCanvas/privacyPolicyPanel/Card/Accept
wait 2.5
click MenuCanvas/mainMenuPanel/mainMenuAllObjects/Settings
click MenuOverlay/settingsPanel/Card/Music$music
click MenuOverlay/settingsPanel/Card/Close
wait 3
quit
SCRIPT
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$music.raw" \
    "$here/../render/run_with_xvfb.sh" "$bayline" --data-dir "$out/$music" --scene MainMenu \
    --script "$out/$music.script" > "$out/$music.log" 2>&1
}
run On & on=$!
run Off & off=$!
status=0
wait $on || { echo "the run with music on failed:"; tail -20 "$out/On.log"; status=1; }
wait $off || { echo "the run with music off failed:"; tail -20 "$out/Off.log"; status=1; }
[ $status -eq 0 ] || exit 1
python3 - "$out" <<'PY'
import array, sys
out = sys.argv[1]
second = 44100 * 2  # the mixer's 16-bit stereo samples at 44.1 kHz
def last_second_peak(name):
    samples = array.array("h")
    samples.frombytes(open(f"{out}/{name}.raw", "rb").read())
    if len(samples) < 2 * second:
        sys.exit(f"{name}: only {len(samples) / second:.1f} s of sound were written")
    return max(abs(s) for s in samples[-second:])
on, off = last_second_peak("On"), last_second_peak("Off")
print(f"peak of the last second: music on {on}, music off {off}")
if on < 1000:
    sys.exit("the menu is silent with the music on")
if off != 0:
    sys.exit("the menu still sounds with the music off")
PY
