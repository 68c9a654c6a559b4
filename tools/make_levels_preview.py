#!/usr/bin/env python3
"""Draws a level file from above as a PNG, for looking at a layout while designing.

Usage: python3 tools/make_levels_preview.py content/levels/classic/04.json out.png
Grey ground, dark walls, red side-wall zones' walls, orange cones, blue parked cars,
green bay, yellow park trigger, white route (magenta where reversing), gold coins.
"""
import json
import math
import struct
import sys
import zlib

PX = 6  # pixels per metre


def png(path, w, h, rows):
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main(src, out):
    d = json.load(open(src))
    gx, _, gz = d["ground"]["pos"]
    sx, sz = d["ground"]["size"]
    x0, z0 = gx - sx / 2, gz - sz / 2
    w, h = int(sx * PX), int(sz * PX)
    img = [[90, 90, 90] * w for _ in range(h)]

    def put(x, z, c):
        i, j = int((x - x0) * PX), h - 1 - int((z - z0) * PX)
        if 0 <= i < w and 0 <= j < h:
            img[j][3 * i:3 * i + 3] = c

    def rect(pos, yaw, ax, al, c):
        r = math.radians(yaw)
        reach = math.hypot(ax, al)
        steps = int(reach * 2 * PX) + 1
        for a in range(steps):
            for b in range(steps):
                lx = -reach + a / PX
                lz = -reach + b / PX
                x = pos[0] + lx
                z = pos[2] + lz
                dx, dz = x - pos[0], z - pos[2]
                u = dx * math.cos(r) - dz * math.sin(r)
                v = dx * math.sin(r) + dz * math.cos(r)
                if abs(u) <= ax and abs(v) <= al:
                    put(x, z, c)

    sizes = {"cone": (0.3, 0.3), "bollard": (0.2, 0.2), "parkedCar": (1.8, 4.2),
             "barrier": (2.0, 0.4), "pillar": (0.6, 0.6)}
    for dk in d.get("decks", []):
        rect(dk["pos"], dk["yaw"], dk["size"][0] / 2, dk["size"][2] / 2, [120, 120, 130])
    b = d["bay"]
    rect(b["pos"], b["yaw"], b["size"][0] / 2, b["size"][1] / 2, [40, 160, 60])
    for p in d.get("props", []):
        c = {"tree": [30, 110, 30], "kerb": [200, 200, 200], "lamp": [255, 255, 150],
             "building": [150, 110, 90]}[p["kind"]]
        rect(p["pos"], p["yaw"], p["size"][0] / 2, p["size"][2] / 2, c)
    for wl in d.get("walls", []):
        rect(wl["pos"], wl["yaw"], wl["size"][0] / 2, wl["size"][2] / 2,
             [200, 40, 40] if wl.get("sideWall", True) else [40, 40, 40])
    for o in d.get("obstacles", []):
        s = (o["size"][0], o["size"][2]) if "size" in o else sizes[o["kind"]]
        c = [240, 140, 20] if o["kind"] == "cone" else [60, 90, 200]
        rect(o["pos"], o["yaw"], s[0] / 2, s[1] / 2, c)
    for t in d.get("barriers", []):
        rect(t["pos"], t["yaw"] + 90, 0.1, t["width"] / 2, [255, 255, 255])
    route = d["route"]
    for a, p in zip(route, route[1:]):
        c = [255, 0, 255] if len(p) > 2 and p[2] == "reverse" else [255, 255, 255]
        n = int(math.hypot(p[0] - a[0], p[1] - a[1]) * PX) + 1
        for k in range(n + 1):
            put(a[0] + (p[0] - a[0]) * k / n, a[1] + (p[1] - a[1]) * k / n, c)
    for cn in d.get("coins", []):
        rect(cn, 0, 0.3, 0.3, [255, 215, 0])
    png(out, w, h, img)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
