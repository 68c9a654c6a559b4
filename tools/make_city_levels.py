#!/usr/bin/env python3
"""Builds the City mode: the town (content/levels/city/town.json) and its twenty levels
(01.json .. 20.json).

The town's layout is in city_town.py. Each level is designed route first, as the Classic
levels are (make_levels.py, whose turtle, bay painter and sweep this reuses): the turtle
drives the streets lane by lane, turning no tighter than the car can, then the bay, the
instruction banners, checkpoints, passengers, coins and obstacles are placed along the
route. Before writing, the largest car's footprint is swept along the exact path against
the town's solids and the level's own. The game's loader checks the result again.

Run: python3 tools/make_city_levels.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import city_town as town_layout  # noqa: E402
from city_town import (lane_east, lane_north, lane_south, lane_west, parking_lane,  # noqa: E402
                       BAY_L, BAY_W)
from make_levels import (HALF_L, HALF_W, SWEEP_MARGIN, Level, Route, box, obb_overlap, rnd)  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "levels", "city")
TOWN = town_layout.make_town()
PLACES = TOWN.places
INSTRUCTION_GAP = 12.0   # route metres between two banners, so each can be read
# The body clears a 0.15 m kerb (its underside is 0.18 m up): against kerbs only the
# wheels count, which reach half the largest wheelbase plus a wheel ahead and behind.
WHEELS_HALF_L = 2.7 / 2 + 0.33
PERSON = 0.5             # a person's footprint, as the game's loader counts it
LANE_TO_KERB = town_layout.LANE / 2   # a street's lane centre to its kerb
STOP_DEPTH = 6.0         # a passenger's stop, along the route
# The walk of the people of the scripted scenes (game/scenes/PersonBuilder.h): straight
# ahead this far, then standing.
WALK_LENGTH = 1.6
# The cut-scene of a mid-point holds the car for 5 s from the moment it reaches the stop;
# the passenger there boards a little before it ends, so that the figure goes as the
# camera is about to cut back.
MID_BOARDING_SECONDS = 4.5


def ground_at(x, z):
    """Height of the town's surface at (x, z): a pavement, the plaza's deck, or the road."""
    for kind, top in (("pavements", town_layout.KERB), ("decks", None)):
        for b in getattr(TOWN, kind):
            r = math.radians(b["yaw"])
            dx, dz = x - b["pos"][0], z - b["pos"][2]
            across, along = dx * math.cos(r) - dz * math.sin(r), dx * math.sin(r) + dz * math.cos(r)
            if abs(across) <= b["size"][0] / 2 and abs(along) <= b["size"][2] / 2:
                return top if top is not None else b["size"][1]
    return 0.0


class CityRoute(Route):
    """The turtle, with moves in the town's terms: drive on to a coordinate, turn a
    corner onto a lane, move across to a parallel lane."""

    def cruise(self):
        self.mode = None
        return self

    def heading(self):
        return round(self.yaw / 90) % 4   # 0 north, 1 east, 2 south, 3 west

    def _along(self):
        h = self.heading()
        return (self.z, self.x, -self.z, -self.x)[h]

    def fwd_to(self, coord):
        """Straight on until the coordinate along the heading (z going north or south,
        x going east or west) reaches `coord`."""
        target = coord if self.heading() < 2 else -coord
        d = target - self._along()
        assert d >= -0.01, "fwd_to goes backwards by %.2f m" % -d
        if d > 0.05:
            self.fwd(d)
            if d < 0.3:
                # Too short for a waypoint of its own (0.3 m apart at least): the last
                # one moves up instead.
                end = self.points.pop()
                self.points[-1][:2] = end[:2]
        return self

    def corner(self, side, lane, radius=6.0):
        """A 90 degree turn (`side` "R" or "L") that ends on `lane`, the coordinate of the
        new road's lane along the present heading."""
        sign = 1 if self.heading() < 2 else -1
        self.fwd_to(lane - sign * radius)
        return self.right(90, radius) if side == "R" else self.left(90, radius)

    def shift(self, lateral, radius=10.0):
        """An S onto a parallel line `lateral` metres to the right (negative: left)."""
        angle = math.degrees(math.acos(1 - abs(lateral) / (2 * radius)))
        if lateral > 0:
            self.right(angle, radius).left(angle, radius)
        else:
            self.left(angle, radius).right(angle, radius)
        return self


def later(place):
    """Defers a placement along the route until the whole route is driven (finish), so
    that a level may name a point ahead of where its turtle has got to."""
    def deferred(self, *args, **kwargs):
        self.pending.append(lambda: place(self, *args, **kwargs))
    return deferred


class CityLevel(Level):
    def __init__(self, title, route, light="day"):
        super().__init__(title, route)
        self.pending = []
        self.light = light
        self.checkpoints, self.passengers, self.characters = [], [], []
        self.marks_at = []          # (arc length, tag) of every zone placed along the route
        self.mid = None             # arc length of the set 1 / set 2 switch (levels 7 and 19)
        self.mid_sets = ()          # the kinds of item it switches: "turns", "checkpoints", "coins"
        self.coin_s = []            # arc length of each coin

    # ---- placed along the route ------------------------------------------------------
    def reach(self, s):
        """Items are placed on the part of the route already driven."""
        assert 0 <= s <= self.r.s + 1e-6, "%s: s=%.1f lies past the route's end (%.1f)" % (self.title, s, self.r.s)

    @later
    def zone_at(self, tag, s, width=6.0, lateral=0.0, depth=2.0):
        self.reach(s)
        x, z, h, y = self.r.at(s, lateral)
        self.zones.append(dict(tag=tag, **box((x, y, z), h, (width, 2.5, depth))))
        self.marks_at.append((s, tag))

    def instruction(self, tag, s, width=6.0):
        self.zone_at(tag, s, width)

    def scene(self, tag, s, width=6.0):
        """A zone that starts a scripted scene."""
        self.zone_at(tag, s, width)

    def midpoint(self, tag, s, sets):
        """The zone of a cut-scene at the route's stop at `s`, over the whole stop (so the
        car, frozen as it reaches it, stands in the stop), after which the items of
        `sets` switch from their first set to the second."""
        self.mid, self.mid_sets = s, sets
        self.zone_at(tag, s, depth=STOP_DEPTH)

    @later
    def character(self, id, s, side=1, kerb=3.0, shown=False, turn=0.0, along=0.0):
        """A figure of a scripted scene `kerb` metres to `side` of the route (+1 right)
        at arc length `s` (and `along` metres on, straight ahead), facing across the
        road, turned `turn` degrees towards the way the car comes."""
        self.reach(s)
        x, z, h, _ = self.r.at(s, side * kerb, along)
        self.characters.append({"id": id, "pos": [rnd(x), rnd(ground_at(x, z)), rnd(z)],
                                "yaw": rnd((h - side * (90 + turn)) % 360), "shown": shown})

    def waiting_man(self, id, s, kerb=LANE_TO_KERB, turn=40.0):
        """The man who hails the car at the stop at arc length `s` on the pavement to the
        route's right, and then walks WALK_LENGTH to its front door: he stands by the nose
        of the car stopped at the stop's near end, turned `turn` degrees from the way it
        came towards the road, so that his walk ends on the pavement by the kerb, `kerb`
        metres from the route. Returns (x, z, id), for the stop's passenger."""
        self.reach(s)
        t = math.radians(turn)
        end_lateral, end_along = kerb + 0.1, -STOP_DEPTH / 2 - 1.0
        lateral, along = end_lateral + WALK_LENGTH * math.sin(t), end_along + WALK_LENGTH * math.cos(t)
        x, z, h, _ = self.r.at(s, lateral, along)
        self.characters.append({"id": id, "pos": [rnd(x), rnd(ground_at(x, z)), rnd(z)],
                                "yaw": rnd((h + 180 + turn) % 360), "shown": True})
        return x, z, id

    @later
    def checkpoint(self, s, width=6.0):
        self.reach(s)
        x, z, h, y = self.r.at(s)
        self.checkpoints.append(dict(s=s, **box((x, y, z), h, (width, 3.0, 2.0)),
                                     respawn={"pos": [rnd(x), rnd(y), rnd(z)], "yaw": rnd(h % 360)}))

    @later
    def coin(self, s, lateral=0.0):
        self.reach(s)
        super().coin(s, lateral)
        self.coin_s.append(s)

    def coins_along(self, s0, s1, n):
        for i in range(n):
            self.coin(s0 + (s1 - s0) * (i + 0.5) / n)

    @later
    def obstacle(self, kind, s, lateral, along=0.0, yaw=0.0, counts=True):
        self.reach(s)
        super().obstacle(kind, s, lateral, along, yaw, counts)

    @later
    def passenger(self, s, side=1, seconds=1.5, kerb=3.0, person=None):
        """Someone waiting on the pavement `side` of the route (+1 right) at the route's
        stop at arc length `s`; the car picks them up by standing in the stop zone.
        `person` (x, z, id) is one of the level's characters who waits there instead."""
        self.reach(s)
        x, z, h, y = self.r.at(s)
        px, pz, _, _ = self.r.at(s, side * kerb)
        entry = {"pos": [rnd(px), rnd(town_layout.KERB), rnd(pz)],
                 "stop": box((x, y, z), h, (3.2, 2.0, STOP_DEPTH)), "seconds": seconds}
        if person:
            entry["pos"] = [rnd(person[0]), rnd(town_layout.KERB), rnd(person[1])]
            entry["person"] = person[2]
        self.passengers.append(entry)

    def parked(self, x, z, yaw, counts=True, y=0.0):
        self.car(x, y, z, yaw, counts)

    # ---- finishing -------------------------------------------------------------------
    def finish(self):
        for place in self.pending:
            place()
        self.turn_zones()
        if "turns" in self.mid_sets:
            for zone in self.zones:
                if zone["tag"] in ("TurnLeft", "TurnRight"):
                    zone["set"] = 1 if self.arc_of(zone) < self.mid else 2
        if "checkpoints" in self.mid_sets:
            for cp in self.checkpoints:
                cp["set"] = 1 if cp["s"] < self.mid else 2
        self.ground = TOWN.ground   # for the sweep's and the checks' sake; not written

    def arc_of(self, item):
        """Arc length of the route point nearest to an item's position."""
        x, z = item["pos"][0], item["pos"][2]
        best = min(self.r.path, key=lambda p: (p[0] - x) ** 2 + (p[1] - z) ** 2)
        return best[4]

    def solids(self):
        people = [("person", p["pos"], 0.0, PERSON, PERSON) for p in self.passengers + self.characters]
        return super().solids() + TOWN.solids() + people

    def sweep_problems(self):
        """The largest car swept along the path must touch nothing (the town included);
        solids are looked up in a coarse grid so that the whole town is not tested at
        every step."""
        cell = 8.0
        grid = {}
        for solid in self.solids():
            kind, pos, yaw, sx, sz = solid
            reach = math.hypot(sx, sz) / 2
            for i in range(int((pos[0] - reach) // cell), int((pos[0] + reach) // cell) + 1):
                for j in range(int((pos[2] - reach) // cell), int((pos[2] + reach) // cell) + 1):
                    grid.setdefault((i, j), []).append(solid)
        lags = self.body_lags()
        problems = set()
        for i in range(0, len(self.r.path), 3):
            x, z, yaw, _, s = self.r.path[i]
            near = grid.get((int(x // cell), int(z // cell)), []) + grid.get((int(x // cell) + 1, int(z // cell)), []) \
                + grid.get((int(x // cell) - 1, int(z // cell)), []) + grid.get((int(x // cell), int(z // cell) + 1), []) \
                + grid.get((int(x // cell), int(z // cell) - 1), [])
            for heading in (yaw, yaw - lags[i]):
                body = (x, z, heading, HALF_W + SWEEP_MARGIN, HALF_L + SWEEP_MARGIN)
                wheels = (x, z, heading, HALF_W + SWEEP_MARGIN, WHEELS_HALF_L + SWEEP_MARGIN)
                for kind, pos, syaw, sx, sz in near:
                    if obb_overlap(wheels if kind == "kerb" else body, (pos[0], pos[2], syaw, sx / 2, sz / 2)):
                        problems.add((round(s, 1), "s=%.1f %s at (%.1f, %.1f)" % (s, kind, pos[0], pos[2])))
        return [p[1] for p in sorted(problems)][:6]

    def other_triggers(self):
        out = super().other_triggers()
        for z in self.zones:
            if z["tag"] not in ("TurnLeft", "TurnRight"):
                out.append((z["tag"], z["pos"][0], z["pos"][2], z["yaw"], z["size"][0] / 2, z["size"][2] / 2))
        for c in self.checkpoints:
            out.append(("checkpoint", c["pos"][0], c["pos"][2], c["yaw"], c["size"][0] / 2, c["size"][2] / 2))
        return out

    def trigger_problems(self):
        """Turn zones on top of another trigger or of each other, and banners or scene
        zones too close along the route to be read one after the other."""
        turns = [("turn zone", z["pos"][0], z["pos"][2], z["yaw"], z["size"][0] / 2, z["size"][2] / 2)
                 for z in self.zones if z["tag"] in ("TurnLeft", "TurnRight")]
        problems = []
        for i, zone in enumerate(turns):
            for other in self.other_triggers() + turns[i + 1:]:
                if obb_overlap(zone[1:], other[1:]):
                    problems.append("turn zone %d on a %s at (%.1f, %.1f)" % (i, other[0], other[1], other[2]))
        marks = sorted(self.marks_at)
        for (s0, a), (s1, b) in zip(marks, marks[1:]):
            if s1 - s0 < INSTRUCTION_GAP:
                problems.append("%s and %s only %.1f m apart" % (a, b, s1 - s0))
        return problems

    def to_json(self):
        doc = {"title": self.title, "light": self.light}
        sx, sz, syaw = self.r.path[0][0], self.r.path[0][1], self.r.path[0][2]
        doc["start"] = {"pos": [rnd(sx), rnd(self.r.path[0][3]), rnd(sz)], "yaw": rnd(syaw % 360)}
        doc["bay"] = self.bay
        for key in ("walls", "obstacles", "barriers"):
            if getattr(self, key):
                doc[key] = getattr(self, key)
        if self.coins:
            if "coins" not in self.mid_sets:
                doc["coins"] = self.coins
            else:
                doc["coins"] = [{"pos": c, "set": 1 if s < self.mid else 2} for c, s in zip(self.coins, self.coin_s)]
        if self.zones:
            doc["zones"] = self.zones
        if self.checkpoints:
            doc["checkpoints"] = [{k: v for k, v in c.items() if k != "s"} for c in self.checkpoints]
        if self.passengers:
            doc["passengers"] = self.passengers
        doc["characters"] = self.characters
        doc["route"] = self.r.points
        return doc


# ---- writing: one item a line, so that a change to a level reads as a small diff ----------

def dumps(value, indent=0):
    pad = " " * indent
    if isinstance(value, dict) and indent == 0:
        items = ['%s  "%s": %s' % (pad, k, dumps(v, indent + 2)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and indent <= 2 and isinstance(value[0], (dict, list)):
        items = [pad + "  " + json.dumps(v, separators=(", ", ": ")) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, separators=(", ", ": "))


def write(path, doc):
    with open(path, "w") as f:
        f.write(dumps(doc) + "\n")


# ---- the twenty levels ------------------------------------------------------------------------
# Places (metres): lanes come from city_town (lane_north(x) etc.); a bay row's centres are
# in PLACES; "aisle" is the centre line of a car park's driving aisle.

CAFE_AISLE = PLACES["cafe_aisle"]          # 15.35, the cafe car park's south aisle
MALL_AISLE = PLACES["mall_aisle"]          # 15.35
SCHOOL_AISLE = PLACES["school_aisle"]      # 82.45
HOSPITAL_AISLE = PLACES["hospital_aisle"]  # 82.45
PLAZA = PLACES["plaza"]
SWING = 3.0                                                      # across the aisle before a bay
SWING_LENGTH = 2 * 10.0 * math.sin(math.acos(1 - SWING / 20.0))  # the S of that swing (shift)
KERBSIDE = parking_lane(64, 1) - 0.25   # a car stopped in the boulevard's north parking lane
DECK_AISLE = (PLAZA["deck"][1] + BAY_L + 0.4 + PLAZA["deck"][3] - BAY_L - 0.4) / 2   # 44.45


def bay(rows, row, k):
    """Centre (x, z) of bay k of a named row of a car park."""
    return PLACES[rows][row][k]


def park_ahead(r, side, bay_x, bay_z, radius=5.5, swing=SWING):
    """Drives along an aisle (east or west), swings `swing` metres to the side away from
    the bay (0: the car is there already), then turns `side` into the bay at (bay_x,
    bay_z) and drives straight in to its centre, aligned with it well before it stops."""
    east = r.heading() == 1
    start = bay_x - radius if east else bay_x + radius
    if swing:
        r.fwd_to(start - SWING_LENGTH if east else start + SWING_LENGTH)
        r.shift(-swing if side == "R" else swing)
    r.fwd_to(start)
    (r.right if side == "R" else r.left)(90, radius)
    r.slow().fwd_to(bay_z)
    return r


def reverse_in(r, side, bay_x, bay_z, radius=5.5):
    """Drives along an aisle past the bay at (bay_x, bay_z), stops, and backs round into it
    (`side` "R": the bay is on the right of the aisle)."""
    east = r.heading() == 1
    r.fwd_to(bay_x + radius if east else bay_x - radius).stop()
    r.back_turn(-90 if side == "R" else 90, radius)
    remaining = abs(bay_z - r.z)
    if remaining > 0.05:
        r.back(remaining)
    return r


def reverse_out(r, turn, aisle_z, radius=5.5):
    """Backs out of a bay into the aisle at aisle_z, swinging the car's heading by `turn`
    degrees; the car then drives on forwards."""
    straight = abs(r.z - aisle_z) - radius
    if straight > 0.05:
        r.back(straight)
    r.back_turn(turn, radius)
    return r


def parallel_in(r, side, shift, radius=5.3, straighten=1.2, settle=1.0):
    """Stops beside the car ahead of a kerbside bay, backs in on an S `shift` metres
    towards `side` (+1 right), straightens on a short reverse and pulls up."""
    angle = math.degrees(math.acos(1 - shift / (2 * radius)))
    r.stop().back_turn(-angle * side, radius).back_turn(angle * side, radius).back(straighten)
    r.slow().fwd(settle)
    return r


def cafe_exit(r, lv):
    """Along the cafe car park's south aisle to the barrier at its gate; returns the arc
    length of the stop."""
    r.fwd_to(PLACES["cafe_gate_x"] - 6.0)
    return lv.barrier_here()


def level_1():
    r = CityRoute(-84, CAFE_AISLE, 90)
    lv = CityLevel("Ticket, please", r)
    lv.instruction("L1Instruction1", 2.0)
    r.fwd(18)
    s_stop = cafe_exit(r, lv)
    lv.instruction("L1Instruction2", s_stop - 22)
    lv.instruction("L1Instruction3", s_stop - 10)
    r.corner("L", lane_north(-32), 7)
    lv.scene("Level1TriggerPointForCharactersAnimation", r.s + 14)
    lv.character("Level1CharacterToShow", r.s + 30, side=1, turn=25)
    r.corner("L", lane_west(64), 8)
    lv.instruction("L1Instruction4", r.s + 4)
    s0 = r.s
    r.corner("R", PLACES["school_entry_x"], 6)
    r.slow().fwd_to(bay("school_bays", "north", 8)[1])
    lv.park(BAY_W, BAY_L)
    lv.coins_along(s_stop + 4, s_stop + 30, 3)
    lv.coin(s0 + 8)
    return lv


def level_2():
    x, z = bay("cafe_bays", "mid_n", 4)
    r = CityRoute(x, z, 0)
    lv = CityLevel("From the cafe to the mall", r)
    lv.instruction("L2Instruction1", 0.3)
    reverse_out(r, 90, CAFE_AISLE)
    r.fwd(6)
    s_stop = cafe_exit(r, lv)
    lv.instruction("L2Instruction2", s_stop - 12)
    r.corner("R", lane_south(-32), 6)
    r.corner("L", lane_east(0), 8)
    lv.instruction("L2Instruction3", r.s + 3)
    lv.instruction("L2Instruction5", r.s + 16)
    lv.scene("Level2TriggerPointToStopCharactersAnimation", r.s + 29)
    # Seen on the way; gone once the car is by.
    lv.character("Level2CharacterToHide", r.s + 17, side=1, shown=True, turn=25)
    s_avenue = r.s
    r.corner("L", lane_north(32), 8)
    lv.instruction("L2Instruction6", r.turns[-1][0] - 9)
    lv.coins_along(s_avenue + 34, r.s - 20, 2)
    r.corner("R", MALL_AISLE, 6)
    lv.instruction("L2Instruction4", r.s + 0.5)
    r.fwd_to(PLACES["mall_gates"][0] + 4.7)
    s_barrier = lv.barrier_here()
    lv.instruction("L2Instruction7", s_barrier + 10)
    bx, bz = bay("mall_bays", "north", 5)
    park_ahead(r, "L", bx, bz)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(s_stop + 12, s_stop + 40, 2)
    return lv


def level_3():
    x, z = bay("mall_bays", "south", 2)
    r = CityRoute(x, z, 180)
    lv = CityLevel("From the mall to the school", r)
    lv.instruction("L3Instruction1", 0.3)
    reverse_out(r, -90, MALL_AISLE)
    r.fwd_to(PLACES["mall_gates"][1] - 6.8)
    s_stop = lv.barrier_here()
    lv.instruction("L3Instruction2", s_stop - 20)
    lv.instruction("L3Instruction3", s_stop - 7)
    r.corner("L", lane_north(96), 8)
    r.corner("L", lane_west(64), 8)
    s_blvd = r.s
    lv.instruction("L3Instruction4", s_blvd + 30)
    # The crowded stretch outside the park: cones keep the parking lane clear for people,
    # bollards on the middle line keep cars in their lane.
    for k in range(6):
        lv.obstacle("cone", s_blvd + 44 + 5 * k, 3.6)
        lv.obstacle("bollard", s_blvd + 44 + 5 * k, -2.1)
    lv.coins_along(s_blvd + 44, s_blvd + 74, 3)
    r.corner("R", PLACES["school_entry_x"], 6)
    lv.instruction("L3Instruction5", r.s - 18)
    # Along the aisle's far side at once: no room for a swing before the bay.
    r.corner("R", SCHOOL_AISLE - 3.0, 6)
    bx, bz = bay("school_bays", "north", 16)
    park_ahead(r, "L", bx, bz, swing=0)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(s_stop + 8, s_stop + 40, 2)
    return lv


def level_4():
    r = CityRoute(-80, lane_east(128), 90)
    lv = CityLevel("Drive ahead", r)
    lv.instruction("L4Instruction1", 0.5)
    lv.instruction("FollowCheckpoints", 14)
    lv.checkpoint(30)
    r.corner("R", lane_south(-32), 6)
    lv.checkpoint(r.s + 20)
    r.corner("L", lane_east(64), 8)
    lv.checkpoint(r.s + 26)
    lv.coins_along(r.s + 6, r.s + 46, 3)
    r.corner("L", lane_north(32), 8)
    r.corner("R", HOSPITAL_AISLE, 6)
    bx, bz = bay("hospital_bays", "north", 4)
    park_ahead(r, "L", bx, bz)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(4, 26, 2)
    return lv


def level_5():
    r = CityRoute(lane_south(-32), 122, 180)
    lv = CityLevel("A passenger for the bus", r)
    lv.instruction("PickupThePassenger", 2)
    r.fwd_to(100).stop()
    lv.passenger(r.s, side=1)
    s_pick = r.s
    lv.instruction("passengerDrop", s_pick + 4)
    r.corner("R", lane_west(64), 6)
    lv.scene("Level5TriggerPointForCharactersAnimation", r.s + 4)
    lv.character("Level5CharacterToShow", r.s + 4, side=1, kerb=5.6, turn=25, along=28)
    bx, bz = PLACES["bus_stop"]
    r.fwd_to(bx + 15.5)
    r.shift(KERBSIDE - lane_west(64))
    r.slow().fwd_to(bx)
    lv.park(3.0, 8.0, lines=("left", "right", "end", "entry"))
    lv.coins_along(8, s_pick - 4, 2)
    lv.coins_along(s_pick + 30, r.s - 16, 3)
    return lv


def level_6():
    r = CityRoute(lane_south(-32), 50, 180)
    lv = CityLevel("The upper floor", r)
    lv.instruction("parkingPlaza", 2)
    r.corner("L", lane_east(0), 8)
    r.corner("L", PLAZA["ramp_x"], 8)
    r.fwd_to(PLAZA["foot"])
    lv.instruction("parkingPlazaGoUp", r.s - 9)
    s_foot = r.s
    r.climb(PLAZA["top"] - PLAZA["foot"], PLAZA["rise"])
    lv.scene("Level6TriggerPointForCharacters", s_foot + 14)
    lv.character("Level6Character", s_foot + 30, side=1, kerb=4.5, turn=30)
    r.corner("L", DECK_AISLE, 6)
    bx, bz = bay("plaza_bays", "north", 2)
    park_ahead(r, "R", bx, bz)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(10, 40, 3)
    lv.coin(s_foot + 6)
    return lv


def level_7():
    r = CityRoute(80, HOSPITAL_AISLE, 270)
    lv = CityLevel("Taxi!", r, light="dusk")
    lv.scene("Level7TriggerPointForCharacters", 4)
    # Someone crossing the hospital car park, seen two seconds after the start.
    lv.character("Level7Character", 24, side=-1, kerb=4.0, turn=-30)
    r.corner("L", lane_south(32), 8)
    r.corner("R", lane_west(64), 6)
    lv.checkpoint(r.s + 24)
    lv.coins_along(r.s + 6, r.s + 40, 2)
    r.corner("R", lane_north(-32), 6)
    lv.scene("TaxiCall", r.s + 8)
    r.fwd_to(100).stop()
    # The roadside man hails the taxi as it comes (TaxiCall), and once it pulls up he
    # walks to its door while the camera watches (L07Mid); he is the fare.
    man = lv.waiting_man("l07Midpointman", r.s)
    lv.passenger(r.s, side=1, seconds=MID_BOARDING_SECONDS, person=man)
    lv.midpoint("L07Mid", r.s, sets=("turns", "checkpoints"))
    s_mid = r.s
    lv.instruction("DropThePassenger", s_mid + 14)
    r.corner("L", lane_west(128), 8)
    lv.checkpoint(r.s + 30)
    lv.coins_along(r.s + 6, r.s + 40, 2)
    r.corner("L", lane_south(-96), 8)
    lv.checkpoint(r.s + 20)
    r.corner("L", lane_east(64), 8)
    r.corner("L", PLACES["school_entry_x"], 8)
    r.slow().fwd_to(bay("school_bays", "north", 8)[1])
    lv.park(BAY_W, BAY_L)
    return lv


def level_8():
    r = CityRoute(-88, lane_east(64), 90)
    lv = CityLevel("Keep in your lane", r)
    lv.instruction("KeepinyourLane", 2)
    # Parked cars line both kerbs of the boulevard.
    for x in (-76, -63, -50, 16, 22.5):
        lv.parked(x, parking_lane(64, -1), 90)
    for x in (-70, -56, -10, 10):
        lv.parked(x, parking_lane(64, 1), 270)
    r.fwd_to(-12)
    lv.instruction("FollowTrafficRules", r.s - 40)
    # Road works close the lane ahead: round them in the other lane, then back.
    s0 = r.s
    r.shift(-3.5)
    r.fwd(14)
    r.shift(3.5)
    for x in (-0.5, 8.5):
        lv.obstacles.append({"kind": "barrier", "pos": [x, 0.0, lane_east(64)], "yaw": 90.0, "counts": True})
    for k in range(4):
        lv.obstacles.append({"kind": "cone", "pos": [rnd(1.3 + 1.8 * k), 0.0, lane_east(64) + 0.9], "yaw": 0.0,
                             "counts": True})
    lv.coins_along(s0 - 30, s0 - 4, 2)
    lv.coin(s0 + 17)
    r.corner("L", lane_north(32), 8)
    r.corner("R", HOSPITAL_AISLE, 6)
    bx, bz = bay("hospital_bays", "south", 5)
    park_ahead(r, "R", bx, bz)
    lv.park(BAY_W, BAY_L)
    return lv


def level_9():
    r = CityRoute(-20, lane_west(64), 270)
    lv = CityLevel("Back into the school bay", r, light="dusk")
    r.corner("R", PLACES["school_entry_x"], 6)
    lv.instruction("parkBackward", r.s - 24)
    r.corner("R", SCHOOL_AISLE - 1.2, 6)
    bx, bz = bay("school_bays", "north", 11)
    for k in (9, 10, 12, 13):
        cx, cz = bay("school_bays", "north", k)
        lv.parked(cx, cz, 0)
    reverse_in(r, "L", bx, bz)
    lv.park(2.6, BAY_L, reverse_in=True)
    lv.coins_along(4, 30, 3)
    return lv


def level_10():
    x, z = bay("plaza_bays", "north", 5)
    r = CityRoute(x, z, 0, y=PLAZA["rise"])
    lv = CityLevel("Down from the deck", r)
    lv.instruction("ExitparkingPlaza", 0.3)
    reverse_out(r, 90, DECK_AISLE, radius=5.5)
    r.corner("R", PLAZA["ramp_x"], 6)
    r.fwd_to(PLAZA["top"])
    r.climb(PLAZA["top"] - PLAZA["foot"], -PLAZA["rise"])
    r.corner("L", lane_east(0), 8)
    lv.coin(r.s + 3)
    r.corner("L", lane_north(32), 8)
    lv.instruction("FollowTrafficRules", r.s + 8)
    lv.coins_along(r.s + 12, r.s + 50, 3)
    r.corner("R", HOSPITAL_AISLE, 6)
    bx, bz = bay("hospital_bays", "north", 8)
    park_ahead(r, "L", bx, bz)
    lv.park(BAY_W, BAY_L)
    return lv


def level_11():
    r = CityRoute(90, lane_west(128), 270)
    lv = CityLevel("Two passengers", r)
    lv.instruction("PickupThePassenger", 2)
    r.fwd_to(62).stop()
    lv.passenger(r.s, side=1)
    s1 = r.s
    r.corner("L", lane_south(32), 8)
    r.fwd_to(112).stop()
    lv.passenger(r.s, side=1)
    s2 = r.s
    lv.instruction("DropThePassenger", s2 + 4)
    lv.checkpoint(s2 + 22)
    r.corner("R", lane_west(64), 6)
    lv.checkpoint(r.s + 26)
    bx = -10.0
    r.fwd_to(bx + 15.5)
    r.shift(KERBSIDE - lane_west(64))
    r.slow().fwd_to(bx)
    lv.park(3.0, 8.0, lines=("left", "right", "end", "entry"))
    lv.coins_along(6, s1 - 6, 2)
    lv.coins_along(s2 + 30, s2 + 46, 2)
    return lv


def level_12():
    r = CityRoute(lane_north(-32), 20, 0)
    lv = CityLevel("At the kerb", r, light="dusk")
    # Along the lane's kerb side, so that the S back into the bay is that of a street.
    r.corner("R", lane_east(64) - 0.75, 6)
    lv.scene("Level12TriggerPointForCharactersAnimation", r.s + 6)
    lv.character("Level12Character", r.s + 20, side=1, kerb=4.9, turn=20)
    # The S begins beside the middle of the car parked ahead (its back seat, not past
    # its bonnet), ends behind the bay, straightens and pulls up into it. The car behind
    # stands a metre further back than the one ahead: room for the gentle S a large car
    # needs to swing its nose in.
    length, bay_x, straighten, radius = 8.0, 6.0, 0.4, 7.0
    shift = r.z - parking_lane(64, -1)
    along = 2 * radius * math.sin(math.acos(1 - shift / (2 * radius)))
    stop = bay_x + length / 2 + 0.3 + 2.1 - 0.8
    r.fwd_to(stop)
    parallel_in(r, 1, shift, radius=radius, straighten=straighten, settle=along + straighten - (stop - bay_x))
    lv.park(2.8, length, lines=("left", "right", "end", "entry"))
    bx, by, bz = lv.bay_pos
    lv.parked(bx + length / 2 + 0.3 + 2.1, bz, 90)
    lv.parked(bx - length / 2 - 1.3 - 2.1, bz, 90)
    lv.coins_along(8, 40, 3)
    return lv


def level_13():
    r = CityRoute(-20, lane_east(0), 90)
    lv = CityLevel("A full car park", r)
    lv.instruction("FollowTrafficRules", 2)
    r.corner("L", lane_north(32), 8)
    lv.instruction("L2Instruction6", r.turns[-1][0] - 14)
    r.corner("R", MALL_AISLE, 6)
    r.fwd_to(PLACES["mall_gates"][0] + 4.7)
    s_stop = lv.barrier_here()
    bx, bz = bay("mall_bays", "south", 5)
    for k in (2, 3, 4, 6, 7, 8):
        cx, cz = bay("mall_bays", "south", k)
        lv.parked(cx, cz, 180)
    for k in (3, 5, 7):
        cx, cz = bay("mall_bays", "north", k)
        lv.parked(cx, cz, 0)
    lv.instruction("parkBackward", s_stop + 6)
    reverse_in(r, "R", bx, bz)
    lv.park(2.5, BAY_L, reverse_in=True)
    lv.coins_along(6, 40, 3)
    return lv


def level_14():
    r = CityRoute(lane_north(96), 74, 0)
    lv = CityLevel("Road works", r, light="dusk")
    lv.instruction("FollowCheckpoints", 2)
    r.corner("L", lane_west(128), 8)
    lv.scene("Level14TriggerPointForCharactersAnimation", r.s + 4)
    lv.character("Level14Character", r.s + 4, side=1, turn=20, along=16)
    r.fwd_to(76)
    # Works in the westbound lane: round them and back; past the crossing, works in
    # the other lane narrow the road from the left.
    s0 = r.s
    r.shift(-3.5).fwd(12).shift(3.5)
    for x in (65.5, 53.5):
        lv.obstacles.append({"kind": "barrier", "pos": [x, 0.0, lane_west(128)], "yaw": 90.0, "counts": True})
    for k in range(3):
        lv.obstacles.append({"kind": "cone", "pos": [rnd(63 - 3.5 * k), 0.0, lane_west(128) - 0.9], "yaw": 0.0,
                             "counts": True})
    lv.coins_along(s0 + 12, s0 + 24, 1)
    lv.checkpoint(r.s + 20)
    r.fwd_to(14)
    s1 = r.s
    r.shift(-3.5).fwd(6).shift(3.5)
    for x in (3.5, -2.5):
        lv.obstacles.append({"kind": "barrier", "pos": [x, 0.0, lane_west(128)], "yaw": 90.0, "counts": True})
    for k in range(2):
        lv.obstacles.append({"kind": "cone", "pos": [rnd(1.5 - 2.5 * k), 0.0, lane_west(128) - 0.9], "yaw": 0.0,
                             "counts": True})
    lv.checkpoint(r.s + 2)
    lv.coins_along(s1 + 4, s1 + 16, 2)
    r.corner("L", lane_south(-32), 8)
    r.corner("R", lane_west(64), 6)
    r.corner("R", PLACES["school_entry_x"], 6)
    # Along the aisle's far side at once: no room for a swing before the bay.
    r.corner("R", SCHOOL_AISLE - 3.0, 6)
    bx, bz = bay("school_bays", "north", 16)
    park_ahead(r, "L", bx, bz, swing=0)
    lv.park(BAY_W, BAY_L)
    return lv


def level_15():
    r = CityRoute(-84, SCHOOL_AISLE, 90)
    lv = CityLevel("To the hospital", r)
    r.corner("R", PLACES["school_entry_x"], 6)
    r.corner("L", lane_east(64), 8)
    lv.instruction("PickupThePassenger", r.s + 2)
    r.fwd_to(-44).stop()
    lv.passenger(r.s, side=1, kerb=5.4)
    s_pick = r.s
    lv.instruction("DropThePassenger", s_pick + 4)
    lv.scene("Level15TriggerPointForCharactersAnimation", s_pick + 18)
    lv.character("Level15Character", s_pick + 34, side=1, kerb=5.6, turn=20)
    lv.checkpoint(s_pick + 40)
    lv.checkpoint(s_pick + 64)
    r.corner("L", lane_north(32), 8)
    r.corner("R", HOSPITAL_AISLE, 6)
    bx, bz = bay("hospital_bays", "north", 6)
    park_ahead(r, "L", bx, bz)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(s_pick + 24, s_pick + 70, 3)
    return lv


def level_16():
    r = CityRoute(lane_south(32), 50, 180)
    lv = CityLevel("Between cars on the deck", r, light="dusk")
    r.corner("R", lane_west(0), 6)
    r.corner("R", PLAZA["ramp_x"], 6)
    r.fwd_to(PLAZA["foot"])
    lv.instruction("parkingPlazaGoUp", r.s - 12)
    s_foot = r.s
    r.climb(PLAZA["top"] - PLAZA["foot"], PLAZA["rise"])
    r.corner("L", DECK_AISLE, 6)
    lv.instruction("parkBackward", r.s + 1)
    bx, bz = bay("plaza_bays", "south", 4)
    for k in (3, 5):
        cx, cz = bay("plaza_bays", "south", k)
        lv.parked(cx, cz, 180, y=PLAZA["rise"])
    for k in (3, 4):
        cx, cz = bay("plaza_bays", "north", k)
        lv.parked(cx, cz, 0, y=PLAZA["rise"])
    reverse_in(r, "L", bx, bz)
    lv.park(2.5, BAY_L, reverse_in=True)
    lv.coins_along(8, 40, 3)
    lv.coin(s_foot + 8)
    return lv


def level_17():
    r = CityRoute(-84, CAFE_AISLE, 90)
    lv = CityLevel("Three barriers", r)
    lv.instruction("FollowCheckpoints", 2)
    s_a = cafe_exit(r, lv)
    r.corner("R", lane_south(-32), 6)
    r.corner("L", lane_east(0), 8)
    lv.checkpoint(r.s + 20)
    lv.scene("Level17TriggerPointForCharacters", r.s + 36)
    lv.character("Level17Character", r.s + 50, side=1, turn=20)
    lv.coins_along(r.s + 44, r.s + 52, 1)
    r.corner("L", lane_north(32), 8)
    r.corner("R", MALL_AISLE, 6)
    r.fwd_to(PLACES["mall_gates"][0] + 4.7)
    s_b = lv.barrier_here()
    lv.instruction("L2Instruction6", s_b - 13)
    r.fwd_to(PLACES["mall_gates"][1] - 6.8)
    s_c = lv.barrier_here()
    lv.coins_along(s_b + 6, s_c - 8, 2)
    r.corner("L", lane_north(96), 8)
    lv.checkpoint(r.s + 30)
    r.corner("L", lane_west(128), 8)
    lv.checkpoint(r.s + 24)
    lv.coins_along(r.s + 30, r.s + 50, 2)
    r.corner("L", lane_south(32), 8)
    r.corner("L", HOSPITAL_AISLE, 8)
    bx, bz = bay("hospital_bays", "south", 10)
    park_ahead(r, "R", bx, bz)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(6, s_a - 6, 1)
    return lv


def level_18():
    r = CityRoute(0, lane_west(128), 270)
    lv = CityLevel("Two fares and a ticket", r)
    lv.scene("level18Characters", 4)
    lv.character("Level18Character", 16, side=1, turn=20)
    lv.instruction("PickupThePassenger", 18)
    r.corner("L", lane_south(-96), 8)
    r.fwd_to(100).stop()
    lv.passenger(r.s, side=1)
    s1 = r.s
    r.fwd_to(30).stop()
    lv.passenger(r.s, side=1)
    s2 = r.s
    lv.instruction("DropThePassenger", s2 + 4)
    r.corner("L", lane_east(0), 8)
    lv.checkpoint(r.s + 24)
    r.corner("L", lane_north(-32), 8)
    r.corner("L", CAFE_AISLE, 8)
    r.fwd_to(PLACES["cafe_gate_x"] - 2.0)
    s_stop = lv.barrier_here()
    bx, bz = bay("cafe_bays", "south", 7)
    park_ahead(r, "L", bx, bz)
    lv.park(BAY_W, BAY_L)
    lv.coins_along(s1 + 8, s2 - 8, 3)
    lv.coins_along(s2 + 24, s2 + 44, 2)
    return lv


def level_19():
    r = CityRoute(lane_north(-32), 20, 0)
    lv = CityLevel("Fire!", r, light="dusk")
    lv.instruction("level19Fire", 1)
    lv.checkpoint(24)
    lv.coins_along(8, 40, 2)
    lv.checkpoint(80)
    r.corner("R", lane_east(128), 6)
    lv.scene("level19Characters", r.s + 8)
    lv.character("Level19Character", r.s + 22, side=1, turn=20)
    lv.coins_along(r.s + 12, r.s + 30, 2)
    fire = PLACES["fire"]
    r.fwd_to(fire["pos"][0] - 2).stop()
    lv.passenger(r.s, side=1, seconds=MID_BOARDING_SECONDS)
    lv.midpoint("L19Mid", r.s, sets=("coins", "checkpoints"))
    s_mid = r.s
    # Someone by the burning building, who shows in the cut-scene only.
    lv.character("Level19FirePlaceCharacter", s_mid + 6, side=1, kerb=2.6, turn=-180)
    lv.instruction("DropThePassenger", s_mid + 12)
    r.corner("R", lane_south(32), 6)
    lv.checkpoint(r.s + 14)
    lv.coins_along(r.s + 4, r.s + 24, 2)
    r.corner("L", HOSPITAL_AISLE, 8)
    lv.checkpoint(r.s + 4)
    bx, bz = bay("hospital_bays", "north", 10)
    park_ahead(r, "L", bx, bz)
    lv.park(BAY_W, BAY_L)
    return lv


def level_20():
    x, z = bay("mall_bays", "north", 7)
    r = CityRoute(x, z, 0)
    lv = CityLevel("The last fare", r, light="dusk")
    lv.instruction("L3Instruction1", 0.3)
    reverse_out(r, 90, MALL_AISLE)
    r.fwd_to(PLACES["mall_gates"][1] - 6.8)
    s_a = lv.barrier_here()
    r.corner("L", lane_north(96), 8)
    r.corner("L", lane_west(64), 8)
    lv.instruction("PickupThePassenger", r.s + 2)
    r.fwd_to(62).stop()
    lv.passenger(r.s, side=1, kerb=5.4)
    s_pick = r.s
    lv.instruction("DropThePassenger", s_pick + 4)
    r.corner("L", lane_south(32), 8)
    lv.checkpoint(r.s + 20)
    r.corner("R", lane_west(0), 6)
    r.corner("R", PLAZA["ramp_x"], 6)
    r.fwd_to(PLAZA["foot"])
    lv.instruction("parkingPlazaGoUp", r.s - 12)
    r.climb(PLAZA["top"] - PLAZA["foot"], PLAZA["rise"])
    r.corner("L", DECK_AISLE, 6)
    bx, bz = bay("plaza_bays", "north", 6)
    for k in (5, 7):
        cx, cz = bay("plaza_bays", "north", k)
        lv.parked(cx, cz, 0, y=PLAZA["rise"])
    for k in (4, 5, 6):
        cx, cz = bay("plaza_bays", "south", k)
        lv.parked(cx, cz, 180, y=PLAZA["rise"])
    reverse_in(r, "R", bx, bz)
    lv.park(2.5, BAY_L, reverse_in=True)
    lv.coins_along(s_a + 10, s_a + 30, 2)
    lv.coins_along(s_pick + 30, s_pick + 70, 3)
    return lv


LEVELS = [globals()["level_%d" % i] for i in range(1, 21)]


def main():
    os.makedirs(OUT, exist_ok=True)
    write(os.path.join(OUT, "town.json"), TOWN.to_json())
    failed = 0
    for i, make in enumerate(LEVELS, start=1):
        lv = make()
        lv.finish()
        problems = lv.sweep_problems() + lv.trigger_problems()
        if problems:
            failed += 1
            print("level %d: %s" % (i, "; ".join(problems)))
        write(os.path.join(OUT, "%02d.json" % i), lv.to_json())
        print("level %2d  %-34s %5.0f m  %s" % (i, lv.title, lv.r.s, lv.light))
    print("%d levels written, %d with sweep or trigger problems" % (len(LEVELS), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
