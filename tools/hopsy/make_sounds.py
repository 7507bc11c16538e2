#!/usr/bin/env python3
"""Writes the hopping game's sounds (mono 16-bit WAV) and its ring texture (PNG).

    tools/hopsy/make_sounds.py       # writes assets/sounds/hopsy/*.wav, assets/textures/hopsy/ring.png

Everything is synthesised here: short sine and square blips with envelopes, and a looping tune.
"""
import math
import os
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
RATE = 22050


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.005, decay=None, slide=0.0):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq + slide * t / seconds
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase)
        if shape == "square":
            s = 0.6 if s >= 0 else -0.6
        elif shape == "tri":
            s = 2 / math.pi * math.asin(math.sin(phase))
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay) if decay else max(0.0, 1 - t / seconds)
        out.append(s * env * volume)
    return out


def mix(*parts):
    length = max(offset + len(p) for offset, p in parts)
    out = [0.0] * length
    for offset, p in parts:
        for i, s in enumerate(p):
            out[offset + i] += s
    return out


def seq(notes, step, **kw):
    return mix(*[(int(i * step * RATE), tone(f, step * 1.6, **kw)) for i, f in enumerate(notes) if f])


def write_wav(name, samples):
    path = os.path.join(ROOT, "sounds", "hopsy", name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def music():
    # Eight bars of a bright arpeggio over a soft bass, 120 bpm, looping cleanly.
    beat = 0.25
    chords = [(261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7)] * 2
    parts = []
    for bar, chord in enumerate(chords):
        start = bar * 8 * beat
        for k in range(8):
            f = chord[k % 3] * (2 if k >= 4 else 1)
            parts.append((int((start + k * beat) * RATE), tone(f, beat * 0.9, 0.18, "tri", decay=0.12)))
        parts.append((int(start * RATE), tone(chord[0] / 2, 8 * beat * 0.98, 0.22, "sine", attack=0.02, decay=1.2)))
    total = int(len(chords) * 8 * beat * RATE)
    return mix(*parts)[:total]


def write_ring_png():
    size = 64
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
            a = max(0.0, 1 - abs(d - 0.8) / 0.12)
            row += bytes([255, 255, 255, int(255 * a)])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    path = os.path.join(ROOT, "textures", "hopsy", "ring.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def main():
    for i in range(5):  # climbing bounces for consecutive centre hits
        write_wav(f"bounce{i + 1}", tone(440 * 2 ** (i * 2 / 12), 0.12, 0.6, "sine", decay=0.05, slide=120))
    write_wav("collect_coin", seq([987.8, 1318.5], 0.06, volume=0.4, shape="square", decay=0.05))
    write_wav("change_color", tone(300, 0.35, 0.5, "tri", slide=600, decay=0.2))
    write_wav("completed_level", seq([523.3, 659.3, 784.0, 1046.5], 0.11, volume=0.45, shape="tri", decay=0.15))
    write_wav("level_failed", seq([392.0, 329.6, 261.6, 196.0], 0.14, volume=0.45, shape="square", decay=0.12))
    write_wav("rewarded", seq([784.0, 987.8, 1174.7, 1568.0], 0.07, volume=0.4, shape="sine", decay=0.08))
    write_wav("tick", tone(1500, 0.03, 0.4, "square", decay=0.01))
    write_wav("unlock", seq([523.3, 784.0, 1046.5], 0.09, volume=0.45, shape="tri", decay=0.12))
    write_wav("button", tone(880, 0.05, 0.4, "sine", decay=0.02))
    write_wav("music", music())
    write_ring_png()


if __name__ == "__main__":
    main()
