#!/usr/bin/env python3
"""Builds the Classic levels (content/levels/classic/01.json .. 30.json).

Each level is designed route first: a turtle drives the route (straights and arcs no
tighter than the car can turn), then the bay is painted where the route ends and the
obstacles, walls and coins are placed relative to the route. Before writing, every level
is swept with the largest car's footprint along the exact path, so that the route is a
0-hit path with room to spare. The game's loader checks the result again.

Conventions as in content/README.md: metres, degrees, +Y up, yaw 0 faces +Z, yaw 90 faces
+X; a right turn raises the yaw. Run: python3 tools/make_levels.py
"""
import bisect
import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "levels", "classic")
HALF_W, HALF_L = 0.92, 2.2      # largest car in content/cars.json
SWEEP_MARGIN = 0.12             # body to anything solid along the exact path
STEP = 0.1                      # integration step of the turtle, metres
REAR_TO_CENTRE = 1.35           # half the largest wheelbase: a real car yaws about its rear axle
LAG_REACH = 1.5                 # metres before and after a turn where the body is not yet aligned
COLOURS = [[0.8, 0.1, 0.1], [0.1, 0.3, 0.7], [0.9, 0.9, 0.9], [0.15, 0.15, 0.15],
           [0.2, 0.6, 0.3], [0.85, 0.7, 0.1], [0.5, 0.5, 0.55], [0.45, 0.2, 0.6]]


def fwd_vec(yaw):
    r = math.radians(yaw)
    return math.sin(r), math.cos(r)


def right_vec(yaw):
    r = math.radians(yaw)
    return math.cos(r), -math.sin(r)


def rnd(v):
    return round(v, 2) + 0.0


class Route:
    """A turtle that drives the route and records waypoints and the exact path."""

    def __init__(self, x, z, yaw, y=0.0):
        self.x, self.z, self.yaw, self.y = x, z, yaw, y
        self.points = [[rnd(x), rnd(z)]]
        self.path = [(x, z, yaw, y, 0.0)]   # x, z, heading, height, arc length
        self.s = 0.0
        self.mode = None                    # None (cruise) or "slow"
        self.marks = {}
        self.turns = []                     # (arc length at turn start, degrees)

    def _emit(self, flag):
        p = [rnd(self.x), rnd(self.z)]
        if flag:
            p.append(flag)
        self.points.append(p)

    def _move(self, dist, turn, reverse, spacing, rise=0.0):
        n = max(1, math.ceil(dist / spacing))
        steps_per = max(1, round(dist / n / STEP))
        ds = dist / n / steps_per
        for _ in range(n):
            for _ in range(steps_per):
                dyaw = turn * ds / dist
                mid = self.yaw + dyaw / 2
                fx, fz = fwd_vec(mid)
                sign = -1 if reverse else 1
                self.x += sign * fx * ds
                self.z += sign * fz * ds
                self.yaw += dyaw
                self.y += rise * ds / dist
                self.s += ds
                self.path.append((self.x, self.z, self.yaw, self.y, self.s))
            self._emit("reverse" if reverse else self.mode)

    def slow(self):
        self.mode = "slow"
        return self

    def fwd(self, d):
        self._move(d, 0, False, 4.0)
        return self

    def climb(self, d, rise):
        self._move(d, 0, False, 3.0, rise)
        return self

    def right(self, angle, radius=6.0):
        self.turns.append((self.s, angle))
        self._move(math.radians(angle) * radius, angle, False, 1.5)
        return self

    def left(self, angle, radius=6.0):
        self.turns.append((self.s, -angle))
        self._move(math.radians(angle) * radius, -angle, False, 1.5)
        return self

    def back(self, d):
        self._move(d, 0, True, 2.0)
        return self

    def back_turn(self, heading_change, radius=5.5):
        self._move(math.radians(abs(heading_change)) * radius, heading_change, True, 1.5)
        return self

    def stop(self):
        self.points[-1] = self.points[-1][:2] + ["stop"]
        return self

    def mark(self, name):
        self.marks[name] = self.s
        return self

    def pose_at(self, s):
        for p in self.path:
            if p[4] >= s - 1e-6:
                return p
        return self.path[-1]

    def at(self, s, lateral=0.0, along=0.0):
        x, z, yaw, y, _ = self.pose_at(s)
        rx, rz = right_vec(yaw)
        fx, fz = fwd_vec(yaw)
        return x + rx * lateral + fx * along, z + rz * lateral + fz * along, yaw, y


def box(pos, yaw, size):
    return {"pos": [rnd(v) for v in pos], "yaw": rnd(yaw % 360), "size": [rnd(v) for v in size]}


class Level:
    def __init__(self, title, route):
        self.title, self.r = title, route
        self.walls, self.obstacles, self.barriers, self.coins = [], [], [], []
        self.zones, self.props, self.ramps, self.decks = [], [], [], []
        self.night, self.tutorial, self.bay = False, None, None
        self.colour = 0

    # The bay where the route ends; `reverse_in` when the car backs into it.
    def park(self, width=2.6, length=5.2, reverse_in=False, lines=("left", "right", "end")):
        x, z, yaw, y, _ = self.r.path[-1]
        self.bay_yaw = (yaw + 180) % 360 if reverse_in else yaw % 360
        self.bay_pos = (x, y, z)
        self.bay_size = (width, length)
        self.bay = {"pos": [rnd(x), rnd(y), rnd(z)], "yaw": rnd(self.bay_yaw),
                    "size": [width, length], "lines": {"width": 0.12, "sides": list(lines)},
                    "facing": "reverseIn" if reverse_in else "noseIn"}
        return self

    def bay_point(self, lateral, along):
        """A point in the bay's frame (lateral to the right of a car parked nose-in)."""
        x, y, z = self.bay_pos
        rx, rz = right_vec(self.bay_yaw)
        fx, fz = fwd_vec(self.bay_yaw)
        return x + rx * lateral + fx * along, y, z + rz * lateral + fz * along

    def car(self, x, y, z, yaw, counts=True):
        self.obstacles.append({"kind": "parkedCar", "pos": [rnd(x), rnd(y), rnd(z)],
                               "yaw": rnd(yaw % 360), "counts": counts,
                               "color": COLOURS[self.colour % len(COLOURS)]})
        self.colour += 1

    # Parked cars in the bays beside the free one; `shift` slides them along the bay axis
    # per step (angled rows).
    def flank(self, left=1, right=1, pitch=2.7, shift=0.0, counts=True):
        for k in range(1, left + 1):
            self.car(*self.bay_point(-pitch * k, -shift * k), self.bay_yaw, counts)
        for k in range(1, right + 1):
            self.car(*self.bay_point(pitch * k, shift * k), self.bay_yaw, counts)

    # A wall behind the bay's end line.
    def end_wall(self, gap=0.9, length=None):
        length = length or self.bay_size[0] * 5
        x, y, z = self.bay_point(0, self.bay_size[1] / 2 + gap)
        self.wall(x, y, z, self.bay_yaw + 90, length, height=1.2)

    def obstacle(self, kind, s, lateral, along=0.0, yaw=0.0, counts=True):
        x, z, h, y = self.r.at(s, lateral, along)
        self.obstacles.append({"kind": kind, "pos": [rnd(x), rnd(y), rnd(z)],
                               "yaw": rnd((h + yaw) % 360), "counts": counts})

    def cone(self, s, lateral, along=0.0):
        self.obstacle("cone", s, lateral, along)

    # Obstacles of one kind lining the route on `sides` (+1 right, -1 left).
    def obstacle_lines(self, kind, s0, s1, lateral, every=2.5, sides=(1, -1)):
        s = s0
        while s <= s1:
            for side in sides:
                self.obstacle(kind, s, side * lateral)
            s += every

    # A wall from (x1, z1) to (x2, z2) at height y.
    def wall_line(self, x1, z1, x2, z2, y=0.0, height=1.0, thick=0.3, side=True):
        length = math.hypot(x2 - x1, z2 - z1)
        yaw = math.degrees(math.atan2(x2 - x1, z2 - z1))
        self.walls.append(dict(box(((x1 + x2) / 2, y, (z1 + z2) / 2), yaw,
                                   (thick, height, length)), sideWall=side))

    def wall(self, x, y, z, yaw, length, height=1.0, thick=0.3, side=True):
        self.walls.append(dict(box((x, y, z), yaw, (thick, height, length)), sideWall=side))

    # Walls alongside the route between arc lengths s0 and s1 at a lateral offset.
    def walls_along(self, s0, s1, lateral, piece=3.0, height=1.0):
        n = max(1, math.ceil((s1 - s0) / piece))
        for i in range(n):
            a = self.r.at(s0 + (s1 - s0) * i / n, lateral)
            b = self.r.at(s0 + (s1 - s0) * (i + 1) / n, lateral)
            self.wall_line(a[0], a[1], b[0], b[1], y=min(a[3], b[3]), height=height)

    def kerbs_along(self, s0, s1, lateral, piece=2.0):
        n = max(1, math.ceil((s1 - s0) / piece))
        for i in range(n):
            a = self.r.at(s0 + (s1 - s0) * (i + 0.5) / n, lateral)
            self.props.append(dict(box((a[0], a[3], a[1]), a[2], (0.3, 0.15, (s1 - s0) / n)),
                                   kind="kerb"))

    def coin(self, s, lateral=0.0):
        x, z, _, y = self.r.at(s, lateral)
        self.coins.append([rnd(x), rnd(y + 0.7), rnd(z)])

    def coins_spread(self, n, start=5.0, end_gap=8.0):
        length = self.r.s - start - end_gap
        for i in range(n):
            self.coin(start + length * (i + 0.5) / n)

    # "TurnLeft"/"TurnRight" zones a few metres before every forward turn of 60 or more
    # (each arc of the route; the weaves of a slalom are shallower). Every level gets them;
    # in a walled lane a zone narrows to keep off the walls' side-wall zones.
    def turn_zones(self, before=3.0, width=4.0):
        walls = [t for t in self.other_triggers() if t[0] == "sideWall"]
        for s, angle in self.r.turns:
            if abs(angle) < 60:
                continue
            x, z, h, y = self.r.at(max(0.5, s - before))
            w = width
            while w > 1.0 and any(obb_overlap((x, z, h, w / 2, 1.0), t[1:]) for t in walls):
                w -= 0.2
            self.zones.append(dict(tag="TurnRight" if angle > 0 else "TurnLeft",
                                   **box((x, y, z), h, (w, 2.5, 2.0))))

    # A ticket barrier ahead of the route's current point, which must be a "stop".
    def barrier_here(self, width=3.5):
        r = self.r
        r.stop()
        x, z, h, y = r.at(r.s, 0, 2.8)
        self.barriers.append({"pos": [rnd(x), rnd(y), rnd(z)], "yaw": rnd(h % 360),
                              "width": width, "openSeconds": 2.0})
        s = r.s
        return s

    def barrier_lane(self, s_stop, width=3.5):
        # Walls either side of the arm so that the car cannot go round it.
        for lat in (-(width / 2 + 0.9), width / 2 + 0.9):
            self.walls_along(max(0.0, s_stop - 3), s_stop + 6, lat, piece=9)

    def ramp_up(self, s0, s1, width=4.0, deck_length=None, deck_width=None):
        a, b = self.r.at(s0), self.r.at(s1)
        self.ramps.append({"from": [rnd(a[0]), rnd(a[3]), rnd(a[1])],
                           "to": [rnd(b[0]), rnd(b[3]), rnd(b[1])], "width": width})
        for lat in (-(width / 2 + 0.4), width / 2 + 0.4):
            self.walls_along(s0, s1, lat, piece=4, height=1.0)

    def deck(self, cx, cz, yaw, size_x, size_z, top):
        self.decks.append(box((cx, 0, cz), yaw, (size_x, top, size_z)))

    def lamp(self, x, z, y=0.0):
        self.props.append(dict(kind="lamp", **box((x, y, z), 0, (0.3, 5.0, 0.3))))

    def lamps_along(self, every=12.0, lateral=4.0, end_gap=12.0, sides=(1, -1)):
        s, k = 4.0, 0
        while s < self.r.s - end_gap:
            x, z, _, y = self.r.at(s, lateral * sides[k % len(sides)])
            self.lamp(x, z, y)
            k += 1
            s += every
        # Two lamps light the bay from behind its end line.
        for lat in (-self.bay_size[0], self.bay_size[0]):
            x, y, z = self.bay_point(lat, self.bay_size[1] / 2 + 2.0)
            self.lamp(x, z, y)

    # ---- finishing: perimeter, ground, trees; then the sweep check -------------------
    def solids(self):
        out = []
        for w in self.walls:
            grow = 0.1 if w.get("sideWall", True) else 0.0
            out.append(("wall", w["pos"], w["yaw"], w["size"][0] + 2 * grow, w["size"][2] + 2 * grow))
        sizes = {"cone": (0.3, 0.3), "bollard": (0.2, 0.2), "parkedCar": (1.8, 4.2),
                 "barrier": (2.0, 0.4), "pillar": (0.6, 0.6)}
        for o in self.obstacles:
            sx, sz = (o["size"][0], o["size"][2]) if "size" in o else sizes[o["kind"]]
            out.append((o["kind"], o["pos"], o["yaw"], sx, sz))
        for p in self.props:
            out.append((p["kind"], p["pos"], p["yaw"], p["size"][0], p["size"][2]))
        for b in self.barriers:
            rx, rz = right_vec(b["yaw"])
            off = b["width"] / 2 + 0.35
            out.append(("housing", [b["pos"][0] + rx * off, 0, b["pos"][2] + rz * off], b["yaw"], 0.4, 0.4))
        return out

    def bounds(self):
        xs = [p[0] for p in self.r.path]
        zs = [p[1] for p in self.r.path]
        for item in self.obstacles + self.props + self.walls:
            xs.append(item["pos"][0])
            zs.append(item["pos"][2])
        return min(xs), max(xs), min(zs), max(zs)

    def finish(self, margin=6.0, trees=True):
        self.turn_zones()
        x0, x1, z0, z1 = self.bounds()
        x0, x1, z0, z1 = x0 - margin, x1 + margin, z0 - margin, z1 + margin
        for a, b in (((x0, z0), (x1, z0)), ((x1, z0), (x1, z1)), ((x1, z1), (x0, z1)),
                     ((x0, z1), (x0, z0))):
            self.wall_line(a[0], a[1], b[0], b[1], height=1.2)
        self.ground = {"pos": [rnd((x0 + x1) / 2), 0, rnd((z0 + z1) / 2)],
                       "size": [rnd(x1 - x0 + 30), rnd(z1 - z0 + 30)]}
        if trees:
            n = 0
            x = x0 + 2
            while x < x1 - 2:
                for z in (z0 - 4, z1 + 4):
                    if n % 2 == 0:
                        self.props.append(dict(kind="tree", **box((x, 0, z), 0, (2, 5, 2))))
                    n += 1
                x += 9
            self.props.append(dict(kind="building", **box(((x0 + x1) / 2, 0, z1 + 9.5), 0,
                                                         (min(30, x1 - x0), 9, 8))))

    def body_lags(self):
        """Per path sample, how far (degrees) a real car's body trails the path's heading.

        With its centre on an arc of radius R a car turns about its rear axle, so its body
        points atan(REAR_TO_CENTRE / R) short of the arc's tangent (reversing: beyond it);
        around a turn's ends it is still catching up, so the lag reaches LAG_REACH out.
        """
        path = self.r.path
        raw = [0.0]
        for a, b in zip(path, path[1:]):
            ds = b[4] - a[4]
            fx, fz = fwd_vec(a[2])
            forward = 1.0 if (b[0] - a[0]) * fx + (b[1] - a[1]) * fz >= 0 else -1.0
            k = math.radians(b[2] - a[2]) / ds * forward if ds > 0 else 0.0
            raw.append(math.degrees(math.atan(REAR_TO_CENTRE * k)))
        # The samples within LAG_REACH of each, found by arc length (which only grows).
        s = [p[4] for p in path]
        lags = []
        for i in range(len(path)):
            near = raw[bisect.bisect_left(s, s[i] - LAG_REACH):bisect.bisect_right(s, s[i] + LAG_REACH)]
            lags.append(max(near, key=abs) if near else 0.0)
        return lags

    def sweep_problems(self):
        problems = []
        solids = self.solids()
        lags = self.body_lags()
        for i in range(0, len(self.r.path), 3):
            x, z, yaw, _, s = self.r.path[i]
            for heading in (yaw, yaw - lags[i]):
                car = (x, z, heading, HALF_W + SWEEP_MARGIN, HALF_L + SWEEP_MARGIN)
                for kind, pos, syaw, sx, sz in solids:
                    if kind == "kerb":
                        continue
                    if obb_overlap(car, (pos[0], pos[2], syaw, sx / 2, sz / 2)):
                        problems.append("s=%.1f %s at (%.1f, %.1f)" % (s, kind, pos[0], pos[2]))
        return sorted(set(problems), key=lambda p: float(p.split()[0][2:]))[:6]

    def other_triggers(self):
        """The triggers besides the turn zones, as (kind, x, z, yaw, half across, half along):
        side-wall zones, ticket barriers' waiting zones, and the bay."""
        out = [("sideWall", w["pos"][0], w["pos"][2], w["yaw"], w["size"][0] / 2 + 0.1,
                w["size"][2] / 2 + 0.1) for w in self.walls if w.get("sideWall", True)]
        for b in self.barriers:
            fx, fz = fwd_vec(b["yaw"])
            out.append(("waiting zone", b["pos"][0] - fx * 3.0, b["pos"][2] - fz * 3.0, b["yaw"],
                        b["width"] / 2, 2.5))
        p, size = self.bay["pos"], self.bay["size"]
        out.append(("bay", p[0], p[2], self.bay["yaw"], size[0] / 2, size[1] / 2))
        return out

    def trigger_problems(self):
        """Turn zones on top of another trigger or of each other."""
        zones = [("turn zone", z["pos"][0], z["pos"][2], z["yaw"], z["size"][0] / 2,
                  z["size"][2] / 2) for z in self.zones]
        problems = []
        for i, zone in enumerate(zones):
            for other in self.other_triggers() + zones[i + 1:]:
                if obb_overlap(zone[1:], other[1:]):
                    problems.append("zone %d on a %s at (%.1f, %.1f)" % (i, other[0], other[1], other[2]))
        return problems

    def to_json(self):
        doc = {"title": self.title, "ground": self.ground, "night": self.night}
        if self.tutorial:
            doc["tutorial"] = self.tutorial
        sx, sz, syaw = self.r.path[0][0], self.r.path[0][1], self.r.path[0][2]
        doc["start"] = {"pos": [rnd(sx), rnd(self.r.path[0][3]), rnd(sz)], "yaw": rnd(syaw % 360)}
        doc["bay"] = self.bay
        for key in ("walls", "obstacles", "barriers", "coins", "zones", "props", "ramps", "decks"):
            if getattr(self, key):
                doc[key] = getattr(self, key)
        doc["route"] = self.r.points
        return doc


def obb_overlap(a, b):
    """Separating-axis test of two rectangles (x, z, yaw, half across, half along)."""
    def axes(r):
        return [right_vec(r[2]), fwd_vec(r[2])]

    def radius(r, ax):
        (rx, rz), (fx, fz) = axes(r)
        return abs(rx * ax[0] + rz * ax[1]) * r[3] + abs(fx * ax[0] + fz * ax[1]) * r[4]

    d = (b[0] - a[0], b[1] - a[1])
    for ax in axes(a) + axes(b):
        if abs(d[0] * ax[0] + d[1] * ax[1]) > radius(a, ax) + radius(b, ax):
            return False
    return True


# ---- the thirty levels ---------------------------------------------------------------

def slalom(r, lv, cones=3, angle=35, radius=7.0, offset=1.75):
    """Weaves round `cones` cones, each standing inside a bulge of the route."""
    side = 1  # the first bulge is to the right
    turn = {1: r.right, -1: r.left}
    turn[side](angle, radius)
    for i in range(cones):
        turn[-side](angle, radius)  # straight again: the apex of the bulge
        lv.cone(r.s, -side * offset)
        if i < cones - 1:
            turn[-side](angle, radius)
            side = -side


def level_1():
    r = Route(0, 0, 0).fwd(20).slow().fwd(10)
    lv = Level("Straight in", r).park(2.7, 5.5)
    lv.flank(1, 1, 2.9)
    lv.end_wall()
    lv.coins_spread(3)
    lv.tutorial = {"hand": "throttle",
                   "text": "Hold Up (the gas pedal) to drive. Let go and the car rolls on: "
                           "brake with Down to stop in the green bay."}
    return lv


def level_2():
    r = Route(0, 0, 0).fwd(14).left(90, 7).slow().fwd(9)
    lv = Level("A left turn", r).park(2.7, 5.5)
    lv.flank(1, 1, 2.9)
    lv.end_wall()
    lv.coins_spread(3)
    lv.tutorial = {"hand": "steerLeft", "text": "Steer left round the corner, then park in the bay."}
    return lv


def level_3():
    r = Route(0, 0, 0).fwd(14).right(90, 7).slow().fwd(9)
    lv = Level("A right turn", r).park(2.7, 5.5)
    lv.flank(1, 1, 2.9)
    lv.end_wall()
    lv.coins_spread(3)
    lv.tutorial = {"hand": "steerRight", "text": "Steer right round the corner, then park in the bay."}
    return lv


def level_4():
    r = Route(0, 0, 0).fwd(8)
    lv = Level("Cone slalom", r)
    slalom(r, lv, cones=3)
    r.fwd(6).slow().fwd(8)
    lv.park(2.6, 5.2)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_5():
    r = Route(0, 0, 0).fwd(14).right(90, 5.5).slow().fwd(6)
    lv = Level("Between two cars", r).park(2.6, 5.2)
    lv.flank(2, 2, 2.7)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def reverse_bay(r, side=1, radius=5.5, straight=3.0):
    """Stops, then backs round into a bay on the `side` (+1 right, -1 left)."""
    r.stop().back_turn(-90 * side, radius).back(straight)


def level_6():
    r = Route(0, 0, 0).fwd(16)
    reverse_bay(r, 1)
    lv = Level("Reverse in", r).park(2.6, 5.2, reverse_in=True)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3, end_gap=14)
    return lv


def level_7():
    r = Route(0, 0, 0).fwd(18).left(90, 5.5).slow().fwd(6)
    lv = Level("Night lot", r).park(2.6, 5.2)
    lv.night = True
    lv.flank(2, 2, 2.7)
    lv.end_wall()
    lv.lamps_along(10, 4.2)
    lv.coins_spread(3)
    return lv


def level_8():
    r = Route(0, 0, 0).fwd(20)
    reverse_bay(r, -1)
    lv = Level("Night reverse", r).park(2.6, 5.2, reverse_in=True)
    lv.night = True
    lv.flank(2, 2, 2.7)
    lv.end_wall()
    lv.lamps_along(10, 4.5, end_gap=4, sides=(1,))
    lv.coins_spread(3, end_gap=16)
    return lv


def level_9():
    r = Route(0, 0, 0).fwd(16).right(45, 6).slow().fwd(6)
    lv = Level("Angled bay", r).park(2.6, 5.2)
    lv.flank(2, 2, 2.6, shift=-2.6)
    lv.end_wall(length=8)
    lv.coins_spread(3)
    return lv


PARALLEL_SHIFT = 2.5  # lane centre to bay centre


def parallel(r, side=1, radius=5.3, settle=0.6):
    """Stops beside the car ahead of the bay, backs in on an S, and pulls up."""
    angle = math.degrees(math.acos(1 - PARALLEL_SHIFT / (2 * radius)))
    r.stop().back_turn(-angle * side, radius).back_turn(angle * side, radius)
    r.slow().fwd(settle)


def parallel_level(title, length, side, lead=14.0, settle=0.6):
    r = Route(0, 0, 0).fwd(lead)
    parallel(r, side, settle=settle)
    lv = Level(title, r).park(2.4, length, lines=("left", "right", "end", "entry"))
    half = length / 2
    lv.car(*lv.bay_point(0, half + 0.3 + 2.1), lv.bay_yaw)
    lv.car(*lv.bay_point(0, -half - 0.3 - 2.1), lv.bay_yaw)
    lv.kerbs_along(2, lead + 4, (PARALLEL_SHIFT + 1.45) * side)
    return lv, r


def level_10():
    lv, r = parallel_level("Parallel parking", 7.8, 1, settle=1.1)
    lv.coins_spread(3, end_gap=12)
    return lv


def level_11():
    r = Route(0, 0, 0).fwd(8)
    lv = Level("Ticket barrier", r)
    s = lv.barrier_here()
    r.fwd(14).left(90, 6).slow().fwd(6)
    lv.barrier_lane(s)
    lv.park(2.6, 5.2)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_12():
    r = Route(0, 0, 0).fwd(10).right(20, 12).fwd(6).left(20, 12).fwd(8).slow().fwd(6)
    lv = Level("Narrow lane", r).park(2.6, 5.2)
    lv.walls_along(0, r.s - 8, 1.85)
    lv.walls_along(0, r.s - 8, -1.85)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_13():
    r = Route(0, 0, 0).fwd(10).left(90, 6).fwd(10).right(90, 6).fwd(8).right(60, 6).slow().fwd(6)
    lv = Level("Two turns and a steep angle", r).park(2.6, 5.2)
    lv.flank(2, 2, 2.6, shift=-1.5)
    lv.end_wall(length=8)
    lv.coins_spread(3)
    return lv


def level_14():
    r = Route(0, 0, 0).fwd(18)
    reverse_bay(r, 1, straight=6.0)
    lv = Level("Pillar and car", r).park(2.5, 5.2, reverse_in=True)
    lv.obstacles.append({"kind": "pillar", "pos": [rnd(v) for v in lv.bay_point(-1.75, -1.6)],
                         "yaw": rnd(lv.bay_yaw), "counts": True})
    lv.car(*lv.bay_point(2.6, 0), lv.bay_yaw)
    for k in range(3):
        lv.obstacles.append({"kind": "pillar", "pos": [rnd(v) for v in lv.bay_point(-1.75 - 5.4 * (k + 1), -1.6)],
                             "yaw": rnd(lv.bay_yaw), "counts": True})
    lv.end_wall()
    lv.coins_spread(3, end_gap=14)
    return lv


def level_15():
    r = Route(0, 0, 0).fwd(22).right(180, 5.6).fwd(8).slow().left(90, 5.5).fwd(5)
    lv = Level("Dead end turn", r).park(2.6, 5.2)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_16():
    r = Route(0, 0, 0).fwd(8).right(90, 6).fwd(6).left(90, 6).fwd(6).left(90, 6).fwd(4)
    r.right(90, 6).slow().fwd(8)
    lv = Level("Cone maze", r)
    lv.obstacle_lines("cone", 3, r.s - 9, 2.1, every=2.6)
    lv.park(2.6, 5.2)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(4)
    return lv


def level_17():
    r = Route(0, 0, 0).fwd(6)
    s0 = r.s
    r.climb(12, 1.6)
    s1 = r.s
    r.fwd(6).right(90, 6).slow().fwd(6)
    lv = Level("Up to the deck", r)
    lv.ramp_up(s0, s1)
    lv.park(2.6, 5.2)
    # The deck starts at the ramp's top edge and runs on past the bay.
    top_x, top_z, _, _ = r.at(s1)
    bx, _, bz = lv.bay_point(0, 0)
    x0, x1, z1 = top_x - 4, bx + 7, bz + 7
    lv.deck((x0 + x1) / 2, (top_z + z1) / 2, 0, x1 - x0, z1 - top_z, 1.6)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_18():
    lv, r = parallel_level("Tighter parallel", 7.4, 1, settle=1.2)
    lv.coins_spread(3, end_gap=12)
    return lv


def level_19():
    r = Route(0, 0, 0).fwd(6)
    lv = Level("Barrier, slalom, reverse", r)
    s = lv.barrier_here()
    r.fwd(10)
    slalom(r, lv, cones=3)
    r.fwd(12)
    reverse_bay(r, 1)
    lv.barrier_lane(s)
    lv.park(2.6, 5.2, reverse_in=True)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3, end_gap=14)
    return lv


def level_20():
    r = Route(0, 0, 0).fwd(6).right(45, 7).fwd(4).left(90, 7).fwd(4).right(90, 7).fwd(4)
    r.left(45, 7).fwd(4).slow().fwd(6)
    lv = Level("Zig-zag", r).park(2.6, 5.2)
    lv.walls_along(0, r.s - 9, 2.3, piece=2.5)
    lv.walls_along(0, r.s - 9, -2.3, piece=2.5)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(4)
    return lv


def level_21():
    r = Route(0, 0, 0).fwd(16).left(90, 6).fwd(4).right(90, 5.5).slow().fwd(6)
    lv = Level("Blind corner", r).park(2.6, 5.2)
    # A building inside the corner hides the bay until the car is round it.
    lv.props.append(dict(kind="building", **box((-9, 0, 12), 0, (10, 7, 12))))
    # Bollards guard the outside of the corner.
    lv.obstacle_lines("bollard", 15, 26, 2.3, every=2.2, sides=(1,))
    lv.flank(2, 2, 2.7)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_22():
    lv, r = parallel_level("Reverse parallel on the left", 7.4, -1, lead=18, settle=1.2)
    lv.coins_spread(3, end_gap=12)
    return lv


def level_23():
    r = Route(0, 0, 0).fwd(20).right(90, 7).fwd(20).right(90, 7).fwd(20).left(90, 7).fwd(14)
    r.slow().left(90, 6).fwd(6)
    lv = Level("The long way round", r).park(2.6, 5.2)
    # Bollards line both sides of the second and third straights.
    for s0 in (34, 65):
        lv.obstacle_lines("bollard", s0, s0 + 13, 2.2)
    lv.flank(2, 2, 2.7)
    lv.end_wall()
    lv.coins_spread(8)
    return lv


def level_24():
    r = Route(0, 0, 0).fwd(10).left(90, 6).fwd(8).right(90, 5.5).slow().fwd(6)
    lv = Level("Tight fit", r).park(2.4, 5.0)
    # Bollards line the short lane between the two turns.
    lv.obstacle_lines("bollard", 21, 26, 2.1, every=2.5)
    lv.flank(3, 3, 2.4)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_25():
    r = Route(0, 0, 0).fwd(6)
    lv = Level("Two barriers and a ramp", r)
    s_a = lv.barrier_here()
    r.fwd(10)
    s0 = r.s
    r.climb(12, 1.6)
    s1 = r.s
    r.fwd(4)
    s_b = lv.barrier_here()
    r.fwd(8).left(90, 6).slow().fwd(6)
    lv.barrier_lane(s_a)
    lv.ramp_up(s0, s1)
    lv.park(2.6, 5.2)
    x, z, _, _ = r.at(s_b + 6)
    lv.deck(x - 3, z + 3, 0, 22, 26, 1.6)
    for lat in (-(3.5 / 2 + 0.9), 3.5 / 2 + 0.9):
        lv.walls_along(s_b - 3, s_b + 6, lat, piece=9)
    for w in lv.walls[-2:]:
        w["pos"][1] = 1.6
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(3)
    return lv


def level_26():
    r = Route(0, 0, 0).fwd(24)
    reverse_bay(r, 1, straight=5.0)
    lv = Level("Full lot", r).park(2.5, 5.0, reverse_in=True)
    lv.flank(4, 4, 2.5)
    # The row across the aisle.
    for k in range(-4, 5):
        lv.car(*lv.bay_point(2.5 * k, -2.5 - 7.4 - 2.3 - 3.0), lv.bay_yaw + 180)
    lv.end_wall(length=24)
    lv.coins_spread(3, end_gap=16)
    return lv


def level_27():
    r = Route(0, 0, 0).fwd(18).stop().back_turn(-45, 5.5).back(3.5)
    lv = Level("Angled, in reverse", r).park(2.6, 5.2, reverse_in=True)
    # The lane ends at a road barrier a few metres past the stop.
    lv.obstacle("barrier", 18, 0, 4.6)
    lv.flank(2, 2, 2.6, shift=2.6)
    lv.end_wall(length=8)
    lv.coins_spread(3, end_gap=12)
    return lv


def level_28():
    r = Route(0, 0, 0).fwd(8).right(60, 7).fwd(4).left(120, 7).fwd(4).right(60, 7).fwd(6)
    r.slow().right(90, 6).fwd(6)
    lv = Level("Parked car maze", r)
    for s, side, yaw in ((6, 1, 0), (6, -1, 0), (14, -1, 90), (20, 1, 0), (26, -1, 30),
                         (30, 1, 90), (36, -1, 0)):
        if s < r.s - 8:
            r_yaw = math.radians(yaw)
            across = 2.1 * abs(math.sin(r_yaw)) + 0.9 * abs(math.cos(r_yaw))
            lv.obstacle("parkedCar", s, side * (1.75 + across), 0, yaw)
    lv.park(2.6, 5.2)
    lv.flank(1, 1, 2.8)
    lv.end_wall()
    lv.coins_spread(4)
    return lv


def lane_after_turn(lv, s0, s1, outside, half_width=1.8, mouth=3.0, outer_later=2.0):
    """Walls either side of a narrow lane that begins `mouth` metres after a turn ends
    (`outside` +1 when the turn's outside is to the right of the lane, -1 to the left).
    Out of the turn a driven car runs up to about 0.3 m wide while its nose still points
    across the lane, so the outer wall starts `outer_later` metres further on."""
    lv.walls_along(s0 + mouth, s1, -outside * half_width)
    lv.walls_along(s0 + mouth + outer_later, s1, outside * half_width)


def level_29():
    r = Route(0, 0, 0).fwd(6)
    lv = Level("Everything at once", r)
    s = lv.barrier_here()
    r.fwd(10)
    slalom(r, lv, cones=3)
    r.fwd(6).left(90, 6)
    s_lane = r.s
    r.fwd(12)
    s_lane_end = r.s
    r.fwd(8)
    reverse_bay(r, 1)
    lv.barrier_lane(s)
    lane_after_turn(lv, s_lane, s_lane_end, outside=1)
    lv.park(2.5, 5.1, reverse_in=True)
    lv.flank(2, 2, 2.6)
    lv.end_wall()
    lv.coins_spread(5, end_gap=14)
    return lv


def level_30():
    r = Route(0, 0, 0).fwd(12).right(90, 6)
    s_lane = r.s
    r.fwd(14)
    s_lane_end = r.s
    r.left(90, 6).fwd(10).left(90, 6).fwd(12)
    lv = Level("The final", r)
    # The road straight on at the first turn is closed.
    lv.obstacle("barrier", 12, -0.5, 8.0)
    slalom(r, lv, cones=3)
    r.fwd(14)
    reverse_bay(r, -1, straight=6.0)
    lane_after_turn(lv, s_lane, s_lane_end, outside=-1)
    lv.park(2.45, 5.0, reverse_in=True)
    lv.flank(3, 3, 2.45)
    lv.end_wall()
    lv.coins_spread(6, end_gap=16)
    return lv


LEVELS = [globals()["level_%d" % i] for i in range(1, 31)]


def main():
    os.makedirs(OUT, exist_ok=True)
    failed = 0
    for i, make in enumerate(LEVELS, start=1):
        lv = make()
        lv.finish()
        problems = lv.sweep_problems() + lv.trigger_problems()
        if problems:
            failed += 1
            print("level %d: %s" % (i, "; ".join(problems)))
        with open(os.path.join(OUT, "%02d.json" % i), "w") as f:
            json.dump(lv.to_json(), f, indent=1)
            f.write("\n")
    print("%d levels written, %d with sweep or trigger problems" % (len(LEVELS), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
