#!/usr/bin/env python3
"""Writes the eight built-in frame pieces as Windows .bmp files.

Run by hand after changing the pixel art; the output is committed:

    python3 tools/make_skin_pieces.py resources/skin

The edge pieces are 24-bit uncompressed, the four corners 8-bit palette
images with RLE8 compression. Magenta (255, 0, 255) marks pixels outside the
window's shape; pure white in the bottom corners is replaced by the window's
background colour when the frame is drawn.
"""

import os
import struct
import sys

KEY = (0xFF, 0x00, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)
FRAME = (0x32, 0x3B, 0x45)


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


# Bands from the outer edge inwards.
TOP = [rgb(v) for v in (
    [0x000000, 0x8B8F94, 0x858A8F, 0x7E8388, 0x757A80, 0x6B7177, 0x60666E, 0x555C65,
     0x4B535B, 0x424A53, 0x3A424C, 0x343D47] + [0x323B45] * 10 +
    [0x000000, 0x4D4D4D, 0x7C7C7C, 0xB3B3B3])]
LEFT = [rgb(v) for v in (0x000000, 0x323B45, 0x323B45, 0x000000, 0x7C7C7C, 0xB3B3B3)]
RIGHT = [rgb(v) for v in (0x000000, 0x323B45, 0x323B45, 0x000000, 0x5B5B5B, 0x909090)]
BOTTOM = [rgb(v) for v in (0x000000, 0x323B45, 0x323B45, 0x000000, 0x909090, 0xC2C2C2)]

# Key pixels of an upper corner: how many, from the outer side, in rows 0 to 4.
CURVE = [5, 3, 2, 1, 1]


def upper_corner(side_bands):
    """26 x 26 corner in 'outer' coordinates: ox counts from the outer side."""
    size = 26
    px = [[None] * size for _ in range(size)]
    for oy in range(size):
        for ox in range(size):
            if oy < len(CURVE) and ox < CURVE[oy]:
                c = KEY
            elif oy < len(CURVE) and ox == CURVE[oy]:
                c = BLACK  # outline along the curve
            elif ox == 0:
                c = BLACK
            elif ox < 3:
                c = TOP[oy] if oy < 22 else side_bands[ox]
            elif oy < 22:
                c = TOP[oy]
            else:
                # inner bevel: the side's columns meet the top's rows on the diagonal
                dx, dy = ox - 3, oy - 22
                c = side_bands[ox] if dx < dy else TOP[oy]
            px[oy][ox] = c
    return px


def lower_corner(side_bands):
    """10 x 10 corner; ox from the outer side, oy from the bottom edge upwards."""
    size = 10
    px = [[None] * size for _ in range(size)]
    for oy in range(size):
        for ox in range(size):
            if ox == 0 and oy == 0:
                c = KEY
            elif ox >= 6 and oy >= 6:
                c = WHITE  # overlaps the interior
            elif ox < 3 or oy < 3:
                c = BLACK if ox == 0 or oy == 0 else FRAME
            else:
                c = side_bands[ox] if ox < oy else BOTTOM[oy]
            px[oy][ox] = c
    return px


def close_box(px):
    """Draws the close picture into a top-right corner given in image coordinates."""
    x0, y0, n = 8, 7, 11
    for y in range(y0, y0 + n):
        for x in range(x0, x0 + n):
            edge = x in (x0, x0 + n - 1) or y in (y0, y0 + n - 1)
            i, j = x - x0, y - y0
            cross = 2 <= i <= n - 3 and (i == j or i == n - 1 - j)
            if edge:
                px[y][x] = (0xC8, 0xCC, 0xD0)
            elif cross:
                px[y][x] = WHITE
            else:
                px[y][x] = (0x5A, 0x60, 0x68)


def pieces():
    out = {}
    out["top"] = [[TOP[y]] * 4 for y in range(26)]
    out["left"] = [[LEFT[x] for x in range(6)] for _ in range(22)]
    out["right"] = [[RIGHT[5 - x] for x in range(6)] for _ in range(22)]
    out["bottom"] = [[BOTTOM[5 - y]] * 6 for y in range(6)]

    tl = upper_corner(LEFT)
    out["topleft"] = tl
    tr = upper_corner(RIGHT)
    tr = [list(reversed(row)) for row in tr]
    close_box(tr)
    out["topright"] = tr

    bl = lower_corner(LEFT)  # rows counted from the bottom
    out["bottomleft"] = list(reversed(bl))
    br = lower_corner(RIGHT)
    out["bottomright"] = [list(reversed(row)) for row in reversed(br)]
    return out


def file_header(data_offset, size):
    return b"BM" + struct.pack("<IHHI", size, 0, 0, data_offset)


def info_header(w, h, bits, compression, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, compression, image_size,
                       3780, 3780, colours, 0)


def bmp24(px):
    h, w = len(px), len(px[0])
    body = bytearray()
    for row in reversed(px):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        while len(line) % 4:
            line.append(0)
        body += line
    offset = 14 + 40
    return file_header(offset, offset + len(body)) + info_header(w, h, 24, 0, len(body), 0) + body


def rle8_row(indices):
    """Encoded runs for repeats, absolute mode for stretches of 3+ single pixels."""
    out = bytearray()
    i, n = 0, len(indices)
    while i < n:
        run = 1
        while i + run < n and run < 255 and indices[i + run] == indices[i]:
            run += 1
        if run >= 2:
            out += bytes((run, indices[i]))
            i += run
            continue
        # collect singles until a repeat starts
        j = i
        while j < n and j - i < 255 and not (j + 1 < n and indices[j + 1] == indices[j]):
            j += 1
        count = j - i
        if count >= 3:
            out += bytes((0, count)) + bytes(indices[i:j])
            if count % 2:
                out.append(0)  # absolute runs end on a word boundary
            i = j
        else:
            out += bytes((1, indices[i]))
            i += 1
    return out


def bmp8_rle(px):
    h, w = len(px), len(px[0])
    palette = []
    for row in px:
        for c in row:
            if c not in palette:
                palette.append(c)
    assert len(palette) <= 256
    index = {c: i for i, c in enumerate(palette)}
    body = bytearray()
    rows = list(reversed(px))  # bottom-up
    for y, row in enumerate(rows):
        body += rle8_row([index[c] for c in row])
        body += bytes((0, 0)) if y + 1 < len(rows) else bytes((0, 1))
    pal = bytearray()
    for r, g, b in palette:
        pal += bytes((b, g, r, 0))
    offset = 14 + 40 + len(pal)
    return (file_header(offset, offset + len(body)) +
            info_header(w, h, 8, 1, len(body), len(palette)) + pal + body)


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else "resources/skin"
    os.makedirs(outdir, exist_ok=True)
    for name, px in pieces().items():
        corner = name in ("topleft", "topright", "bottomleft", "bottomright")
        data = bmp8_rle(px) if corner else bmp24(px)
        with open(os.path.join(outdir, name + ".bmp"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
