#!/usr/bin/env python3
"""Writes the indoor room's restyle textures into assets/textures/room/: sofa fabrics, rug
patterns and table woods, 256 x 256 PNG each, drawn here from a few formulas and a seeded noise
(running it again writes the same files). tools/make-indoor-scene.py lists them on the furniture.

    tools/make-room-textures.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "assets", "textures", "room")
SIZE = 256


# ---- small helpers ----------------------------------------------------------------------------

def noise(x, y, seed):
    """A repeatable value in [0, 1) for an integer cell."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def smooth_noise(u, v, cells, seed):
    """Value noise over a grid of `cells` per side that tiles across the texture's edges."""
    x, y = u * cells, v * cells
    x0, y0 = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - x0, y - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    c = lambda i, j: noise((x0 + i) % cells, (y0 + j) % cells, seed)
    top = c(0, 0) * (1 - fx) + c(1, 0) * fx
    bottom = c(0, 1) * (1 - fx) + c(1, 1) * fx
    return top * (1 - fy) + bottom * fy


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def shade(colour, factor):
    return tuple(c * factor for c in colour)


def rgb(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def write_png(name, pixel):
    """pixel(u, v) -> (r, g, b) in 0..1, u and v in [0, 1) from the top left."""
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)
        for x in range(SIZE):
            r, g, b = pixel((x + 0.5) / SIZE, (y + 0.5) / SIZE)
            rows += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path = os.path.join(FOLDER, name + ".png")
    with open(path, "wb") as f:
        f.write(png)
    print("wrote", path)


def weave(u, v, threads=48):
    """A fine over-under weave: a little lighter where a thread crosses over."""
    tx, ty = int(u * threads), int(v * threads)
    over = (tx + ty) % 2 == 0
    along = (u * threads) % 1.0 if over else (v * threads) % 1.0
    return 0.92 + 0.1 * math.sin(along * math.pi) * (1 if over else 0.7)


# ---- sofa fabrics -----------------------------------------------------------------------------

def velvet(u, v):
    base = rgb("8a3f5c")
    return shade(base, weave(u, v) * (0.9 + 0.2 * smooth_noise(u, v, 8, 1)))


def stripes(u, v):
    cream, teal, navy = rgb("efe4cf"), rgb("2f8f8a"), rgb("2c3e66")
    band = (u * 4) % 1.0
    colour = teal if band < 0.22 else navy if 0.3 < band < 0.36 else cream
    return shade(colour, weave(u, v))


def tartan(u, v):
    red, green, gold = rgb("a8322d"), rgb("2f5a3a"), rgb("d9b44a")
    def band(t):
        t = (t * 2) % 1.0
        return 1.0 if t < 0.35 else 0.55 if t < 0.5 else 0.0 if t < 0.9 else 0.55
    a, b = band(u), band(v)
    colour = mix(red, green, (a + b) / 2)
    if abs(((u * 2) % 1.0) - 0.7) < 0.015 or abs(((v * 2) % 1.0) - 0.7) < 0.015:
        colour = gold
    return shade(colour, weave(u, v))


def floral(u, v):
    mustard, petal, leaf, centre = rgb("d9a23a"), rgb("f6efe0"), rgb("6b8f4e"), rgb("b5482e")
    colour = mustard
    cells = 4
    cu, cv = (u * cells) % 1.0 - 0.5, (v * cells) % 1.0 - 0.5
    row = int(v * cells)
    if row % 2:
        cu = ((u * cells + 0.5) % 1.0) - 0.5
    r = math.hypot(cu, cv)
    angle = math.atan2(cv, cu)
    petals = 0.22 + 0.08 * math.cos(5 * angle)
    if r < 0.07:
        colour = centre
    elif r < petals:
        colour = petal
    elif 0.26 < r < 0.33 and math.sin(angle * 2 + 0.6) > 0.75:
        colour = leaf
    return shade(colour, weave(u, v))


def denim(u, v):
    blue, pale = rgb("35527e"), rgb("8ea5c4")
    twill = ((u + v) * 40) % 1.0
    t = 0.35 + 0.4 * (twill < 0.5) + 0.25 * smooth_noise(u, v, 16, 4)
    return mix(blue, pale, t * 0.45)


# ---- rugs -------------------------------------------------------------------------------------

def rings(u, v):
    colours = [rgb("3e6f9e"), rgb("e8dcc2"), rgb("c0603a"), rgb("e8dcc2"), rgb("2d4d70")]
    r = math.hypot(u - 0.5, v - 0.5) * 2
    colour = colours[min(int(r * 9) % len(colours), len(colours) - 1)]
    return shade(colour, 0.9 + 0.15 * smooth_noise(u, v, 32, 5))


def kilim(u, v):
    red, cream, black, ochre = rgb("9e2f2a"), rgb("eadcc0"), rgb("2b2320"), rgb("d29a3c")
    du, dv = abs((u * 3) % 1.0 - 0.5), abs((v * 3) % 1.0 - 0.5)
    d = du + dv
    colour = red if d > 0.45 else cream if d > 0.34 else black if d > 0.26 else ochre if d > 0.14 else red
    if v < 0.06 or v > 0.94:
        colour = black
    return shade(colour, 0.9 + 0.15 * smooth_noise(u, v, 32, 6))


def bands(u, v):
    colours = [rgb("5d8c6a"), rgb("efe6d2"), rgb("7aa7b8"), rgb("efe6d2"), rgb("d98c5f")]
    colour = colours[int(v * 10) % len(colours)]
    return shade(colour, 0.88 + 0.18 * smooth_noise(u, v, 24, 7) * weave(u, v, 32))


# ---- table woods ------------------------------------------------------------------------------

def wood(light, dark, seed, rings_per_side=7):
    def pixel(u, v):
        wobble = smooth_noise(u, v, 4, seed) * 1.4 + smooth_noise(u, v, 16, seed + 1) * 0.2
        grain = (v * rings_per_side + wobble) % 1.0
        t = 0.5 + 0.5 * math.sin(grain * 2 * math.pi)
        fibre = 0.94 + 0.08 * smooth_noise(u * 0.1, v, 64, seed + 2)
        return shade(mix(light, dark, t ** 3), fibre)
    return pixel


TEXTURES = {
    "SofaVelvet": velvet, "SofaStripes": stripes, "SofaTartan": tartan, "SofaFloral": floral, "SofaDenim": denim,
    "RugRings": rings, "RugKilim": kilim, "RugBands": bands,
    "WoodOak": wood(rgb("c99a62"), rgb("8c5f34"), 11), "WoodWalnut": wood(rgb("7a5236"), rgb("3f2718"), 12),
    "WoodBirch": wood(rgb("ead7b4"), rgb("c2a57a"), 13, 9), "WoodCherry": wood(rgb("b0603c"), rgb("6e2f1c"), 14),
}


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for name, pixel in TEXTURES.items():
        write_png(name, pixel)


if __name__ == "__main__":
    main()
