#!/usr/bin/env python3
"""Draws the game's UI pictures (content/pictures/*.png) from simple vector shapes.

Every shape is a signed distance function in the picture's design units (y down); a
pixel's coverage comes from the distance at four by four sample points inside it, so
edges are smooth. Layers are painted bottom to top with straight (not premultiplied)
alpha; fully transparent pixels take the colour of their neighbours so that filtering
in the game never pulls a dark fringe into an edge. Output is byte-for-byte the same on
every run. Standard library only.

    tools/make_pictures.py [OUT_DIR [NAME...]]   (default: content/pictures next to this tool)
    tools/make_pictures.py --icon [OUT_DIR]      the game's icon as SIZE.png in every size
                                                 the desktop asks for (default: content/icons)
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4  # per pixel side


# ---------------------------------------------------------------- shapes ----------

class Shape:
    """A signed distance function (negative inside) with a bounding box."""

    def __init__(self, sdf, box):
        self.sdf = sdf
        self.box = box  # (x0, y0, x1, y1)

    def __or__(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _box_union(self.box, other.box))

    def __and__(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _box_meet(self.box, other.box))

    def __sub__(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def grow(self, r):
        a = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def outline(self, w):
        """A band of width w centred on the edge."""
        a = self.sdf
        x0, y0, x1, y1 = self.box
        h = w / 2
        return Shape(lambda x, y: abs(a(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def moved(self, dx, dy):
        a = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def scaled(self, k):
        """Scaled by k about the origin."""
        a = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(x / k, y / k) * k, (x0 * k, y0 * k, x1 * k, y1 * k))

    def mirrored(self, axis_x):
        a = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(2 * axis_x - x, y), (2 * axis_x - x1, y0, 2 * axis_x - x0, y1))


def _box_union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _box_meet(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def union(*shapes):
    out = shapes[0]
    for s in shapes[1:]:
        out = out | s
    return out


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def rounded_box(cx, cy, hw, hh, r=0.0):
    def sdf(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return Shape(sdf, (cx - hw, cy - hh, cx + hw, cy + hh))


def capsule(ax, ay, bx, by, r):
    ex, ey = bx - ax, by - ay
    ee = ex * ex + ey * ey or 1e-9

    def sdf(x, y):
        wx, wy = x - ax, y - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / ee))
        return math.hypot(wx - ex * t, wy - ey * t) - r
    return Shape(sdf, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(points, r):
    return union(*[capsule(*points[i], *points[i + 1], r) for i in range(len(points) - 1)])


def polygon(points):
    n = len(points)
    edges = [(points[i], points[i - 1]) for i in range(n)]

    def sdf(x, y):
        d = (x - points[0][0]) ** 2 + (y - points[0][1]) ** 2
        s = 1.0
        for (vix, viy), (vjx, vjy) in edges:
            ex, ey = vjx - vix, vjy - viy
            wx, wy = x - vix, y - viy
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c1, c2, c3 = y >= viy, y < vjy, ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
        return s * math.sqrt(d)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(sdf, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, radius, start_deg, end_deg, r):
    """A stroke of half width r along a circle from start to end angle (degrees, clockwise
    on screen since y points down)."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    p0 = (cx + radius * math.cos(a0), cy + radius * math.sin(a0))
    p1 = (cx + radius * math.cos(a1), cy + radius * math.sin(a1))

    def sdf(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2 * math.pi
        if a <= a1:
            return abs(math.hypot(x - cx, y - cy) - radius) - r
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - r
    e = radius + r
    return Shape(sdf, (cx - e, cy - e, cx + e, cy + e))


def ring(cx, cy, radius, r):
    return circle(cx, cy, radius).outline(2 * r)


def star(cx, cy, outer, inner, points=5, turn_deg=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn_deg + i * 180 / points)
        rr = outer if i % 2 == 0 else inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts)


def heart(cx, cy, size):
    """A heart `size` units tall, centred on (cx, cy)."""
    k = size / 1.23  # the unit heart spans y from -0.07 to 1.16 (y up, tip at the origin)
    oy = cy + 0.545 * k  # design y of the tip

    def sdf(x, y):
        px = abs(x - cx) / k
        py = (oy - y) / k
        if py + px > 1.0:
            d = math.hypot(px - 0.25, py - 0.75) - math.sqrt(2) / 4
        else:
            m = 0.5 * max(px + py, 0.0)
            d = math.sqrt(min(px * px + (py - 1) ** 2, (px - m) ** 2 + (py - m) ** 2))
            d *= 1 if px - py > 0 else -1
        return d * k
    h = 0.65 * k
    return Shape(sdf, (cx - h, cy - size / 2 - 0.1 * k, cx + h, cy + size / 2 + 0.1 * k))


# ---------------------------------------------------------------- paint -----------

def rgb(hexcode, a=1.0):
    v = int(hexcode.lstrip('#'), 16)
    return ((v >> 16) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, a)


def vertical(top, bottom, y0, y1):
    """A top-to-bottom gradient between design rows y0 and y1."""
    def paint(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return paint


def radial(inner, outer, cx, cy, r):
    def paint(x, y):
        t = max(0.0, min(1.0, math.hypot(x - cx, y - cy) / r))
        return tuple(inner[i] + (outer[i] - inner[i]) * t for i in range(4))
    return paint


INK = rgb('1b2030')  # outlines
WHITE = (1.0, 1.0, 1.0, 1.0)
SHADE = rgb('d9dde6')  # lower part of white shapes that are tinted in the game


# ---------------------------------------------------------------- raster ----------

def render(width, height, design_w, design_h, layers):
    """Paints (shape, paint) layers onto a width x height RGBA picture."""
    s = width / design_w
    assert abs(height / design_h - s) < 1e-6, 'pixels must be square'
    px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]
    n = SAMPLES
    offsets = [(i + 0.5) / n for i in range(n)]
    for shape, paint in layers:
        x0, y0, x1, y1 = shape.box
        c0, c1 = max(0, int(x0 * s) - 1), min(width, int(math.ceil(x1 * s)) + 1)
        r0, r1 = max(0, int(y0 * s) - 1), min(height, int(math.ceil(y1 * s)) + 1)
        sdf = shape.sdf
        for row in range(r0, r1):
            for col in range(c0, c1):
                cx, cy = (col + 0.5) / s, (row + 0.5) / s
                d = sdf(cx, cy)
                if d > 1.0 / s:
                    continue
                if d < -1.0 / s:
                    cover = 1.0
                else:
                    hit = sum(1 for oy in offsets for ox in offsets if sdf((col + ox) / s, (row + oy) / s) <= 0)
                    cover = hit / (n * n)
                    if cover == 0:
                        continue
                colour = paint(cx, cy) if callable(paint) else paint
                a = colour[3] * cover
                dst = px[row * width + col]
                out_a = a + dst[3] * (1 - a)
                if out_a <= 0:
                    continue
                for i in range(3):
                    dst[i] = (colour[i] * a + dst[i] * dst[3] * (1 - a)) / out_a
                dst[3] = out_a
    _bleed(px, width, height)
    return px


def _bleed(px, width, height):
    """Gives transparent pixels the mean colour of their coloured neighbours, a few rings
    deep, so bilinear filtering of the edges keeps their colour."""
    coloured = [p[3] > 0 for p in px]
    for _ in range(4):
        fills = []
        for row in range(height):
            for col in range(width):
                if coloured[row * width + col]:
                    continue
                acc, k = [0.0, 0.0, 0.0], 0
                for r in range(max(0, row - 1), min(height, row + 2)):
                    for c in range(max(0, col - 1), min(width, col + 2)):
                        if coloured[r * width + c]:
                            q = px[r * width + c]
                            acc[0] += q[0]
                            acc[1] += q[1]
                            acc[2] += q[2]
                            k += 1
                if k:
                    fills.append((row * width + col, [v / k for v in acc]))
        for i, colour in fills:
            px[i][:3] = colour
            coloured[i] = True


def write_png(path, width, height, px):
    raw = bytearray()
    prev = bytes(width * 4)
    for row in range(height):
        line = bytearray()
        for p in px[row * width:(row + 1) * width]:
            line += bytes(max(0, min(255, int(round(v * 255)))) for v in p[:4])
        raw += _filtered(bytes(line), prev)
        prev = bytes(line)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def _filtered(line, prev):
    """The row with the PNG filter (none, sub, up, average) that leaves the smallest sum."""
    bpp = 4
    best = None
    for kind in range(4):
        out = bytearray([kind])
        for i, v in enumerate(line):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            pred = (0, left, up, (left + up) // 2)[kind]
            out.append((v - pred) & 255)
        score = sum(b if b < 128 else 256 - b for b in out[1:])
        if best is None or score < best[0]:
            best = (score, out)
    return best[1]


# ---------------------------------------------------------------- pictures --------
# Each returns (design width, design height, layers). Pictures that the game tints are
# white with a dark outline; the others carry their own colours.

def pic_heart():
    h = heart(50, 52, 84)
    return 100, 100, [
        (h.grow(5), INK),
        (h, vertical(WHITE, SHADE, 10, 95)),
        (circle(33, 33, 9) & h.grow(-6), (1, 1, 1, 0.55)),
    ]


def pic_heart_empty():
    h = heart(50, 52, 84)
    return 100, 100, [
        (h.grow(5), INK),
        (h, (1, 1, 1, 0.25)),
        (h.grow(-4.5).outline(9), WHITE),
    ]


def turn_arrow():
    """A turn arrow pointing left in 160 x 100: up from the bottom right, round a bend,
    then left to the head."""
    r = 14
    stem = rounded_box(129, 80, r, 15, 3)
    bend = arc(95, 66, 34, 270, 360, r)
    bar = rounded_box(78, 32, 18, r)
    head = polygon([(19, 32), (61, 5), (61, 59)]).grow(2)
    return union(stem, bend, bar, head)


def pic_arrow_left():
    a = turn_arrow()
    return 160, 100, [
        (a.grow(5), INK),
        (a, vertical(WHITE, SHADE, 0, 100)),
    ]


def pic_arrow_right():
    a = turn_arrow().mirrored(80)
    return 160, 100, [
        (a.grow(5), INK),
        (a, vertical(WHITE, SHADE, 0, 100)),
    ]


def pic_coin():
    gold_hi, gold, gold_dk = rgb('ffe97a'), rgb('f4b716'), rgb('b7770a')
    return 100, 100, [
        (circle(50, 50, 47), gold_dk),
        (circle(50, 50, 43), radial(gold_hi, gold, 38, 32, 60)),
        (ring(50, 50, 35, 2.2), gold_dk),
        (star(50, 52, 24, 10).grow(1.5), gold_dk),
        (star(50, 50, 23, 9.5), rgb('fff3b0')),
        (arc(50, 50, 43, 200, 250, 2.5), (1, 1, 1, 0.7)),
    ]


def hand_shape():
    """A gloved hand seen from its back, pointing down with the index finger; the
    fingertip is at (45, 92)."""
    cuff = rounded_box(58, 9, 21, 8, 4)
    fist = rounded_box(57, 34, 21, 18, 10)
    index = capsule(45, 44, 45, 84, 8)
    folded = union(circle(58, 50, 7.5), circle(69.5, 48.5, 7), circle(79, 42, 6.5))
    thumb = capsule(38, 26, 31, 44, 6.5)
    return union(cuff, fist, index, folded, thumb)


def pic_hand():
    k = 0.92
    hand = hand_shape().scaled(k).moved(83 - 45 * k, 1)
    tip_x, tip_y = 83, 92 * k + 1
    cuff = rounded_box(58, 9, 21, 8, 4).scaled(k).moved(83 - 45 * k, 1)
    creases = union(capsule(tip_x - 4, 60, tip_x + 4, 60, 1.3), arc(93.5, 46, 6, 40, 140, 1.3),
                    arc(104, 44, 5.5, 40, 140, 1.3))
    taps = union(*[arc(tip_x, tip_y - 6, rad, a0, a1, 2.6)
                   for rad in (16, 25) for a0, a1 in ((150, 205), (-25, 30))])
    return 167, 100, [
        (taps.grow(2.5), INK),
        (taps, WHITE),
        (hand.grow(4), INK),
        (hand, vertical(WHITE, SHADE, 0, 95)),
        (creases & hand.grow(-2), rgb('9aa1b2')),
        (cuff.grow(3), INK),
        (cuff, vertical(rgb('5b93ee'), rgb('2456b8'), 0, 18)),
    ]


def pic_lock():
    metal_hi, metal, metal_dk = rgb('f2f4f8'), rgb('c5cad6'), rgb('6d7486')
    shackle = union(arc(50, 40, 19, 180, 360, 6), capsule(31, 40, 31, 52, 6), capsule(69, 40, 69, 52, 6))
    body = rounded_box(50, 66, 32, 25, 7)
    keyhole = circle(50, 62, 6.5) | polygon([(46, 64), (54, 64), (56.5, 80), (43.5, 80)])
    return 100, 100, [
        (shackle.grow(3.5), INK),
        (shackle, vertical(metal_hi, metal_dk, 14, 55)),
        (body.grow(3.5), INK),
        (body, vertical(metal_hi, metal, 41, 91)),
        (rounded_box(50, 87, 30, 3, 2) & body, metal_dk),
        (keyhole, INK),
    ]


def round_button(face_hi, face_lo):
    return [
        (circle(50, 51.5, 47), (0, 0, 0, 0.35)),
        (circle(50, 50, 46), INK),
        (circle(50, 50, 42), vertical(face_hi, face_lo, 8, 92)),
        (arc(50, 50, 36, 200, 340, 2.5), (1, 1, 1, 0.35)),
    ]


def pic_pause():
    bars = rounded_box(38, 50, 7, 20, 3) | rounded_box(62, 50, 7, 20, 3)
    return 100, 100, round_button(rgb('5b93ee'), rgb('2456b8')) + [
        (bars.moved(0, 1.5), (0, 0, 0, 0.3)),
        (bars, WHITE),
    ]


def pic_play():
    tri = polygon([(39, 29), (72, 50), (39, 71)]).grow(3)
    return 100, 100, round_button(rgb('56d17a'), rgb('1f8f3d')) + [
        (tri.moved(0, 1.5), (0, 0, 0, 0.3)),
        (tri, WHITE),
    ]


def letter_d(x0, top, bottom, r):
    h = (bottom - top) / 2
    xm = x0 + h * 0.45
    return union(capsule(x0, top, x0, bottom, r), capsule(x0, top, xm, top, r), capsule(x0, bottom, xm, bottom, r),
                 arc(xm, top + h, h, -90, 90, r))


def letter_r(x0, top, bottom, r):
    rb = (bottom - top) * 0.27
    xm = x0 + rb * 0.6
    mid = top + 2 * rb
    return union(capsule(x0, top, x0, bottom, r), capsule(x0, top, xm, top, r), capsule(x0, mid, xm, mid, r),
                 arc(xm, top + rb, rb, -90, 90, r), capsule(xm + rb * 0.2, mid, xm + rb * 1.1, bottom, r))


def gear_badge(glyph, hi, lo):
    return 100, 100, [
        (rounded_box(50, 51.5, 46, 46, 18), (0, 0, 0, 0.35)),
        (rounded_box(50, 50, 46, 46, 18), INK),
        (rounded_box(50, 50, 42, 42, 15), vertical(hi, lo, 8, 92)),
        (glyph.moved(0, 2), (0, 0, 0, 0.3)),
        (glyph, WHITE),
    ]


def pic_gear_drive():
    return gear_badge(letter_d(36, 26, 74, 6.5), rgb('56d17a'), rgb('1f8f3d'))


def pic_gear_reverse():
    return gear_badge(letter_r(36, 26, 74, 6.5), rgb('f26a5e'), rgb('b3241b'))


def pic_gear_handle():
    """The gear lever's knob, 10 x 7."""
    knob = rounded_box(50, 35, 46, 31, 14)
    grips = union(*[rounded_box(50, y, 30, 2.2, 2.2) for y in (25, 35, 45)])
    return 100, 70, [
        (knob.grow(3), INK),
        (knob, vertical(rgb('f4f6fa'), rgb('aab1c0'), 4, 66)),
        (grips, rgb('7b8396')),
    ]


def pic_gear_track():
    """The lever's slot, 4 x 26."""
    slot = rounded_box(20, 130, 16, 126, 16)
    return 40, 260, [
        (slot, (0.06, 0.07, 0.1, 0.85)),
        (rounded_box(20, 130, 6, 112, 6), (0.0, 0.0, 0.0, 0.9)),
    ]


def pic_steering_wheel():
    rim = ring(50, 50, 40, 7)
    hub = circle(50, 53, 13)
    spokes = union(capsule(14, 50, 40, 53, 5.5), capsule(86, 50, 60, 53, 5.5), capsule(50, 60, 50, 86, 6.5))
    return 100, 100, [
        (rim.grow(2.5), INK),
        (spokes.grow(2.5), INK),
        (hub.grow(2.5), INK),
        (spokes, vertical(rgb('8a93a6'), rgb('4e566a'), 45, 90)),
        (rim, vertical(rgb('5d6579'), rgb('262b38'), 3, 97)),
        (arc(50, 50, 40, 215, 325, 2.2), (1, 1, 1, 0.35)),
        (hub, radial(rgb('7a8398'), rgb('3a4152'), 46, 48, 14)),
        (star(50, 53, 6.5, 2.8), rgb('f4b716')),
    ]


def pedal(accent, width):
    plate = rounded_box(50, 52, width, 42, 10)
    ribs = union(*[rounded_box(50, y, width - 9, 2.6, 2.6) for y in range(25, 82, 11)])
    return 100, 100, [
        (plate.moved(0, 2).grow(4), (0, 0, 0, 0.35)),
        (plate.grow(4), accent),
        (plate, vertical(rgb('5a6273'), rgb('2a2f3b'), 10, 94)),
        (ribs & plate.grow(-3), rgb('1a1e27')),
        (ribs.moved(0, -1.6) & plate.grow(-3), rgb('79839a')),
    ]


def pic_pedal_gas():
    return pedal(rgb('3fc266'), 24)


def pic_pedal_brake():
    return pedal(rgb('e2483c'), 38)


def steer_button(flip):
    chevron = polygon([(58, 26), (34, 50), (58, 74), (68, 64), (54, 50), (68, 36)])
    if flip:
        chevron = chevron.mirrored(50)
    return 100, 100, [
        (circle(50, 51.5, 46), (0, 0, 0, 0.3)),
        (circle(50, 50, 45), (0.08, 0.09, 0.13, 0.7)),
        (ring(50, 50, 42.5, 2.5), (1, 1, 1, 0.85)),
        (chevron.grow(1.5), WHITE),
    ]


def pic_button_left():
    return steer_button(False)


def pic_button_right():
    return steer_button(True)


def pic_tick():
    check = polyline([(29, 51), (44, 66), (72, 36)], 7)
    return 100, 100, [
        (circle(50, 51.5, 47), (0, 0, 0, 0.35)),
        (circle(50, 50, 46), INK),
        (circle(50, 50, 42), vertical(rgb('5ad47d'), rgb('1f9140'), 8, 92)),
        (check.moved(0, 2), (0, 0, 0, 0.3)),
        (check, WHITE),
    ]


def pic_ring():
    return 100, 100, [
        (circle(50, 50, 44), (1, 1, 1, 0.18)),
        (ring(50, 50, 42, 4), WHITE),
    ]


def pic_star():
    s = star(50, 53, 46, 20).grow(2)
    return 100, 100, [
        (s.grow(4), rgb('9a5d00')),
        (s, vertical(rgb('ffe36b'), rgb('f29c0c'), 6, 95)),
        (star(50, 53, 24, 10) & s.grow(-6), (1, 1, 1, 0.35)),
    ]


def pic_glow():
    rays = union(*[polygon([(50, 50), (50 + 49 * math.cos(math.radians(a - 9)), 50 + 49 * math.sin(math.radians(a - 9))),
                            (50 + 49 * math.cos(math.radians(a + 9)), 50 + 49 * math.sin(math.radians(a + 9)))])
                   for a in range(0, 360, 45)])
    return 100, 100, [
        (rays & circle(50, 50, 49), radial((1, 1, 1, 0.9), (1, 1, 1, 0.0), 50, 50, 49)),
        (circle(50, 50, 30), radial((1, 1, 1, 0.8), (1, 1, 1, 0.0), 50, 50, 30)),
    ]


def pic_car_silhouette():
    body = polygon([(8, 68), (10, 54), (24, 48), (58, 44), (78, 25), (132, 24), (156, 44), (188, 50),
                    (194, 60), (192, 72), (8, 72)]).grow(4)
    windows = polygon([(66, 46), (82, 31), (104, 30), (104, 46)]) | polygon([(112, 30), (131, 30), (148, 46),
                                                                             (112, 46)])
    wheels = circle(52, 74, 17) | circle(152, 74, 17)
    return 200, 100, [
        (body - wheels.grow(4) - windows.grow(0), WHITE),
        (wheels, WHITE),
        (circle(52, 74, 7) | circle(152, 74, 7), (1, 1, 1, 0.35)),
    ]


def pic_start_button():
    """The engine start button, 42 x 15: a pill with a power sign on its left."""
    pill = rounded_box(210, 75, 204, 69, 60)
    power = arc(78, 78, 30, -60, 240, 8) | capsule(78, 36, 78, 72, 8)
    return 420, 150, [
        (pill.moved(0, 4), (0, 0, 0, 0.35)),
        (pill, INK),
        (pill.grow(-6), vertical(rgb('5fd883'), rgb('1e8f3e'), 8, 142)),
        (rounded_box(210, 40, 180, 24, 24) & pill.grow(-10), (1, 1, 1, 0.18)),
        (power.moved(0, 3), (0, 0, 0, 0.3)),
        (power, WHITE),
    ]


def pic_trophy():
    """A cup on a plinth, white to be tinted by tier."""
    bowl = (circle(50, 28, 24) & rounded_box(50, 42, 26, 16)) | rounded_box(50, 19, 25, 6, 2)
    handles = arc(27, 32, 11, 90, 270, 3.5) | arc(73, 32, 11, -90, 90, 3.5)
    stand = union(rounded_box(50, 60, 5, 9, 1), rounded_box(50, 74, 15, 5, 2), rounded_box(50, 85, 24, 7, 2.5))
    cup = union(bowl, handles, stand)
    return 100, 100, [
        (cup.moved(0, 2).grow(4), (0, 0, 0, 0.3)),
        (cup.grow(4), INK),
        (cup, vertical(WHITE, SHADE, 10, 95)),
        (star(50, 33, 10, 4.2), rgb('a9b1c2')),
        (rounded_box(36, 30, 3, 8, 3) & bowl, (1, 1, 1, 0.8)),
        (rounded_box(50, 85, 16, 2, 1), rgb('a9b1c2')),
    ]


def pic_medal():
    """A round medal on a ribbon, white to be tinted by tier."""
    ribbon = polygon([(26, 4), (44, 4), (58, 44), (40, 44)]) | polygon([(74, 4), (56, 4), (42, 44), (60, 44)])
    disc = circle(50, 64, 26)
    return 100, 100, [
        (ribbon.grow(3.5), INK),
        (ribbon, rgb('b8c0cf')),
        (polygon([(31, 4), (39, 4), (51, 40), (45, 40)]), WHITE),
        (disc.moved(0, 2).grow(4), (0, 0, 0, 0.3)),
        (disc.grow(4), INK),
        (disc, vertical(WHITE, SHADE, 38, 90)),
        (ring(50, 64, 19, 1.6), rgb('a9b1c2')),
        (star(50, 65, 13, 5.5), rgb('a9b1c2')),
    ]


def pic_gift():
    """A wrapped present with a bow, for the daily reward."""
    box = rounded_box(50, 66, 38, 27, 4)
    lid = rounded_box(50, 40, 42, 9, 3)
    band = rounded_box(50, 60, 7, 34)
    bow = union(circle(38, 22, 9), circle(62, 22, 9), circle(50, 29, 5))
    red_hi, red, gold = rgb('ff6b6b'), rgb('c9302c'), rgb('ffd24a')
    return 100, 100, [
        (union(box, lid, bow).moved(0, 2).grow(4), (0, 0, 0, 0.3)),
        (union(box, lid, bow).grow(4), INK),
        (box, vertical(red_hi, red, 40, 93)),
        (lid, vertical(red_hi, rgb('e04540'), 31, 49)),
        (band & (box | lid), gold),
        (bow, vertical(rgb('ffe38a'), gold, 13, 34)),
        (circle(38, 22, 4) | circle(62, 22, 4), rgb('d9a21e')),
    ]


# Flags: 3:2 pictures of simple national flags, in design units of 150 x 100.
FLAG = rounded_box(75, 50, 71, 46, 5)
FLAG_LEFT, FLAG_TOP, FLAG_W, FLAG_H = 4, 4, 142, 92


def flag(layers):
    """A flag from (shape, colour) layers, clipped to the cloth and outlined."""
    return 150, 100, [
        (FLAG.moved(0, 2).grow(3), (0, 0, 0, 0.3)),
        (FLAG.grow(3), INK),
    ] + [(shape & FLAG, colour) for shape, colour in layers]


def band(i, n, vertical_bands, weights=None):
    """Band i of n across the cloth (left to right, or top to bottom)."""
    weights = weights or [1] * n
    total = sum(weights)
    start = sum(weights[:i]) / total
    end = sum(weights[:i + 1]) / total
    if vertical_bands:
        x0, x1 = FLAG_LEFT + FLAG_W * start, FLAG_LEFT + FLAG_W * end
        return rounded_box((x0 + x1) / 2, 50, (x1 - x0) / 2 + 0.01, 50)
    y0, y1 = FLAG_TOP + FLAG_H * start, FLAG_TOP + FLAG_H * end
    return rounded_box(75, (y0 + y1) / 2, 75, (y1 - y0) / 2 + 0.01)


def bands(colours, vertical_bands, weights=None):
    return flag([(band(i, len(colours), vertical_bands, weights), rgb(c)) for i, c in enumerate(colours)])


def nordic_cross(field, cross):
    u = FLAG_W / 16  # the cloth is 16 units wide, the cross 2 units thick
    return flag([
        (FLAG, rgb(field)),
        (rounded_box(FLAG_LEFT + 6 * u, 50, u, 50), rgb(cross)),
        (rounded_box(75, 50, 75, FLAG_H / 10), rgb(cross)),
    ])


FLAGS = {
    'fr': lambda: bands(['002395', 'ffffff', 'ed2939'], True),
    'de': lambda: bands(['000000', 'dd0000', 'ffce00'], False),
    'it': lambda: bands(['009246', 'ffffff', 'ce2b37'], True),
    'ie': lambda: bands(['169b62', 'ffffff', 'ff883e'], True),
    'nl': lambda: bands(['ae1c28', 'ffffff', '21468b'], False),
    'pl': lambda: bands(['ffffff', 'dc143c'], False),
    'ua': lambda: bands(['0057b7', 'ffd700'], False),
    'se': lambda: nordic_cross('006aa7', 'fecc00'),
    'ch': lambda: flag([(FLAG, rgb('da291c')),
                        (rounded_box(75, 50, 7, 24) | rounded_box(75, 50, 24, 7), WHITE)]),
    'jp': lambda: flag([(FLAG, WHITE), (circle(75, 50, 27.6), rgb('bc002d'))]),
    'ng': lambda: bands(['008751', 'ffffff', '008751'], True),
    'co': lambda: bands(['fcd116', '003893', 'ce1126'], False, [2, 1, 1]),
}


def pic_flag_none():
    """The place of a flag not chosen yet."""
    return 150, 100, [
        (FLAG, (1, 1, 1, 0.12)),
        (FLAG.grow(-2).outline(4), (1, 1, 1, 0.55)),
        (arc(75, 40, 12, 180, 410, 4.5) | capsule(75 + 12 * math.cos(math.radians(410)),
                                                  40 + 12 * math.sin(math.radians(410)), 75, 60, 4.5),
         (1, 1, 1, 0.55)),
        (circle(75, 73, 5), (1, 1, 1, 0.55)),
    ]


# Avatars: head-and-shoulders portraits on a round backdrop, 100 x 100.
def avatar(backdrop, skin, shirt, hair_back=None, hair_front=None, extras=()):
    """hair_front is (shape, hex colour) over the head, hair_back a shape behind it in the
    same colour (so it needs hair_front); extras are (shape, colour) layers on top (a cap,
    glasses)."""
    disc = circle(50, 50, 47)
    body = rounded_box(50, 100, 34, 24, 18) & disc
    neck = rounded_box(50, 70, 8, 9, 3)
    head = rounded_box(50, 46, 19, 23, 18)
    eyes = circle(43, 47, 2.6) | circle(57, 47, 2.6)
    smile = arc(50, 52, 8, 30, 150, 1.6)
    layers = [
        (disc, vertical(rgb(backdrop[0]), rgb(backdrop[1]), 3, 97)),
        (ring(50, 50, 46, 1.5), (1, 1, 1, 0.25)),
    ]
    if hair_back:
        layers.append((hair_back & disc, rgb(hair_front[1])))
    layers += [
        (body, vertical(rgb(shirt[0]), rgb(shirt[1]), 76, 100)),
        (rounded_box(50, 77, 10, 3, 3) & body, (0, 0, 0, 0.18)),
        (neck, rgb(skin[1])),
        (head, vertical(rgb(skin[0]), rgb(skin[1]), 23, 69)),
        (circle(31, 48, 4) | circle(69, 48, 4), rgb(skin[1])),
    ]
    if hair_front:
        layers.append((hair_front[0], rgb(hair_front[1])))
    layers += [
        (eyes, INK),
        (smile, rgb('7a2d2d')),
        (circle(38, 55, 3.5) | circle(62, 55, 3.5), (1, 0.45, 0.45, 0.25)),
    ]
    layers += list(extras)
    return 100, 100, layers


def pic_avatar_0():
    """Short dark hair, blue shirt."""
    hair = (rounded_box(50, 31, 20, 10, 9) | circle(34, 36, 6) | circle(66, 36, 6)) & circle(50, 46, 24)
    return avatar(('3fc1c9', '1d7f8a'), ('f6d2b5', 'e3b08e'), ('4f8ff0', '2456b8'),
                  hair_front=(hair, '2d2118'))


def pic_avatar_1():
    """Long brown hair, red shirt."""
    back = rounded_box(50, 50, 25, 30, 20)
    fringe = (rounded_box(50, 29, 21, 9, 8) | polygon([(30, 30), (50, 30), (34, 44)])) & circle(50, 46, 25)
    fringe = fringe | rounded_box(30, 52, 6, 20, 6) | rounded_box(70, 52, 6, 20, 6)
    return avatar(('ffae57', 'e0701e'), ('e8b48f', 'c98f66'), ('ef5b5b', 'b32b2b'),
                  hair_back=back, hair_front=(fringe, '6b3b1f'))


def pic_avatar_2():
    """Curly black hair, green shirt."""
    curls = union(*[circle(50 + 18 * math.cos(math.radians(a)), 38 + 14 * math.sin(math.radians(a)), 8)
                    for a in range(150, 400, 30)]) | rounded_box(50, 30, 17, 8, 8)
    return avatar(('a77be8', '6a3fb5'), ('9a6444', '7a4a2f'), ('46c46e', '1f8f3d'),
                  hair_front=(curls - rounded_box(50, 52, 15, 14, 12), '1c1614'))


def pic_avatar_3():
    """Fair hair in a bun, purple shirt."""
    bun = circle(50, 17, 9)
    top = (rounded_box(50, 31, 20, 9, 9) | circle(33, 38, 5) | circle(67, 38, 5)) & circle(50, 46, 24)
    return avatar(('7ed48a', '3a9a4c'), ('f8dcc4', 'e7b999'), ('a86ee0', '6d3cad'),
                  hair_back=bun, hair_front=(top, 'e8c15a'))


def pic_avatar_4():
    """A red cap, yellow shirt."""
    crown = (circle(50, 36, 21) & rounded_box(50, 27, 22, 12)) | rounded_box(50, 36, 21, 3, 2)
    peak = rounded_box(62, 37, 16, 3.5, 3.5)
    return avatar(('5aa0f0', '2a64c0'), ('d9a27a', 'bb815a'), ('ffd24a', 'e0a81a'),
                  extras=[(crown | peak, vertical(rgb('f25a4a'), rgb('b8271c'), 14, 41)),
                          (circle(50, 16, 2.5), rgb('b8271c'))])


def pic_avatar_5():
    """Grey hair, a beard and round glasses, grey shirt."""
    hair = (rounded_box(50, 30, 18, 7, 7) | circle(33, 40, 6) | circle(67, 40, 6)) & circle(50, 46, 24)
    beard = (rounded_box(50, 60, 18, 10, 9) & rounded_box(50, 46, 19, 23, 18)) - rounded_box(50, 54, 7, 3, 3)
    glasses = ring(43, 47, 5.5, 1.3) | ring(57, 47, 5.5, 1.3) | capsule(48.5, 46, 51.5, 46, 1.2)
    return avatar(('ff8fb8', 'd9487e'), ('f1c6a6', 'd9a582'), ('8c95a8', '596176'),
                  hair_front=(hair | beard, 'c9ccd3'),
                  extras=[(glasses, INK)])


def pic_icon():
    """The game's icon: a car parked nose-in in a marked bay, on a blue tile."""
    tile = rounded_box(50, 50, 46, 46, 17)
    lines = union(capsule(27, 17, 27, 70, 4), capsule(73, 17, 73, 70, 4), capsule(27, 17, 73, 17, 4))
    body = rounded_box(50, 53, 15, 25, 8)
    glass = rounded_box(50, 43, 11, 6, 3) | rounded_box(50, 68, 10, 4, 2.5)
    return 100, 100, [
        (tile.moved(0, 1.5), (0, 0, 0, 0.35)),
        (tile, vertical(rgb('4f8ff0'), rgb('1d4aa8'), 4, 96)),
        (lines & tile.grow(-4), (1, 1, 1, 0.95)),
        (body.moved(0, 2.5).grow(2), (0, 0, 0, 0.3)),
        (body.grow(2.5), INK),
        (body, vertical(rgb('ffc23d'), rgb('f0701a'), 28, 78)),
        (glass, rgb('26324a')),
        (rounded_box(45, 41.5, 3.5, 2, 1), (1, 1, 1, 0.45)),
    ]


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)

PICTURES = {
    # name: (maker, width px, height px)
    'heart': (pic_heart, 128, 128),
    'heart_empty': (pic_heart_empty, 128, 128),
    'arrow_left': (pic_arrow_left, 256, 160),
    'arrow_right': (pic_arrow_right, 256, 160),
    'coin': (pic_coin, 128, 128),
    'hand': (pic_hand, 334, 200),
    'lock': (pic_lock, 128, 128),
    'pause': (pic_pause, 128, 128),
    'play': (pic_play, 128, 128),
    'gear_drive': (pic_gear_drive, 128, 128),
    'gear_reverse': (pic_gear_reverse, 128, 128),
    'gear_handle': (pic_gear_handle, 120, 84),
    'gear_track': (pic_gear_track, 40, 260),
    'steering_wheel': (pic_steering_wheel, 256, 256),
    'pedal_gas': (pic_pedal_gas, 256, 256),
    'pedal_brake': (pic_pedal_brake, 256, 256),
    'button_left': (pic_button_left, 256, 256),
    'button_right': (pic_button_right, 256, 256),
    'tick': (pic_tick, 128, 128),
    'ring': (pic_ring, 128, 128),
    'star': (pic_star, 128, 128),
    'glow': (pic_glow, 128, 128),
    'car_silhouette': (pic_car_silhouette, 256, 128),
    'start_button': (pic_start_button, 420, 150),
    'trophy': (pic_trophy, 128, 128),
    'medal': (pic_medal, 128, 128),
    'gift': (pic_gift, 128, 128),
    'flag_none': (pic_flag_none, 192, 128),
}
PICTURES.update({'flag_' + code: (maker, 192, 128) for code, maker in FLAGS.items()})
PICTURES.update({'avatar_%d' % i: (globals()['pic_avatar_%d' % i], 256, 256) for i in range(6)})


def write_icons(out):
    os.makedirs(out, exist_ok=True)
    dw, dh, layers = pic_icon()
    for size in ICON_SIZES:
        write_png(os.path.join(out, '%d.png' % size), size, size, render(size, size, dw, dh, layers))
        print('icon', size)


def main():
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'content')
    if sys.argv[1:2] == ['--icon']:
        write_icons(sys.argv[2] if len(sys.argv) > 2 else os.path.join(content, 'icons'))
        return
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(content, 'pictures')
    os.makedirs(out, exist_ok=True)
    only = set(sys.argv[2:])
    for name, (maker, w, h) in PICTURES.items():
        if only and name not in only:
            continue
        dw, dh, layers = maker()
        write_png(os.path.join(out, name + '.png'), w, h, render(w, h, dw, dh, layers))
        print(name)


if __name__ == '__main__':
    main()
