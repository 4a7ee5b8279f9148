#!/usr/bin/env python3
"""Draws the demo game's artwork and appends it to the game program as its resource block.

    pack-resources.py GAME.exe

The block (format in engine/runtime/resources.h) holds sprite 3 (spr_example), background
0 (bkg_example) and font -1 (EnigmaDefault). A block that is already there is replaced.
"""
import struct
import sys
import zlib

TAG = b"TRES"


def u32(*values):
    return b"".join(struct.pack("<i" if v < 0 else "<I", v) for v in values)


def packed(raw):
    data = zlib.compress(bytes(raw), 9)
    return u32(len(data)) + data


def rgba(width, height, pixel):
    out = bytearray()
    for y in range(height):
        for x in range(width):
            out += bytes(pixel(x, y))
    return out


# bkg_example, 160 x 120, stretched over the room: three coloured quarters, and the top-left
# quarter left clear so that the room's own background colour shows through it.
BKG_W, BKG_H = 160, 120
BKG_COLOURS = {(1, 0): (40, 90, 160), (0, 1): (200, 120, 40), (1, 1): (60, 150, 70)}


def background_pixel(x, y):
    quarter = (x * 2 // BKG_W, y * 2 // BKG_H)
    if quarter == (0, 0):
        return (0, 0, 0, 0)
    return BKG_COLOURS[quarter] + (255,)


# spr_example, 32 x 32 with its origin in the middle: a diamond whose colour turns through
# four subimages.
SPR = 32
SPR_COLOURS = [(230, 60, 60), (230, 200, 60), (60, 200, 90), (60, 120, 230)]


def sprite_pixel(colour):
    def pixel(x, y):
        d = abs(x - 15.5) + abs(y - 15.5)
        if d > 15:
            return (0, 0, 0, 0)
        shade = 1.0 if d < 11 else 0.6
        return tuple(int(c * shade) for c in colour) + (255,)
    return pixel


# EnigmaDefault: printable ASCII in 8 x 12 cells, each glyph a plain box (the game draws no
# text; the glyphs only have to be there).
CELL_W, CELL_H, FIRST, LAST = 8, 12, 32, 126
COLUMNS = 16


def font_block():
    count = LAST - FIRST + 1
    rows = (count + COLUMNS - 1) // COLUMNS
    atlas_w, atlas_h = COLUMNS * CELL_W, rows * CELL_H
    alpha = bytearray(atlas_w * atlas_h)
    glyphs = b""
    for i in range(count):
        gx, gy = (i % COLUMNS) * CELL_W, (i // COLUMNS) * CELL_H
        if FIRST + i != 32:
            for y in range(2, CELL_H - 2):
                for x in range(1, CELL_W - 2):
                    edge = y in (2, CELL_H - 3) or x in (1, CELL_W - 3)
                    alpha[(gy + y) * atlas_w + gx + x] = 255 if edge else 0
        glyphs += u32(gx, gy, CELL_W, CELL_H, 0, 0, CELL_W)
    return (u32(-1, atlas_w, atlas_h) + packed(alpha) + u32(FIRST, count) + glyphs)


def block():
    out = b"TRB1"
    out += u32(1)  # sprites
    out += u32(3, SPR, SPR, SPR // 2, SPR // 2, len(SPR_COLOURS))
    for colour in SPR_COLOURS:
        out += packed(rgba(SPR, SPR, sprite_pixel(colour)))
    out += u32(0)  # sounds
    out += u32(1)  # backgrounds
    out += u32(0, BKG_W, BKG_H) + packed(rgba(BKG_W, BKG_H, background_pixel))
    out += u32(0)  # paths
    out += u32(1) + font_block()  # fonts
    return out


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[-4:] == TAG:  # replace the block of an earlier run
        size = struct.unpack("<I", data[-8:-4])[0]
        data = data[: len(data) - 8 - size]
    res = block()
    with open(path, "wb") as f:
        f.write(data + res + u32(len(res)) + TAG)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
