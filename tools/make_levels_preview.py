#!/usr/bin/env python3
"""Draws a level file from above as a PNG, for looking at a layout while designing.

Usage: python3 tools/make_levels_preview.py content/levels/classic/04.json out.png
       python3 tools/make_levels_preview.py content/levels/city/05.json out.png [--all]
       python3 tools/make_levels_preview.py content/levels/city/town.json out.png
Grey ground, dark walls, red side-wall zones' walls, orange cones, blue parked cars,
green bay with a white line towards the nose of a car parked as it asks, dark green
hedges, white route (magenta where reversing), gold coins.
A City level (it has no ground of its own) is drawn on its town (town.json beside it),
cropped to the route unless --all: light pavements, brown buildings, green hedges and
lawns, pale markings, cyan checkpoints with their respawn pose, pink passengers and their
stop zones, violet instruction and scripted zones.
"""
import json
import math
import os
import struct
import sys
import zlib


def png(path, w, h, rows):
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, x0, z0, x1, z1, px):
        self.x0, self.z0, self.px = x0, z0, px
        self.w, self.h = int((x1 - x0) * px), int((z1 - z0) * px)
        self.img = [[90, 90, 90] * self.w for _ in range(self.h)]

    def put(self, x, z, c):
        i, j = int((x - self.x0) * self.px), self.h - 1 - int((z - self.z0) * self.px)
        if 0 <= i < self.w and 0 <= j < self.h:
            self.img[j][3 * i:3 * i + 3] = c

    def rect(self, pos, yaw, ax, al, c, outline=False):
        r = math.radians(yaw)
        cr, sr = math.cos(r), math.sin(r)
        reach = math.hypot(ax, al)
        steps = int(reach * 2 * self.px) + 1
        edge = 1.5 / self.px
        for a in range(steps):
            lx = -reach + a / self.px
            for b in range(steps):
                lz = -reach + b / self.px
                u = lx * cr - lz * sr
                v = lx * sr + lz * cr
                if abs(u) <= ax and abs(v) <= al:
                    if outline and abs(u) < ax - edge and abs(v) < al - edge:
                        continue
                    self.put(pos[0] + lx, pos[2] + lz, c)

    def line(self, a, b, c):
        n = int(math.hypot(b[0] - a[0], b[1] - a[1]) * self.px) + 1
        for k in range(n + 1):
            self.put(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n, c)

    def save(self, path):
        png(path, self.w, self.h, self.img)


SIZES = {"cone": (0.3, 0.3), "bollard": (0.2, 0.2), "parkedCar": (1.8, 4.2),
         "barrier": (2.0, 0.4), "pillar": (0.6, 0.6)}
BUILDING = {"cafe": [200, 120, 60], "mall": [110, 90, 160], "school": [200, 170, 60],
            "hospital": [235, 235, 235], "fire": [190, 60, 40]}


def draw_town(cv, t):
    for dk in t.get("decks", []):
        cv.rect(dk["pos"], dk["yaw"], dk["size"][0] / 2, dk["size"][2] / 2, [120, 120, 130])
    for p in t["pavements"]:
        cv.rect(p["pos"], p["yaw"], p["size"][0] / 2, p["size"][2] / 2, [170, 168, 160])
    for lw in t.get("lawns", []):
        cv.rect(lw["pos"], lw["yaw"], lw["size"][0] / 2, lw["size"][1] / 2, [80, 140, 70])
    for m in t.get("markings", []):
        c = {"centreLine": [230, 230, 230], "crossing": [240, 240, 240], "busStop": [230, 200, 40]}.get(
            m["kind"], [200, 200, 200])
        cv.rect(m["pos"], m["yaw"], m["size"][0] / 2, m["size"][1] / 2, c, outline=m["kind"] != "centreLine")
    for rp in t.get("ramps", []):
        a, b = rp["from"], rp["to"]
        cv.line((a[0], a[2]), (b[0], b[2]), [150, 150, 170])
    for b in t["buildings"]:
        cv.rect(b["pos"], b["yaw"], b["size"][0] / 2, b["size"][2] / 2, BUILDING.get(b["use"], [150, 110, 90]))
        fx, fz = math.sin(math.radians(b["yaw"])), math.cos(math.radians(b["yaw"]))
        front = (b["pos"][0] + fx * b["size"][2] / 2, b["pos"][2] + fz * b["size"][2] / 2)
        cv.rect([front[0], 0, front[1]], b["yaw"], b["size"][0] / 2, 0.4, [60, 40, 30])
    for w in t.get("walls", []):
        c = [50, 120, 50] if w["kind"] == "hedge" else [40, 40, 40]
        cv.rect(w["pos"], w["yaw"], w["size"][0] / 2, w["size"][2] / 2, c)
    for p in t.get("props", []):
        c = {"tree": [30, 110, 30], "lamp": [255, 255, 150], "fountain": [90, 150, 220]}.get(p["kind"], [120, 90, 60])
        cv.rect(p["pos"], p["yaw"], p["size"][0] / 2, p["size"][2] / 2, c)


def draw_level(cv, d):
    for dk in d.get("decks", []):
        cv.rect(dk["pos"], dk["yaw"], dk["size"][0] / 2, dk["size"][2] / 2, [120, 120, 130])
    b = d["bay"]
    cv.rect(b["pos"], b["yaw"], b["size"][0] / 2, b["size"][1] / 2, [40, 160, 60])
    # Which way a parked car faces: a line from the bay's middle to its nose.
    heading = math.radians(b["yaw"] + (180 if b.get("facing") == "reverseIn" else 0))
    cv.line((b["pos"][0], b["pos"][2]), (b["pos"][0] + 2 * math.sin(heading), b["pos"][2] + 2 * math.cos(heading)),
            [255, 255, 255])
    for p in d.get("props", []):
        c = {"tree": [30, 110, 30], "kerb": [200, 200, 200], "lamp": [255, 255, 150],
             "building": [150, 110, 90], "hedge": [50, 120, 50]}[p["kind"]]
        cv.rect(p["pos"], p["yaw"], p["size"][0] / 2, p["size"][2] / 2, c)
    for wl in d.get("walls", []):
        cv.rect(wl["pos"], wl["yaw"], wl["size"][0] / 2, wl["size"][2] / 2,
                [200, 40, 40] if wl.get("sideWall", True) else [40, 40, 40])
    for z in d.get("zones", []):
        if z["tag"] not in ("TurnLeft", "TurnRight", "sideWall"):
            cv.rect(z["pos"], z["yaw"], z["size"][0] / 2, z["size"][2] / 2, [170, 90, 230], outline=True)
        elif z["tag"] != "sideWall":
            cv.rect(z["pos"], z["yaw"], z["size"][0] / 2, z["size"][2] / 2, [240, 240, 120], outline=True)
    for cp in d.get("checkpoints", []):
        cv.rect(cp["pos"], cp["yaw"], cp["size"][0] / 2, cp["size"][2] / 2, [40, 220, 230], outline=True)
        rp, ry = cp["respawn"]["pos"], math.radians(cp["respawn"]["yaw"])
        cv.line((rp[0], rp[2]), (rp[0] + 2 * math.sin(ry), rp[2] + 2 * math.cos(ry)), [40, 220, 230])
    for ps in d.get("passengers", []):
        st = ps["stop"]
        cv.rect(st["pos"], st["yaw"], st["size"][0] / 2, st["size"][2] / 2, [255, 120, 200], outline=True)
        cv.rect(ps["pos"], 0, 0.4, 0.4, [255, 120, 200])
    for o in d.get("obstacles", []):
        s = (o["size"][0], o["size"][2]) if "size" in o else SIZES[o["kind"]]
        c = [240, 140, 20] if o["kind"] == "cone" else [60, 90, 200]
        cv.rect(o["pos"], o["yaw"], s[0] / 2, s[1] / 2, c)
    for t in d.get("barriers", []):
        cv.rect(t["pos"], t["yaw"] + 90, 0.1, t["width"] / 2, [255, 255, 255])
    route = d["route"]
    for a, p in zip(route, route[1:]):
        cv.line(a, p, [255, 0, 255] if len(p) > 2 and p[2] == "reverse" else [255, 255, 255])
    for cn in d.get("coins", []):
        pos = cn["pos"] if isinstance(cn, dict) else cn
        cv.rect(pos, 0, 0.3, 0.3, [255, 215, 0])


def main(src, out, whole=False):
    d = json.load(open(src))
    if "pavements" in d:                      # the town itself
        gx, _, gz = d["ground"]["pos"]
        sx, sz = d["ground"]["size"]
        cv = Canvas(gx - sx / 2, gz - sz / 2, gx + sx / 2, gz + sz / 2, 3)
        draw_town(cv, d)
    elif "ground" not in d:                   # a City level, drawn on its town
        town = json.load(open(os.path.join(os.path.dirname(src), "town.json")))
        gx, _, gz = town["ground"]["pos"]
        sx, sz = town["ground"]["size"]
        x0, z0, x1, z1 = gx - sx / 2, gz - sz / 2, gx + sx / 2, gz + sz / 2
        if not whole:
            xs = [p[0] for p in d["route"]]
            zs = [p[1] for p in d["route"]]
            x0, x1 = max(x0, min(xs) - 20), min(x1, max(xs) + 20)
            z0, z1 = max(z0, min(zs) - 20), min(z1, max(zs) + 20)
        cv = Canvas(x0, z0, x1, z1, 4 if whole else 6)
        draw_town(cv, town)
        draw_level(cv, d)
    else:
        gx, _, gz = d["ground"]["pos"]
        sx, sz = d["ground"]["size"]
        cv = Canvas(gx - sx / 2, gz - sz / 2, gx + sx / 2, gz + sz / 2, 6)
        draw_level(cv, d)
    cv.save(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], "--all" in sys.argv[3:])
