"""The City mode's town (content/levels/city/town.json), laid out from its street grid.

Three avenues run east-west (z = 0, 64, 128; the middle one is a boulevard with a parking
lane on each side) and four streets north-south (x = -96, -32, 32, 96). Between them lie
six blocks: the cafe and its car park, the parking plaza with a ramp up to its upper
deck, the shopping mall and its car park, the school, the town park with the building
that catches fire, and the hospital. Terraces of shops and houses line the outside of
the ring road and close the town off.

A block is a raised pavement (0.15 m, its edge is the kerb) cut into a few large slabs:
the corners are chamfered so that a car turning right from its lane clears the kerb, and
car parks, driveways and the plaza's ramp are cut out down to the road. Few large boxes
keep the town's draw count low. Used by make_city_levels.py, which places every level in
this town and sweeps its routes against the town's solids.
"""
import math

from make_levels import box, rnd

KERB = 0.15          # pavement height
CHAMFER = 3.0        # corner cut of every block, along each kerb
PAVEMENT = 3.0       # pavement width where a car park meets the street
LANE = 3.5
FLOOR = 3.2          # storey height of the buildings
BAY_W, BAY_L = 2.7, 5.2      # perpendicular bays in the car parks (the game draws rows of these)
KERB_BAY_L = 6.5             # parallel bays in the boulevard's parking lanes

AVENUES = {0: LANE, 64: LANE + 3.0, 128: LANE}      # z: half width (the boulevard has parking lanes)
STREETS = {-96: LANE, -32: LANE, 32: LANE, 96: LANE}  # x: half width
X0, X1 = -96, 96      # extent of the avenues (the ring road)
Z0, Z1 = 0, 128       # extent of the streets

# Lanes, by direction of travel (right-hand traffic).
def lane_north(x):
    return x + LANE / 2


def lane_south(x):
    return x - LANE / 2


def lane_east(z):
    return z - LANE / 2


def lane_west(z):
    return z + LANE / 2


def parking_lane(z, side):
    """Centre of the boulevard's parking lane on `side` (+1 north, -1 south)."""
    return z + side * (LANE + 1.5)


def flat(pos, yaw, size):
    """Paint or grass: a position, a yaw and [across, along]."""
    return {"pos": [rnd(v) for v in pos], "yaw": rnd(yaw % 360), "size": [rnd(v) for v in size]}


# ---- rectangles (x0, z0, x1, z1) ------------------------------------------------------

def subtract(rects, cut):
    """The parts of `rects` outside `cut`; each rectangle splits into at most four."""
    out = []
    cx0, cz0, cx1, cz1 = cut
    for r in rects:
        x0, z0, x1, z1 = r
        if cx0 >= x1 or cx1 <= x0 or cz0 >= z1 or cz1 <= z0:
            out.append(r)
            continue
        if cx0 > x0:
            out.append((x0, z0, cx0, z1))
        if cx1 < x1:
            out.append((cx1, z0, x1, z1))
        mx0, mx1 = max(x0, cx0), min(x1, cx1)
        if cz0 > z0:
            out.append((mx0, z0, mx1, cz0))
        if cz1 < z1:
            out.append((mx0, cz1, mx1, z1))
    return [r for r in out if r[2] - r[0] > 0.05 and r[3] - r[1] > 0.05]


class Town:
    def __init__(self):
        self.pavements, self.buildings, self.walls, self.props = [], [], [], []
        self.markings, self.lawns, self.ramps, self.decks = [], [], [], []
        self.places = {}   # named spots the levels are laid out from
        self.tone = 0

    # ---- parts -----------------------------------------------------------------------
    def slab(self, rect, height=KERB):
        x0, z0, x1, z1 = rect
        self.pavements.append(box(((x0 + x1) / 2, 0, (z0 + z1) / 2), 0, (x1 - x0, height, z1 - z0)))

    def chamfer(self, cx, cz, sx, sz):
        """Fills the corner (cx, cz) of a block (sx, sz: +1 or -1 towards the block's inside)
        up to the diagonal kerb that cuts it. The box reaches on into the slabs, 1 cm
        lower, so only the triangle shows."""
        a = (cx, cz + sz * CHAMFER)
        b = (cx + sx * CHAMFER, cz)
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        depth = CHAMFER / math.sqrt(2)
        nx, nz = sx / math.sqrt(2), sz / math.sqrt(2)
        yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        centre = (mid[0] + nx * depth / 2, mid[1] + nz * depth / 2)
        self.pavements.append(box((centre[0], 0, centre[1]), yaw, (depth, KERB - 0.01, CHAMFER * math.sqrt(2))))

    def block(self, rect, cuts=(), corners=(True, True, True, True)):
        """A block of pavement inside the kerb rectangle `rect`, minus `cuts` (car parks,
        driveways) and the four chamfered corners (SW, SE, NW, NE)."""
        x0, z0, x1, z1 = rect
        c = CHAMFER
        corner_cuts = [(x0, z0, x0 + c, z0 + c), (x1 - c, z0, x1, z0 + c),
                       (x0, z1 - c, x0 + c, z1), (x1 - c, z1 - c, x1, z1)]
        pieces = [rect]
        for i, cut in enumerate(corner_cuts):
            if corners[i]:
                pieces = subtract(pieces, cut)
        for cut in cuts:
            pieces = subtract(pieces, cut)
        for p in pieces:
            self.slab(p)
        for i, (cx, cz, sx, sz) in enumerate(((x0, z0, 1, 1), (x1, z0, -1, 1), (x0, z1, 1, -1), (x1, z1, -1, -1))):
            if corners[i]:
                self.chamfer(cx, cz, sx, sz)

    def building(self, use, x0, z0, x1, z1, floors, yaw=0, tone=None, name=None):
        """A building on the footprint (x0, z0)-(x1, z1) whose front (shop windows, sign)
        faces `yaw`: 0 north, 90 east, 180 south, 270 west."""
        if tone is None:
            tone = self.tone % 6
            self.tone += 1
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        w, d = x1 - x0, z1 - z0
        if yaw % 180:
            w, d = d, w
        b = dict(use=use, tone=tone, **box((cx, 0, cz), yaw, (w, floors * FLOOR, d)))
        if name:
            self.places[name] = b
        self.buildings.append(b)
        return b

    def terrace(self, x0, x1, z0, z1, yaw, floors_cycle=(3, 2, 4, 3, 2), widths=(16, 12, 20, 14, 18)):
        """A row of buildings side by side along X (yaw 0 or 180) or Z (90, 270)."""
        along_x = yaw % 180 == 0
        a0, a1 = (x0, x1) if along_x else (z0, z1)
        a, k = a0, 0
        while a < a1 - 0.1:
            w = min(widths[k % len(widths)], a1 - a)
            if a1 - (a + w) < 8:
                w = a1 - a
            use = "shop" if k % 2 == 0 else "plain"
            if along_x:
                self.building(use, a, z0, a + w, z1, floors_cycle[k % len(floors_cycle)], yaw)
            else:
                self.building(use, x0, a, x1, a + w, floors_cycle[k % len(floors_cycle)], yaw)
            a += w
            k += 1

    def wall(self, kind, x0, z0, x1, z1, height=1.0, thick=0.6, y=0.0):
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        self.walls.append(dict(kind=kind, **box(((x0 + x1) / 2, y, (z0 + z1) / 2), yaw, (thick, height, length))))

    def hedge(self, x0, z0, x1, z1):
        self.wall("hedge", x0, z0, x1, z1, height=1.0, thick=0.6, y=KERB)

    def prop(self, kind, x, z, yaw=0, size=None, y=KERB):
        sizes = {"tree": (2.4, 5.5, 2.4), "lamp": (0.3, 5.0, 0.3), "bench": (1.6, 0.8, 0.6),
                 "shelter": (4.0, 2.6, 1.6), "fountain": (5.0, 1.6, 5.0)}
        self.props.append(dict(kind=kind, **box((x, y, z), yaw, size or sizes[kind])))

    def marking(self, kind, x, z, yaw, across, along, y=0.0):
        self.markings.append(dict(kind=kind, **flat((x, y, z), yaw, (across, along))))

    def lawn(self, x0, z0, x1, z1, y=KERB):
        self.lawns.append(flat(((x0 + x1) / 2, y, (z0 + z1) / 2), 0, (x1 - x0, z1 - z0)))

    def bay_row(self, x0, x1, z_entry, nose, count=None):
        """A row of perpendicular bays along X from x0, entered at z_entry, the car's nose
        pointing `nose` (+1 north, -1 south). Returns the centres of its bays."""
        n = count or int((x1 - x0) / BAY_W)
        length = n * BAY_W
        cz = z_entry + nose * BAY_L / 2
        self.marking("bays", x0 + length / 2, cz, 0 if nose > 0 else 180, length, BAY_L)
        return [(x0 + BAY_W * (k + 0.5), cz) for k in range(n)]

    # ---- what the sweep and the previews need --------------------------------------------
    def solids(self):
        """Everything a car can hit, as (kind, pos, yaw, size x, size z) footprints."""
        out = []
        for p in self.pavements:
            out.append(("kerb", p["pos"], p["yaw"], p["size"][0], p["size"][2]))
        for b in self.buildings:
            out.append(("building", b["pos"], b["yaw"], b["size"][0], b["size"][2]))
        for w in self.walls:
            out.append((w["kind"], w["pos"], w["yaw"], w["size"][0], w["size"][2]))
        for p in self.props:
            sx, sz = solid_footprint(p)
            out.append((p["kind"], p["pos"], p["yaw"], sx, sz))
        return out

    def to_json(self):
        doc = {"title": "Bayline town", "ground": self.ground}
        for key in ("pavements", "buildings", "walls", "props", "markings", "lawns", "ramps", "decks"):
            doc[key] = getattr(self, key)
        return doc


def solid_footprint(prop):
    """The part of a prop that is solid: a tree's trunk, a lamp's post; the rest whole."""
    if prop["kind"] == "tree":
        return 0.4, 0.4
    return prop["size"][0], prop["size"][2]


# ---- the layout ----------------------------------------------------------------------------

def kerb_rect(col, row):
    """The kerb rectangle of inner block (col 0..2 west to east, row 0..1 south to north)."""
    xs, zs = sorted(STREETS), sorted(AVENUES)
    x0, x1 = xs[col] + STREETS[xs[col]], xs[col + 1] - STREETS[xs[col + 1]]
    z0, z1 = zs[row] + AVENUES[zs[row]], zs[row + 1] - AVENUES[zs[row + 1]]
    return x0, z0, x1, z1


GATE_HALF = 1.75     # half the lane a ticket barrier spans (3.5 m)
ISLAND_GAP = 0.9     # lane edge to the island beside a barrier


def gate_lane(t, x0, x1, z):
    """Islands either side of a car park's gate lane along X at z, so that a car cannot
    drive round the barrier a level puts in it."""
    for side in (-1, 1):
        zz = z + side * (GATE_HALF + ISLAND_GAP + 0.3)
        t.wall("island", x0, zz, x1, zz, height=0.9, thick=0.6, y=0.0)


def cafe_block(t):
    x0, z0, x1, z1 = kerb_rect(0, 0)          # -92.5, 3.5, -35.5, 57.5
    lot = (x0 + PAVEMENT, z0 + PAVEMENT, x1 - 5.5, 42.5)
    aisle_s = 15.35
    gate = (x1 - 5.5, aisle_s - 5.5, x1, aisle_s + 5.5)
    t.block((x0, z0, x1, z1), cuts=[lot, gate])
    t.places["cafe_aisle"] = aisle_s
    t.places["cafe_gate_x"] = x1 - 5.5      # the lot's east edge: the gate lane runs on to the street
    gate_lane(t, x1 - 16.5, x1 - 5.5, aisle_s)
    bays = {}
    bays["south"] = t.bay_row(-88.7, -55.9, lot[1] + 0.1 + BAY_L, -1, 12)
    bays["mid_n"] = t.bay_row(-80.9, -55.9, 18.9, 1, 9)
    bays["mid_s"] = t.bay_row(-80.9, -55.9, 18.9 + 2 * BAY_L, -1, 9)
    bays["north"] = t.bay_row(-88.7, -45.3, 36.6, 1, 16)
    t.places["cafe_bays"] = bays
    # Hedges close the car park off behind its kerbs, but for the gate.
    t.hedge(lot[0], lot[1] - 0.5, lot[2], lot[1] - 0.5)
    t.hedge(lot[0] - 0.5, lot[1], lot[0] - 0.5, lot[3])
    t.hedge(lot[0], lot[3] + 0.5, x1 - 0.5, lot[3] + 0.5)
    t.hedge(x1 - 0.5, lot[1] - 0.8, x1 - 0.5, gate[1])
    t.hedge(x1 - 0.5, gate[3], x1 - 0.5, lot[3] + 0.8)
    t.building("cafe", -90, 44, -70, 54.5, 2, yaw=180)
    t.building("shop", -68, 44.5, -52, 54.5, 3, yaw=180)
    t.building("plain", -50, 44.5, -38.5, 54.5, 4, yaw=180)
    t.prop("lamp", lot[0] + 12, lot[3] + 1.6)
    t.prop("lamp", lot[0] + 30, lot[3] + 1.6)
    t.prop("tree", -62, 56)


def plaza_block(t):
    x0, z0, x1, z1 = kerb_rect(1, 0)          # -28.5, 3.5, 28.5, 57.5
    ramp_x, ramp_w = 10.5, 4.5
    foot, top, rise = 11.8, 34.4, 3.2
    deck = (-22.0, top, 20.0, z1 - PAVEMENT)
    fore = (3.0, z0, 19.0, top)
    t.block((x0, z0, x1, z1), cuts=[fore, deck], corners=(True, True, True, True))
    t.decks.append(box(((deck[0] + deck[2]) / 2, 0, (deck[1] + deck[3]) / 2), 0,
                       (deck[2] - deck[0], rise, deck[3] - deck[1])))
    t.ramps.append({"from": [ramp_x, 0.0, foot], "to": [ramp_x, rise, top], "width": ramp_w})
    t.places["plaza"] = dict(ramp_x=ramp_x, foot=foot, top=top, rise=rise, deck=deck)
    # Side walls of the ramp, in steps that stand a metre above its surface.
    steps = 3
    run = top - foot
    for side in (-1, 1):
        x = ramp_x + side * (ramp_w / 2 + 0.35)
        for k in range(steps):
            za, zb = foot + run * k / steps, foot + run * (k + 1) / steps
            t.wall("wall", x, za, x, zb, height=rise * (k + 1) / steps + 1.0, thick=0.3)
    # Parapets round the upper deck, open where the ramp arrives.
    dx0, dz0, dx1, dz1 = deck
    opening = (ramp_x - ramp_w / 2 - 0.2, ramp_x + ramp_w / 2 + 0.2)
    t.wall("parapet", dx0 + 0.15, dz1 - 0.15, dx1 - 0.15, dz1 - 0.15, thick=0.3, y=rise)
    t.wall("parapet", dx0 + 0.15, dz0 + 0.15, dx0 + 0.15, dz1 - 0.15, thick=0.3, y=rise)
    t.wall("parapet", dx1 - 0.15, dz0 + 0.15, dx1 - 0.15, dz1 - 0.15, thick=0.3, y=rise)
    t.wall("parapet", dx0 + 0.15, dz0 + 0.15, opening[0], dz0 + 0.15, thick=0.3, y=rise)
    t.wall("parapet", opening[1], dz0 + 0.15, dx1 - 0.15, dz0 + 0.15, thick=0.3, y=rise)
    # Bays on the upper floor: one row along each long side of the deck.
    bays = {"north": t.bay_row(-20.8, 5.2, dz1 - 0.4 - BAY_L, 1, 10),
            "south": t.bay_row(-20.8, 5.2, dz0 + 0.4 + BAY_L, -1, 10)}
    for m in t.markings[-2:]:
        m["pos"][1] = rise
    t.places["plaza_bays"] = bays
    # The square in front: a fountain, trees and benches.
    t.prop("fountain", -12, 18)
    for x, z in ((-24, 9), (-24, 29), (-2, 9), (-2, 29), (-13, 30)):
        t.prop("tree", x, z)
    t.prop("bench", -12, 11.5)
    t.prop("bench", -12, 24.5, yaw=180)
    t.prop("lamp", 1.2, 7.5)
    t.prop("lamp", 20.8, 7.5)


def mall_block(t):
    x0, z0, x1, z1 = kerb_rect(2, 0)          # 35.5, 3.5, 92.5, 57.5
    aisle = 15.35
    lot = (x0 + PAVEMENT, z0 + PAVEMENT, x1 - PAVEMENT, 25.0)
    west_gate = (x0, aisle - 5.5, x0 + PAVEMENT, aisle + 5.5)
    east_gate = (x1 - PAVEMENT, aisle - 5.5, x1, aisle + 5.5)
    t.block((x0, z0, x1, z1), cuts=[lot, west_gate, east_gate])
    t.places["mall_aisle"] = aisle
    gate_lane(t, lot[0], lot[0] + 11.5, aisle)
    gate_lane(t, lot[2] - 11.5, lot[2], aisle)
    t.places["mall_gates"] = (lot[0], lot[2])
    bays = {}
    bays["south"] = t.bay_row(50.9, 77.0, lot[1] + 0.1 + BAY_L, -1, 10)
    bays["north"] = t.bay_row(50.9, 77.0, 18.9, 1, 10)
    t.places["mall_bays"] = bays
    t.hedge(lot[0], lot[1] - 0.5, lot[2], lot[1] - 0.5)
    t.hedge(lot[0], lot[3] + 0.5, lot[2], lot[3] + 0.5)
    for gx, sign in ((lot[0] - 0.5, 1), (lot[2] + 0.5, -1)):
        t.hedge(gx, lot[1] - 0.8, gx, west_gate[1])
        t.hedge(gx, west_gate[3], gx, lot[3] + 0.8)
    t.building("mall", 50, 28, 90, 54.5, 3, yaw=180)
    t.building("plain", 38.5, 28, 48, 54.5, 4, yaw=270)
    t.prop("lamp", 62, lot[3] + 1.6)
    t.prop("lamp", 80, lot[3] + 1.6)


def school_block(t):
    x0, z0, x1, z1 = kerb_rect(0, 1)          # -92.5, 70.5, -35.5, 124.5
    lot = (x0 + PAVEMENT, z0 + PAVEMENT, x1 - PAVEMENT, 96.0)
    gate = (-70.0, z0, -58.0, z0 + PAVEMENT)
    t.block((x0, z0, x1, z1), cuts=[lot, gate])
    t.places["school_entry_x"] = -64.0
    t.places["school_aisle"] = 82.45
    bays = {}
    # Bay 8 of the north row lies straight ahead of the entrance.
    bays["north"] = t.bay_row(-64.0 - BAY_W * 8.5, -39.3, 86.1, 1, 17)
    bays["south_w"] = t.bay_row(-88.7, -70.5, 78.8, -1, 6)
    bays["south_e"] = t.bay_row(-57.7, -39.5, 78.8, -1, 7)
    t.places["school_bays"] = bays
    t.building("school", -88, 99.5, -56, 121.5, 2, yaw=180)
    t.lawn(-53, 99.5, -38.5, 121.5)
    for x, z in ((-50, 104), (-42, 110), (-49, 117)):
        t.prop("tree", x, z)
    t.prop("lamp", -76, 97.5)
    t.prop("lamp", -52, 97.5)
    # The bus stop: a shelter on the pavement of the boulevard, west of the school's
    # entrance; its stop is a length of the parking lane kept free of parked cars.
    t.prop("shelter", -82, z0 + 1.3, yaw=180)
    t.places["bus_stop"] = (-82.0, parking_lane(64, 1))
    t.marking("busStop", -82.0, parking_lane(64, 1), 270, 3.0, 14.0)


def park_block(t):
    x0, z0, x1, z1 = kerb_rect(1, 1)          # -28.5, 70.5, 28.5, 124.5
    t.block((x0, z0, x1, z1))
    t.lawn(-25, 74, 25, 99)
    for x, z in ((-20, 78), (-8, 80), (6, 78), (19, 80), (-22, 93), (-10, 95), (12, 94), (21, 92)):
        t.prop("tree", x, z)
    t.prop("fountain", 0, 87)
    t.prop("bench", -6, 87, yaw=90)
    t.prop("bench", 6, 87, yaw=270)
    t.building("fire", 8, 104, 25.5, 121.5, 4, yaw=180, name="fire")
    t.building("shop", -25.5, 104, -10, 121.5, 3, yaw=180)
    t.building("plain", -9, 104, 6, 121.5, 5, yaw=180)
    t.prop("lamp", -14, 101.5)
    t.prop("lamp", 14, 101.5)


def hospital_block(t):
    x0, z0, x1, z1 = kerb_rect(2, 1)          # 35.5, 70.5, 92.5, 124.5
    lot = (x0 + PAVEMENT, z0 + PAVEMENT, x1 - PAVEMENT, 96.0)
    gate = (x0, 76.0, x0 + PAVEMENT, 89.0)
    t.block((x0, z0, x1, z1), cuts=[lot, gate])
    t.places["hospital_aisle"] = 82.45
    bays = {}
    bays["north"] = t.bay_row(45.5, 89.7, 86.1, 1, 16)
    bays["south"] = t.bay_row(45.5, 89.7, 78.8, -1, 16)
    t.places["hospital_bays"] = bays
    t.building("hospital", 54, 99, 90, 122, 4, yaw=180)
    t.building("plain", 38.5, 99, 52, 122, 3, yaw=270)
    t.marking("busStop", 72.0, 93.5, 90, 3.0, 12.0)   # the ambulances' drop-off, kept clear
    t.prop("tree", 40, 94)
    t.prop("lamp", 60, 97.5)
    t.prop("lamp", 84, 97.5)


def outer_ring(t):
    """Pavements and terraces on the outside of the ring road; the terraces close the town."""
    xs, zs = sorted(STREETS), sorted(AVENUES)
    west, east = xs[0] - STREETS[xs[0]], xs[-1] + STREETS[xs[-1]]       # -99.5, 99.5
    south, north = zs[0] - AVENUES[zs[0]], zs[-1] + AVENUES[zs[-1]]     # -3.5, 131.5
    depth = 14.0
    out = PAVEMENT + depth
    t.slab((west, south - out, east, south))
    t.slab((west, north, east, north + out))
    t.slab((west - out, south - out, west, north + out))
    t.slab((east, south - out, east + out, north + out))
    t.terrace(west, east, south - out, south - PAVEMENT, 0)
    t.terrace(west, east, north + PAVEMENT, north + out, 180)
    t.terrace(west - out, west - PAVEMENT, south - out, north + out, 90)
    t.terrace(east + PAVEMENT, east + out, south - out, north + out, 270)
    margin = 6
    t.ground = {"pos": [0.0, 0.0, (south + north) / 2],
                "size": [rnd(east - west + 2 * (out + margin)), rnd(north - south + 2 * (out + margin))]}


def street_markings(t):
    """Dashed centre lines on every stretch between crossings, parking bays along the
    boulevard, zebra crossings where people walk to the school, the park, the plaza,
    the mall and the hospital, and a lamp beside every stretch."""
    xs, zs = sorted(STREETS), sorted(AVENUES)
    k = 0
    for z in zs:
        for a, b in zip(xs, xs[1:]):
            s0, s1 = a + STREETS[a], b - STREETS[b]
            t.marking("centreLine", (s0 + s1) / 2, z, 90, 0.15, s1 - s0 - 2)
            side = 1 if k % 2 == 0 else -1
            t.prop("lamp", (s0 + s1) / 2 + 8 * side, z + side * (AVENUES[z] + 0.8))
            k += 1
            if AVENUES[z] > LANE:
                for nside in (-1, 1):
                    lane = parking_lane(z, nside)
                    # Kept free: 8 m after each crossing, the bus stop and the driveways.
                    gaps = [(s0, s0 + 8), (s1 - 8, s1)]
                    if nside > 0:
                        gaps += [(-90, -74), (-71, -57)]
                    pieces = [(s0, s1)]
                    for g0, g1 in gaps:
                        nxt = []
                        for p0, p1 in pieces:
                            if g1 <= p0 or g0 >= p1:
                                nxt.append((p0, p1))
                                continue
                            if g0 > p0:
                                nxt.append((p0, g0))
                            if g1 < p1:
                                nxt.append((g1, p1))
                        pieces = nxt
                    for p0, p1 in pieces:
                        n = int((p1 - p0) / KERB_BAY_L)
                        if n < 1:
                            continue
                        length = n * KERB_BAY_L
                        # The row's painted long side faces the lane.
                        t.marking("kerbBays", (p0 + p1) / 2, lane, 270 if nside > 0 else 90, 3.0, length)
    for x in xs:
        for a, b in zip(zs, zs[1:]):
            s0, s1 = a + AVENUES[a], b - AVENUES[b]
            t.marking("centreLine", x, (s0 + s1) / 2, 0, 0.15, s1 - s0 - 2)
            side = 1 if k % 2 == 0 else -1
            t.prop("lamp", x + side * (STREETS[x] + 0.8), (s0 + s1) / 2 + 6 * side)
            k += 1
    # Zebra crossings, turned the way people walk: across an avenue at (x, z), or a street.
    for x, z in ((-64, 64), (0, 64), (64, 64), (0, 0), (64, 128)):
        t.marking("crossing", x, z, 0, 4.0, 2 * AVENUES[z])
    for x, z in ((-32, 100), (32, 30), (32, 100)):
        t.marking("crossing", x, z, 90, 4.0, 2 * STREETS[x])


def make_town():
    t = Town()
    cafe_block(t)
    plaza_block(t)
    mall_block(t)
    school_block(t)
    park_block(t)
    hospital_block(t)
    outer_ring(t)
    street_markings(t)
    return t
