#!/usr/bin/env bash
# A second game on a data directory another one holds says so and exits 1 without
# touching the saved game; once the first has gone (even killed), the next one runs.
set -u
bayline=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "$1"; exit 1; }

"$bayline" --headless --frames 1 --data-dir "$out" >/dev/null 2>&1 || fail "a first run does not start"
# flock(1) holds the directory's lock the way a running game does.
flock -n "$out/instance.lock" "$bayline" --headless --frames 1 --data-dir "$out" >"$out/second.txt" 2>&1
[ $? -eq 1 ] || fail "a second game on the same directory does not exit 1"
grep -q "another game is already running on the data directory $out" "$out/second.txt" ||
  fail "a second game does not say why it stops: $(cat "$out/second.txt")"

"$bayline" --headless --frames 100000 --data-dir "$out" >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do grep -q "^$first$" "$out/instance.lock" 2>/dev/null && break; sleep 0.1; done
"$bayline" --headless --frames 1 --data-dir "$out" >"$out/second.txt" 2>&1
status=$?
kill -9 "$first"; wait "$first" 2>/dev/null
[ $status -eq 1 ] || fail "a game running in the background does not keep a second one out"
grep -q "(process $first)" "$out/second.txt" || fail "the message does not name the running game's process"
"$bayline" --headless --frames 1 --data-dir "$out" >/dev/null 2>&1 || fail "a killed game leaves its lock behind"
exit 0
