#!/usr/bin/env python3
"""Draws the library's icons (24x24 PNGs, black on transparent, used as template images) into resources/.

The artwork is ours: simple strokes on a small grid. Run it again after changing a drawing."""
import math
import os
import struct
import zlib

SIZE = 24
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def png(pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def draw(segments=(), circles=(), width=2.0):
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            d = min([seg_dist(px, py, *s) for s in segments] + [abs(math.hypot(px - cx, py - cy) - r) for cx, cy, r in circles] + [99])
            alpha = max(0.0, min(1.0, width / 2 + 0.5 - d))
            if alpha > 0:
                pixels[y][x] = (0, 0, 0, int(alpha * 255))
    return png(pixels)


def seg_dist(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    t = 0 if dx == dy == 0 else max(0, min(1, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


ICONS = {
    "icn_right_arrow": dict(segments=[(9, 5, 16, 12), (16, 12, 9, 19)]),
    "icn_left_arrow": dict(segments=[(15, 5, 8, 12), (8, 12, 15, 19)]),
    "icn_down_arrow": dict(segments=[(5, 9, 12, 16), (12, 16, 19, 9)]),
    "icn_up_arrow": dict(segments=[(5, 15, 12, 8), (12, 8, 19, 15)]),
    "icn_tick": dict(segments=[(5, 12, 10, 17), (10, 17, 19, 7)]),
    "icn_close": dict(segments=[(6, 6, 18, 18), (18, 6, 6, 18)]),
    "icn_email": dict(segments=[(3, 6, 21, 6), (21, 6, 21, 18), (21, 18, 3, 18), (3, 18, 3, 6), (3, 6, 12, 13), (12, 13, 21, 6)]),
    "icn_chat": dict(segments=[(3, 4, 21, 4), (21, 4, 21, 15), (21, 15, 10, 15), (10, 15, 5, 20), (5, 20, 5, 15), (5, 15, 3, 15), (3, 15, 3, 4)]),
    "icn_community": dict(circles=[(8, 8, 3), (16, 8, 3)], segments=[(3, 19, 6, 14), (6, 14, 10, 14), (10, 14, 13, 19), (11, 19, 14, 14), (14, 14, 18, 14), (18, 14, 21, 19)]),
    "icn_phone": dict(segments=[(7, 3, 17, 3), (17, 3, 17, 21), (17, 21, 7, 21), (7, 21, 7, 3), (11, 18, 13, 18)]),
    "custom_contact": dict(circles=[(12, 12, 8)], segments=[(12, 8, 12, 13), (12, 16, 12, 16.5)]),
    "icn_attachment": dict(segments=[(8, 14, 14, 8), (14, 8, 16, 10), (16, 10, 10, 16), (10, 16, 7, 16), (7, 16, 7, 13), (7, 13, 14, 6)]),
    "icn_delete": dict(circles=[(12, 12, 8)], segments=[(9, 9, 15, 15), (15, 9, 9, 15)]),
    "icn_exit": dict(segments=[(6, 6, 18, 18), (18, 6, 6, 18)], width=2.5),
    "icn_image": dict(segments=[(3, 5, 21, 5), (21, 5, 21, 19), (21, 19, 3, 19), (3, 19, 3, 5), (5, 17, 10, 11), (10, 11, 14, 15), (14, 15, 16, 13), (16, 13, 19, 17)]),
    "icn_video": dict(segments=[(3, 6, 15, 6), (15, 6, 15, 18), (15, 18, 3, 18), (3, 18, 3, 6), (15, 10, 21, 7), (21, 7, 21, 17), (21, 17, 15, 14)]),
    "icn_success": dict(circles=[(12, 12, 9)], segments=[(7, 12, 11, 16), (11, 16, 17, 8)]),
    "icn_solved": dict(circles=[(12, 12, 9)], segments=[(8, 12, 11, 15), (11, 15, 16, 9)]),
    "icn_unsolved": dict(circles=[(12, 12, 9)], segments=[(9, 9, 12, 6.5), (12, 6.5, 15, 9), (15, 9, 12, 12), (12, 12, 12, 14), (12, 17, 12, 17.2)]),
    "icn_solved_big": dict(circles=[(12, 12, 10)], segments=[(7, 12, 11, 16), (11, 16, 17, 8)], width=2.5),
    "email_big": dict(segments=[(2, 5, 22, 5), (22, 5, 22, 19), (22, 19, 2, 19), (2, 19, 2, 5), (2, 5, 12, 13), (12, 13, 22, 5)], width=2.5),
}

for name, spec in ICONS.items():
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(draw(**spec))
