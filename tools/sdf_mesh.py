"""One smooth skinned surface from blended primitives, for the generators of animals.

A body is a list of primitives (capsules that may taper, ellipsoids), each in the space of the
bone that carries it and each blended into the ones before it by smooth-min with its own width.
The surface of the blend is meshed by surface nets on a regular grid, each vertex pulled onto the
surface and given the field's gradient as its normal. Skin weights come from how near a vertex is
to each bone's primitives (up to four bones), colours from the primitives' paint and from paint
volumes. Pure Python: no packages beyond the standard library.

Matrices are 4x4 row-major lists of lists; points are (x, y, z) tuples.
"""
import math

# ---- small linear algebra -------------------------------------------------------------------


def mat_mul(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(4)) for c in range(4)] for r in range(4)]


def identity():
    return [[1.0 if r == c else 0.0 for c in range(4)] for r in range(4)]


def euler(x, y, z):
    """The rotation of Euler angles in degrees as the engine composes them: z, then x, then y."""
    cx, sx = math.cos(math.radians(x)), math.sin(math.radians(x))
    cy, sy = math.cos(math.radians(y)), math.sin(math.radians(y))
    cz, sz = math.cos(math.radians(z)), math.sin(math.radians(z))
    rx = [[1, 0, 0, 0], [0, cx, -sx, 0], [0, sx, cx, 0], [0, 0, 0, 1]]
    ry = [[cy, 0, sy, 0], [0, 1, 0, 0], [-sy, 0, cy, 0], [0, 0, 0, 1]]
    rz = [[cz, -sz, 0, 0], [sz, cz, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    return mat_mul(ry, mat_mul(rx, rz))


def trs(position, rotation=(0, 0, 0), scale=(1, 1, 1)):
    m = euler(*rotation)
    for r in range(3):
        for c in range(3):
            m[r][c] *= scale[c]
        m[r][3] = float(position[r])
    return m


def rigid_inverse(m):
    """Inverse of a rotation-and-translation matrix (bones carry no scale at rest)."""
    inv = identity()
    for r in range(3):
        for c in range(3):
            inv[r][c] = m[c][r]
    for r in range(3):
        inv[r][3] = -sum(inv[r][c] * m[c][3] for c in range(3))
    return inv


def apply(m, p):
    x, y, z = p
    a, b, c = m[0], m[1], m[2]
    return (a[0] * x + a[1] * y + a[2] * z + a[3], b[0] * x + b[1] * y + b[2] * z + b[3], c[0] * x + c[1] * y + c[2] * z + c[3])


def column_major(m):
    return [m[r][c] for c in range(4) for r in range(4)]


# ---- primitives -----------------------------------------------------------------------------


def smin(a, b, k):
    """Polynomial smooth minimum: min(a, b) with the corner rounded over a width of k."""
    if k <= 0:
        return min(a, b)
    h = max(k - abs(a - b), 0.0) / k
    return min(a, b) - h * h * k * 0.25


class Primitive:
    """A shape in its bone's space, placed in the body's space by the bone's rest matrix."""

    def __init__(self, bone, rest, blend, paint=None, flatten=1.0):
        self.bone, self.blend, self.paint = bone, blend, paint
        self.to_local = rigid_inverse(rest)
        self.flatten = flatten  # the local z axis squeezed by this factor (ears)
        lo, hi = self.local_box()
        corners = [apply(rest, (x, y, z)) for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]
        self.lo = tuple(min(c[i] for c in corners) for i in range(3))
        self.hi = tuple(max(c[i] for c in corners) for i in range(3))

    def distance(self, p):
        q = apply(self.to_local, p)
        if self.flatten != 1.0:
            return self.local_distance((q[0], q[1], q[2] / self.flatten)) * self.flatten
        return self.local_distance(q)

    def near(self, p, margin):
        lo, hi = self.lo, self.hi
        return (lo[0] - margin <= p[0] <= hi[0] + margin and lo[1] - margin <= p[1] <= hi[1] + margin
                and lo[2] - margin <= p[2] <= hi[2] + margin)


class Capsule(Primitive):
    """From a (radius ra) to b (radius rb), the radius changing along the way."""

    def __init__(self, bone, rest, a, b, ra, rb=None, blend=0.0, paint=None, flatten=1.0):
        self.a, self.b, self.ra, self.rb = a, b, ra, ra if rb is None else rb
        super().__init__(bone, rest, blend, paint, flatten)

    def local_box(self):
        r = max(self.ra, self.rb)
        z = self.flatten
        return (tuple(min(self.a[i], self.b[i]) - r * (z if i == 2 else 1) for i in range(3)),
                tuple(max(self.a[i], self.b[i]) + r * (z if i == 2 else 1) for i in range(3)))

    def local_distance(self, q):
        a, b = self.a, self.b
        ab = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
        aq = (q[0] - a[0], q[1] - a[1], q[2] - a[2])
        length2 = ab[0] ** 2 + ab[1] ** 2 + ab[2] ** 2
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, (aq[0] * ab[0] + aq[1] * ab[1] + aq[2] * ab[2]) / length2))
        d = math.sqrt((aq[0] - ab[0] * t) ** 2 + (aq[1] - ab[1] * t) ** 2 + (aq[2] - ab[2] * t) ** 2)
        return d - (self.ra + (self.rb - self.ra) * t)


class Ellipsoid(Primitive):
    def __init__(self, bone, rest, center, radii, blend=0.0, paint=None, rotation=(0, 0, 0)):
        self.center, self.radii = center, radii
        super().__init__(bone, rest, blend, paint)
        # Straight into the ellipsoid's own frame: centred and turned.
        self.to_local = mat_mul(rigid_inverse(trs(center, rotation)), self.to_local)
        self.inv = tuple(1.0 / r for r in radii)
        self.inv2 = tuple(1.0 / (r * r) for r in radii)

    def local_box(self):
        r = max(self.radii)
        return tuple(c - r for c in self.center), tuple(c + r for c in self.center)

    def local_distance(self, q):
        x, y, z = q
        a, b = self.inv, self.inv2
        k0 = math.sqrt((x * a[0]) ** 2 + (y * a[1]) ** 2 + (z * a[2]) ** 2)
        k1 = math.sqrt((x * b[0]) ** 2 + (y * b[1]) ** 2 + (z * b[2]) ** 2)
        if k1 == 0:
            return -min(self.radii)
        return k0 * (k0 - 1.0) / k1


# ---- the field ------------------------------------------------------------------------------


class Body:
    def __init__(self, primitives, paint_volumes=(), base_paint=(1, 1, 1)):
        self.primitives = list(primitives)
        self.paint_volumes = list(paint_volumes)  # (primitive, paint, edge softness)
        self.base_paint = base_paint
        self.margin = max(p.blend for p in self.primitives) + 0.05
        # Each primitive's box grown by the margin: beyond it the primitive cannot change the field.
        self.boxes = [(p, tuple(v - self.margin for v in p.lo), tuple(v + self.margin for v in p.hi)) for p in self.primitives]

    def distance(self, p):
        d = 1.0
        x, y, z = p
        for prim, lo, hi in self.boxes:
            if lo[0] <= x <= hi[0] and lo[1] <= y <= hi[1] and lo[2] <= z <= hi[2]:
                d = smin(d, prim.distance(p), prim.blend)
        return d

    def gradient(self, p, h=0.002):
        g = []
        for i in range(3):
            a, b = list(p), list(p)
            a[i] += h
            b[i] -= h
            g.append((self.distance(a) - self.distance(b)) / (2 * h))
        return g

    def box(self):
        lo = [min(p.lo[i] for p in self.primitives) for i in range(3)]
        hi = [max(p.hi[i] for p in self.primitives) for i in range(3)]
        return lo, hi


def sample_grid(body, cell):
    """The field on a grid around the body: only near each primitive is it worked out; far from
    every primitive it is simply 'outside'."""
    lo, hi = body.box()
    lo = [v - 2 * cell for v in lo]
    n = [int(math.ceil((hi[i] + 2 * cell - lo[i]) / cell)) + 1 for i in range(3)]
    far = 1.0
    values = [far] * (n[0] * n[1] * n[2])
    margin = body.margin
    # Points near any primitive get the full field.
    near = bytearray(len(values))
    for prim in body.primitives:
        span = [(max(0, int((prim.lo[i] - margin - lo[i]) / cell)), min(n[i] - 1, int((prim.hi[i] + margin - lo[i]) / cell) + 1))
                for i in range(3)]
        for i in range(span[0][0], span[0][1] + 1):
            for j in range(span[1][0], span[1][1] + 1):
                base = (i * n[1] + j) * n[2]
                for k in range(span[2][0], span[2][1] + 1):
                    near[base + k] = 1
    for idx in range(len(values)):
        if near[idx]:
            i, rest = divmod(idx, n[1] * n[2])
            j, k = divmod(rest, n[2])
            values[idx] = body.distance((lo[0] + i * cell, lo[1] + j * cell, lo[2] + k * cell))
    return lo, n, values


CORNERS = [(0, 0, 0), (1, 0, 0), (0, 1, 0), (1, 1, 0), (0, 0, 1), (1, 0, 1), (0, 1, 1), (1, 1, 1)]
EDGES = [(a, b) for a in range(8) for b in range(a + 1, 8)
         if sum(abs(CORNERS[a][i] - CORNERS[b][i]) for i in range(3)) == 1]


def surface_nets(body, cell):
    """Vertices (on the surface), normals and outward-facing triangles of the body's surface."""
    lo, n, values = sample_grid(body, cell)
    nyz = n[1] * n[2]
    at = lambda i, j, k: values[i * nyz + j * n[2] + k]
    cell_vertex = {}
    vertices, normals = [], []
    for i in range(n[0] - 1):
        for j in range(n[1] - 1):
            for k in range(n[2] - 1):
                ds = [at(i + c[0], j + c[1], k + c[2]) for c in CORNERS]
                inside = [d < 0 for d in ds]
                if all(inside) or not any(inside):
                    continue
                acc, count = [0.0, 0.0, 0.0], 0
                for a, b in EDGES:
                    if inside[a] != inside[b]:
                        t = ds[a] / (ds[a] - ds[b])
                        for axis in range(3):
                            acc[axis] += CORNERS[a][axis] + (CORNERS[b][axis] - CORNERS[a][axis]) * t
                        count += 1
                p = [lo[0] + (i + acc[0] / count) * cell, lo[1] + (j + acc[1] / count) * cell, lo[2] + (k + acc[2] / count) * cell]
                # A Newton step onto the surface, kept within half a cell so neighbours stay in order.
                g = body.gradient(p)
                g2 = sum(x * x for x in g) or 1.0
                d = body.distance(p)
                step = [d * g[a] / g2 for a in range(3)]
                length = math.sqrt(sum(x * x for x in step))
                if length > 0.5 * cell:
                    step = [x * 0.5 * cell / length for x in step]
                p = [p[a] - step[a] for a in range(3)]
                g = body.gradient(p)
                length = math.sqrt(sum(x * x for x in g)) or 1.0
                cell_vertex[(i, j, k)] = len(vertices)
                vertices.append(tuple(p))
                normals.append(tuple(x / length for x in g))
    triangles = []
    for i in range(1, n[0] - 1):
        for j in range(1, n[1] - 1):
            for k in range(1, n[2] - 1):
                d0 = at(i, j, k)
                for axis in range(3):
                    step = [0, 0, 0]
                    step[axis] = 1
                    d1 = at(i + step[0], j + step[1], k + step[2])
                    if (d0 < 0) == (d1 < 0):
                        continue
                    # The four cells around this edge, in turn about the axis.
                    u, v = [(1, 2), (0, 2), (0, 1)][axis]
                    ring = []
                    for du, dv in ((0, 0), (1, 0), (1, 1), (0, 1)):
                        c = [i, j, k]
                        c[u] -= du
                        c[v] -= dv
                        ring.append(cell_vertex.get(tuple(c)))
                    if None in ring:
                        continue
                    quad_triangles(vertices, normals, ring, axis, d0 < 0, triangles)
    return vertices, normals, triangles


def quad_triangles(vertices, normals, ring, axis, outward_positive, out):
    """Two triangles of the quad ring, facing out (the engine takes Cross(b - a, c - a) as the
    outward normal): split along its shorter diagonal unless that folds a triangle against the
    surface's normals, then along the other."""
    a, b, c, d = ring

    def cross(t):
        p0, p1, p2 = (vertices[x] for x in t)
        e1 = [p1[q] - p0[q] for q in range(3)]
        e2 = [p2[q] - p0[q] for q in range(3)]
        return [e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]]

    # Wind the ring so that it faces out along the grid edge it crosses.
    ring_axis = cross((a, b, c))[axis] + cross((a, c, d))[axis]
    if (ring_axis > 0) != outward_positive:
        a, b, c, d = a, d, c, b

    def faces_out(t):
        n = cross(t)
        return sum(n[q] * sum(normals[x][q] for x in t) for q in range(3)) > 0

    dist = lambda x, y: sum((vertices[x][t] - vertices[y][t]) ** 2 for t in range(3))
    splits = [[(a, b, c), (a, c, d)], [(a, b, d), (b, c, d)]]
    if dist(b, d) < dist(a, c):
        splits.reverse()
    for split in splits:
        if all(faces_out(t) for t in split):
            out.extend(split)
            return
    # A fold in a tight crease: each triangle turned to face out, so no hole shows.
    out.extend(t if faces_out(t) else (t[0], t[2], t[1]) for t in splits[0])


# ---- weights and paint ----------------------------------------------------------------------


def skin_weights(body, p, bones, spread):
    """Up to four (bone index, weight) pairs: bones whose primitives lie nearest to p, falling off
    over `spread` beyond the nearest."""
    nearest = {}
    for prim in body.primitives:
        if not prim.near(p, 0.15):
            continue
        d = prim.distance(p)
        if prim.bone not in nearest or d < nearest[prim.bone]:
            nearest[prim.bone] = d
    best = min(nearest.values())
    scored = sorted(((math.exp(-(d - best) / spread), bones.index(b)) for b, d in nearest.items()), reverse=True)[:4]
    scored = [(w, b) for w, b in scored if w > 0.01]
    total = sum(w for w, _ in scored)
    return [(b, w / total) for w, b in scored]


def smoothstep(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def paint(body, p, edge=0.006):
    """The colour at p: a painted primitive colours the part of the surface it makes, blended over
    `edge`; paint volumes then colour what lies inside them."""
    near = [(prim.distance(p), prim) for prim in body.primitives if prim.near(p, 0.1)]
    best = min(d for d, _ in near)
    colour = list(body.base_paint)
    for d, prim in near:
        if prim.paint is None:
            continue
        share = 1.0 - smoothstep(0.0, edge, d - best)
        colour = [c + (q - c) * share for c, q in zip(colour, prim.paint)]
    for volume, tint, soft in body.paint_volumes:
        if not volume.near(p, soft):
            continue
        share = 1.0 - smoothstep(-soft, soft, volume.distance(p))
        colour = [c + (q - c) * share for c, q in zip(colour, tint)]
    return colour
