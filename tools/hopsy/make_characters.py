#!/usr/bin/env python3
"""Writes the hopping game's characters: one mesh, one material and one list picture each.

    tools/hopsy/make_characters.py [ASSETS]    # writes under assets/ (or ASSETS)

The meshes fit in a unit cube around the origin (the ball's size); the pictures are the same
meshes drawn here, lit from the upper left, on a transparent ground. The scenes take the list
below (name, price, colours) from this file.
"""
import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
PICTURE_SIZE = 128

# name, price in coins (0: free), body colour, glossiness. The names are also the characters'
# stored keys, so each is spelled to clash with no other key of the game.
CHARACTERS = [
    ("Bouncy", 0, (0.98, 0.35, 0.45), 0.6),
    ("Gemmo", 100, (0.30, 0.85, 0.55), 0.8),
    ("Cubix", 0, (0.30, 0.55, 0.98), 0.4),
    ("Donutto", 150, (0.98, 0.62, 0.30), 0.5),
    ("Spiko", 200, (0.72, 0.42, 0.95), 0.5),
    ("Eggy", 300, (0.98, 0.90, 0.55), 0.6),
    ("Pumpko", 500, (0.98, 0.50, 0.15), 0.3),
    ("Starry", 800, (1.00, 0.82, 0.20), 0.7),
]


# ---- meshes ----------------------------------------------------------------------------------

def normalize(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / length for c in v)


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def surface(point, rings=18, segments=28):
    """A closed smooth surface from point(u, v) (u around, v from the bottom pole to the top)."""
    vertices, triangles = [], []
    for r in range(rings + 1):
        for s in range(segments + 1):
            vertices.append(point(2 * math.pi * s / segments, math.pi * r / rings))
    row = segments + 1
    for r in range(rings):
        for s in range(segments):
            a, b = r * row + s, r * row + s + 1
            c, d = a + row, b + row
            triangles += [a, c, b, b, c, d]
    return vertices, triangles


def sphere_point(radius_at):
    def point(u, v):
        direction = (math.sin(v) * math.cos(u), -math.cos(v), math.sin(v) * math.sin(u))
        r = radius_at(direction, u, v)
        return tuple(c * r for c in direction)
    return point


def torus(major=0.32, minor=0.17, rings=18, segments=32):
    vertices, triangles = [], []
    for r in range(rings + 1):
        a = 2 * math.pi * r / rings
        for s in range(segments + 1):
            b = 2 * math.pi * s / segments
            x = (major + minor * math.cos(a)) * math.cos(b)
            z = (major + minor * math.cos(a)) * math.sin(b)
            vertices.append((x, minor * math.sin(a), z))
    row = segments + 1
    for r in range(rings):
        for s in range(segments):
            a, b = r * row + s, r * row + s + 1
            c, d = a + row, b + row
            triangles += [a, b, c, b, d, c]
    return vertices, triangles


def faceted(faces):
    """Flat-shaded triangles: every face gets its own three vertices."""
    vertices, triangles = [], []
    for face in faces:
        for p in face:
            triangles.append(len(vertices))
            vertices.append(p)
    return vertices, triangles


def gem():
    top, bottom = (0, 0.5, 0), (0, -0.5, 0)
    crown = [(0.42 * math.cos(2 * math.pi * i / 8), 0.12, 0.42 * math.sin(2 * math.pi * i / 8)) for i in range(8)]
    table = [(0.22 * math.cos(2 * math.pi * (i + 0.5) / 8), 0.36, 0.22 * math.sin(2 * math.pi * (i + 0.5) / 8)) for i in range(8)]
    faces = []
    for i in range(8):
        j = (i + 1) % 8
        faces.append((bottom, crown[j], crown[i]))
        faces.append((crown[i], crown[j], table[i]))
        faces.append((table[i], crown[j], table[j]))
        faces.append((table[i], table[j], top))
    return faceted(faces)


def star(points=5, outer=0.5, inner=0.22, depth=0.16):
    outline = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + math.pi * i / points
        outline.append((r * math.cos(a), r * math.sin(a)))
    front, back = (0, 0, -depth), (0, 0, depth)
    faces = []
    n = len(outline)
    for i in range(n):
        a, b = outline[i], outline[(i + 1) % n]
        fa, fb = (a[0], a[1], -depth * 0.35), (b[0], b[1], -depth * 0.35)
        ba, bb = (a[0], a[1], depth * 0.35), (b[0], b[1], depth * 0.35)
        faces.append((front, fb, fa))
        faces.append((back, ba, bb))
        faces.append((fa, fb, bb))
        faces.append((fa, bb, ba))
    return faceted(faces)


def mesh_of(name):
    if name == "Bouncy":
        return surface(sphere_point(lambda d, u, v: 0.5))
    if name == "Cubix":  # a rounded cube: a superellipsoid
        def point(u, v):
            def sgnpow(x, p):
                return math.copysign(abs(x) ** p, x)
            e = 0.35
            x = sgnpow(math.sin(v), e) * sgnpow(math.cos(u), e)
            y = -sgnpow(math.cos(v), e)
            z = sgnpow(math.sin(v), e) * sgnpow(math.sin(u), e)
            return (0.45 * x, 0.45 * y, 0.45 * z)
        return surface(point, 24, 32)
    if name == "Gemmo":
        return gem()
    if name == "Donutto":
        return torus()
    if name == "Spiko":  # a ball with soft spikes
        return surface(sphere_point(lambda d, u, v: 0.36 + 0.13 * max(0.0, math.cos(5 * u) * math.sin(3 * v)) ** 2), 30, 40)
    if name == "Eggy":
        return surface(sphere_point(lambda d, u, v: 0.42 * (1 + 0.18 * d[1])), 20, 28)
    if name == "Pumpko":  # a squat ball with eight lobes
        def point(u, v):
            r = 0.46 * (1 - 0.08 * (1 - abs(math.cos(4 * u))))
            return (r * math.sin(v) * math.cos(u), -0.36 * math.cos(v), r * math.sin(v) * math.sin(u))
        return surface(point, 20, 48)
    if name == "Starry":
        return star()
    raise ValueError(name)


def vertex_normals(vertices, triangles):
    normals = [[0.0, 0.0, 0.0] for _ in vertices]
    for i in range(0, len(triangles), 3):
        a, b, c = (vertices[k] for k in triangles[i:i + 3])
        n = cross(sub(b, a), sub(c, a))
        for k in triangles[i:i + 3]:
            for axis in range(3):
                normals[k][axis] += n[axis]
    return [normalize(n) for n in normals]


def outward(vertices, triangles):
    """Turns every triangle so that its front faces away from the origin."""
    fixed = []
    for i in range(0, len(triangles), 3):
        a, b, c = triangles[i:i + 3]
        pa, pb, pc = vertices[a], vertices[b], vertices[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        centre = tuple((x + y + z) / 3 for x, y, z in zip(pa, pb, pc))
        if sum(x * y for x, y in zip(n, centre)) < 0:
            b, c = c, b
        fixed += [a, b, c]
    return fixed


# ---- pictures ---------------------------------------------------------------------------------

def picture(vertices, triangles, normals, colour):
    """The mesh seen from the front, turned a little, lit from the upper left."""
    size = PICTURE_SIZE
    yaw, pitch = math.radians(25), math.radians(-20)

    def turn(p):
        x, y, z = p
        x, z = x * math.cos(yaw) + z * math.sin(yaw), -x * math.sin(yaw) + z * math.cos(yaw)
        y, z = y * math.cos(pitch) - z * math.sin(pitch), y * math.sin(pitch) + z * math.cos(pitch)
        return x, y, z

    points = [turn(p) for p in vertices]
    turned = [turn(n) for n in normals]
    light = normalize((-0.5, 0.7, -0.6))
    depth = [[1e9] * size for _ in range(size)]
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    scale = size * 0.78

    def screen(p):
        return (size / 2 + p[0] * scale, size / 2 - p[1] * scale, p[2])

    for i in range(0, len(triangles), 3):
        ids = triangles[i:i + 3]
        a, b, c = (screen(points[k]) for k in ids)
        area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if abs(area) < 1e-9:
            continue
        x0, x1 = max(0, int(min(a[0], b[0], c[0]))), min(size - 1, int(max(a[0], b[0], c[0])) + 1)
        y0, y1 = max(0, int(min(a[1], b[1], c[1]))), min(size - 1, int(max(a[1], b[1], c[1])) + 1)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px, py = x + 0.5, y + 0.5
                w0 = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) / area
                w1 = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) / area
                w2 = 1 - w0 - w1
                if w0 < 0 or w1 < 0 or w2 < 0:
                    continue
                z = w0 * a[2] + w1 * b[2] + w2 * c[2]
                if z >= depth[y][x]:
                    continue
                depth[y][x] = z
                n = normalize(tuple(w0 * turned[ids[0]][k] + w1 * turned[ids[1]][k] + w2 * turned[ids[2]][k] for k in range(3)))
                diffuse = max(0.0, n[0] * light[0] + n[1] * light[1] + n[2] * light[2])
                shine = diffuse ** 24 * 0.45
                shade = 0.5 + 0.5 * diffuse
                rgb = tuple(min(255, int(255 * (ch * shade + shine))) for ch in colour)
                pixels[y][x] = rgb + (255,)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def rounded(values):
    return [round(v, 4) for p in values for v in p]


def write(relative, data, root):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


def glow_of(colour):
    """A faint glow of the ball's own colour, so it stays readable in a platform's shadow."""
    return [round(c * 0.28, 3) for c in colour] + [1]


def main(root=None):
    root = root or ROOT
    for name, _price, colour, gloss in CHARACTERS:
        vertices, triangles = mesh_of(name)
        triangles = outward(vertices, triangles)
        normals = vertex_normals(vertices, triangles)
        write(f"meshes/hopsy/{name}.json", {"vertices": rounded(vertices), "normals": rounded(normals), "triangles": triangles},
              root)
        write(f"materials/hopsy/characters/{name}.json",
              {"name": name, "shader": "Standard", "color": list(colour) + [1], "floats": {"_Glossiness": gloss},
               "colors": {"_EmissionColor": glow_of(colour)}}, root)
        path = os.path.join(root, "textures", "hopsy", "characters", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, picture(vertices, triangles, normals, colour))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
