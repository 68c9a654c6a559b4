#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop gets: the game
# runs headless from another working directory on the installed data (and again once
# the prefix has moved), the autopilot drives level 1, the window carries the entry's
# class and the icon, the entry and the metainfo validate, and the icon comes in every
# hicolor size it claims.
set -u
build=$1 out=$2 id=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out/elsewhere"
fail() { echo "$1"; exit 1; }
cmake --install "$build" --prefix "$out/prefix" >"$out/install.txt" 2>&1 || { cat "$out/install.txt"; fail "cmake --install failed"; }
cd "$out/elsewhere"
unset BAYLINE_CONTENT_DIR

# The installed data, found beside the executable, wherever the prefix is.
for prefix in "$out/prefix" "$out/moved"; do
  [ "$prefix" = "$out/moved" ] && mv "$out/prefix" "$out/moved"
  "$prefix/bin/bayline" --headless --frames 30 --data-dir "$out/data" --log-level debug >"$out/run.txt" 2>&1 ||
    { cat "$out/run.txt"; fail "the installed game did not run from $prefix"; }
  grep -q "content directory: $prefix/share/bayline/content$" "$out/run.txt" ||
    { cat "$out/run.txt"; fail "the game in $prefix did not use its installed data"; }
done
prefix=$out/moved
"$prefix/bin/bayline-autopilot" --level 1 >"$out/autopilot.txt" 2>&1 || { cat "$out/autopilot.txt"; fail "the installed autopilot did not win level 1"; }

# A window: its class names the desktop entry, it shows the icon, and the shader
# steps come from the installed data too.
"$here/../render/run_with_xvfb.sh" "$here/window_props.sh" "$prefix/bin/bayline" "$out/window" >"$out/window.txt" 2>&1 ||
  { cat "$out/window.txt"; fail "no window"; }
grep -q "WM_CLASS(STRING) = \"$id\", \"$id\"" "$out/window.txt" || { cat "$out/window.txt"; fail "the window's class is not $id"; }
grep -q "_NET_WM_ICON(CARDINAL) = .*Icon (128 x 128)" "$out/window.txt" || { cat "$out/window.txt"; fail "the window shows no icon"; }
grep -q "'$prefix/share/bayline/shaders'" "$out/window/ogre.log" || fail "the shaders did not come from the installed data"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$out/appstream.txt" 2>&1 ||
  { cat "$out/appstream.txt"; fail "the metainfo does not validate"; }
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"

python3 - "$prefix/share/icons/hicolor" "$id" <<'PY' || exit 1
import os, struct, sys
root, app = sys.argv[1], sys.argv[2]
sizes = sorted(int(d.split('x')[0]) for d in os.listdir(root))
for want in (16, 24, 32, 48, 64, 128, 256):
    if want not in sizes:
        sys.exit(f"no {want}x{want} icon")
for size in sizes:
    with open(os.path.join(root, f"{size}x{size}", "apps", app + ".png"), "rb") as f:
        head = f.read(26)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"the {size}x{size} icon is not a PNG")
    w, h, depth, kind = struct.unpack(">IIBB", head[16:26])
    if (w, h) != (size, size) or (depth, kind) != (8, 6):
        sys.exit(f"the {size}x{size} icon is {w}x{h}, depth {depth}, colour type {kind}")
PY
exit 0
