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
HEDGE_THICK = 0.9
ROUTE_CLEARANCE = 0.3           # the loader's room beside the route's legs, beyond the half width
SHORTCUT_REACH = 3.0            # a straight drive this near the route all along is the route
SHORTCUT_SIDESTEP = 1.5         # straight drives start this far either side of the start too
SHORTCUT_APPROACH = 9.0         # the route's last moves: its waypoints this near the bay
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
        """A point `lateral` to the right of the route at arc length s and `along` ahead;
        before the start and past the end the route runs on straight."""
        x, z, yaw, y, _ = self.pose_at(s)
        if s < 0:
            along += s
        elif s > self.s:
            along += s - self.s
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
        self.setting = "town"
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

    def shift_bay(self, lateral):
        """Moves the bay `lateral` metres to its right."""
        x, y, z = self.bay_point(lateral, 0)
        self.bay_pos = (x, y, z)
        self.bay["pos"] = [rnd(x), rnd(y), rnd(z)]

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

    def row(self, left=1, right=1, gap=0.9, back="wall", ends="hedge"):
        """The row the bay is in: `left` and `right` parked cars in the bays beside it
        (each bay as wide as the free one), a wall behind the row's end line and hedges
        closing its two ends from its entry line to that wall. Returns the row's entry
        corners (x, z), left and right as seen by a driver parked nose-in, where the
        aisle's edges meet the row."""
        w, l = self.bay_size
        self.flank(left, right, w)
        back_at = l / 2 + gap
        lo, hi = -(left + 0.5) * w - HEDGE_THICK / 2, (right + 0.5) * w + HEDGE_THICK / 2
        self.bay_line(lo - 0.5, back_at, hi + 0.5, back_at, back, height=1.2)
        self.bay_line(lo, -l / 2, lo, back_at - 0.3, ends)
        self.bay_line(hi, -l / 2, hi, back_at - 0.3, ends)
        a, b = self.bay_point(lo, -l / 2), self.bay_point(hi, -l / 2)
        return (a[0], a[2]), (b[0], b[2])

    def outline(self, points, kind="hedge", y=0.0):
        """Solid lines joining `points` (x, z) in turn."""
        for (x1, z1), (x2, z2) in zip(points, points[1:]):
            self.solid_line(x1, z1, x2, z2, kind, y)

    def side(self, s0, s1, lateral, step=3.0):
        """Points (x, z) along the route from arc length s0 to s1, `lateral` to its right."""
        n = max(1, math.ceil(abs(s1 - s0) / step))
        return [self.r.at(s0 + (s1 - s0) * i / n, lateral)[:2] for i in range(n + 1)]

    def side_beyond(self, s0, s1, lateral, beyond):
        """As side, then on straight `beyond` metres past s1 (where the route stops to
        back away, its own path turns elsewhere)."""
        return self.side(s0, s1, lateral) + [self.r.at(s1, lateral, beyond)[:2]]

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

    # ---- enclosures: what closes every way but the route ----------------------------
    # Kinds of solid line: "hedge" (a prop: it stops the car), "plain" (a wall that stops
    # it) and "wall" (a side wall: touching it fails the level).
    def solid_line(self, x1, z1, x2, z2, kind="hedge", y=0.0, height=None):
        length = math.hypot(x2 - x1, z2 - z1)
        if length < 0.05:
            return
        yaw = math.degrees(math.atan2(x2 - x1, z2 - z1))
        mid = ((x1 + x2) / 2, y, (z1 + z2) / 2)
        if kind == "hedge":
            # Pieces overlap a little, so a line of them has no gaps round a bend.
            self.props.append(dict(kind="hedge", **box(mid, yaw, (HEDGE_THICK, height or 1.2, length + 0.3))))
        else:
            self.walls.append(dict(box(mid, yaw, (0.3, height or 1.0, length)), sideWall=kind == "wall"))

    def edge(self, s0, s1, lateral, kind="hedge", piece=3.0):
        """A solid line along the route from arc length s0 to s1, `lateral` to its right
        (negative: left), its middle on that offset."""
        n = max(1, math.ceil(abs(s1 - s0) / piece))
        for i in range(n):
            a = self.r.at(s0 + (s1 - s0) * i / n, lateral)
            b = self.r.at(s0 + (s1 - s0) * (i + 1) / n, lateral)
            self.solid_line(a[0], a[1], b[0], b[1], kind, y=min(a[3], b[3]))

    def lane(self, s0, s1, half, kind="hedge", right=None):
        """Both edges of a lane round the route: `half` to the left, `right` (default the
        same) to the right, each edge's face that far less half its thickness."""
        self.edge(s0, s1, -half, kind)
        self.edge(s0, s1, right if right is not None else half, kind)

    def cap(self, s, half, kind="hedge", right=None):
        """A line across the route at arc length s from `half` left to `right` right."""
        a = self.r.at(s, -half)
        b = self.r.at(s, right if right is not None else half)
        self.solid_line(a[0], a[1], b[0], b[1], kind, y=min(a[3], b[3]))

    def bay_line(self, lat1, along1, lat2, along2, kind="hedge", height=None):
        """A solid line between two points in the bay's frame."""
        a, b = self.bay_point(lat1, along1), self.bay_point(lat2, along2)
        self.solid_line(a[0], a[2], b[0], b[2], kind, y=a[1], height=height)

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
            s_zone = max(0.5, s - before)
            if abs(angle) < 60 or self.first_turn_after(s_zone) * angle <= 0:
                continue  # a turn the other way, or none of 45 degrees, comes first (round a U-turn)
            x, z, h, y = self.r.at(s_zone)
            if any(p[4] < s_zone - 3 and obb_overlap((p[0], p[1], h, width / 2 + 0.5, 1.5), (x, z, h, 0.01, 0.01))
                   for p in self.r.path):
                continue  # the route passed here before, going elsewhere (back from a U-turn)
            w = width
            while w > 1.0 and any(obb_overlap((x, z, h, w / 2, 1.0), t[1:]) for t in walls):
                w -= 0.2
            self.zones.append(dict(tag="TurnRight" if angle > 0 else "TurnLeft",
                                   **box((x, y, z), h, (w, 2.5, 2.0))))

    def first_turn_after(self, s, degrees=45.0):
        """The sign of the first heading change of `degrees` on the path after arc length
        s (0 when there is none), as the loader finds the turn an arrow points to."""
        start = self.r.pose_at(s)[2]
        for p in self.r.path:
            if p[4] > s and abs(p[2] - start) >= degrees:
                return 1 if p[2] > start else -1
        return 0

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

    def finish(self, margin=6.0, surface="asphalt"):
        self.turn_zones()
        x0, x1, z0, z1 = self.bounds()
        x0, x1, z0, z1 = x0 - margin, x1 + margin, z0 - margin, z1 + margin
        for a, b in (((x0, z0), (x1, z0)), ((x1, z0), (x1, z1)), ((x1, z1), (x0, z1)),
                     ((x0, z1), (x0, z0))):
            self.wall_line(a[0], a[1], b[0], b[1], height=1.2)
        self.ground = {"pos": [rnd((x0 + x1) / 2), 0, rnd((z0 + z1) / 2)],
                       "size": [rnd(x1 - x0 + 30), rnd(z1 - z0 + 30)]}
        if surface != "asphalt":
            self.ground["surface"] = surface
        # An open-air lot has trees along two sides; a concrete one is a yard between
        # buildings.
        if surface == "asphalt":
            n = 0
            x = x0 + 2
            while x < x1 - 2:
                for z in (z0 - 4, z1 + 4):
                    if n % 2 == 0:
                        self.props.append(dict(kind="tree", **box((x, 0, z), 0, (2, 5, 2))))
                    n += 1
                x += 9
        else:
            for x in (x0 - 9.5, x1 + 9.5):
                self.props.append(dict(kind="building", **box((x, 0, (z0 + z1) / 2), 0,
                                                             (8, 12, min(40, z1 - z0)))))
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

    def hard_solids(self):
        """What stops a car for good, as (kind, x, z, yaw, across, along): walls (side walls
        with their zones), bollards, parked cars and pillars, props but kerbs (a tree by
        its trunk), barrier posts and closed arms, decks. Cones and road barriers are
        pushed aside; kerbs are driven over."""
        out = []
        for w in self.walls:
            grow = 0.1 if w.get("sideWall", True) else 0.0
            out.append(("wall", w["pos"][0], w["pos"][2], w["yaw"], w["size"][0] + 2 * grow, w["size"][2] + 2 * grow))
        sizes = {"bollard": (0.2, 0.2), "parkedCar": (1.8, 4.2), "pillar": (0.6, 0.6)}
        for o in self.obstacles:
            if o["kind"] in sizes:
                sx, sz = (o["size"][0], o["size"][2]) if "size" in o else sizes[o["kind"]]
                out.append((o["kind"], o["pos"][0], o["pos"][2], o["yaw"], sx, sz))
        for p in self.props:
            if p["kind"] == "kerb":
                continue
            sx, sz = (0.4, 0.4) if p["kind"] == "tree" else (p["size"][0], p["size"][2])
            out.append((p["kind"], p["pos"][0], p["pos"][2], p["yaw"], sx, sz))
        for b in self.barriers:
            rx, rz = right_vec(b["yaw"])
            post = b["width"] / 2 + 0.35
            out.append(("barrier post", b["pos"][0] + rx * post, b["pos"][2] + rz * post, b["yaw"], 0.4, 0.4))
            arm = 0.175   # the arm reaches from the post across the lane
            out.append(("barrier arm", b["pos"][0] + rx * arm, b["pos"][2] + rz * arm, b["yaw"],
                        b["width"] + 0.35, 0.12))
        for d in self.decks:
            out.append(("deck", d["pos"][0], d["pos"][2], d["yaw"], d["size"][0], d["size"][2]))
        return out

    def route_distance(self, x, z):
        pts = [p[:2] for p in self.r.points]
        best = float("inf")
        for (ax, az), (bx, bz) in zip(pts, pts[1:]):
            dx, dz = bx - ax, bz - az
            l2 = dx * dx + dz * dz
            t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / l2))
            best = min(best, math.hypot(x - ax - dx * t, z - az - dz * t))
        return best

    def shortcut_problems(self):
        """Straight drives from the start (and a step either side of it) to the bay (its
        middle and four quarter points) and to every waypoint of the route's last moves
        near it (within SHORTCUT_APPROACH of the bay's middle): one that strays more than
        SHORTCUT_REACH from the route and that the largest car, driven along it, finishes
        without touching anything that stops it, is a shortcut. The game's loader checks
        the same."""
        x0, z0, yaw0 = self.r.path[0][0], self.r.path[0][1], self.r.path[0][2]
        rx, rz = right_vec(yaw0)
        starts = [(x0 + rx * k, z0 + rz * k) for k in (0.0, -SHORTCUT_SIDESTEP, SHORTCUT_SIDESTEP)]
        w, l = self.bay["size"]
        targets = [self.bay_point(a, b) for a, b in ((0, 0), (-w / 4, 0), (w / 4, 0), (0, -l / 4), (0, l / 4))]
        bx, _, bz = self.bay_pos
        targets += [(p[0], 0, p[1]) for p in self.r.points if math.hypot(p[0] - bx, p[1] - bz) <= SHORTCUT_APPROACH]
        solids = self.hard_solids()
        problems = []
        for sx, sz in starts:
            for tx, _, tz in targets:
                dist = math.hypot(tx - sx, tz - sz)
                n = max(1, int(dist / 0.5))
                if max(self.route_distance(sx + (tx - sx) * i / n, sz + (tz - sz) * i / n)
                       for i in range(n + 1)) <= SHORTCUT_REACH:
                    continue
                ux, uz = (tx - sx) / dist, (tz - sz) / dist
                reach = (dist + HALF_L) / 2
                car = (sx + ux * reach, sz + uz * reach, math.degrees(math.atan2(ux, uz)), HALF_W, reach)
                if not any(obb_overlap(car, (s[1], s[2], s[3], s[4] / 2, s[5] / 2)) for s in solids):
                    problems.append("a straight drive from (%.1f, %.1f) to the bay at (%.1f, %.1f) is a shortcut"
                                    % (sx, sz, tx, tz))
        return problems[:3]

    def loader_problems(self):
        """The loader's clearance check: every solid (side walls grown by their zones,
        obstacles, props, barrier housings) at least the largest car's half width plus
        ROUTE_CLEARANCE from every leg between the route's waypoints."""
        solids = []
        for w in self.walls:
            grow = 0.1 if w.get("sideWall", True) else 0.0
            solids.append(("wall", w["pos"], w["yaw"], w["size"][0] + 2 * grow, w["size"][2] + 2 * grow))
        sizes = {"cone": (0.3, 0.3), "bollard": (0.2, 0.2), "parkedCar": (1.8, 4.2),
                 "barrier": (2.0, 0.4), "pillar": (0.6, 0.6)}
        for o in self.obstacles:
            sx, sz = (o["size"][0], o["size"][2]) if "size" in o else sizes[o["kind"]]
            solids.append((o["kind"], o["pos"], o["yaw"], sx, sz))
        for p in self.props:
            solids.append((p["kind"], p["pos"], p["yaw"], p["size"][0], p["size"][2]))
        for b in self.barriers:
            rx, rz = right_vec(b["yaw"])
            off = b["width"] / 2 + 0.35
            solids.append(("housing", [b["pos"][0] + rx * off, 0, b["pos"][2] + rz * off], b["yaw"], 0.4, 0.4))
        keep = HALF_W + ROUTE_CLEARANCE
        pts = [p[:2] for p in self.r.points]
        problems = []
        for kind, pos, yaw, sx, sz in solids:
            rect = (pos[0], pos[2], yaw, sx / 2, sz / 2)
            for i, (a, b) in enumerate(zip(pts, pts[1:])):
                d = segment_rect(a, b, rect)
                if d < keep:
                    problems.append("%s at (%.1f, %.1f) %.2f m from route[%d]" % (kind, pos[0], pos[2], d, i))
                    break
        return problems[:6]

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
        doc = {"title": self.title, "setting": self.setting, "ground": self.ground, "night": self.night}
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


def segment_rect(a, b, r):
    """Distance from the segment a-b to the rectangle r (x, z, yaw, half across, half
    along), 0 when they touch."""
    (rx, rz), (fx, fz) = right_vec(r[2]), fwd_vec(r[2])

    def local(p):
        dx, dz = p[0] - r[0], p[1] - r[1]
        return dx * rx + dz * rz, dx * fx + dz * fz

    la, lb = local(a), local(b)
    t0, t1 = 0.0, 1.0
    d = (lb[0] - la[0], lb[1] - la[1])
    inside = True
    for p, q in ((-d[0], la[0] + r[3]), (d[0], r[3] - la[0]), (-d[1], la[1] + r[4]), (d[1], r[4] - la[1])):
        if p == 0:
            if q < 0:
                inside = False
                break
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            inside = False
            break
    if inside:
        return 0.0

    def to_box(l):
        return math.hypot(max(abs(l[0]) - r[3], 0.0), max(abs(l[1]) - r[4], 0.0))

    def point_segment(p, u, v):
        dx, dz = v[0] - u[0], v[1] - u[1]
        l2 = dx * dx + dz * dz
        t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - u[0]) * dx + (p[1] - u[1]) * dz) / l2))
        return math.hypot(p[0] - u[0] - dx * t, p[1] - u[1] - dz * t)

    best = min(to_box(la), to_box(lb))
    for sx in (-1, 1):
        for sz in (-1, 1):
            best = min(best, point_segment((sx * r[3], sz * r[4]), la, lb))
    return best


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
# Each level teaches or tests one skill, named in its title. Every level is a closed
# lot: hedges, walls, kerbs, parked cars and bollards line an aisle from behind the start
# to the bay's row, so the route is the only way (shortcut_problems proves no straight
# drive beats it). The bay's margin for the smallest car shrinks from 0.8 m a side to
# 0.3 m; the largest car still fits with room to spare.

SMALLEST_CAR_WIDTH = 1.72
MARGINS = {1: 0.80, 2: 0.78, 3: 0.76, 4: 0.72, 5: 0.70, 6: 0.68, 7: 0.66, 8: 0.64, 9: 0.62,
           11: 0.58, 12: 0.56, 13: 0.54, 14: 0.52, 15: 0.50, 16: 0.48, 17: 0.46, 19: 0.44,
           20: 0.42, 21: 0.40, 23: 0.38, 24: 0.30, 25: 0.36, 26: 0.34, 27: 0.34, 28: 0.32,
           29: 0.40, 30: 0.30}


def bay_width(level):
    """The bay's width that leaves the smallest car the level's margin on each side."""
    return round(SMALLEST_CAR_WIDTH + 2 * MARGINS[level], 2)


def slalom(r, lv, cones=3, angle=35, radius=7.0, offset=1.75, gate=2.0):
    """Weaves round `cones` cones, each standing inside a bulge of the route, with a gate
    cone `gate` metres out on the other side of each apex so that no straight line
    passes them all."""
    side = 1  # the first bulge is to the right
    turn = {1: r.right, -1: r.left}
    turn[side](angle, radius)
    for i in range(cones):
        turn[-side](angle, radius)  # straight again: the apex of the bulge
        lv.cone(r.s, -side * offset)
        if gate:
            lv.cone(r.s, side * gate)
        if i < cones - 1:
            turn[-side](angle, radius)
            side = -side


def level_1():
    r = Route(0, 0, 0).fwd(20).slow().fwd(10)
    # The first bay leaves the smallest car its 0.8 m margin at the ends as well.
    lv = Level("Brake to stop", r).park(bay_width(1), 6.0)
    # A first-timer who brakes late runs into a hedge, not a wall that ends the run.
    left, right = lv.row(1, 1, gap=1.2, back="hedge")
    lv.outline([left, (-4.2, left[1]), (-4.2, -3.5), (4.2, -3.5), (4.2, right[1]), right])
    lv.coins_spread(3)
    lv.tutorial = {"hand": "throttle",
                   "text": "Hold Up (the gas pedal) to drive. Let go and the car rolls on: "
                           "brake with Down to stop in the green bay."}
    return lv


def turn_level(title, level, side, tutorial=None):
    """One turn of 90 degrees to `side` (+1 right, -1 left) off the first aisle, then a
    bay at the end of the second."""
    r = Route(0, 0, 0).fwd(14)
    (r.right if side > 0 else r.left)(90, 7)
    r.slow().fwd(9)
    lv = Level(title, r).park(bay_width(level), 5.5)
    left, right = lv.row(1, 1)
    inner, outer = (right, left) if side > 0 else (left, right)
    x = 4.2 * side
    lv.outline([inner, (x, inner[1]), (x, -3.5), (-x, -3.5), (-x, outer[1]), outer])
    lv.coins_spread(3)
    lv.tutorial = tutorial
    return lv


def level_2():
    return turn_level("Steer left", 2, -1, {"hand": "steerLeft",
                                            "text": "Steer left round the corner, then stop in the bay."})


def level_3():
    return turn_level("Steer right", 3, 1, {"hand": "steerRight",
                                            "text": "Steer right round the corner, then stop in the bay."})


def level_4():
    r = Route(0, 0, 0).fwd(8)
    lv = Level("Weave the cones", r)
    slalom(r, lv, cones=3)
    r.fwd(6).slow().fwd(8)
    lv.park(bay_width(4), 5.2)
    left, right = lv.row(1, 1)
    lv.outline([left, (-2.95, left[1]), (-2.95, -3.5), (5.5, -3.5), (5.5, right[1]), right])
    lv.coins_spread(3)
    return lv


def level_5():
    r = Route(0, 0, 0).fwd(14).right(90, 5.5).slow().fwd(6)
    lv = Level("Between two parked cars", r).park(bay_width(5), 5.2)
    left, right = lv.row(2, 2)
    lv.outline([right, (3.5, right[1]), (3.5, -3.5), (-3.5, -3.5), (-3.5, left[1]), left])
    lv.coins_spread(3)
    return lv


def reverse_bay(r, side=1, radius=5.5, straight=3.0):
    """Stops, then backs round into a bay on the `side` (+1 right, -1 left)."""
    r.stop().back_turn(-90 * side, radius).back(straight)


def level_6():
    lv = reverse_level("Reverse in", 6, 16, 1, 1)
    lv.coins_spread(3, end_gap=14)
    return lv


def level_7():
    r = Route(0, 0, 0).fwd(18).left(90, 5.5).slow().fwd(6)
    lv = Level("Park by lamplight", r).park(bay_width(7), 5.2)
    lv.night = True
    left, right = lv.row(2, 2)
    lv.outline([left, (-3.5, left[1]), (-3.5, -3.5), (3.5, -3.5), (3.5, right[1]), right])
    lv.lamps_along(10, 2.6)
    lv.coins_spread(3)
    return lv


def level_8():
    lv = reverse_level("Reverse in the dark", 8, 20, -1, 2, night=True)
    lv.lamps_along(10, 3.5, sides=(1,))
    lv.coins_spread(3, end_gap=16)
    return lv


def angled_row(lv, left, right, aisle_x, gap=0.9):
    """The bay's row of angled bays beside an aisle that runs along z: parked cars in the
    bays either side (each as wide as the free one, square to the bays), a wall behind
    the bays' ends and hedges across the row's two ends from the aisle's edge at
    `aisle_x`. Returns the z of the row's south and north ends."""
    w, l = lv.bay_size
    fx, _ = fwd_vec(lv.bay_yaw)
    rx, _ = right_vec(lv.bay_yaw)
    lv.flank(left, right, w, shift=-w * rx / fx)
    cars = [o["pos"] for o in lv.obstacles if o["kind"] == "parkedCar"][-(left + right):] + [lv.bay["pos"]]
    side = 1 if fx > 0 else -1  # the row lies east (+1) or west of the aisle
    bx = lv.bay_pos[0]
    back_x = bx + fx * l / 2 + abs(rx) * w / 2 * side + gap * side
    reach = 2.3  # a parked car's half extent along the aisle at 45 to 60 degrees
    south = min(c[2] for c in cars) - reach - HEDGE_THICK / 2
    north = max(c[2] for c in cars) + reach + HEDGE_THICK / 2
    lv.solid_line(back_x, south - 0.5, back_x, north + 0.5, "wall", height=1.2)
    lv.solid_line(aisle_x, south, back_x - 0.3 * side, south)
    lv.solid_line(aisle_x, north, back_x - 0.3 * side, north)
    return south, north


def level_9():
    r = Route(0, 0, 0).fwd(16).right(45, 6).slow().fwd(6)
    lv = Level("Into an angled bay", r).park(bay_width(9), 5.2)
    south, north = angled_row(lv, 2, 2, 3.5)
    lv.outline([(3.5, south), (3.5, -3.5), (-3.5, -3.5), (-3.5, north), (3.5, north)])
    lv.coins_spread(3)
    return lv


PARALLEL_SHIFT = 2.5  # lane centre to the route's end
PARALLEL_DEEPER = 0.15  # the route's end to the bay's centre, towards the kerb


def parallel(r, side=1, radius=5.3, settle=0.6):
    """Stops beside the car ahead of the bay, backs in on an S, and pulls up."""
    angle = math.degrees(math.acos(1 - PARALLEL_SHIFT / (2 * radius)))
    r.stop().back_turn(-angle * side, radius).back_turn(angle * side, radius)
    r.slow().fwd(settle)


def parallel_level(title, length, side, lead=14.0, settle=0.6, depth=2.5):
    """A street: a kerbside bay between two parked cars on `side`, a pavement with a
    hedge behind the kerb, a hedge along the far side, closed at both ends."""
    r = Route(0, 0, 0).fwd(lead)
    parallel(r, side, settle=settle)
    lv = Level(title, r).park(depth, length, lines=("left", "right", "end", "entry"))
    # A car backed in on the S stands a little deeper than the route's end: the bay
    # (and all round it) sits that much nearer the kerb.
    lv.shift_bay(PARALLEL_DEEPER * side)
    half = length / 2
    lv.car(*lv.bay_point(0, half + 0.3 + 2.1), lv.bay_yaw)
    lv.car(*lv.bay_point(0, -half - 0.3 - 2.1), lv.bay_yaw)
    kerb = (PARALLEL_SHIFT + PARALLEL_DEEPER + depth / 2 + 0.2) * side
    top = lv.bay_pos[2] + half + 0.3 + 4.2 + 3.0
    lv.kerbs_along(-3, top + 3, kerb)
    hedge = kerb + 1.2 * side
    far = -3.2 * side
    lv.outline([(hedge, -3.5), (hedge, top), (far, top), (far, -3.5), (hedge, -3.5)])
    return lv, r


def level_10():
    lv, r = parallel_level("Parallel parking", 7.8, 1, settle=1.6, depth=2.6)
    lv.coins_spread(3, end_gap=12)
    return lv


def corridor(lv, s_end, left_corner, right_corner, half=3.5, right=None, start=-3.5):
    """An aisle along the route from arc length `start` (behind the start it is closed
    across) to s_end, `half` to its left and `right` (default the same) to its right,
    joined to the row's corners."""
    right = half if right is None else right
    lefts = lv.side(start, s_end, -half)
    rights = lv.side(start, s_end, right)
    if start < 0:
        lv.outline([left_corner] + lefts[::-1] + rights + [right_corner])
    else:
        lv.outline(lefts + [left_corner])
        lv.outline(rights + [right_corner])


def level_11():
    r = Route(0, 0, 0).fwd(8)
    lv = Level("Wait at the barrier", r)
    s = lv.barrier_here()
    r.fwd(14).left(90, 6).slow().fwd(6)
    lv.barrier_lane(s)
    lv.park(bay_width(11), 5.2)
    left, right = lv.row(1, 1)
    lv.outline([left, (-3.5, left[1]), (-3.5, -3.5), (3.5, -3.5), (3.5, right[1]), right])
    lv.coins_spread(3)
    return lv


def level_12():
    r = Route(0, 0, 0).fwd(10).right(20, 12).fwd(6).left(20, 12).fwd(8).slow().fwd(6)
    lv = Level("Through the narrow lane", r).park(bay_width(12), 5.2)
    s_end = r.s - 8
    lv.edge(-3.5, s_end, 1.85, "wall")
    lv.edge(-3.5, s_end, -1.85, "wall")
    lv.cap(-3.5, 2.0, "wall")
    left, right = lv.row(1, 1)
    corridor(lv, r.s - 2.6, left, right, start=s_end)
    lv.coins_spread(3)
    return lv


def level_13():
    r = Route(0, 0, 0).fwd(10).left(90, 6).fwd(10).right(90, 6).fwd(8)
    s_turn = r.s
    r.right(60, 6).slow().fwd(6)
    lv = Level("Two turns and a steep angle", r).park(bay_width(13), 5.2)
    aisle = r.at(s_turn)[0]
    south, north = angled_row(lv, 2, 2, aisle + 3.5)
    lefts = lv.side(-3.5, s_turn, -3.5) + [(aisle - 3.5, north + 0.45), (aisle + 3.5, north + 0.45)]
    rights = [p for p in lv.side(-3.5, s_turn, 3.5) if p[1] < south] + [(aisle + 3.5, south)]
    lv.outline(lefts[::-1] + rights)
    lv.coins_spread(3)
    return lv


def reverse_level(title, level, lead, side, flanks, night=False, straight=3.0, near_x=2.0):
    """Along the aisle past a bay on `side`, then back round into it."""
    r = Route(0, 0, 0).fwd(lead)
    reverse_bay(r, side, straight=straight)
    lv = Level(title, r).park(bay_width(level), 5.2, reverse_in=True)
    lv.night = night
    left, right = lv.row(flanks, flanks)
    # Seen from the aisle the row's right end is the nearer one (the bay faces away).
    near, far = (right, left) if side > 0 else (left, right)
    x = near_x * side
    top = lead + 5
    lv.outline([near, (x, near[1]), (x, -3.5), (-3.5 * side, -3.5), (-3.5 * side, top), (far[0], top), far])
    return lv


def level_14():
    lv = reverse_level("Back in by the pillar", 14, 18, 1, 1, straight=4.0)
    w, l = lv.bay_size
    # A pillar at the entry corner on the right of the bay, as in a garage.
    lv.obstacles.append({"kind": "pillar", "pos": [rnd(v) for v in lv.bay_point(w / 2 + 0.2, -l / 2 + 0.3)],
                         "yaw": rnd(lv.bay_yaw), "counts": True})
    lv.coins_spread(3, end_gap=14)
    return lv


def u_turn(r, radius=5.6, swing=6.0, gap=2.0, back_offset=0.0):
    """Veers left into a turning bulb, turns right round it and comes back heading the
    other way on a line `back_offset` to the right of the way in, with `gap` metres
    straight between the bends so the steering can unwind."""
    def lateral(a):
        t = Route(0, 0, 0).left(a, swing).fwd(gap).right(180 + 2 * a, radius).fwd(gap).left(a, swing)
        return t.x - back_offset
    lo, hi = 1.0, 89.0  # the veer that brings the car onto its line back
    for _ in range(40):
        a = (lo + hi) / 2
        lo, hi = (a, hi) if lateral(a) > 0 else (lo, a)
    r.left(a, swing).fwd(gap).right(180 + 2 * a, radius).fwd(gap).left(a, swing)
    return r


U_TURN_OFFSET = 2.4  # the way back lies this far east of the way in


def level_15():
    r = Route(0, 0, 0).fwd(28)
    s_bulb = r.s
    # Back on a line of its own beside the way in, so the way back is never mistaken
    # for the way there.
    u_turn(r, radius=7.0, swing=7.0, back_offset=U_TURN_OFFSET)
    s_back = r.s
    r.fwd(12).right(60, 7).slow().fwd(6)
    lv = Level("U-turn at the dead end", r).park(bay_width(15), 5.2)
    xs = [p[0] for p in r.path[:r.path.index(r.pose_at(s_back))]]
    zs = [p[1] for p in r.path[:r.path.index(r.pose_at(s_back))]]
    west, east, top = min(xs) - 3.2, max(xs) + 3.2, max(zs) + 3.2
    south, north = angled_row(lv, 2, 2, -3.5)
    # The lane is too narrow to turn in; the bulb at its end is not.
    x_east = 3.5 + U_TURN_OFFSET
    lv.outline([(-3.5, south), (-3.5, -3.5), (x_east, -3.5), (x_east, s_bulb - 2), (east, s_bulb + 1), (east, top),
                (west, top), (west, s_bulb + 1), (-3.5, s_bulb - 2), (-3.5, north)])
    lv.coins_spread(3)
    return lv


def level_16():
    r = Route(0, 0, 0).fwd(8).right(90, 6).fwd(6).left(90, 6).fwd(6).left(90, 6).fwd(4)
    r.right(90, 6).slow().fwd(8)
    lv = Level("Through the cone maze", r)
    lv.obstacle_lines("cone", 3, r.s - 9, 2.1, every=2.6)
    lv.park(bay_width(16), 5.2)
    left, right = lv.row(1, 1)
    corridor(lv, r.s - 2.6, left, right, half=3.3)
    lv.coins_spread(4)
    return lv


def deck_parapets(lv, x0, z0, x1, z1, top, gaps=()):
    """Plain walls round a deck's top edge, leaving `gaps` ((x from, x to) on its south
    edge) where a ramp arrives."""
    edges = [((x0, z1), (x1, z1)), ((x1, z1), (x1, z0)), ((x0, z0), (x0, z1))]
    x = x0
    for a, b in sorted(gaps):
        edges.append(((x, z0), (a, z0)))
        x = b
    edges.append(((x, z0), (x1, z0)))
    for (ax, az), (bx, bz) in edges:
        lv.solid_line(ax, az, bx, bz, "plain", y=top)


def level_17():
    r = Route(0, 0, 0).fwd(6)
    s0 = r.s
    r.climb(12, 1.6)
    s1 = r.s
    r.fwd(6).right(90, 6).slow().fwd(6)
    lv = Level("Up the ramp", r)
    lv.ramp_up(s0, s1)
    lv.park(bay_width(17), 5.2)
    # The deck starts at the ramp's top edge and runs on past the bay.
    top_x, top_z, _, _ = r.at(s1)
    bx, _, bz = lv.bay_point(0, 0)
    x0, x1, z1 = top_x - 4, bx + 7, bz + 7
    lv.deck((x0 + x1) / 2, (top_z + z1) / 2, 0, x1 - x0, z1 - top_z, 1.6)
    deck_parapets(lv, x0, top_z, x1, z1, 1.6, gaps=[(top_x - 2.4, top_x + 2.4)])
    lv.row(1, 1)
    lv.outline([(-2.6, s0), (-3.5, s0), (-3.5, -3.5), (3.5, -3.5), (3.5, s0), (2.6, s0)])
    lv.coins_spread(3)
    return lv


def level_18():
    lv, r = parallel_level("Parallel, tighter", 7.6, 1, settle=1.6, depth=2.5)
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
    lv.park(bay_width(19), 5.2, reverse_in=True)
    left, right = lv.row(1, 1)
    # The slalom's lane, wide only beside the bay; the barrier's island closes its right.
    top = r.pose_at(r.marks.get("stop", r.s))[1]
    stop_z = max(p[1] for p in r.path) + 5
    arm_z = lv.barriers[0]["pos"][2]
    lv.outline([right, (5.5, right[1]), (5.5, -3.5), (-2.95, -3.5), (-2.95, stop_z), (left[0], stop_z), left])
    lv.solid_line(2.8, arm_z + 1.5, 5.5, arm_z + 1.5)
    lv.coins_spread(3, end_gap=14)
    return lv


def level_20():
    r = Route(0, 0, 0).fwd(6).right(45, 7).fwd(4).left(90, 7).fwd(4).right(90, 7).fwd(4)
    r.left(45, 7).fwd(4).slow().fwd(6)
    lv = Level("Zig-zag between walls", r).park(bay_width(20), 5.2)
    s_end = r.s - 9
    lv.edge(-3.5, s_end, 2.3, "wall", piece=2.5)
    lv.edge(-3.5, s_end, -2.3, "wall", piece=2.5)
    lv.cap(-3.5, 2.45, "wall")
    left, right = lv.row(1, 1)
    corridor(lv, r.s - 2.6, left, right, start=s_end)
    lv.coins_spread(4)
    return lv


def level_21():
    r = Route(0, 0, 0).fwd(16).left(90, 6).fwd(4).right(90, 5.5).slow().fwd(6)
    lv = Level("Round the blind corner", r).park(bay_width(21), 5.2)
    # A building inside the corner hides the bay until the car is round it.
    lv.props.append(dict(kind="building", **box((-9, 0, 12), 0, (10, 7, 12))))
    # Bollards guard the outside of the corner.
    lv.obstacle_lines("bollard", 15, 26, 2.3, every=2.2, sides=(1,))
    left, right = lv.row(2, 2)
    corridor(lv, r.s - 2.6, left, right)
    lv.coins_spread(3)
    return lv


def level_22():
    lv, r = parallel_level("Parallel on the left", 7.6, -1, lead=18, settle=1.5, depth=2.5)
    lv.coins_spread(3, end_gap=12)
    return lv


def level_23():
    r = Route(0, 0, 0).fwd(20).right(90, 7).fwd(20).right(90, 7).fwd(20).left(90, 7).fwd(14)
    r.slow().left(90, 6).fwd(6)
    lv = Level("The long way round", r).park(bay_width(23), 5.2)
    # Bollards line both sides of the second and third straights.
    for s0 in (34, 65):
        lv.obstacle_lines("bollard", s0, s0 + 13, 2.2)
    left, right = lv.row(2, 2)
    corridor(lv, r.s - 2.6, left, right)
    lv.coins_spread(8)
    return lv


def level_24():
    # A long straight after the last turn: the car must be square before its nose
    # reaches the cars either side.
    r = Route(0, 0, 0).fwd(10).left(90, 6).fwd(8).right(90, 5.5).slow().fwd(9)
    lv = Level("A tight fit", r).park(bay_width(24), 5.0)
    # Bollards line the short lane between the two turns.
    lv.obstacle_lines("bollard", 21, 26, 2.1, every=2.5)
    left, right = lv.row(3, 3)
    corridor(lv, r.s - 2.5, left, right)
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
    lv.park(bay_width(25), 5.2)
    x, z, _, _ = r.at(s_b + 6)
    top_x, top_z, _, _ = r.at(s1)
    lv.deck(x - 4.5, z + 3, 0, 25, 26, 1.6)
    deck_parapets(lv, x - 17, top_z, x + 8, top_z + 26, 1.6, gaps=[(top_x - 2.4, top_x + 2.4)])
    for lat in (-(3.5 / 2 + 0.9), 3.5 / 2 + 0.9):
        lv.walls_along(s_b - 3, s_b + 6, lat, piece=9)
    for w in lv.walls[-2:]:
        w["pos"][1] = 1.6
    lv.row(1, 1)
    lv.outline([(-2.6, s0), (-3.5, s0), (-3.5, -3.5), (3.5, -3.5), (3.5, s0), (2.6, s0)])
    lv.coins_spread(3)
    return lv


def level_26():
    r = Route(0, 0, 0).fwd(24)
    reverse_bay(r, 1, straight=6.0)
    lv = Level("One free bay, reverse in", r).park(bay_width(26), 5.2, reverse_in=True)
    w, _ = lv.bay_size
    left, right = lv.row(4, 4)
    near, far = right, left  # the row's south end comes first along the aisle
    # The row across the aisle, noses to it, a hedge behind it.
    across_x = -3.5 - 2.1
    for k in range(-4, 5):
        lv.car(*lv.bay_point(w * k, across_x - lv.bay_pos[0]), lv.bay_yaw + 180)
    west = across_x - 2.1 - 0.9
    top = 24 + 5
    lv.outline([near, (2.0, near[1]), (2.0, -3.5), (west, -3.5), (west, top), (far[0], top), far])
    lv.coins_spread(3, end_gap=16)
    return lv


def level_27():
    # The bays beside it stand staggered towards the aisle, so the car backs in square
    # from well out in the aisle.
    r = Route(0, 0, 0).fwd(18).stop().back_turn(-45, 5.5).back(8.0)
    lv = Level("Back into an angled bay", r).park(bay_width(27), 5.2, reverse_in=True)
    south, north = angled_row(lv, 2, 2, 3.5)
    top = max(18 + 5, north + 1)
    lv.outline([(3.5, south), (3.5, -3.5), (-3.5, -3.5), (-3.5, top), (3.5, top), (3.5, north)])
    lv.coins_spread(3, end_gap=12)
    return lv


def level_28():
    r = Route(0, 0, 0).fwd(8).right(60, 7).fwd(4).left(120, 7).fwd(4).right(60, 7).fwd(6)
    r.slow().right(90, 6).fwd(6)
    lv = Level("Through the parked cars", r)
    for s, side in ((6, 1), (6, -1), (14, -1), (20, 1), (26, -1), (30, 1), (36, -1)):
        if s < r.s - 8:
            lv.obstacle("parkedCar", s, side * 2.65, 0, 0)
    lv.park(bay_width(28), 5.2)
    left, right = lv.row(1, 1)
    corridor(lv, r.s - 2.6, left, right, half=4.4)
    lv.coins_spread(4)
    return lv


def lane_after_turn(lv, s0, s1, outside, half_width=1.8, mouth=3.0, outer_later=2.0):
    """Walls either side of a narrow lane that begins `mouth` metres after a turn ends
    (`outside` +1 when the turn's outside is to the right of the lane, -1 to the left).
    Out of the turn a driven car runs up to about 0.3 m wide while its nose still points
    across the lane, so the outer wall starts `outer_later` metres further on."""
    lv.walls_along(s0 + mouth, s1, -outside * half_width)
    lv.walls_along(s0 + mouth + outer_later, s1, outside * half_width)


def lateral_shift(r, s0, s1):
    """How far the route at arc length s1 lies to the right of where it was at s0."""
    x0, z0, yaw, _ = r.at(s0)
    x1, z1, _, _ = r.at(s1)
    rx, rz = right_vec(yaw)
    return (x1 - x0) * rx + (z1 - z0) * rz


def slalom_lane(lv, s0, s1, shift, left=2.95, right=5.5):
    """Straight edges beside a slalom from arc length s0 to s1 that shifts the route
    `shift` metres to its right: `left` out to the left of the line the route enters on,
    `right` out to its right. Returns their four ends: left at s0, left at s1, right at
    s0, right at s1."""
    a, b = lv.r.at(s0, -left)[:2], lv.r.at(s1, -left - shift)[:2]
    c, d = lv.r.at(s0, right)[:2], lv.r.at(s1, right - shift)[:2]
    lv.solid_line(*a, *b)
    lv.solid_line(*c, *d)
    return a, b, c, d


def level_29():
    r = Route(0, 0, 0).fwd(6)
    lv = Level("Everything at once", r)
    s = lv.barrier_here()
    r.fwd(10)
    s_slalom = r.s
    slalom(r, lv, cones=3)
    s_slalom_end = r.s
    r.fwd(6)
    s_turn = r.s
    r.left(90, 6)
    s_lane = r.s
    r.fwd(12)
    s_lane_end = r.s
    r.fwd(14)
    s_stop = r.s
    reverse_bay(r, 1)
    lv.barrier_lane(s)
    lane_after_turn(lv, s_lane, s_lane_end, outside=1)
    lv.park(bay_width(29), 5.2, reverse_in=True)
    left, right = lv.row(2, 2)  # the bay faces north: left is its west end
    shift = lateral_shift(r, s_slalom, s_slalom_end)
    a, b, c, d = slalom_lane(lv, s_slalom, s_slalom_end, shift)
    x_cap = r.at(s_stop)[0] - 5
    south = lv.side_beyond(s_slalom_end, s_stop, -3.5, 5)
    north = lv.side(s_slalom_end, s_lane_end + 1, 3.5)
    aisle_north = north[-1][1]
    lv.outline([(a[0], -3.5), a])
    lv.outline([(c[0], -3.5), c])
    lv.outline([(a[0], -3.5), (c[0], -3.5)])
    lv.outline([b] + south + [(x_cap, south[-1][1]), (x_cap, left[1]), left])
    lv.outline([d] + north + [(right[0], aisle_north), right])
    lv.coins_spread(5, end_gap=14)
    return lv


def level_30():
    r = Route(0, 0, 0).fwd(12).right(90, 6)
    s_lane = r.s
    r.fwd(14)
    s_lane_end = r.s
    r.left(90, 6).fwd(10).left(90, 6).fwd(12)
    lv = Level("The final", r)
    s_slalom = r.s
    slalom(r, lv, cones=3)
    s_slalom_end = r.s
    r.fwd(14)
    s_stop = r.s
    reverse_bay(r, -1, straight=6.0)
    lane_after_turn(lv, s_lane, s_lane_end, outside=-1)
    lv.park(bay_width(30), 5.0, reverse_in=True)
    left, right = lv.row(3, 3)  # the bay faces south: left is its east end
    shift = lateral_shift(r, s_slalom, s_slalom_end)
    a, b, c, d = slalom_lane(lv, s_slalom, s_slalom_end, shift)
    x_cap = r.at(s_stop)[0] - 5
    first = lv.side(-3.5, s_slalom, -3.5)
    second = lv.side(-3.5, s_slalom, 3.5)
    lv.outline(first[::-1] + second)  # closed behind the start
    lv.outline(first[-1:] + [a])
    lv.outline(second[-1:] + [c])
    north = lv.side_beyond(s_slalom_end, s_stop, 3.5, 5)
    lv.outline([d] + north + [(x_cap, north[-1][1]), (x_cap, right[1]), right])
    lv.outline([b, (left[0], b[1]), left])
    lv.coins_spread(6, end_gap=16)
    return lv


LEVELS = [globals()["level_%d" % i] for i in range(1, 31)]
# Lots paved in concrete, so that neighbouring levels look different.
CONCRETE = {5, 9, 13, 14, 17, 21, 24, 25, 28}

# What each lot lies beside (the scenery round it): level number -> setting.
SETTINGS = {
    1: "school", 2: "school", 3: "school", 4: "mall", 5: "mall", 6: "hospital",
    7: "harbour", 8: "station", 9: "town", 10: "town", 11: "station", 12: "harbour",
    13: "hospital", 14: "mall", 15: "harbour", 16: "school", 17: "mall", 18: "town",
    19: "station", 20: "harbour", 21: "hospital", 22: "town", 23: "mall", 24: "hospital",
    25: "station", 26: "mall", 27: "town", 28: "harbour", 29: "station", 30: "hospital",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    failed = 0
    for i, make in enumerate(LEVELS, start=1):
        lv = make()
        lv.setting = SETTINGS[i]
        lv.finish(surface="concrete" if i in CONCRETE else "asphalt")
        problems = (lv.sweep_problems() + lv.loader_problems() + lv.trigger_problems()
                    + lv.shortcut_problems())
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
