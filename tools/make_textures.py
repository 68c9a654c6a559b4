#!/usr/bin/env python3
"""Draws the town's surface textures (content/textures/*.png) with the shapes and the
antialiased rasteriser of make_pictures.py; the same bytes on every run.

Each texture is one tile of a pattern measured in metres: the game's town materials tile
them per metre (MeshShape::uvInMetres), so a window is as big on every wall. Walls are
near white and tinted by their material. A tile's bottom edge sits on the ground.

    tools/make_textures.py [OUT_DIR]     (default: content/textures next to this tool)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_pictures import rgb, render, rounded_box, vertical, write_png  # noqa: E402

PX = 40  # pixels per metre


def rect(x0, y0, x1, y1, r=0.0):
    return rounded_box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, r)


def tex_facade():
    """One window bay of an upper floor: 3.5 m wide, 3.2 m high."""
    w, h = 3.5, 3.2
    glass = vertical(rgb('6f8aa6'), rgb('2e3c4d'), 0.7, 2.3)
    return w, h, [
        (rect(0, 0, w, h), rgb('ece8e0')),
        (rect(0, 0, w, 0.18), rgb('c9c4ba')),                 # the floor slab's edge
        (rect(0.87, 0.62, 2.63, 2.38, 0.03), rgb('f7f6f2')),  # frame
        (rect(0.95, 0.7, 2.55, 2.3), glass),
        (rect(1.73, 0.7, 1.77, 2.3), rgb('f7f6f2')),          # mullion
        (rect(0.8, 2.38, 2.7, 2.5), rgb('d8d3c9')),           # sill
    ]


def tex_shopfront():
    """A ground-floor shop: fascia, a display window and a door, 5 m wide."""
    w, h = 5.0, 3.2
    window = vertical(rgb('f4e3b8'), rgb('b99a62'), 0.8, 2.9)
    return w, h, [
        (rect(0, 0, w, h), rgb('e2ddd3')),
        (rect(0, 0.2, w, 0.75), rgb('33506e')),               # fascia
        (rect(0.3, 0.95, 3.6, 2.95), rgb('2b2b2b')),
        (rect(0.38, 1.03, 3.52, 2.95), window),
        (rect(3.9, 0.95, 4.75, 3.2), rgb('2b2b2b')),
        (rect(3.98, 1.03, 4.67, 3.2), rgb('5a4632')),         # door
    ]


def tex_garage():
    """The open ground floor of the parking plaza: 6 m between pillars."""
    w, h = 6.0, 3.2
    return w, h, [
        (rect(0, 0, w, h), rgb('bdbab3')),
        (rect(0.6, 0.55, 5.4, 2.75), rgb('25272b')),
        (rect(0.6, 0.55, 5.4, 0.75), rgb('e0b21b')),          # a yellow beam over the opening
    ]


def tex_paving():
    """Pavement slabs of 0.6 m with their joints, two by two."""
    w = h = 1.2
    layers = [(rect(0, 0, w, h), rgb('8f8d88'))]
    tones = ('d1cec6', 'c9c6be', 'cdcac2', 'c5c2ba')
    for i, (x, y) in enumerate(((0, 0), (0.6, 0), (0, 0.6), (0.6, 0.6))):
        layers.append((rect(x + 0.015, y + 0.015, x + 0.585, y + 0.585, 0.01), rgb(tones[i])))
    return w, h, layers


def tex_stripes():
    """White over the top half, clear below: road dashes and zebra bars."""
    return 1.0, 4.0, [(rect(0, 0, 1.0, 2.0), (1.0, 1.0, 1.0, 1.0))]


TEXTURES = {
    'facade': (tex_facade, 140, 128),
    'shopfront': (tex_shopfront, 200, 128),
    'garage': (tex_garage, 240, 128),
    'paving': (tex_paving, 64, 64),
    'stripes': (tex_stripes, 8, 32),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                             '..', 'content', 'textures')
    os.makedirs(out, exist_ok=True)
    for name, (maker, w, h) in TEXTURES.items():
        dw, dh, layers = maker()
        write_png(os.path.join(out, name + '.png'), w, h, render(w, h, dw, dh, layers))
        print(name)


if __name__ == '__main__':
    main()
