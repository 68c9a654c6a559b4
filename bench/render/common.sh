# Shared by the pinned software-GL scripts: saved games that open on a level, pinning,
# and windowed runs under Xvfb timed by /usr/bin/time. Source it; $root is the checkout.

# A saved game in DIR that opens on LEVEL (1-based; 0: the menu's first visit) of MODE
# (classic or city) with the privacy notice seen and as after a run that did not quit,
# so no app-open ad covers it. EXTRA: more rows, each followed by a comma.
saved_game() {
  local dir=$1 level=$2 mode=${3:-classic} extra=${4:-}
  rm -rf "$dir" && mkdir -p "$dir"
  local current=""
  if [ "$level" -gt 0 ]; then
    if [ "$mode" = city ]; then
      current="('CitySelectedLevel', $((level - 1))), ('SelectedModeIndex', 2),"
    else
      current="('CurrentLevel', $((level - 1))), ('SelectedModeIndex', 1),"
    fi
  fi
  sqlite3 "$dir/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
    INSERT INTO prefs VALUES $current $extra ('Privacy', 1), ('FirstOpen', 1);"
}

pinned() { LP_NUM_THREADS=2 taskset -c "$cpus" "$@"; }
windowed() { pinned "$root/tests/render/run_with_xvfb.sh" /usr/bin/time -v "$@"; }

# Sets BAYLINE to the release build's game, built now, unless BAYLINE names one; more
# targets to build may follow.
release_bayline() {
  [ -n "${BAYLINE:-}" ] && [ $# -eq 0 ] && return
  cmake --preset release -S "$root" >/dev/null
  local target
  for target in bayline "$@"; do cmake --build "$root/build/release" --target "$target" >/dev/null; done
  BAYLINE=${BAYLINE:-$root/build/release/bin/bayline}
}
