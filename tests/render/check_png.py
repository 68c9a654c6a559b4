#!/usr/bin/env python3
"""Checks a screenshot: a readable 8-bit PNG that is not blank and shows the given
colours. Usage: check_png.py FILE [R,G,B:MIN_PIXELS ...]. Stdlib only."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("only 8-bit RGB or RGBA, not interlaced")
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    pixels = [tuple(r[x:x + 3]) for r in rows for x in range(0, stride, channels)]
    return width, height, pixels


def main():
    path, wanted = sys.argv[1], sys.argv[2:]
    width, height, pixels = read_png(path)
    distinct = len(set(pixels[::7]))
    print(f"{path}: {width}x{height}, {distinct} distinct colours in a sample")
    ok = distinct >= 50
    if not ok:
        print("blank: fewer than 50 distinct colours")
    for spec in wanted:
        rgb, minimum = spec.split(":")
        target = tuple(int(v) for v in rgb.split(","))
        count = sum(1 for p in pixels if max(abs(p[k] - target[k]) for k in range(3)) <= 6)
        print(f"  colour {target}: {count} pixels (need {minimum})")
        ok = ok and count >= int(minimum)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
