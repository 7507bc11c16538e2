#!/usr/bin/env python3
"""Writes the hopping game's interface art under assets/textures/hopsy/ui/: white shapes that the
scenes tint (rounded panels and pills, a disc, a ring) and white icons, drawn here from distance
functions with 4x4 supersampling.

    tools/hopsy/make_ui_art.py [ASSETS]        # writes under assets/ (or ASSETS)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_characters import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def polygon(px, py, pts):
    d = min(segment(px, py, *pts[i], *pts[(i + 1) % len(pts)], 0) for i in range(len(pts)))
    inside = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
            inside = not inside
    return -d if inside else d


def star_points(cx, cy, outer, inner, n=5):
    return [(cx + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / n),
             cy - (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / n)) for i in range(2 * n)]


# Each shape: distance(x, y) in a 0..1 square (y down); negative inside.
def gear(x, y):
    a = math.atan2(y - 0.5, x - 0.5)
    r = 0.34 + 0.07 * (1 if math.cos(8 * a) > 0.2 else 0)
    return max(math.hypot(x - 0.5, y - 0.5) - r, -circle(x, y, 0.5, 0.5, 0.13))


def speaker(x, y):
    body = polygon(x, y, [(0.16, 0.38), (0.32, 0.38), (0.52, 0.2), (0.52, 0.8), (0.32, 0.62), (0.16, 0.62)])
    wave1 = max(abs(circle(x, y, 0.5, 0.5, 0.17)) - 0.04, 0.56 - x)
    wave2 = max(abs(circle(x, y, 0.5, 0.5, 0.31)) - 0.04, 0.6 - x, abs(y - 0.5) - 0.26)
    return min(body, wave1, wave2)


def crossed(shape):
    def f(x, y):
        slash = segment(x, y, 0.15, 0.15, 0.85, 0.85, 0.05)
        return min(max(shape(x, y), -(slash - 0.05)), slash)
    return f


def note(x, y):
    return min(circle(x, y, 0.33, 0.72, 0.12), segment(x, y, 0.43, 0.72, 0.43, 0.2, 0.04),
               segment(x, y, 0.43, 0.2, 0.72, 0.3, 0.045), segment(x, y, 0.72, 0.3, 0.72, 0.4, 0.04))


def share(x, y):
    return min(circle(x, y, 0.28, 0.5, 0.11), circle(x, y, 0.72, 0.26, 0.11), circle(x, y, 0.72, 0.74, 0.11),
               segment(x, y, 0.28, 0.5, 0.72, 0.26, 0.035), segment(x, y, 0.28, 0.5, 0.72, 0.74, 0.035))


def trophy(x, y):
    cup = max(circle(x, y, 0.5, 0.3, 0.26), y - 0.52, 0.16 - y)
    handles = max(abs(circle(x, y, 0.5, 0.34, 0.3)) - 0.035, y - 0.42, 0.2 - y)
    return min(cup, handles, rounded_box(x, y, 0.5, 0.62, 0.05, 0.1, 0.01), rounded_box(x, y, 0.5, 0.8, 0.18, 0.06, 0.03))


def gift(x, y):
    box = min(rounded_box(x, y, 0.5, 0.64, 0.3, 0.2, 0.03), rounded_box(x, y, 0.5, 0.38, 0.34, 0.07, 0.03))
    ribbon = min(abs(x - 0.5) - 0.045, abs(y - 0.64) - 0.045 if 0.2 < x < 0.8 else 1)
    bows = min(abs(circle(x, y, 0.39, 0.22, 0.09)) - 0.035, abs(circle(x, y, 0.61, 0.22, 0.09)) - 0.035)
    return min(max(box, -ribbon), bows)


def house(x, y):
    roof = polygon(x, y, [(0.5, 0.14), (0.88, 0.48), (0.12, 0.48)])
    body = rounded_box(x, y, 0.5, 0.66, 0.27, 0.2, 0.03)
    door = rounded_box(x, y, 0.5, 0.74, 0.07, 0.12, 0.02)
    return max(min(roof, body), -door)


def person(x, y):
    return min(circle(x, y, 0.5, 0.32, 0.16), max(circle(x, y, 0.5, 0.9, 0.34), y - 0.86))


def star(x, y):
    return polygon(x, y, star_points(0.5, 0.53, 0.4, 0.17))


def bubble(x, y):
    return min(rounded_box(x, y, 0.5, 0.44, 0.36, 0.26, 0.12), polygon(x, y, [(0.3, 0.6), (0.48, 0.62), (0.24, 0.86)]))


def play(x, y):
    return polygon(x, y, [(0.32, 0.2), (0.82, 0.5), (0.32, 0.8)]) - 0.03


def back(x, y):
    return min(segment(x, y, 0.25, 0.5, 0.8, 0.5, 0.07), segment(x, y, 0.25, 0.5, 0.48, 0.27, 0.07),
               segment(x, y, 0.25, 0.5, 0.48, 0.73, 0.07))


def close(x, y):
    return min(segment(x, y, 0.25, 0.25, 0.75, 0.75, 0.08), segment(x, y, 0.75, 0.25, 0.25, 0.75, 0.08))


def check(x, y):
    return min(segment(x, y, 0.2, 0.52, 0.42, 0.74, 0.08), segment(x, y, 0.42, 0.74, 0.82, 0.28, 0.08))


def lock(x, y):
    shackle = max(abs(circle(x, y, 0.5, 0.4, 0.17)) - 0.05, y - 0.45)
    return min(shackle, rounded_box(x, y, 0.5, 0.64, 0.26, 0.2, 0.05))


def video(x, y):
    frame = rounded_box(x, y, 0.42, 0.5, 0.3, 0.22, 0.06)
    lens = polygon(x, y, [(0.7, 0.5), (0.9, 0.32), (0.9, 0.68)])
    return min(frame, lens)


ICONS = {"gear": gear, "sound": speaker, "sound_off": crossed(speaker), "music": note, "music_off": crossed(note),
         "share": share, "trophy": trophy, "gift": gift, "house": house, "person": person, "star": star,
         "bubble": bubble, "play": play, "back": back, "close": close, "check": check, "lock": lock, "video": video}


def render(shape, width, height, colour=(255, 255, 255), samples=4):
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            cover = 0
            for sy in range(samples):
                for sx in range(samples):
                    if shape((i + (sx + 0.5) / samples) / width, (j + (sy + 0.5) / samples) / height) <= 0:
                        cover += 1
            row.append(colour + (round(255 * cover / (samples * samples)),))
        rows.append(row)
    return rows


def coin(x, y):
    return circle(x, y, 0.5, 0.5, 0.46)


def coin_art(size=64):
    """A gold coin with a rim and a star, in colour."""
    rows = render(coin, size, size, (255, 196, 40))
    for j in range(size):
        for i in range(size):
            x, y = (i + 0.5) / size, (j + 0.5) / size
            r, g, b, a = rows[j][i]
            if a and abs(circle(x, y, 0.5, 0.5, 0.34)) < 0.03:
                rows[j][i] = (230, 150, 20, a)
            elif a and polygon(x, y, star_points(0.5, 0.52, 0.22, 0.1)) < 0:
                rows[j][i] = (255, 236, 140, a)
    return rows


def main(root=None):
    out = os.path.join(root or ROOT, "textures", "hopsy", "ui")
    os.makedirs(out, exist_ok=True)
    shapes = {
        "pill": (lambda x, y: rounded_box(x * 3.2, y, 1.6, 0.5, 1.55, 0.45, 0.45), 256, 80),
        "panel": (lambda x, y: rounded_box(x, y * 1.25, 0.5, 0.625, 0.485, 0.61, 0.08), 256, 320),
        "card": (lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.47, 0.47, 0.16), 128, 128),
        "disc": (lambda x, y: circle(x, y, 0.5, 0.5, 0.47), 128, 128),
        "ring": (lambda x, y: abs(circle(x, y, 0.5, 0.5, 0.42)) - 0.05, 128, 128),
        "bar": (lambda x, y: rounded_box(x * 8, y, 4, 0.5, 3.95, 0.45, 0.45), 256, 32),
    }
    for name, (shape, w, h) in shapes.items():
        write_png(os.path.join(out, name + ".png"), render(shape, w, h))
    for name, shape in ICONS.items():
        write_png(os.path.join(out, "icon_" + name + ".png"), render(shape, 64, 64))
    write_png(os.path.join(out, "coin.png"), coin_art())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
