#!/usr/bin/env bash
# Runs a command on a private Xvfb display (1280x720, 24 bit, Mesa's software GL):
# the server picks a free display number itself (its lock files make the choice safe
# when several runs start at once) and reports it once it accepts connections; the
# command runs with DISPLAY set, then the server stops and the command's status is
# returned.
set -u
ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
server=$!
for _ in $(seq 1 200); do
  [ -s "$ready" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
display=$(tr -d '[:space:]' <"$ready")
if [ -z "$display" ]; then
  echo "run_with_xvfb: the X server did not start" >&2
  kill "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":${display}" LIBGL_ALWAYS_SOFTWARE=1 "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
