#!/usr/bin/env python3
"""Synthesises the toys' sounds into assets/sounds/toys/: the laser dot's twinkle, the mice's and
rats' squeaks, a prop landing, a clink and a shatter. Mono, 11025 Hz, 16-bit WAV. Only the
standard library is used and the random stream is seeded, so a rerun writes the same files.

    tools/make-toy-sounds.py [output-folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025
rng = random.Random(20270103)
LICENSE = """The sounds in this folder are synthesised by tools/make-toy-sounds.py from nothing but
arithmetic (no recordings or samples of any other work are used). They were made for Pawvella
and are dedicated to the public domain under CC0 1.0
(https://creativecommons.org/publicdomain/zero/1.0/); rerun the script to regenerate them.
"""


def tone(seconds, pitch, decay, volume=0.6, noise=0.0):
    """A tone whose pitch follows pitch(t) (Hz), fading by exp(-decay t), with some noise."""
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += 2 * math.pi * pitch(t) / RATE
        attack = min(1.0, t / 0.005)
        value = (math.sin(phase) * (1 - noise) + rng.uniform(-1, 1) * noise) * math.exp(-decay * t) * attack
        out.append(value * volume)
    return out


def mix(*parts):
    n = max(len(p) for _, p in parts)
    out = [0.0] * n
    for start, p in parts:
        offset = int(start * RATE)
        for i, v in enumerate(p):
            if offset + i < n:
                out[offset + i] += v
            else:
                out.append(v)
    return out


def twinkle():
    notes = [1320, 1760, 2093, 2637, 2093, 1760]
    return mix(*[(k * 0.12, tone(0.35, lambda t, f=f: f * (1 + 0.01 * math.sin(40 * t)), 9, 0.35)) for k, f in enumerate(notes)])


def squeak(start, end, seconds):
    return tone(seconds, lambda t: start + (end - start) * t / seconds + 120 * math.sin(60 * t), 6, 0.5)


def thud():
    return tone(0.25, lambda t: 140 - 200 * t, 22, 0.8, noise=0.35)


def clink():
    return mix((0, tone(0.4, lambda t: 2400, 14, 0.35)), (0, tone(0.4, lambda t: 3710, 18, 0.25)))


def shatter():
    parts = [(0, tone(0.5, lambda t: 300, 12, 0.5, noise=0.9))]
    for k in range(9):
        f = rng.uniform(2500, 5200)
        parts.append((rng.uniform(0, 0.35), tone(0.3, lambda t, f=f: f, 20, 0.22)))
    return mix(*parts)


SOUNDS = {
    "laser_twinkle": twinkle,
    "mouse_squeak": lambda: mix((0, squeak(1800, 2600, 0.18)), (0.22, squeak(2000, 2900, 0.2))),
    "rat_idle": lambda: squeak(1400, 1900, 0.25),
    "rat_dead": lambda: squeak(2400, 900, 0.45),
    "prop_land": thud,
    "prop_clink": clink,
    "prop_shatter": shatter,
}


def write(folder, name, samples):
    path = os.path.join(folder, name + ".wav")
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    data = b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    print("wrote", path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))), "assets", "sounds", "toys")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder, name, make())
    with open(os.path.join(folder, "LICENSE"), "w") as f:
        f.write(LICENSE)


if __name__ == "__main__":
    main()
