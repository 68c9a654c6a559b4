#!/usr/bin/env bash
# Runs a command on a private Xvfb display (1280x720, 24 bit, Mesa's software GL):
# picks a free display number from :90 to :119, waits for the server, runs the
# command with DISPLAY set, stops the server and returns the command's status.
set -u
for n in $(seq 90 119); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
  Xvfb ":${n}" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${n}" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  if ! kill -0 "$server" 2>/dev/null; then continue; fi  # lost a race for :n, try the next
  DISPLAY=":${n}" LIBGL_ALWAYS_SOFTWARE=1 "$@"
  status=$?
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  exit "$status"
done
echo "run_with_xvfb: no free display between :90 and :119" >&2
exit 1
