#!/usr/bin/env python3
"""Writes the web app's icons as PNG files of the sizes app launchers ask for: the window's icon
(a crescent moon and a star on a night sky, packaging/zurik.svg, which the desktop's window draws
too), on its 32-unit grid, each pixel covered by a 4x4 grid of samples.
   make_web_icons.py OUTPUT_FOLDER SIZE..."""
import struct
import sys
import zlib

SKY = (24, 28, 72)
MOON = (255, 236, 160)
STAR = (255, 255, 255)
STAR_POINTS = [(24, 20), (25, 23), (28, 24), (25, 25), (24, 28), (23, 25), (20, 24), (23, 23)]


def in_rounded_rect(x, y):
    if not (1 <= x <= 31 and 1 <= y <= 31):
        return False
    cx = min(max(x, 7), 25)
    cy = min(max(y, 7), 25)
    return (x - cx) ** 2 + (y - cy) ** 2 <= 36


def in_moon(x, y):
    return (x - 15) ** 2 + (y - 15) ** 2 <= 81 and (x - 20) ** 2 + (y - 12) ** 2 > 81


def in_star(x, y):
    inside = False
    j = len(STAR_POINTS) - 1
    for i, (xi, yi) in enumerate(STAR_POINTS):
        xj, yj = STAR_POINTS[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def colour_at(x, y):
    """The icon's colour at a point of its grid, or None outside it."""
    if not in_rounded_rect(x, y):
        return None
    if 20 <= x <= 28 and 20 <= y <= 28 and in_star(x, y):
        return STAR
    if in_moon(x, y):
        return MOON
    return SKY


def png(size):
    n = 4
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0
            for sy in range(n):
                for sx in range(n):
                    c = colour_at((px + (sx + 0.5) / n) * 32 / size, (py + (sy + 0.5) / n) * 32 / size)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            row += bytes((r // a, g // a, b // a, a * 255 // (n * n)) if a else (0, 0, 0, 0))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: make_web_icons.py OUTPUT_FOLDER SIZE...")
    for size in map(int, sys.argv[2:]):
        with open(f"{sys.argv[1]}/zurik-icon-{size}.png", "wb") as out:
            out.write(png(size))
