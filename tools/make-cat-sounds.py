#!/usr/bin/env python3
"""Synthesises the cat's sounds into assets/sounds/cat/: meows, purrs, hisses, bumps, steps,
jumps, splashes. Mono, 11025 Hz, 16-bit WAV, each under a second or two. Only the standard
library is used and the random stream is seeded, so a rerun writes the same files.

    tools/make-cat-sounds.py [output-folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025
rng = random.Random(20261224)


def frames(seconds):
    return int(round(seconds * RATE))


def envelope(i, n, attack=0.04, release=0.25):
    """Soft start and end as fractions of the sound's length."""
    t = i / max(1, n - 1)
    if t < attack:
        return math.sin(0.5 * math.pi * t / attack)
    if t > 1 - release:
        return max(0.0, math.cos(0.5 * math.pi * (t - (1 - release)) / release))
    return 1.0


def contour(points, t):
    """Piecewise-linear curve through (time fraction, value) points."""
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t0 <= t <= t1:
            return v0 + (v1 - v0) * (t - t0) / max(1e-9, t1 - t0)
    return points[-1][1]


def meow(seconds, pitch, bright, vibrato=4.0, gain=0.8):
    """A voiced cry: harmonics of a gliding pitch; the brightness curve opens and closes the
    mouth (more upper harmonics in the middle of the cry)."""
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f0 = contour(pitch, t) * (1 + 0.012 * math.sin(2 * math.pi * vibrato * i / RATE))
        phase += 2 * math.pi * f0 / RATE
        b = contour(bright, t)
        s = sum(math.sin(k * phase) * (b ** (k - 1)) / k for k in range(1, 9))
        breath = (rng.random() * 2 - 1) * 0.04
        out.append((s * 0.6 + breath) * envelope(i, n, 0.08, 0.3) * gain)
    return out


def purr(seconds, rate_hz=24.0, gain=0.6):
    """Low rumble: noise pulsed at the purr rate, smoothed into a growl."""
    n = frames(seconds)
    out, low = [], 0.0
    for i in range(n):
        low += 0.08 * ((rng.random() * 2 - 1) - low)
        pulse = 0.5 + 0.5 * math.sin(2 * math.pi * rate_hz * i / RATE)
        tone = math.sin(2 * math.pi * 55 * i / RATE) * 0.3
        out.append((low * 3 + tone) * pulse ** 2 * envelope(i, n, 0.1, 0.3) * gain)
    return out


def hiss(seconds, gain=0.5):
    """Bright noise: the difference of successive noise samples."""
    n = frames(seconds)
    out, last = [], 0.0
    for i in range(n):
        r = rng.random() * 2 - 1
        out.append((r - last) * 0.5 * envelope(i, n, 0.02, 0.5) * gain)
        last = r
    return out


def thump(seconds, freq_from, freq_to, gain=0.9, noise=0.2):
    """A struck body: a quickly falling tone with a little noise, decaying fast."""
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (freq_from + (freq_to - freq_from) * t) / RATE
        decay = math.exp(-6 * t)
        out.append((math.sin(phase) + noise * (rng.random() * 2 - 1)) * decay * gain)
    return out


def sweep(seconds, freq_from, freq_to, gain=0.6, wobble=0.0):
    """A gliding whistle (jumps, slips), optionally wobbling like a spring."""
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = freq_from * (freq_to / freq_from) ** t
        f *= 1 + wobble * math.sin(2 * math.pi * 18 * t)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * envelope(i, n, 0.02, 0.4) * gain)
    return out


def bells(seconds, notes, gain=0.5):
    """Twinkling stars: short bell tones one after another."""
    n = frames(seconds)
    out = [0.0] * n
    step = n // len(notes)
    for k, f in enumerate(notes):
        for i in range(n - k * step):
            d = math.exp(-8 * i / RATE)
            out[k * step + i] += (math.sin(2 * math.pi * f * i / RATE) + 0.3 * math.sin(2 * math.pi * f * 2.7 * i / RATE)) * d * gain
    return out


def splash(seconds, gain=0.7):
    """Water: a noise burst through a wandering low-pass with bubbly blips."""
    n = frames(seconds)
    out, low = [], 0.0
    for i in range(n):
        t = i / n
        k = 0.5 * math.exp(-3 * t) + 0.05
        low += k * ((rng.random() * 2 - 1) - low)
        blip = math.sin(2 * math.pi * (600 + 900 * t) * i / RATE) * (0.15 if (i // 400) % 3 == 0 else 0)
        out.append((low * 1.5 + blip) * math.exp(-3.5 * t) * gain)
    return out


def concat(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * frames(gap)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def write(folder, name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.89 / peak)
    data = b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    print(f"wrote {path} ({len(samples) / RATE:.2f} s)")


def sounds():
    short_meow = lambda s, p, b: meow(s, p, b)
    return {
        # Touch reactions: head, belly, left foot, right foot, swipe, the entry greeting.
        "touch_head": concat(purr(0.5), short_meow(0.45, [(0, 520), (0.4, 640), (1, 480)], [(0, 0.3), (0.5, 0.7), (1, 0.3)])),
        "touch_belly": meow(0.7, [(0, 700), (0.3, 820), (1, 420)], [(0, 0.5), (0.4, 0.85), (1, 0.3)]),
        "touch_left_foot": meow(0.35, [(0, 880), (0.5, 980), (1, 760)], [(0, 0.6), (1, 0.4)]),
        "touch_right_foot": meow(0.35, [(0, 820), (0.5, 940), (1, 700)], [(0, 0.6), (1, 0.4)]),
        "touch_swipe": mix(hiss(0.45), meow(0.6, [(0, 450), (0.5, 560), (1, 360)], [(0, 0.4), (0.5, 0.8), (1, 0.2)], gain=0.6)),
        "enter_greeting": concat(meow(0.35, [(0, 560), (1, 720)], [(0, 0.3), (1, 0.7)]),
                                 meow(0.55, [(0, 640), (0.3, 760), (1, 520)], [(0, 0.5), (0.4, 0.8), (1, 0.3)]), gap=0.08),
        # The five big actions.
        "action1": concat(meow(0.5, [(0, 600), (0.5, 700), (1, 560)], [(0, 0.4), (0.5, 0.8), (1, 0.4)]), purr(0.8)),
        "action2": concat(sweep(0.4, 300, 900, wobble=0.05), meow(0.5, [(0, 760), (1, 600)], [(0, 0.7), (1, 0.4)])),
        "action3": concat(*[meow(0.22, [(0, 700 + 60 * k), (1, 820 + 60 * k)], [(0, 0.5), (1, 0.7)]) for k in range(3)], gap=0.06),
        "action4": mix(meow(1.1, [(0, 380), (0.4, 520), (1, 300)], [(0, 0.3), (0.5, 0.9), (1, 0.2)]), purr(1.1, gain=0.3)),
        "action5": concat(hiss(0.3), thump(0.25, 180, 70), meow(0.6, [(0, 820), (0.2, 1000), (1, 640)], [(0, 0.6), (1, 0.3)])),
        # Incidental sounds of the animations and tasks.
        "slip": concat(sweep(0.35, 900, 250), thump(0.2, 140, 60)),
        "unhappy": meow(0.8, [(0, 480), (0.5, 420), (1, 300)], [(0, 0.5), (0.3, 0.6), (1, 0.2)]),
        "hungry": meow(0.9, [(0, 560), (0.25, 780), (0.7, 720), (1, 480)], [(0, 0.4), (0.5, 0.85), (1, 0.3)]),
        "sleepy": concat(meow(0.9, [(0, 420), (0.5, 380), (1, 260)], [(0, 0.2), (0.4, 0.5), (1, 0.1)]), purr(0.6, gain=0.4)),
        "click_head": thump(0.22, 260, 90, noise=0.35),
        "head_star": bells(0.9, [1320, 1760, 1568, 2093]),
        "action2_sound": sweep(0.5, 400, 1200, wobble=0.08),
        "move": concat(*[thump(0.08, 160, 90, gain=0.5, noise=0.5) for _ in range(4)], gap=0.14),
        "move_end": meow(0.3, [(0, 640), (1, 760)], [(0, 0.4), (1, 0.6)]),
        "bounce": thump(0.18, 320, 140, gain=0.8, noise=0.1),
        # Movement of the steered cat.
        "step": thump(0.07, 150, 80, gain=0.5, noise=0.6),
        "jump": sweep(0.3, 320, 780, wobble=0.03),
        "attack": mix(hiss(0.3, gain=0.7), sweep(0.2, 900, 300, gain=0.3)),
        "splash": splash(0.9),
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds", "cat")
    os.makedirs(folder, exist_ok=True)
    for name, samples in sounds().items():
        write(folder, name, samples)


if __name__ == "__main__":
    main()
