#!/usr/bin/env python3
"""Writes the flock-trail sounds to assets/sounds/trail: jump, zippy, coin, gameOver, background.

Short synthesised tones (16-bit mono, 22050 Hz); run from the repository root.
"""
import math
import os
import struct
import wave

RATE = 22050


def write(name, samples):
    os.makedirs("assets/sounds/trail", exist_ok=True)
    with wave.open("assets/sounds/trail/%s.wav" % name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def sweep(f0, f1, seconds, volume=0.5, wave_shape=math.sin):
    n = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        envelope = min(1.0, i / 200) * (1 - t) ** 1.5
        out.append(volume * envelope * wave_shape(phase))
    return out


def notes(seq, length, volume=0.3):
    out = []
    for f in seq:
        n = int(length * RATE)
        for i in range(n):
            t = i / n
            env = min(1.0, i / 300) * (1 - t) ** 0.8
            out.append(volume * env * (math.sin(2 * math.pi * f * i / RATE) + 0.3 * math.sin(4 * math.pi * f * i / RATE)))
    return out


def main():
    write("jump", sweep(300, 700, 0.12, 0.45))
    write("zippy", sweep(900, 120, 0.35, 0.5, lambda p: 1.0 if math.sin(p) > 0 else -1.0))
    write("coin", notes([988, 1319], 0.09, 0.4))
    write("gameOver", notes([523, 440, 349, 262], 0.22, 0.4))
    melody = [392, 440, 494, 523, 494, 440, 392, 330, 349, 392, 440, 392, 330, 294, 330, 392]
    write("background", notes(melody, 0.25, 0.18))


if __name__ == "__main__":
    main()
