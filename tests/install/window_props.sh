#!/usr/bin/env bash
# Opens the game's window on the current display, prints its X properties once it has
# its icon, then closes the game. Arguments: the executable and a fresh data directory.
set -u
bayline=$1 data=$2
"$bayline" --data-dir "$data" --no-vsync >"$data-game.txt" 2>&1 &
game=$!
window=
for _ in $(seq 1 600); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Bayline"/ {print $1; exit}')
  [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q Icon && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { cat "$data-game.txt"; kill "$game" 2>/dev/null; exit 1; }
xprop -id "$window" WM_CLASS WM_NAME
xprop -id "$window" _NET_WM_ICON | head -c 100
echo
kill "$game"
wait "$game"
