#!/usr/bin/env python3
"""The courtyard's theme rides and its turning sky, for "OutScene": a carousel, a swing and a
photo booth, each with its trigger at the door, a seat the cat is put on, one ride clip and its
sounds; and the sky (a procedural sky material the SkyManager turns, the sun turned with it).
tools/make-menus.py's courtyard calls courtyard_dressing(); this file also writes the rides'
clips (assets/animations/ThemeRides.json), materials and sounds. Same input, same files.

    tools/make-theme-rides.py      (writes the assets only; the scene comes with make-menus.py)
"""
import json
import math
import os
import random
import struct
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CUBE, SPHERE, CAPSULE, CYLINDER = 0, 1, 2, 3
CLIPS = "animations/ThemeRides.json"
CLICK = "sounds/ui/click.wav"
SKY = "materials/rides/CourtyardSky.json"
ROOT_OBJECT = "ThemeRides"
RATE = 11025
COLOURS = {
    "Canopy": [0.9, 0.36, 0.45, 1], "CanopyStripe": [1, 0.93, 0.78, 1], "Deck": [0.95, 0.78, 0.42, 1],
    "Pole": [0.93, 0.83, 0.55, 1], "HorseA": [1, 0.97, 0.92, 1], "HorseB": [0.55, 0.72, 0.95, 1],
    "Frame": [0.36, 0.55, 0.82, 1], "Rope": [0.86, 0.78, 0.6, 1], "Plank": [0.74, 0.48, 0.28, 1],
    "BoothBody": [0.56, 0.40, 0.80, 1], "Curtain": [0.92, 0.26, 0.3, 1], "Stool": [0.3, 0.24, 0.2, 1],
    "Flash": [1, 1, 0.85, 1],
}


def mat(name):
    return f"materials/rides/{name}.json"


def part(name, pos, size, material, primitive=CUBE, rot=(0, 0, 0), solid=False, children=None):
    o = {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(size)},
         "components": [{"type": "MeshFilter", "primitive": primitive},
                        {"type": "MeshRenderer", "materials": [mat(material)]}]}
    if solid:
        o["components"].append({"type": "BoxCollider"} if primitive == CUBE else {"type": "CapsuleCollider"})
    if children:
        o["children"] = children
    return o


def group(name, pos=(0, 0, 0), rot=(0, 0, 0), children=None):
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rot)}, "children": children or []}


def ride(name, pos, heading, door, body, sound, auto_exit=False):
    """A ride's root: the trigger at its door (centre, size), the clip, the seat path, sounds."""
    centre, size = door
    sounds = {"name": "Sounds", "active": False, "components": [
        {"type": "AudioSource", "clip": f"sounds/rides/{sound}.wav", "loop": True, "playOnAwake": True, "volume": 0.7}]}
    path = f"{ROOT_OBJECT}/{name}"
    control = {"type": "ThemeEnterControl", "IsAutoExit": auto_exit, "AniSet": path, "Sounds": f"{path}/Sounds",
               "ParentSet": f"{path}/{body['seat']}", "ClickClip": CLICK}
    return {"name": name, "transform": {"position": list(pos), "rotation": [0, heading, 0]}, "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": list(centre), "size": list(size)},
        {"type": "Animation", "clip": f"{CLIPS}#{name}", "playAutomatically": False}, control],
        "children": body["parts"] + [sounds]}


def carousel():
    horses = []
    for i in range(4):
        a = math.radians(90 * i)
        x, z = round(1.15 * math.sin(a), 3), round(-1.15 * math.cos(a), 3)
        horse = group(f"Horse{i}", (x, 0.55, z), (0, 90 * i + 90, 0), [
            part("Body", (0, 0, 0), (0.26, 0.26, 0.62), "HorseA" if i % 2 == 0 else "HorseB", CAPSULE, (90, 0, 0)),
            part("Head", (0, 0.22, 0.3), (0.2, 0.3, 0.22), "HorseA" if i % 2 == 0 else "HorseB", CAPSULE),
            part("Rod", (0, 0.6, 0), (0.05, 0.75, 0.05), "Pole", CYLINDER),
            group("Seat", (0, 0.14, 0))])
        horses.append(horse)
    stripes = [part(f"Stripe{i}", (0, 2.45, 0), (2.9, 0.06, 0.35), "CanopyStripe", CUBE, (0, 45 * i, 0)) for i in range(4)]
    platform = group("Platform", children=[part("Deck", (0, 0.12, 0), (3.0, 0.12, 3.0), "Deck", CYLINDER)] + horses
                     + [part("Canopy", (0, 2.4, 0), (3.2, 0.12, 3.2), "Canopy", CYLINDER)] + stripes)
    return {"seat": "Platform/Horse0/Seat",
            "parts": [part("CentrePole", (0, 1.25, 0), (0.22, 1.25, 0.22), "Pole", CYLINDER, solid=True), platform]}


def swing():
    posts = [part(f"Post{i}", (x, 1.1, 0), (0.12, 2.3, 0.12), "Frame", CUBE, (0, 0, tilt), solid=True)
             for i, (x, tilt) in enumerate([(-1.05, 8), (1.05, -8)])]
    pivot = group("Pivot", (0, 2.2, 0), children=[
        part("RopeL", (-0.35, -0.75, 0), (0.03, 1.5, 0.03), "Rope"),
        part("RopeR", (0.35, -0.75, 0), (0.03, 1.5, 0.03), "Rope"),
        part("Plank", (0, -1.52, 0), (0.9, 0.06, 0.4), "Plank", children=[]),
        group("Seat", (0, -1.48, 0))])
    return {"seat": "Pivot/Seat", "parts": posts + [part("TopBar", (0, 2.25, 0), (2.3, 0.12, 0.12), "Frame"), pivot]}


def booth():
    walls = [part("Back", (0, 1.1, 0.7), (1.5, 2.2, 0.08), "BoothBody", solid=True),
             part("Left", (-0.72, 1.1, 0), (0.08, 2.2, 1.4), "BoothBody", solid=True),
             part("Right", (0.72, 1.1, 0), (0.08, 2.2, 1.4), "BoothBody", solid=True),
             part("Roof", (0, 2.24, 0), (1.6, 0.1, 1.5), "BoothBody"),
             part("Stool", (0, 0.2, 0.2), (0.45, 0.2, 0.45), "Stool", CYLINDER)]
    curtain = part("Curtain", (-0.35, 1.25, -0.66), (0.7, 1.9, 0.04), "Curtain")
    flash = part("Flash", (0, 1.9, 0.6), (0.01, 0.01, 0.01), "Flash", SPHERE)
    return {"seat": "Seat", "parts": walls + [curtain, flash, group("Seat", (0, 0.4, 0.2), (0, 180, 0))]}


def courtyard_dressing():
    """The rides (the booth ends by itself once its photo is taken) and the turning sky."""
    write_assets()
    rides = [ride("Carousel", (-5.5, 0, 2.8), 0, ((0, 1, 0), (4.2, 2, 4.2)), carousel(), "carousel_tune"),
             ride("Swing", (5.8, 0, 3.0), 90, ((0, 1, -0.2), (2.2, 2, 2.0)), swing(), "swing_creak"),
             ride("PhotoBooth", (0, 0, 5.6), 0, ((0, 1, -0.4), (1.6, 2, 2.2)), booth(), "booth_shutter",
                  auto_exit=True)]
    sky = {"name": "Sky", "components": [{"type": "SkyManager", "SkyMaterial": SKY, "LightTrans": "Sun"}]}
    return [{"name": ROOT_OBJECT, "children": rides}, sky]


# ---- clips -----------------------------------------------------------------------------------

def keys(times, values):
    return [[t] + list(v) for t, v in zip(times, values)]


def clips():
    turn = [(0, 0, 0), (0, 90, 0), (0, 180, 0), (0, 270, 0), (0, 360, 0)]
    carousel_curves = [{"path": "Platform", "property": "localRotation", "keys": keys([0, 2, 4, 6, 8], turn)}]
    for i in range(4):
        a, b = (0, 0.55, 0), (0, 0.75, 0)
        bob = [a, b, a, b, a, b, a, b, a] if i % 2 == 0 else [b, a, b, a, b, a, b, a, b]
        x, z = round(1.15 * math.sin(math.radians(90 * i)), 3), round(-1.15 * math.cos(math.radians(90 * i)), 3)
        carousel_curves.append({"path": f"Platform/Horse{i}", "property": "localPosition",
                                "keys": keys([t * 1.0 for t in range(9)], [(x, y, z) for _, y, _ in bob])})
    swing_angles = [(0, 0, 0), (28, 0, 0), (0, 0, 0), (-28, 0, 0), (0, 0, 0), (34, 0, 0), (0, 0, 0), (-34, 0, 0), (0, 0, 0)]
    swing_curves = [{"path": "Pivot", "property": "localRotation",
                     "keys": keys([0, 0.8, 1.6, 2.4, 3.2, 4.0, 4.8, 5.6, 6.4], swing_angles)}]
    booth_curves = [
        {"path": "Curtain", "property": "localScale",
         "keys": keys([0, 0.6, 3.2, 3.8], [(0.7, 1.9, 0.04), (1.44, 1.9, 0.04), (1.44, 1.9, 0.04), (0.7, 1.9, 0.04)])},
        {"path": "Curtain", "property": "localPosition",
         "keys": keys([0, 0.6, 3.2, 3.8], [(-0.35, 1.25, -0.66), (0, 1.25, -0.66), (0, 1.25, -0.66), (-0.35, 1.25, -0.66)])},
        {"path": "Flash", "property": "localScale",
         "keys": keys([0, 1.4, 1.5, 1.7, 2.2, 2.3, 2.5], [(0.01,) * 3, (0.01,) * 3, (0.35,) * 3, (0.01,) * 3,
                                                        (0.01,) * 3, (0.35,) * 3, (0.01,) * 3])}]
    return {"Carousel": {"length": 8, "curves": carousel_curves}, "Swing": {"length": 6.4, "curves": swing_curves},
            "PhotoBooth": {"length": 3.8, "curves": booth_curves}}


# ---- sounds ----------------------------------------------------------------------------------

LICENSE = """The sounds in this folder are synthesised by tools/make-theme-rides.py from nothing but
arithmetic (no recordings or samples of any other work are used). They were made for Pawvella
and are dedicated to the public domain under CC0 1.0
(https://creativecommons.org/publicdomain/zero/1.0/); rerun the script to regenerate them.
"""


def note(out, start, freq, seconds, volume):
    first = int(start * RATE)
    for i in range(int(seconds * RATE)):
        t = i / RATE
        v = (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)) * math.exp(-5 * t)
        if first + i < len(out):
            out[first + i] += v * volume * min(1, t / 0.004)


def carousel_tune():
    """A music-box waltz of two bars, looping."""
    out = [0.0] * int(4.0 * RATE)
    melody = [659, 784, 880, 784, 659, 587, 523, 587, 659, 523, 440, 523]
    for i, f in enumerate(melody):
        note(out, i * 0.333, f, 0.6, 0.35)
        if i % 3 == 0:
            note(out, i * 0.333, f / 4, 0.9, 0.25)
    return out


def swing_creak(rng=None):
    """Two soft creaks a swing apart."""
    rng = rng or random.Random(32)
    out = [0.0] * int(3.2 * RATE)
    for start in (0.7, 2.3):
        first = int(start * RATE)
        for i in range(int(0.35 * RATE)):
            t = i / RATE
            pitch = 320 + 180 * t / 0.35
            v = math.sin(2 * math.pi * pitch * t) * (0.5 + 0.5 * math.sin(2 * math.pi * 31 * t))
            out[first + i] += (v * 0.5 + rng.uniform(-0.1, 0.1)) * math.sin(math.pi * t / 0.35)
    return out


def booth_shutter(rng=None):
    """The booth's two shutter clicks and its whirr, on a loop as long as the visit."""
    rng = rng or random.Random(33)
    out = [0.0] * int(3.8 * RATE)
    for start in (1.45, 2.25):
        first = int(start * RATE)
        for i in range(int(0.06 * RATE)):
            out[first + i] += rng.uniform(-1, 1) * math.exp(-60 * i / RATE) * 0.8
    for i in range(int(0.6 * RATE), int(1.2 * RATE)):
        out[i] += math.sin(2 * math.pi * 180 * i / RATE) * 0.08
    return out


def write_wav(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    data = b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def write_assets():
    folder = os.path.join(ROOT, "assets", "sounds", "rides")
    os.makedirs(folder, exist_ok=True)
    for name, make in [("carousel_tune", carousel_tune), ("swing_creak", swing_creak), ("booth_shutter", booth_shutter)]:
        write_wav(os.path.join(folder, name + ".wav"), make())
    with open(os.path.join(folder, "LICENSE"), "w") as f:
        f.write(LICENSE)
    materials = os.path.join(ROOT, "assets", "materials", "rides")
    os.makedirs(materials, exist_ok=True)
    for name, color in COLOURS.items():
        data = {"name": name, "shader": "Standard", "color": color, "floats": {"_Glossiness": 0.35}}
        if name == "Flash":
            data["colors"] = {"_EmissionColor": [1, 1, 0.8, 1]}
        with open(os.path.join(materials, name + ".json"), "w") as f:
            f.write(json.dumps(data) + "\n")
    with open(os.path.join(ROOT, "assets", SKY), "w") as f:
        f.write(json.dumps({"name": "CourtyardSky", "shader": "Skybox", "floats": {"_Exposure": 1.05, "_Rotation": 0},
                            "colors": {"_SkyTint": [0.42, 0.66, 0.95, 1], "_GroundColor": [0.5, 0.62, 0.42, 1],
                                       "_HorizonColor": [0.86, 0.91, 0.96, 1]}}) + "\n")
    with open(os.path.join(ROOT, "assets", CLIPS), "w") as f:
        f.write(json.dumps({"clips": clips()}) + "\n")


def main():
    write_assets()
    return 0


if __name__ == "__main__":
    sys.exit(main())
