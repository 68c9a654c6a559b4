#!/usr/bin/env bash
# The executable's data directory and flags: --data-dir wins over BAYLINE_DATA_DIR,
# which wins over $XDG_DATA_HOME/bayline, which falls back to ~/.local/share/bayline;
# --log-level error keeps the debug lines out; an unknown --scene exits 2 naming it.
set -u
bayline=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "$1"; exit 1; }
# The data directory a short run reports; arguments: environment changes for env, then
# the executable and its flags.
dirOf() { env "$@" --headless --frames 1 2>&1 | sed -n 's/^\[debug\] data directory: //p'; }

[ "$(dirOf -u BAYLINE_DATA_DIR -u XDG_DATA_HOME HOME="$out/home" "$bayline")" = "$out/home/.local/share/bayline" ] ||
  fail "without settings the data directory is not ~/.local/share/bayline"
[ "$(dirOf -u BAYLINE_DATA_DIR XDG_DATA_HOME="$out/xdg" "$bayline")" = "$out/xdg/bayline" ] ||
  fail "XDG_DATA_HOME is not followed"
[ "$(dirOf BAYLINE_DATA_DIR="$out/env" XDG_DATA_HOME="$out/xdg" "$bayline")" = "$out/env" ] ||
  fail "BAYLINE_DATA_DIR does not win over XDG_DATA_HOME"
[ "$(dirOf BAYLINE_DATA_DIR="$out/env" "$bayline" --data-dir "$out/flag")" = "$out/flag" ] ||
  fail "--data-dir does not win over BAYLINE_DATA_DIR"
[ -f "$out/flag/prefs.db" ] || fail "no saved game in the chosen directory"

"$bayline" --headless --frames 1 --data-dir "$out/flag" --log-level error 2>&1 | grep -q '^\[debug\]' &&
  fail "--log-level error still prints debug lines"

"$bayline" --headless --frames 1 --data-dir "$out/flag" --scene Nowhere >"$out/scene.txt" 2>&1
[ $? -eq 2 ] || fail "an unknown scene does not exit 2"
grep -q '"Nowhere"' "$out/scene.txt" || fail "an unknown scene is not named"
exit 0
