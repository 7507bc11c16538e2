#!/usr/bin/env python3
"""Writes assets/meshes/hopsy/Coin.json: a minted coin, turned about its axis (z).

Both faces have a raised rim, a sunken field and a round boss in the middle; the edge is a band
of reeding a shade darker than the faces, so a coin seen edge-on still reads as a coin. The
coin is 1 across and 0.24 thick; the faces keep hard creases (each ring of the profile has its own
vertices), so the rim catches the light.

    tools/hopsy/make_coin.py [ASSETS]    # writes under assets/ (or ASSETS)
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")
SEGMENTS = 48
FACE, EDGE = [1, 1, 1, 1], [0.78, 0.6, 0.28, 1]
# The profile of the front half from the centre out to the edge: (radius, height) points.
PROFILE = [(0.0, 0.1), (0.2, 0.1), (0.23, 0.075), (0.38, 0.075), (0.41, 0.12), (0.47, 0.12), (0.5, 0.095)]


def ring(radius, z, normal_r, normal_z, colour, reeded=False):
    points = []
    for s in range(SEGMENTS + 1):
        a = 2 * math.pi * s / SEGMENTS
        r = radius * (1 - 0.015 * (s % 2)) if reeded else radius
        points.append(([r * math.cos(a), r * math.sin(a), z],
                       [normal_r * math.cos(a), normal_r * math.sin(a), normal_z], colour))
    return points


def band(inner, outer, colour, reeded=False):
    """Two rings joined by quads, with the flat normal of the slope between them."""
    (r0, z0), (r1, z1) = inner, outer
    dr, dz = r1 - r0, z1 - z0
    length = math.hypot(dr, dz) or 1
    nr, nz = -dz / length, dr / length  # away from the metal, the profile running outwards
    return ring(r0, z0, nr, nz, colour, reeded), ring(r1, z1, nr, nz, colour, reeded)


def coin():
    vertices, normals, colours, triangles = [], [], [], []

    def add_band(a, b, flip):
        base = len(vertices)
        for p, n, c in a + b:
            vertices.append(p)
            normals.append(n)
            colours.append(c)
        for s in range(SEGMENTS):
            i, j, k, m = base + s, base + s + 1, base + SEGMENTS + 1 + s, base + SEGMENTS + 2 + s
            triangles.extend([i, k, j, j, k, m] if flip else [i, j, k, j, m, k])

    for side in (1, -1):
        for inner, outer in zip(PROFILE, PROFILE[1:]):
            a, b = band((inner[0], inner[1] * side), (outer[0], outer[1] * side), FACE)
            if side < 0:  # mirror the normals' z for the back face
                a = [(p, [n[0], n[1], -n[2]], c) for p, n, c in a]
                b = [(p, [n[0], n[1], -n[2]], c) for p, n, c in b]
            add_band(a, b, flip=side < 0)
    edge = PROFILE[-1]
    front = ring(edge[0], edge[1], 1, 0, EDGE, reeded=True)
    back = ring(edge[0], -edge[1], 1, 0, EDGE, reeded=True)
    add_band(back, front, flip=False)
    return vertices, normals, colours, triangles


def oriented(vertices, normals, triangles):
    """Turns each triangle so its cross product (b - a) x (c - a) agrees with its vertices' normals,
    the winding the other hopping meshes use."""
    out = []
    for t in range(0, len(triangles), 3):
        a, b, c = (vertices[i] for i in triangles[t:t + 3])
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        face = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        n = [sum(normals[i][k] for i in triangles[t:t + 3]) for k in range(3)]
        tri = triangles[t:t + 3]
        if sum(face[k] * n[k] for k in range(3)) < 0:
            tri = [tri[0], tri[2], tri[1]]
        out.extend(tri)
    return out


def rounded(values):
    return [round(x, 4) for v in values for x in v]


def main(root=None):
    vertices, normals, colours, triangles = coin()
    path = os.path.join(root or ROOT, "meshes", "hopsy", "Coin.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"vertices": rounded(vertices), "normals": rounded(normals), "colors": rounded(colours),
                   "triangles": oriented(vertices, normals, triangles)}, f, separators=(",", ":"))
        f.write("\n")
    print("wrote", path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
