#!/usr/bin/env bash
# The executable's data directory and flags: --data-dir wins over BAYLINE_DATA_DIR,
# which wins over $XDG_DATA_HOME/bayline, which falls back to ~/.local/share/bayline;
# the console shows warnings and errors unless --log-level says otherwise, the log file
# every line with its time; --help and --version; a bad flag value, an unusable data
# directory, a refused script or an unknown scene each exit 2 with one line, and none
# of them leaves a data directory behind; without a display the game says how to run.
set -u
bayline=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "$1"; exit 1; }
# The data directory a short run reports; arguments: environment changes for env, then
# the executable and its flags.
dirOf() { env "$@" --headless --frames 1 --log-level debug 2>&1 | sed -n 's/^\[debug\] data directory: //p'; }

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
"$bayline" --headless --frames 1 --data-dir "$out/quiet" >"$out/quiet.txt" 2>&1 || fail "a plain run failed"
[ -s "$out/quiet.txt" ] && { cat "$out/quiet.txt"; fail "a plain run prints more than warnings and errors"; }
grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} \[debug\] data directory: ' "$out/quiet/bayline.log" ||
  fail "the log file's lines carry no time, or miss the debug lines"

"$bayline" --version | grep -Eq '^Bayline [0-9]+\.[0-9]+' || fail "--version names no version"
"$bayline" --help >"$out/help.txt" || fail "--help failed"
grep -q 'BAYLINE_DATA_DIR' "$out/help.txt" || fail "the help does not name BAYLINE_DATA_DIR"
grep -q 'default: 1024' "$out/help.txt" || fail "the help shows no defaults"
grep -q '{' "$out/help.txt" && fail "the help shows a stray {...}"

# Refused runs: status 2, one line that names the trouble, no data directory made.
printf 'wait 1\nfly away\n' >"$out/bad.script"
touch "$out/a-file"
while IFS='|' read -r expect args; do
  rm -rf "$out/refused"
  eval "\"$bayline\" --headless $args" >"$out/refused.txt" 2>&1
  status=$?
  [ $status -eq 2 ] || fail "$args: exit status $status, not 2"
  [ "$(wc -l <"$out/refused.txt")" -eq 1 ] || { cat "$out/refused.txt"; fail "$args: more than one line"; }
  grep -q -- "$expect" "$out/refused.txt" || { cat "$out/refused.txt"; fail "$args: no \"$expect\""; }
  [ -e "$out/refused" ] && fail "$args: the data directory was made"
done <<ROWS
no-such-flag.*--help|--data-dir "$out/refused" --no-such-flag
--frames: expected a whole number, 0 or more, not "-1"|--data-dir "$out/refused" --frames -1
--frames: expected a whole number, 0 or more, not "abc"|--data-dir "$out/refused" --frames abc
--shadow-size: expected a whole number from 0 to 8192|--data-dir "$out/refused" --shadow-size 9000
--seed: expected a whole number|--data-dir "$out/refused" --seed -3
--data-dir: needs a name|--data-dir ""
excludes --screenshot|--data-dir "$out/refused" --screenshot x.png
bad.script:2|--data-dir "$out/refused" --script "$out/bad.script"
unknown scene "Nowhere"|--data-dir "$out/refused" --scene Nowhere
a-file is not a folder|--data-dir "$out/a-file"
cannot make the data directory|--data-dir "$out/a-file/below"
cannot write in the data directory|--data-dir /proc/self
ROWS

env -u DISPLAY "$bayline" --data-dir "$out/refused" --frames 1 >"$out/nodisplay.txt" 2>&1
[ $? -eq 1 ] || fail "a windowed run without a display does not exit 1"
grep -q 'add --headless' "$out/nodisplay.txt" || { cat "$out/nodisplay.txt"; fail "no display: no word of --headless"; }
[ -e "$out/refused" ] && fail "a windowed run without a display made the data directory"
exit 0
