#!/usr/bin/env python3
"""Draws the white disc a name's marble is shown with on the board
(tinted with the marble's colour there): assets/textures/objects/name-disc.png.

    draw_disc.py OUT.png
"""
import math
import struct
import sys
import zlib

SIZE = 64
RADIUS = 30.0


def coverage(x, y):
    # 4x4 samples per pixel for a smooth edge.
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px = x + (sx + 0.5) / 4 - SIZE / 2
            py = y + (sy + 0.5) / 4 - SIZE / 2
            inside += px * px + py * py <= RADIUS * RADIUS
    return inside / 16


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row += [255, 255, 255, round(255 * coverage(x, y))]
        rows.append(row)
    with open(sys.argv[1], "wb") as out:
        out.write(png(rows))


if __name__ == "__main__":
    main()
