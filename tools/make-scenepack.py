#!/usr/bin/env python3
"""Writes the scene pack: the themed level and its wild animals, all made of primitives.

  assets/scenes/ThemedLevel.json   the level's entry: its manager, which loads the village
  assets/scenes/Village.json       houses with doors, the way to the pyramid and the temple, the
                                   exit back to the courtyard, twenty wild animals
  assets/scenes/Houses.json        the big, the medium and the small house, each with its spawn
  assets/scenes/Pyramid.json       a sandstone tomb: lever and statue, ceiling spikes, a spike floor
  assets/scenes/Temple.json        a mossy jungle temple with the same trials
  assets/scenes/WildAnimalPark.json a paddock of every kind of animal with a ranger to walk about
                                   and a free-flying inspection camera (Return switches to it)
  assets/animators/, assets/animations/ (WildAnimal, Lever, Statue, SpikesCeiling, ScreenFader),
  assets/materials/scenepack/, assets/sounds/scenepack/

The cat's model comes from tools/make-cat.py; the courtyard's gate into the level is placed by
tools/make-menus.py, which asks courtyard_gate() below.

    tools/make-scenepack.py

With --out FOLDER everything is written below FOLDER instead of assets/ (the regeneration test).
"""
import importlib.util
import json
import math
import os
import random
import struct
import sys
import wave

from scene_text import format_object

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets")
CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD, CONE = 0, 1, 2, 3, 4, 5, 6
PACK_SCENES = ["ThemedLevel", "Village", "Houses", "Pyramid", "Temple"]
VILLAGE, HOUSES, PYRAMID, TEMPLE = 1, 2, 3, 4
BIG, MED, SMALL = 0, 1, 2
WILDLIFE = "Wildlife"
CAT_MODEL = None  # tools/make-cat.py, which builds the cat's model


def tool(file_name):
    spec = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# ---- materials -------------------------------------------------------------------------------

MATERIALS = {
    # The village.
    "Meadow": [0.47, 0.70, 0.33, 1], "MeadowDark": [0.36, 0.58, 0.27, 1], "Road": [0.78, 0.68, 0.50, 1],
    "Plaster": [0.96, 0.91, 0.80, 1], "PlasterPink": [0.95, 0.78, 0.74, 1], "PlasterBlue": [0.76, 0.86, 0.93, 1],
    "RoofRed": [0.78, 0.30, 0.22, 1], "RoofBlue": [0.28, 0.42, 0.66, 1], "RoofGreen": [0.30, 0.52, 0.34, 1],
    "Timber": [0.52, 0.35, 0.21, 1], "TimberDark": [0.36, 0.24, 0.15, 1], "DoorWood": [0.62, 0.40, 0.22, 1],
    "Stone": [0.66, 0.66, 0.68, 1], "StoneDark": [0.46, 0.47, 0.50, 1], "Leaves": [0.30, 0.60, 0.28, 1],
    "LeavesLight": [0.50, 0.74, 0.32, 1], "Bark": [0.45, 0.32, 0.22, 1], "Pond": [0.30, 0.58, 0.80, 1],
    "Blossom": [0.98, 0.62, 0.72, 1], "Sunflower": [0.99, 0.82, 0.22, 1], "Window": [0.62, 0.82, 0.95, 1],
    "Hay": [0.90, 0.78, 0.40, 1], "Portal": [0.55, 0.85, 1.0, 1],
    # The houses.
    "Floorboards": [0.74, 0.56, 0.36, 1], "Rug": [0.70, 0.26, 0.30, 1], "RugBlue": [0.26, 0.42, 0.70, 1],
    "Blanket": [0.40, 0.62, 0.82, 1], "Pillow": [0.98, 0.96, 0.92, 1], "Hearth": [0.55, 0.36, 0.30, 1],
    "Ember": [1.0, 0.55, 0.15, 1], "Pottery": [0.80, 0.46, 0.30, 1], "Book": [0.34, 0.50, 0.70, 1],
    # The pyramid and the temple.
    "Sand": [0.91, 0.80, 0.56, 1], "Sandstone": [0.86, 0.70, 0.46, 1], "SandstoneDark": [0.70, 0.55, 0.35, 1],
    "Gold": [1.0, 0.80, 0.25, 1], "TorchFlame": [1.0, 0.62, 0.18, 1], "Spikes": [0.72, 0.74, 0.78, 1],
    "Pit": [0.22, 0.17, 0.14, 1], "TempleStone": [0.58, 0.62, 0.58, 1], "TempleFloor": [0.50, 0.54, 0.50, 1], "TempleTile": [0.42, 0.47, 0.42, 1],
    "TombFloor": [0.80, 0.64, 0.42, 1], "Hill": [0.40, 0.62, 0.32, 1], "HillFar": [0.46, 0.64, 0.52, 1], "Moss": [0.34, 0.52, 0.30, 1],
    "Jade": [0.30, 0.75, 0.55, 1], "LeverRed": [0.85, 0.22, 0.18, 1], "Hint": [1.0, 0.92, 0.30, 1],
    # The animals: every kind has three coats; the first is the one its parts are drawn in.
    "DeerTan": [0.74, 0.52, 0.32, 1], "DeerRed": [0.66, 0.38, 0.22, 1], "DeerGrey": [0.62, 0.56, 0.50, 1],
    "BoarBrown": [0.40, 0.29, 0.22, 1], "BoarGrey": [0.42, 0.40, 0.40, 1], "BoarRust": [0.52, 0.32, 0.20, 1],
    "FoxOrange": [0.92, 0.48, 0.16, 1], "FoxRed": [0.80, 0.30, 0.14, 1], "FoxSilver": [0.70, 0.70, 0.74, 1],
    "SheepWhite": [0.96, 0.95, 0.90, 1], "SheepCream": [0.93, 0.87, 0.74, 1], "SheepBlack": [0.30, 0.28, 0.28, 1],
    "Muzzle": [0.20, 0.16, 0.14, 1], "Antler": [0.86, 0.78, 0.62, 1], "Tusk": [0.97, 0.95, 0.86, 1],
    "FurWhite": [0.98, 0.97, 0.95, 1], "SheepFace": [0.35, 0.30, 0.28, 1],
    # The ranger of the park.
    "Ranger": [0.30, 0.50, 0.32, 1], "Skin": [0.96, 0.80, 0.66, 1], "Marker": [1.0, 0.85, 0.25, 1],
}
GLOWING = {"Portal": [0.25, 0.45, 0.6, 1], "Ember": [0.8, 0.35, 0.05, 1], "TorchFlame": [0.9, 0.5, 0.1, 1],
           "Window": [0.15, 0.2, 0.25, 1], "Gold": [0.25, 0.18, 0.02, 1], "Jade": [0.05, 0.2, 0.12, 1],
           "Hint": [0.6, 0.5, 0.1, 1], "Marker": [0.5, 0.4, 0.05, 1]}


def mat(name):
    return f"materials/scenepack/{name}.json"


def write_json(rel, data, compact=False):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=None if compact else 1)
        f.write("\n")


def write_materials():
    for name, colour in MATERIALS.items():
        m = {"name": name, "shader": "Standard", "color": colour}
        if name in GLOWING:
            m["colors"] = {"_EmissionColor": GLOWING[name]}
        write_json(f"materials/scenepack/{name}.json", m, compact=True)
    write_json("materials/scenepack/Sky.json", {"name": "Sky", "shader": "Skybox", "floats": {"_Exposure": 1.1},
                                                 "colors": {"_SkyTint": [0.45, 0.68, 0.95, 1],
                                                            "_GroundColor": [0.78, 0.86, 0.9, 1]}}, compact=True)


# ---- sounds ----------------------------------------------------------------------------------

def write_wav(rel, samples, rate=22050):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def call_sound(start_hz, end_hz, seconds, vibrato=0.0, noise=0.0, rate=22050):
    """A short animal call: a gliding tone with an attack and a decay, some breath."""
    rng = random.Random(int(start_hz * 7 + end_hz))
    out, phase = [], 0.0
    n = int(rate * seconds)
    for i in range(n):
        t = i / rate
        k = i / n
        f = start_hz + (end_hz - start_hz) * k + vibrato * math.sin(2 * math.pi * 7 * t) * start_hz
        phase += 2 * math.pi * f / rate
        env = min(1, t * 40) * (1 - k) ** 1.5
        tone = 0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
        out.append(env * (tone * (1 - noise) + noise * (rng.random() * 2 - 1)) * 0.7)
    return out


def clunk(rate=22050):
    out = []
    for i in range(int(rate * 0.35)):
        t = i / rate
        out.append(math.exp(-t * 18) * (0.7 * math.sin(2 * math.pi * 95 * t) + 0.3 * math.sin(2 * math.pi * 240 * t)))
    return out


def scrape(rate=22050):
    rng = random.Random(11)
    out, low = [], 0.0
    for i in range(int(rate * 0.6)):
        t = i / rate
        low += (rng.random() * 2 - 1 - low) * 0.2
        out.append(low * math.exp(-t * 4) * 0.9 + 0.3 * math.exp(-t * 9) * math.sin(2 * math.pi * 1800 * t))
    return out


def ambience(rate=22050, seconds=6.0):
    """A soft, seamless pad of three slow notes under a breeze."""
    rng = random.Random(5)
    out, low = [], 0.0
    n = int(rate * seconds)
    for i in range(n):
        t = i / rate
        low += (rng.random() * 2 - 1 - low) * 0.02
        pad = sum(math.sin(2 * math.pi * f * t) for f in (220.0, 277.5, 330.0)) / 3
        swell = 0.5 + 0.5 * math.sin(2 * math.pi * t / seconds)
        out.append(0.12 * pad * (0.6 + 0.4 * swell) + 0.25 * low)
    return out


def write_sounds():
    write_wav("sounds/scenepack/deer_call.wav", call_sound(900, 600, 0.35, vibrato=0.02, noise=0.2))
    write_wav("sounds/scenepack/boar_grunt.wav", call_sound(140, 90, 0.4, noise=0.45))
    write_wav("sounds/scenepack/fox_yip.wav", call_sound(1300, 1700, 0.18, noise=0.1))
    write_wav("sounds/scenepack/sheep_baa.wav", call_sound(420, 380, 0.6, vibrato=0.06, noise=0.15))
    write_wav("sounds/scenepack/lever.wav", clunk())
    write_wav("sounds/scenepack/spikes.wav", scrape())
    write_wav("sounds/scenepack/ambience.wav", ambience())


def sound(name):
    return f"sounds/scenepack/{name}.wav"


# ---- scene pieces ----------------------------------------------------------------------------

def obj(name, pos=(0, 0, 0), rot=(0, 0, 0), scale=None, components=(), children=(), tag=None, layer=None,
        active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    t = {"position": list(pos), "rotation": list(rot)}
    if scale is not None:
        t["scale"] = list(scale)
    o["transform"] = t
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def shape(name, primitive, material, pos=(0, 0, 0), size=(1, 1, 1), rot=(0, 0, 0), solid=False, tag=None,
          layer=None, shadows=True, sides=None, extra=()):
    filt = {"type": "MeshFilter", "primitive": primitive}
    if sides:
        filt["sides"] = sides
    renderer = {"type": "MeshRenderer", "materials": [mat(material)]}
    if not shadows:
        renderer["castShadows"] = False
    components = [filt, renderer]
    if solid:
        components.append({"type": "BoxCollider"} if primitive in (CUBE, QUAD, PLANE) else
                          {"type": "SphereCollider"} if primitive == SPHERE else {"type": "CapsuleCollider"})
    components += list(extra)
    return obj(name, pos, rot, size, components, tag=tag, layer=layer)


def block(name, pos, size, material, rot=(0, 0, 0), solid=True, tag=None, shadows=True, baked=False):
    """A box of the level; floors are tagged "Floor" and stay on the Default layer, where the
    animals' floor test looks. Static pieces keep their baked-lighting data."""
    extra = [{"type": "LightMapData"}] if baked else []
    return shape(name, CUBE, material, pos, size, rot, solid=solid, tag=tag, shadows=shadows, extra=extra)


def floor(name, pos, size, material):
    return block(name, pos, size, material, tag="Floor", baked=True)


def trigger_box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": list(size), "center": list(center)}


def scene_basics(sky, ambient, sun_rot, sun_colour, sun_intensity, fog=None):
    env = {"type": "SceneRenderSettings", "ambientLight": ambient}
    if fog:
        env.update(fog)
    return [
        obj("Sun", rot=sun_rot, components=[{"type": "Light", "lightType": 1, "color": sun_colour,
                                             "intensity": sun_intensity, "shadows": 2, "shadowStrength": 0.65}]),
        obj("Environment", components=[env]),
        obj("AudioManager", components=[{"type": "AudioSource", "playOnAwake": False},
                                        {"type": "AudioManager", "AudioSet": "AudioManager"}]),
        obj("Fader", components=[{"type": "FadeIn", "Duration": 0.8}]),
        obj("ScreenFader", components=[{"type": "Animator", "controller": "animators/ScreenFader.json"}]),
        obj("EventSystem", components=[{"type": "EventSystem"}]),
    ]


def follow_camera(sky, offset=(0, 4.2, -5.5), pitch=30, fov=55):
    return obj("CameraRig", components=[{"type": "FollowTarget", "Target": "Cat"}], children=[
        obj("Main Camera", offset, (pitch, 0, 0), tag="MainCamera",
            components=[{"type": "Camera", "fieldOfView": fov, "backgroundColor": sky, "farClipPlane": 200}])])


def virtual_camera(sky, follow, offset, height, fov=55):
    """A camera that follows from behind and above at a fixed height."""
    return obj("Main Camera", (0, height, -8), (25, 0, 0), tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": fov, "backgroundColor": sky, "farClipPlane": 200},
        {"type": "VirtualCamera", "follow": follow, "lookAt": follow + "/PlayerMark", "offset": list(offset),
         "damping": 0.25, "minRadius": 1},
        {"type": "CustomLockCameraY", "m_YPosition": height}])


def the_cat(indoor, pos, rot=0):
    cat = indoor.cat()
    cat["transform"] = {"position": list(pos), "rotation": [0, rot, 0]}
    cat["components"] = [c for c in cat["components"] if c["type"] != "ScratchKey"]
    for c in cat["components"]:
        if c["type"] == "PlayerMove":
            c["waterLevel"] = -10
            c["velocity"] = 4
    # A marker that the helpers following "the player" find (the cat itself is tagged "Animal").
    cat["children"] = [CAT_MODEL.model()] + cat["children"] + [obj("PlayerMark", (0, 0.9, 1.5), tag="Player")]
    return cat


def cat_companions(indoor, pos, rot=0):
    """What the steered cat needs around it in every walkable scene of the level."""
    control = indoor.control
    return [
        obj("LandingDust", active=False, components=[
            indoor.particles(0.5, 0.6, 0.8, 0.15, [0.85, 0.78, 0.6, 0.8], 20), {"type": "HideWhenPlayed"}]),
        obj("ClickMark", components=[indoor.particles(0.4, 0.5, 0.6, 0.1, [1, 0.85, 0.3, 1], 16, play_on_awake=False)]),
        obj("CatSpot", pos, (0, rot, 0)),
        the_cat(indoor, pos, rot),
        # The controls keep to the screen's safe area (clear of a notch), as in the indoor room.
        indoor.canvas("Controls", [{"name": "SafeArea", "layer": "UI", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "SafeAreaFit"}], "children": [
            control("Stick", "TouchStickControl", [0, 0], [95, 110], [150, 150]),
            control("JumpButton", "TouchButtonControl", [1, 0], [-70, 150], [80, 80], {"action": 1}),
            control("AttackButton", "TouchButtonControl", [1, 0], [-160, 70], [76, 76], {"action": 2}),
            control("PounceButton", "TouchButtonControl", [1, 0], [-62, 52], [64, 64], {"action": 3}),
        ]}]),
    ]


def doorway(name, pos, yaw, level, house=BIG, frame="Timber", leaf="DoorWood", width=1.3, height=2.1, side=1):
    """A door facing `yaw` (its forward points out of the house, where the cat comes back): a
    frame, a leaf that swings open as the cat comes near, and the threshold that changes scene,
    on the side the cat comes from (`side` 1: in front, -1: behind)."""
    return obj(name, pos, (0, yaw, 0), components=[
        {"type": "Door_SceneChange", "_animator": "ScreenFader", "level_id": level, "HouseType": house},
        trigger_box((width * 0.8, 1.2, 0.6), (0, 0.6, side * 0.4))], children=[
        block("FrameLeft", (-width / 2 - 0.1, height / 2, 0), (0.2, height, 0.3), frame, solid=False),
        block("FrameRight", (width / 2 + 0.1, height / 2, 0), (0.2, height, 0.3), frame, solid=False),
        block("FrameTop", (0, height + 0.1, 0), (width + 0.4, 0.2, 0.3), frame, solid=False),
        block("Dark", (0, height / 2, -side * 0.04), (width, height, 0.02), "Pit", solid=False, shadows=False),
        obj("Swing", components=[{"type": "OpenDoor", "DoorOpenAngle": 90 * side},
                                 trigger_box((width * 2.5, 2, 3.0), (0, 1, side * 1.2))], children=[
            obj("Hinge", (-width / 2, 0, 0), children=[
                block("Leaf", (width / 2, height / 2, 0), (width, height, 0.08), leaf, solid=False),
                shape("Knob", SPHERE, "Gold", (width - 0.15, height * 0.48, side * 0.08), (0.1, 0.1, 0.1))])]),
    ])


# ---- the animals -----------------------------------------------------------------------------

KINDS = {
    # body: (length, height, width, y); leg length; head size; neck (y, z)
    "Deer": {"coat": ["DeerTan", "DeerRed", "DeerGrey"], "body": (0.9, 0.55, 0.45, 0.95), "leg": 0.75,
             "head": 0.32, "neck": (1.35, 0.45), "speed": 3.0, "call": "deer_call", "radius": 0.4},
    "Boar": {"coat": ["BoarBrown", "BoarGrey", "BoarRust"], "body": (0.85, 0.55, 0.5, 0.55), "leg": 0.35,
             "head": 0.36, "neck": (0.62, 0.5), "speed": 2.4, "call": "boar_grunt", "radius": 0.42},
    "Fox": {"coat": ["FoxOrange", "FoxRed", "FoxSilver"], "body": (0.6, 0.3, 0.28, 0.42), "leg": 0.33,
            "head": 0.26, "neck": (0.56, 0.32), "speed": 3.4, "call": "fox_yip", "radius": 0.3},
    "Sheep": {"coat": ["SheepWhite", "SheepCream", "SheepBlack"], "body": (0.8, 0.62, 0.6, 0.7), "leg": 0.42,
              "head": 0.26, "neck": (0.85, 0.46), "speed": 2.0, "call": "sheep_baa", "radius": 0.42},
}


def animal_parts(kind):
    k = KINDS[kind]
    coat = k["coat"][0]
    length, height, width, y = k["body"]
    leg, head, (neck_y, neck_z) = k["leg"], k["head"], k["neck"]
    legs = []
    for name, x, z in (("LegFL", 1, 1), ("LegFR", -1, 1), ("LegBL", 1, -1), ("LegBR", -1, -1)):
        hoof = "Muzzle" if kind in ("Deer", "Boar", "Sheep") else "FurWhite"
        legs.append(obj(name, (x * width * 0.3, leg, z * length * 0.32), children=[
            shape("Upper", CAPSULE, coat if kind != "Sheep" else "SheepFace", (0, -leg / 2, 0),
                  (0.11 if kind != "Boar" else 0.14, leg / 2, 0.11 if kind != "Boar" else 0.14)),
            shape("Foot", SPHERE, hoof, (0, -leg + 0.04, 0.02), (0.12, 0.08, 0.14), shadows=False)]))
    head_parts = [shape("Skull", SPHERE, coat if kind != "Sheep" else "SheepFace", (0, 0, 0), (head, head * 0.9, head * 1.1))]
    eye_y, eye_z = head * 0.15, head * 0.4
    for side in (1, -1):
        head_parts.append(shape(f"Eye{'L' if side > 0 else 'R'}", SPHERE, "Muzzle",
                                (side * head * 0.3, eye_y, eye_z), (0.06, 0.06, 0.04), shadows=False))
    if kind == "Deer":
        head_parts += [shape("Snout", CAPSULE, coat, (0, -0.05, 0.2), (0.13, 0.12, 0.13), rot=(90, 0, 0)),
                       shape("Nose", SPHERE, "Muzzle", (0, -0.04, 0.33), (0.07, 0.06, 0.05), shadows=False)]
        for side in (1, -1):
            head_parts += [shape(f"Ear{side}", SPHERE, coat, (side * 0.17, 0.12, -0.02), (0.07, 0.16, 0.04),
                                 rot=(0, 0, -side * 45)),
                           shape(f"Antler{side}", CYLINDER, "Antler", (side * 0.09, 0.28, -0.02), (0.035, 0.16, 0.035),
                                 rot=(0, 0, -side * 18)),
                           shape(f"Tine{side}", CYLINDER, "Antler", (side * 0.16, 0.38, 0.03), (0.03, 0.08, 0.03),
                                 rot=(30, 0, -side * 50))]
    elif kind == "Boar":
        head_parts += [shape("Snout", CYLINDER, coat, (0, -0.06, 0.22), (0.2, 0.1, 0.2), rot=(90, 0, 0)),
                       shape("Nose", CYLINDER, "Pit", (0, -0.06, 0.33), (0.14, 0.01, 0.11), rot=(90, 0, 0),
                             shadows=False)]
        for side in (1, -1):
            head_parts += [shape(f"Tusk{side}", CONE, "Tusk", (side * 0.1, -0.08, 0.28), (0.04, 0.08, 0.04),
                                 rot=(-20, 0, side * 20)),
                           shape(f"Ear{side}", SPHERE, coat, (side * 0.15, 0.15, -0.05), (0.08, 0.1, 0.04),
                                 rot=(0, 0, -side * 30))]
    elif kind == "Fox":
        head_parts += [shape("Snout", CONE, coat, (0, -0.04, 0.22), (0.14, 0.16, 0.14), rot=(90, 0, 0)),
                       shape("Nose", SPHERE, "Muzzle", (0, -0.04, 0.3), (0.05, 0.05, 0.05), shadows=False),
                       shape("Cheeks", SPHERE, "FurWhite", (0, -0.08, 0.08), (0.2, 0.1, 0.18))]
        for side in (1, -1):
            head_parts.append(shape(f"Ear{side}", CONE, coat, (side * 0.09, 0.17, -0.02), (0.09, 0.12, 0.05),
                                    rot=(0, 0, -side * 12)))
    else:  # sheep: a dark face in a woolly cap
        head_parts += [shape("Wool", SPHERE, coat, (0, 0.09, -0.04), (0.3, 0.2, 0.28)),
                       shape("Nose", SPHERE, "Muzzle", (0, -0.05, 0.15), (0.08, 0.06, 0.05), shadows=False)]
        for side in (1, -1):
            head_parts.append(shape(f"Ear{side}", SPHERE, "SheepFace", (side * 0.16, 0.02, 0), (0.14, 0.05, 0.07)))
    tail_size = {"Deer": (0.1, 0.14, 0.08), "Boar": (0.04, 0.16, 0.04), "Fox": (0.17, 0.17, 0.45),
                 "Sheep": (0.14, 0.14, 0.12)}[kind]
    tail_parts = [shape("Brush", SPHERE if kind != "Boar" else CAPSULE, coat, (0, -0.02, -tail_size[2] / 2),
                        tail_size, rot=(30 if kind == "Fox" else 0, 0, 0))]
    if kind == "Fox":
        tail_parts.append(shape("Tip", SPHERE, "FurWhite", (0, -0.12, -0.42), (0.1, 0.1, 0.14)))
    if kind == "Deer":
        tail_parts.append(shape("Tip", SPHERE, "FurWhite", (0, -0.02, -0.05), (0.07, 0.1, 0.05), shadows=False))
    body_mesh = shape("Body", SPHERE if kind != "Boar" else CAPSULE, coat, (0, y, 0),
                      (width, height, length) if kind != "Boar" else (width, length * 0.6, height),
                      rot=(90, 0, 0) if kind == "Boar" else (0, 0, 0))
    if kind == "Fox":
        body_mesh["children"] = []
    belly = []
    if kind == "Deer":
        belly.append(shape("Belly", SPHERE, "FurWhite", (0, y - height * 0.22, 0), (width * 0.8, height * 0.5, length * 0.8),
                           shadows=False))
    parts = [body_mesh] + belly + legs + [
        obj("Head", (0, neck_y, neck_z), children=[obj("Pivot", children=head_parts)]),
        obj("Tail", (0, y + height * 0.2, -length * 0.48), children=tail_parts)]
    if kind in ("Deer", "Sheep", "Fox"):
        parts.insert(1, shape("Neck", CAPSULE, coat if kind != "Sheep" else coat, (0, (y + neck_y) / 2, neck_z * 0.75),
                              (0.16 if kind != "Fox" else 0.12, (neck_y - y) * 0.7 + 0.1, 0.16 if kind != "Fox" else 0.12),
                              rot=(-30 if kind == "Deer" else -50, 0, 0)))
    return parts


def animal(name, kind, pos, yaw, area, size=(8, 8), max_idle=8, random_skin=True):
    """One wild animal: a character controller at its feet, its animator and mind, and the
    parts; its visible body carries the visibility test."""
    k = KINDS[kind]
    top = k["neck"][0] + k["head"]
    parts = animal_parts(kind)
    body = parts[0]
    body["components"].append({"type": "VisibleControl", "AISet": name})
    o = obj(name, pos, (0, yaw, 0), layer=WILDLIFE, components=[
        {"type": "CharacterController", "radius": k["radius"], "height": max(top, 2 * k["radius"] + 0.05),
         "center": [0, max(top, 2 * k["radius"] + 0.05) / 2, 0], "stepOffset": 0.25},
        {"type": "Animator", "controller": "animators/WildAnimal.json"},
        {"type": "AnimalsAI", "Parent": area, "MoveAreaX": size[0], "MoveAreaZ": size[1], "MoveSpeed": k["speed"],
         "IsRandomSkin": random_skin, "SkinList": [mat(c) for c in k["coat"]], "HitClip": sound(k["call"]),
         "MaxIdleTime": max_idle, "MeshRender": f"{name}/Body"}], children=parts)
    return set_layer(o, WILDLIFE)


def set_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        set_layer(c, layer)
    return o


def animal_clips():
    def rot(path, keys):
        return {"path": path, "property": "localRotation", "keys": keys}

    def pos(path, keys):
        return {"path": path, "property": "localPosition", "keys": keys}

    def legs(length, swing):
        h = length / 2
        return [rot("LegFL", [[0, swing, 0, 0], [h, -swing, 0, 0], [length, swing, 0, 0]]),
                rot("LegBR", [[0, swing, 0, 0], [h, -swing, 0, 0], [length, swing, 0, 0]]),
                rot("LegFR", [[0, -swing, 0, 0], [h, swing, 0, 0], [length, -swing, 0, 0]]),
                rot("LegBL", [[0, -swing, 0, 0], [h, swing, 0, 0], [length, -swing, 0, 0]])]

    still_legs = [rot(n, [[0, 0, 0, 0]]) for n in ("LegFL", "LegFR", "LegBL", "LegBR")]
    return {
        "Idle": {"loop": True, "length": 3.0, "curves": still_legs + [
            rot("Head/Pivot", [[0, 0, 0, 0], [0.8, 8, 10, 0], [1.6, 22, 0, 0], [2.3, 4, -12, 0], [3.0, 0, 0, 0]]),
            rot("Tail", [[0, 0, 0, 0], [0.5, 0, 18, 0], [1.0, 0, -18, 0], [1.5, 0, 0, 0], [3.0, 0, 0, 0]])]},
        "Walk": {"loop": True, "length": 0.8, "curves": legs(0.8, 24) + [
            rot("Head/Pivot", [[0, 4, 0, 0], [0.4, -2, 0, 0], [0.8, 4, 0, 0]]),
            rot("Tail", [[0, 0, 10, 0], [0.4, 0, -10, 0], [0.8, 0, 10, 0]])]},
        "Run": {"loop": True, "length": 0.45, "curves": legs(0.45, 40) + [
            rot("Head/Pivot", [[0, -6, 0, 0], [0.22, 2, 0, 0], [0.45, -6, 0, 0]]),
            rot("Tail", [[0, 25, 0, 0]])]},
        "Get_Hit": {"loop": False, "length": 0.7, "curves": still_legs + [
            rot("Head/Pivot", [[0, 0, 0, 0], [0.1, -35, 0, 15], [0.35, -20, 0, -10], [0.7, 0, 0, 0]]),
            rot("Tail", [[0, 50, 0, 0], [0.7, 0, 0, 0]]),
            rot("LegFL", [[0, 0, 0, 0], [0.12, -30, 0, 0], [0.7, 0, 0, 0]]),
            rot("LegFR", [[0, 0, 0, 0], [0.12, -30, 0, 0], [0.7, 0, 0, 0]])]},
    }


def animal_controller():
    def cond(parameter, mode, threshold=None):
        c = {"parameter": parameter, "mode": mode}
        if threshold is not None:
            c["threshold"] = threshold
        return c

    def go(to, conditions, duration=0.2, exit_time=None):
        t = {"to": to, "duration": duration, "conditions": conditions}
        if exit_time is not None:
            t["exitTime"] = exit_time
        return t

    run, walk = [cond("MoveSpeed", "Greater", 0.7)], [cond("MoveSpeed", "Greater", 0.1)]
    stop = [cond("MoveSpeed", "Less", 0.1)]
    clip = lambda n: f"animations/WildAnimal.json#{n}"
    return {"parameters": [{"name": "MoveSpeed", "type": "Float"}, {"name": "Idle", "type": "Trigger"},
                           {"name": "Hit", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "tag": "Idle", "clip": clip("Idle"), "transitions": [go("Run", run), go("Walk", walk)]},
                {"name": "Walk", "tag": "Move", "clip": clip("Walk"),
                 "transitions": [go("Run", run), go("Idle", stop)]},
                {"name": "Run", "tag": "Move", "clip": clip("Run"),
                 "transitions": [go("Idle", stop), go("Walk", [cond("MoveSpeed", "Less", 0.7)])]},
                {"name": "Get_Hit", "tag": "Hit", "clip": clip("Get_Hit"),
                 "transitions": [go("Idle", [], duration=0.15, exit_time=1)]}],
                "anyState": [go("Get_Hit", [cond("Hit", "If")], duration=0.05) | {"canTransitionToSelf": True},
                             go("Idle", [cond("Idle", "If")], duration=0.2) | {"canTransitionToSelf": True}]}]}


def prop_animators():
    """The lever, the statue it wakes, the ceiling spikes and the screen fader."""
    def controller(name, trigger, rest, moved, back_after=None):
        states = [{"name": rest, "clip": f"animations/ScenePackProps.json#{name}{rest}", "loop": True},
                  {"name": moved, "clip": f"animations/ScenePackProps.json#{name}{moved}", "loop": False}]
        if back_after:
            states[1]["transitions"] = [{"to": rest, "exitTime": 1, "duration": 0.1}]
        write_json(f"animators/{name}.json", {
            "parameters": [{"name": trigger, "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": rest, "states": states,
                        "anyState": [{"to": moved, "duration": 0, "conditions": [{"parameter": trigger, "mode": "If"}]}]}]})

    rot = lambda p, keys: {"path": p, "property": "localRotation", "keys": keys}
    pos = lambda p, keys: {"path": p, "property": "localPosition", "keys": keys}
    clips = {}
    controller("Lever", "ActivateLever", "Up", "Pulled")
    clips["LeverUp"] = {"length": 1, "curves": [rot("Handle", [[0, -35, 0, 0]])]}
    clips["LeverPulled"] = {"length": 0.5, "curves": [rot("Handle", [[0, -35, 0, 0], [0.5, 35, 0, 0]])]}
    controller("Statue", "ActivateStatue", "Asleep", "Awake")
    clips["StatueAsleep"] = {"length": 1, "curves": [pos("Figure", [[0, 0, 0, 0]]), rot("Figure", [[0, 0, 0, 0]]),
                                                   pos("Figure/Eyes", [[0, 0, 0, -0.2]])]}
    clips["StatueAwake"] = {"length": 2.5, "curves": [
        pos("Figure", [[0, 0, 0, 0], [2.0, 0, 0.6, 0], [2.5, 0, 0.5, 0]]),
        rot("Figure", [[0, 0, 0, 0], [0.8, 0, 120, 0], [1.6, 0, 240, 0], [2.5, 0, 360, 0]]),
        pos("Figure/Eyes", [[0, 0, 0, -0.2], [0.6, 0, 0, 0.02]])]}
    controller("SpikesCeiling", "Enable", "Raised", "Dropped", back_after=True)
    clips["SpikesCeilingRaised"] = {"length": 1, "curves": [pos("Spikes", [[0, 0, 0, 0]])]}
    clips["SpikesCeilingDropped"] = {"length": 1.6, "curves": [
        pos("Spikes", [[0, 0, 0, 0], [0.15, 0, -1.9, 0], [0.9, 0, -1.9, 0], [1.6, 0, 0, 0]])]}
    write_json("animations/ScenePackProps.json", {"clips": clips}, compact=True)
    write_json("animators/ScreenFader.json", {
        "parameters": [{"name": "Fade", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Clear", "states": [
            {"name": "Clear", "clip": {"length": 1, "curves": []}, "loop": True},
            {"name": "Fade", "clip": {"length": 1, "curves": []}, "loop": False,
             "behaviours": [{"type": "ScreenFadeHook", "Duration": 0.6}]}],
            "anyState": [{"to": "Fade", "duration": 0, "conditions": [{"parameter": "Fade", "mode": "If"}]}]}]})


# ---- trials: lever and statue, ceiling spikes, spike floor -------------------------------------

def lever_and_statue(name, pos, yaw, statue_pos, stone, accent):
    # The lever's reach is a trigger on "Ignore Raycast", so that a tap's ray passes through it
    # to the hint.
    lever = obj(f"{name}Lever", pos, (0, yaw, 0), layer="Ignore Raycast", components=[
        {"type": "AudioSource", "playOnAwake": False, "clip": sound("lever")},
        {"type": "LeverLogic", "LeverAnimator": f"{name}Lever", "StatueAnimatorToEnable": f"{name}Statue",
         "PopUp": f"{name}Lever/PopUp", "Distance": 3},
        {"type": "Animator", "controller": "animators/Lever.json"},
        {"type": "SphereCollider", "isTrigger": True, "radius": 3.2}], children=[
        block("Base", (0, 0.2, 0), (0.8, 0.4, 0.5), stone),
        obj("Handle", (0, 0.4, 0), (-35, 0, 0), children=[
            shape("Rod", CYLINDER, "TimberDark", (0, 0.45, 0), (0.08, 0.45, 0.08)),
            shape("Grip", SPHERE, "LeverRed", (0, 0.92, 0), (0.2, 0.2, 0.2))]),
        obj("PopUp", (0, 2.0, 0), active=False, components=[
            {"type": "MeshFilter", "primitive": SPHERE}, {"type": "MeshRenderer", "materials": [mat("Hint")],
                                                          "castShadows": False},
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.9}, {"type": "Billboard"}],
            scale=(0.6, 0.6, 0.6), children=[
                shape("Hand", CUBE, "Gold", (0, 0, -0.55), (0.3, 0.9, 0.1), shadows=False),
                shape("Arrow", CONE, "Gold", (0, -0.9, -0.55), (0.6, 0.5, 0.3), rot=(180, 0, 0), shadows=False)]),
    ])
    statue = obj(f"{name}Statue", statue_pos, (0, yaw, 0), components=[
        {"type": "Animator", "controller": "animators/Statue.json"}], children=[
        block("Plinth", (0, 0.4, 0), (1.6, 0.8, 1.6), stone, baked=True),
        obj("Figure", children=[
            shape("Haunch", SPHERE, accent, (0, 1.25, -0.15), (0.9, 0.8, 1.0), solid=True),
            shape("Chest", SPHERE, accent, (0, 1.6, 0.2), (0.6, 0.9, 0.6)),
            shape("Head", SPHERE, accent, (0, 2.25, 0.3), (0.55, 0.5, 0.5)),
            shape("EarL", CONE, accent, (0.16, 2.55, 0.25), (0.16, 0.25, 0.1)),
            shape("EarR", CONE, accent, (-0.16, 2.55, 0.25), (0.16, 0.25, 0.1)),
            shape("Tail", CAPSULE, accent, (0.4, 1.0, -0.5), (0.1, 0.4, 0.1), rot=(0, 0, 30)),
            obj("Eyes", (0, 0, -0.2), children=[
                shape("EyeL", SPHERE, "Jade", (0.12, 2.3, 0.52), (0.09, 0.09, 0.06), shadows=False),
                shape("EyeR", SPHERE, "Jade", (-0.12, 2.3, 0.52), (0.09, 0.09, 0.06), shadows=False)])])])
    return [lever, statue]


def ceiling_spikes(name, pos, width, depth, stone):
    """A slab over a passage with a bed of spikes that drops once when the cat walks under it."""
    spikes = [shape(f"Spike{i}_{j}", CONE, "Spikes", (x, -0.2, z), (0.22, 0.4, 0.22), rot=(180, 0, 0))
              for i, x in enumerate([-width / 2 + 0.35 + k * 0.55 for k in range(int(width / 0.55))])
              for j, z in enumerate([-depth / 2 + 0.35 + k * 0.55 for k in range(int(depth / 0.55))])]
    return obj(name, pos, components=[
        {"type": "AudioSource", "playOnAwake": False, "clip": sound("spikes")},
        {"type": "SpikesCeiling", "SpikesCeilingAnimator": name},
        {"type": "Animator", "controller": "animators/SpikesCeiling.json"},
        trigger_box((width, 1.5, depth), (0, -2.1, 0))], children=[
        block("Slab", (0, 0.25, 0), (width + 0.4, 0.3, depth + 0.4), stone, solid=False),
        obj("Spikes", children=[block("Plate", (0, 0, 0), (width, 0.12, depth), "StoneDark", solid=False)] + spikes)])


def spike_floor(name, pos, width, depth, spawn):
    """A pit of spikes: the cat starts again at `spawn` every time it steps in."""
    spikes = [shape(f"Spike{i}_{j}", CONE, "Spikes", (x, 0.05, z), (0.2, 0.45, 0.2))
              for i, x in enumerate([-width / 2 + 0.3 + k * 0.5 for k in range(int(width / 0.5))])
              for j, z in enumerate([-depth / 2 + 0.3 + k * 0.5 for k in range(int(depth / 0.5))])]
    return obj(name, pos, components=[{"type": "SpikesDeath", "Spawn": spawn},
                                      trigger_box((width, 0.8, depth), (0, 0.3, 0))], children=[
        block("Plate", (0, 0.01, 0), (width, 0.02, depth), "Pit", solid=False, shadows=False)] + spikes)


def torch(name, pos):
    return obj(name, pos, children=[
        shape("Stick", CYLINDER, "TimberDark", (0, 0, 0), (0.08, 0.3, 0.08)),
        shape("Flame", SPHERE, "TorchFlame", (0, 0.38, 0), (0.18, 0.28, 0.18), shadows=False)])


# ---- the village -----------------------------------------------------------------------------

def house(name, pos, yaw, size, wall, roof, door_level, house_type):
    w, h, d = size
    pieces = [
        block("Walls", (0, h / 2, 0), (w, h, d), wall, baked=True),
        block("RoofLeft", (-w / 4 - 0.05, h + w / 4 + 0.1, 0), (w * 0.78, 0.15, d + 0.5), roof, rot=(0, 0, 45),
              solid=False),
        block("RoofRight", (w / 4 + 0.05, h + w / 4 + 0.1, 0), (w * 0.78, 0.15, d + 0.5), roof, rot=(0, 0, -45),
              solid=False),
        block("Gable", (0, h, 0), (w / math.sqrt(2) * 0.98, w / math.sqrt(2) * 0.98, d - 0.1), wall, rot=(0, 0, 45),
              solid=False),
        block("Chimney", (w * 0.28, h + w * 0.42, -d * 0.2), (0.45, 0.9, 0.45), "StoneDark", solid=False),
        block("Beam", (0, h, d / 2 + 0.01), (w + 0.1, 0.18, 0.1), "Timber", solid=False),
        block("CornerL", (-w / 2, h / 2, d / 2 + 0.01), (0.16, h, 0.12), "Timber", solid=False),
        block("CornerR", (w / 2, h / 2, d / 2 + 0.01), (0.16, h, 0.12), "Timber", solid=False),
        block("WindowL", (-w * 0.3, h * 0.58, d / 2 + 0.02), (0.7, 0.7, 0.04), "Window", solid=False, shadows=False),
        block("WindowR", (w * 0.3, h * 0.58, d / 2 + 0.02), (0.7, 0.7, 0.04), "Window", solid=False, shadows=False),
        block("SillL", (-w * 0.3, h * 0.58 - 0.4, d / 2 + 0.06), (0.85, 0.08, 0.12), "Timber", solid=False),
        block("SillR", (w * 0.3, h * 0.58 - 0.4, d / 2 + 0.06), (0.85, 0.08, 0.12), "Timber", solid=False),
        block("Step", (0, 0.06, d / 2 + 0.45), (1.8, 0.12, 0.7), "Stone", solid=False, shadows=False),
        doorway("Door", (0, 0, d / 2 + 0.05), 0, door_level, house_type),
    ]
    return obj(name, pos, (0, yaw, 0), children=pieces)


def tree(name, pos, scale=1.0, light=False):
    s = scale
    return obj(name, pos, children=[
        shape("Trunk", CYLINDER, "Bark", (0, 0.9 * s, 0), (0.35 * s, 0.9 * s, 0.35 * s), solid=True),
        shape("Crown", SPHERE, "LeavesLight" if light else "Leaves", (0, 2.4 * s, 0), (2.2 * s, 2.0 * s, 2.2 * s)),
        shape("CrownTop", SPHERE, "Leaves" if light else "LeavesLight", (0.3 * s, 3.2 * s, 0.2 * s),
              (1.3 * s, 1.2 * s, 1.3 * s))])


def fence_run(name, start, end, posts):
    (x0, z0), (x1, z1) = start, end
    length = math.hypot(x1 - x0, z1 - z0)
    yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
    items = [block("RailTop", (0, 0.7, 0), (0.08, 0.1, length), "Timber", solid=False),
             block("RailLow", (0, 0.35, 0), (0.08, 0.1, length), "Timber", solid=False),
             block("Stop", (0, 0.5, 0), (0.1, 1.0, length), "Timber", solid=True, shadows=False)]
    items[-1]["components"] = [c for c in items[-1]["components"] if c["type"] == "BoxCollider"]
    for i in range(posts + 1):
        items.append(block(f"Post{i}", (0, 0.45, -length / 2 + i * length / posts), (0.14, 0.9, 0.14), "TimberDark",
                           solid=False))
    return obj(name, ((x0 + x1) / 2, 0, (z0 + z1) / 2), (0, yaw, 0), children=items)


def flowers(name, pos, colour, count, seed):
    rng = random.Random(seed)
    return obj(name, pos, children=[
        shape(f"Bloom{i}", SPHERE, colour, (rng.uniform(-1.2, 1.2), 0.15, rng.uniform(-1.2, 1.2)), (0.22, 0.22, 0.22),
              shadows=False) for i in range(count)])


def gate_arch(name, pos, yaw, stone, glow, components, width=2.4, height=3.0):
    return obj(name, pos, (0, yaw, 0), components=components, children=[
        block("PillarL", (-width / 2 - 0.3, height / 2, 0), (0.6, height, 0.6), stone),
        block("PillarR", (width / 2 + 0.3, height / 2, 0), (0.6, height, 0.6), stone),
        block("Lintel", (0, height + 0.25, 0), (width + 1.4, 0.5, 0.8), stone, solid=False),
        block("Cap", (0, height + 0.65, 0), (width + 0.6, 0.3, 0.6), "StoneDark", solid=False),
        block("Glow", (0, height / 2, 0), (width, height, 0.05), glow, solid=False, shadows=False)])


def village(indoor):
    sky = [0.58, 0.78, 0.96, 1]
    spawn_pos = (0, 0, -18)
    houses = [("BigHouse", (-9, 0, -2), 90, (6, 3.4, 5), "Plaster", "RoofRed", BIG),
              ("MedHouse", (9, 0, -4), -90, (5, 3.0, 4.5), "PlasterPink", "RoofBlue", MED),
              ("SmallHouse", (8, 0, 7), -90, (4, 2.6, 3.6), "PlasterBlue", "RoofGreen", SMALL)]
    town = [house(n, p, y, s, w, r, HOUSES, t) for n, p, y, s, w, r, t in houses]
    town.append(house("Cottage", (-9, 0, 9), 90, (4.5, 2.8, 4), "PlasterPink", "RoofGreen", HOUSES, SMALL))
    ground = [floor("Meadow", (0, -0.1, 0), (90, 0.2, 90), "Meadow"),
              block("Road", (0, 0.005, -6), (3, 0.01, 34), "Road", solid=False, shadows=False),
              block("Square", (0, 0.006, 3), (12, 0.01, 10), "Road", solid=False, shadows=False),
              block("RoadNorth", (0, 0.005, 16), (3, 0.01, 18), "Road", solid=False, shadows=False),
              block("RoadWest", (-18, 0.005, 22), (34, 0.01, 3), "Road", solid=False, shadows=False),
              block("RoadEast", (18, 0.005, 22), (34, 0.01, 3), "Road", solid=False, shadows=False)]
    well = obj("Well", (0, 0, 3), children=[
        shape("Ring", CYLINDER, "Stone", (0, 0.4, 0), (1.6, 0.4, 1.6), solid=True),
        shape("Water", CYLINDER, "Pond", (0, 0.78, 0), (1.3, 0.02, 1.3), shadows=False),
        block("PostL", (-0.7, 1.3, 0), (0.12, 1.4, 0.12), "Timber", solid=False),
        block("PostR", (0.7, 1.3, 0), (0.12, 1.4, 0.12), "Timber", solid=False),
        block("Roof", (0, 2.1, 0), (1.9, 0.12, 1.2), "RoofRed", rot=(0, 0, 0), solid=False)])
    # The pond: water the animals' floor test does not count as floor, in a ring of stones.
    pond = obj("Pond", (6, 0, -10), children=[
        shape("Water", CYLINDER, "Pond", (0, 0.03, 0), (6, 0.03, 4.5), solid=False, shadows=False,
              extra=[{"type": "BoxCollider", "size": [0.7, 1, 0.7]}])] + [
        shape(f"Stone{i}", SPHERE, "Stone" if i % 2 else "StoneDark",
              (3.2 * math.cos(a), 0.15, 2.4 * math.sin(a)), (0.8, 0.45, 0.7), solid=True)
        for i, a in enumerate([k * 2 * math.pi / 16 for k in range(16)])])
    pyramid = obj("PyramidGate", (-22, 0, 31), (0, 180, 0), children=[
        block(f"Tier{i}", (0, 0.6 + i * 1.2, 0), (14 - i * 2.6, 1.2, 14 - i * 2.6), "Sandstone" if i % 2 == 0 else
              "SandstoneDark", baked=True) for i in range(5)] + [
        floor("Sand", (0, -0.08, 0), (20, 0.2, 20), "Sand"),
        doorway("Door", (0, 0, 7.05), 0, PYRAMID, frame="Gold", leaf="SandstoneDark", width=1.6, height=2.2)])
    temple = obj("TempleGate", (22, 0, 30), (0, 180, 0), children=[
        floor("Steps", (0, 0.06, 0), (12, 0.12, 10), "TempleStone"),
        block("Hall", (0, 2.4, -1), (9, 4.0, 6), "TempleStone", baked=True),
        block("Roof", (0, 4.7, -0.5), (10.5, 0.6, 8), "Moss", solid=False),
        block("Crest", (0, 5.3, -0.5), (6, 0.6, 5), "TempleStone", solid=False)] + [
        shape(f"Column{i}", CYLINDER, "TempleStone", (x, 2.4, 3.2), (0.6, 2.0, 0.6), solid=True)
        for i, x in enumerate((-4, -2.2, 2.2, 4))] + [
        doorway("Door", (0, 0.12, 2.05), 0, TEMPLE, frame="Jade", leaf="Moss", width=1.6, height=2.4)])
    exit_gate = gate_arch("ExitGate", (0, 0, -31), 180, "Stone", "Portal", [
        {"type": "LevelGate", "SceneName": "OutScene"}, trigger_box((2.2, 2, 1), (0, 1, 0))])
    trees = [tree(f"Tree{i}", p, s, i % 3 == 0) for i, (p, s) in enumerate([
        ((-6, 0, -24), 1.0), ((6, 0, -25), 1.2), ((-14, 0, 2), 1.1), ((15, 0, 1), 0.9), ((-3, 0, 14), 1.0),
        ((4, 0, 14), 1.2), ((-26, 0, 8), 1.4), ((27, 0, 10), 1.3), ((-30, 0, -8), 1.5), ((30, 0, -12), 1.2),
        ((-12, 0, 24), 1.1), ((13, 0, 25), 1.0), ((-35, 0, 26), 1.6), ((36, 0, 30), 1.5), ((0, 0, 40), 1.7),
        ((-20, 0, -30), 1.3), ((22, 0, -28), 1.4), ((-38, 0, -20), 1.6), ((38, 0, -4), 1.5)])]
    fences = [fence_run("PastureFenceN", (14, 16), (34, 16), 10), fence_run("PastureFenceS", (14, -22), (34, -22), 10),
              fence_run("PastureFenceE", (34, -22), (34, 16), 14)]
    dressing = [flowers("FlowersA", (-4, 0, -12), "Blossom", 9, 1), flowers("FlowersB", (5, 0, -16), "Sunflower", 8, 2),
                flowers("FlowersC", (-5, 0, 6), "Sunflower", 7, 3), flowers("FlowersD", (5, 0, 9), "Blossom", 8, 4),
                shape("HayA", CYLINDER, "Hay", (18, 0.5, 10), (1.2, 0.5, 1.2), solid=True),
                shape("HayB", CYLINDER, "Hay", (20, 0.5, 12), (1.2, 0.5, 1.2), solid=True)]
    # Roaming areas, and twenty animals: sheep in the pasture, deer in the meadow to the west,
    # boars by the woods to the north, foxes about the fields; one deer drinks at the pond.
    areas = [obj("Pasture", (24, 0, -3)), obj("WestMeadow", (-26, 0, -2)), obj("NorthWoods", (-4, 0, 30)),
             obj("Fields", (26, 0, 28)), obj("PondSide", (6, 0, -10)), obj("Roadside", (-2.5, 0, -14))]
    A = "Animals/Areas/"
    beasts = [animal("Sheep_Greeter", "Sheep", (-2.5, 0, -14), 120, A + "Roadside", (3, 3))]
    for i, (x, z) in enumerate([(20, -10), (24, -4), (28, 2), (22, 6), (30, -14), (18, 0), (26, 10)]):
        beasts.append(animal(f"Sheep_{i + 1}", "Sheep", (x, 0, z), i * 50, A + "Pasture", (16, 30)))
    for i, (x, z) in enumerate([(-24, -6), (-28, 4), (-22, 6), (-32, -2), (-26, -10)]):
        beasts.append(animal(f"Deer_{i + 1}", "Deer", (x, 0, z), 30 + i * 70, A + "WestMeadow", (14, 20)))
    for i, (x, z) in enumerate([(-8, 30), (0, 33), (4, 28)]):
        beasts.append(animal(f"Boar_{i + 1}", "Boar", (x, 0, z), i * 90, A + "NorthWoods", (16, 8)))
    for i, (x, z) in enumerate([(24, 26), (30, 30), (20, 32)]):
        beasts.append(animal(f"Fox_{i + 1}", "Fox", (x, 0, z), 200 + i * 40, A + "Fields", (12, 8)))
    beasts.append(animal("Deer_Drinking", "Deer", (1.9, 0, -10), 90, A + "PondSide", (4, 3)))
    spawn = obj("VillageSpawn", spawn_pos, (0, 0, 0), tag="Spawn")
    hills = [shape(f"Hill{i}", SPHERE, "Hill" if i % 2 else "HillFar", (62 * math.sin(a), -4, 62 * math.cos(a)),
                   (38, 16 + 6 * (i % 3), 30), rot=(0, math.degrees(a), 0), shadows=False)
             for i, a in enumerate([k * 2 * math.pi / 14 for k in range(14)])]
    objects = [virtual_camera(sky, "Cat", (0, 3.2, -6.8), 3.4)] + scene_basics(
        sky, [0.50, 0.52, 0.58, 1], (48, -35, 0), [1, 0.96, 0.86, 1], 1.0) + [
        obj("Ground", children=ground + hills),
        obj("Houses", children=town),
        obj("Landmarks", children=[pyramid, temple, exit_gate, well, pond]),
        obj("Nature", children=trees + fences + dressing),
        obj("Animals", children=[obj("Areas", children=areas)] + beasts),
        spawn] + cat_companions(indoor, spawn_pos)
    return objects


# ---- the houses ------------------------------------------------------------------------------

def interior(name, x, size, wall, rug, spawn_name, extra):
    w, d = size
    h = 3.0
    pieces = [floor("Floor", (0, -0.1, 0), (w, 0.2, d), "Floorboards"),
              block("BackWall", (0, h / 2, d / 2 + 0.1), (w + 0.4, h, 0.2), wall, baked=True),
              block("LeftWall", (-w / 2 - 0.1, h / 2, 0), (0.2, h, d), wall, baked=True),
              block("RightWall", (w / 2 + 0.1, h / 2, 0), (0.2, h, d), wall, baked=True),
              block("FrontWallL", (-w / 4 - 0.45, 0.45, -d / 2 - 0.1), (w / 2 - 0.9, 0.9, 0.2), wall),
              block("FrontWallR", (w / 4 + 0.45, 0.45, -d / 2 - 0.1), (w / 2 - 0.9, 0.9, 0.2), wall),
              block("Skirting", (0, 0.08, d / 2 - 0.02), (w, 0.16, 0.06), "Timber", solid=False),
              block("Rug", (0, 0.01, 0.3), (w * 0.45, 0.02, d * 0.4), rug, solid=False, shadows=False),
              block("WindowBack", (w * 0.2, 1.8, d / 2 - 0.01), (1.2, 0.9, 0.04), "Window", solid=False, shadows=False),
              # A half door in the low front wall, so that the view into the room stays open.
              doorway("Door", (0, 0, -d / 2 - 0.1), 180, VILLAGE, side=-1, height=0.9),
              obj(spawn_name, (0, 0, -d / 2 + 2.2), (0, 0, 0))]
    return obj(name, (x, 0, 0), children=pieces + extra)


def furniture_big():
    return [block("BedFrame", (-2.8, 0.3, 2.6), (1.6, 0.6, 2.2), "Timber"),
            block("Blanket", (-2.8, 0.65, 2.3), (1.5, 0.12, 1.6), "Blanket", solid=False),
            block("Pillow", (-2.8, 0.7, 3.4), (1.2, 0.18, 0.4), "Pillow", solid=False),
            block("Table", (1.5, 0.75, 0.8), (1.6, 0.1, 1.0), "Timber"),
            block("TableLegs", (1.5, 0.35, 0.8), (1.3, 0.7, 0.7), "TimberDark", solid=False),
            shape("Pot", SPHERE, "Pottery", (1.5, 0.95, 0.8), (0.35, 0.3, 0.35)),
            block("Hearth", (3.2, 0.9, 3.2), (1.6, 1.8, 0.8), "Hearth"),
            shape("Fire", SPHERE, "Ember", (3.2, 0.45, 2.85), (0.6, 0.4, 0.3), shadows=False),
            block("Shelf", (-3.8, 1.0, -0.5), (0.4, 2.0, 1.6), "Timber"),
            block("Books", (-3.65, 1.4, -0.5), (0.2, 0.3, 1.3), "Book", solid=False)]


def furniture_med():
    return [block("Bed", (-1.8, 0.3, 2.0), (1.4, 0.6, 2.0), "Timber"),
            block("Blanket", (-1.8, 0.65, 1.8), (1.3, 0.12, 1.4), "RugBlue", solid=False),
            block("Dresser", (2.2, 0.5, 2.4), (1.2, 1.0, 0.6), "TimberDark"),
            shape("Vase", CYLINDER, "Pottery", (2.2, 1.2, 2.4), (0.25, 0.2, 0.25)),
            shape("Flowers", SPHERE, "Blossom", (2.2, 1.5, 2.4), (0.4, 0.3, 0.4), shadows=False),
            block("Stool", (0.8, 0.25, 0.2), (0.5, 0.5, 0.5), "Timber")]


def furniture_small():
    return [block("Cot", (-1.2, 0.25, 1.4), (1.0, 0.5, 1.8), "Timber"),
            block("Blanket", (-1.2, 0.55, 1.2), (0.9, 0.1, 1.2), "Blanket", solid=False),
            block("Crate", (1.3, 0.3, 1.6), (0.6, 0.6, 0.6), "TimberDark"),
            shape("Lamp", SPHERE, "TorchFlame", (1.3, 0.8, 1.6), (0.25, 0.3, 0.25), shadows=False)]


def houses(indoor):
    sky = [0.20, 0.16, 0.13, 1]
    rooms = [interior("BigHouse", -14, (9, 8), "Plaster", "Rug", "Big_House_Spawn", furniture_big()),
             interior("MedHouse", 0, (7, 6), "PlasterPink", "RugBlue", "Med_House_Spawn", furniture_med()),
             interior("SmallHouse", 12, (5, 4.5), "PlasterBlue", "Rug", "Small_House_Spawn", furniture_small())]
    start = (0, 0, -1.4)
    return [follow_camera(sky, (0, 5.5, -5.0), 45)] + scene_basics(
        sky, [0.55, 0.48, 0.42, 1], (60, -25, 0), [1, 0.9, 0.75, 1], 0.8) + [
        obj("Houses", children=rooms)] + cat_companions(indoor, start)


# ---- the pyramid and the temple --------------------------------------------------------------

def trial_hall(scene, stone, dark, floor_mat, tile, accent, walls_h, lever_pos, statue_pos):
    """A long hall: the spawn at the south end, ceiling spikes over the passage, a spike pit
    to jump or walk round, the lever by the statue at the north end, the way out behind the spawn."""
    start = (0, 0, -14)
    checkpoint = (0, 0, -2.5)
    pieces = [floor("Floor", (0, -0.1, -6), (10, 0.2, 28), floor_mat),
              floor("HallFloor", (0, -0.1, 14), (16, 0.2, 12), floor_mat),
              block("WallWest", (-5.2, walls_h / 2, -6), (0.4, walls_h, 28), stone, baked=True),
              block("WallEast", (5.2, walls_h / 2, -6), (0.4, walls_h, 28), stone, baked=True),
              block("HallWest", (-8.2, walls_h / 2, 14), (0.4, walls_h, 12), stone, baked=True),
              block("HallEast", (8.2, walls_h / 2, 14), (0.4, walls_h, 12), stone, baked=True),
              block("HallNorth", (0, walls_h / 2, 20.2), (16.8, walls_h, 0.4), stone, baked=True),
              block("SouthWall", (0, walls_h / 2, -20.2), (10.8, walls_h, 0.4), stone, baked=True),
              block("Trim", (0, walls_h, 20.0), (16.8, 0.3, 0.3), accent, solid=False)]
    for i in range(5):
        for j in range(14):
            if (i + j) % 2:
                pieces.append(block(f"Tile{i}_{j}", (-4 + i * 2, 0.005, -19 + j * 2), (1.96, 0.01, 1.96), tile,
                                    solid=False, shadows=False))
    for side, x in (("W", -4.99), ("E", 4.99)):
        pieces.append(block(f"Band{side}", (x, 0.4, -6), (0.04, 0.8, 28), dark, solid=False, shadows=False))
        pieces.append(block(f"Frieze{side}", (x, walls_h - 0.3, -6), (0.04, 0.25, 28), accent, solid=False,
                            shadows=False))
    for i, z in enumerate((-16, -10, -4, 2, 8)):
        pieces += [torch(f"TorchW{i}", (-4.85, 1.8, z)), torch(f"TorchE{i}", (4.85, 1.8, z))]
    for i, x in enumerate((-6, -2, 2, 6)):
        pieces.append(shape(f"Pillar{i}", CYLINDER if scene == "Temple" else CUBE, dark, (x, walls_h / 2, 17),
                            (0.9, walls_h / 2 if scene == "Temple" else walls_h, 0.9), solid=True))
    spikes = ceiling_spikes("SpikesCeiling", (0, 2.6, -8), 4.4, 2.2, dark)
    pit = spike_floor("SpikePit", (0, 0, 2), 4.0, 2.4, "Trials/Checkpoint")
    trials = [obj("Checkpoint", checkpoint), spikes, pit] + lever_and_statue("Gold", lever_pos, 180, statue_pos, dark, accent)
    exit_door = doorway("Door", (0, 0, -19.95), 180, VILLAGE, frame=accent, leaf=dark, width=1.6, height=2.4, side=-1)
    spawn = obj("Spawn", start, (0, 0, 0), tag="Spawn")
    return pieces + [exit_door], trials, spawn, start


def pyramid(indoor):
    sky = [0.09, 0.07, 0.06, 1]
    pieces, trials, spawn, start = trial_hall("Pyramid", "Sandstone", "SandstoneDark", "TombFloor", "SandstoneDark", "Gold", 3.2,
                                              (2.8, 0, 15), (0, 0, 18.3))
    hieroglyphs = [block(f"Glyph{i}", (-4.99 if i % 2 else 4.99, 1.2 + (i % 3) * 0.5, -14 + i * 2.2),
                         (0.02, 0.3, 0.5), "SandstoneDark", solid=False, shadows=False) for i in range(12)]
    return [follow_camera(sky, (0, 7.0, -7.5), 40, 50)] + scene_basics(
        sky, [0.36, 0.30, 0.24, 1], (55, 35, 0), [1, 0.84, 0.62, 1], 1.0) + [
        obj("Hall", children=pieces + hieroglyphs), obj("Trials", children=trials), spawn] + cat_companions(indoor, start)


def temple(indoor):
    sky = [0.32, 0.46, 0.40, 1]
    pieces, trials, spawn, start = trial_hall("Temple", "TempleStone", "Moss", "TempleFloor", "TempleTile", "Jade", 2.8,
                                              (-2.8, 0, 15), (0, 0, 18.3))
    vines = [shape(f"Vine{i}", CAPSULE, "Leaves", (-5.0 if i % 2 else 5.0, 1.8, -15 + i * 3), (0.15, 1.1, 0.15),
                   rot=(0, 0, 8 if i % 2 else -8), shadows=False) for i in range(10)]
    ferns = [shape(f"Fern{i}", SPHERE, "LeavesLight", (-7 if i % 2 else 7, 0.3, 10 + i), (1.0, 0.5, 1.0))
             for i in range(8)]
    return [follow_camera(sky, (0, 7.0, -7.5), 40, 50)] + scene_basics(
        sky, [0.34, 0.40, 0.36, 1], (55, -35, 0), [1, 0.97, 0.86, 1], 1.0) + [
        obj("Hall", children=pieces + vines + ferns), obj("Trials", children=trials), spawn] + cat_companions(indoor, start)


# ---- the entry and the park ------------------------------------------------------------------

def entry():
    return [obj("Main Camera", tag="MainCamera", components=[{"type": "Camera", "backgroundColor": [0.1, 0.1, 0.12, 1]}]),
            obj("Fader", components=[{"type": "FadeIn", "Duration": 0.5}]),
            obj("ThemedLevelManager", components=[
                {"type": "AudioSource", "clip": sound("ambience"), "loop": True, "volume": 0.6},
                {"type": "ScenePack.GameManager"}])]


def park():
    sky = [0.62, 0.80, 0.95, 1]
    area = "Paddock"
    beasts = [animal(f"{kind}_{i + 1}", kind, (x, 0, z), yaw, area, (18, 18))
              for i, (kind, x, z, yaw) in enumerate([("Deer", -5, 4, 20), ("Boar", 4, 6, 200), ("Fox", -3, -3, 90),
                                                     ("Sheep", 5, -4, 300), ("Deer", 0, 8, 150), ("Sheep", -6, -6, 40)])]
    signs = []
    for i, (kind, x) in enumerate([("Deer", -6), ("Boar", -2), ("Fox", 2), ("Sheep", 6)]):
        signs.append(obj(f"Sign{kind}", (x, 0, -11), children=[
            block("Post", (0, 0.7, 0), (0.12, 1.4, 0.12), "TimberDark"),
            obj("Board", (0, 1.55, 0), components=[{"type": "Billboard"}], children=[
                block("Plank", (0, 0, 0), (1.1, 0.6, 0.06), "Timber", solid=False),
                shape("Coat", SPHERE, KINDS[kind]["coat"][0], (0, 0, -0.06), (0.35, 0.35, 0.05), shadows=False)])]))
    ranger = obj("Ranger", (0, 0, -13), tag="Player", components=[
        {"type": "PlayerMove2", "ForwardMode": 0, "Speed": 4, "JumpTime": 1.2,
         "EnterAction": ["InspectionCamera:GameObject.SetActive(true)", "FollowCamera:GameObject.SetActive(false)",
                         "Ranger:GameObject.SetActive(false)"]}], children=[
        shape("Legs", CAPSULE, "TimberDark", (0, 0.45, 0), (0.4, 0.45, 0.3)),
        shape("Coat", CAPSULE, "Ranger", (0, 1.05, 0), (0.55, 0.45, 0.4)),
        shape("Head", SPHERE, "Skin", (0, 1.65, 0), (0.38, 0.38, 0.38)),
        shape("Hat", CYLINDER, "Hay", (0, 1.86, 0), (0.55, 0.04, 0.55)),
        shape("Crown", CYLINDER, "Hay", (0, 1.95, 0), (0.3, 0.12, 0.3)),
        shape("Pack", CUBE, "Timber", (0, 1.1, -0.25), (0.4, 0.5, 0.2))])
    # The south fence leaves a gap for the ranger to walk in by.
    fences = [fence_run("FenceN", (-12, 12), (12, 12), 12), fence_run("FenceSW", (-12, -9), (-1.5, -9), 5),
              fence_run("FenceSE", (1.5, -9), (12, -9), 5),
              fence_run("FenceW", (-12, -9), (-12, 12), 10), fence_run("FenceE", (12, -9), (12, 12), 10)]
    return [
        obj("FollowCamera", (0, 6, -20), (25, 0, 0), tag="MainCamera", components=[
            {"type": "Camera", "fieldOfView": 55, "backgroundColor": sky},
            {"type": "VirtualCamera", "follow": "Ranger", "offset": [0, 4, -8], "damping": 0.3, "minRadius": 1},
            {"type": "CustomLockCameraY", "m_YPosition": 4.5}]),
        obj("InspectionCamera", (0, 9, -22), (28, 0, 0), tag="MainCamera", active=False, components=[
            {"type": "Camera", "fieldOfView": 60, "backgroundColor": sky, "depth": 1}, {"type": "CameraMove"}]),
    ] + scene_basics(sky, [0.5, 0.52, 0.58, 1], (50, -30, 0), [1, 0.96, 0.88, 1], 1.0) + [
        obj("Ground", children=[floor("Grass", (0, -0.1, 0), (60, 0.2, 60), "Meadow"),
                                block("Path", (0, 0.005, -13), (30, 0.01, 3), "Road", solid=False, shadows=False)]),
        obj(area, (0, 0, 1.5)),
        obj("Animals", children=beasts),
        obj("Fences", children=fences + signs + [tree("Oak", (-9, 0, 9), 1.2), tree("Birch", (9, 0, 9), 1.0, True)]),
        ranger,
        obj("RangerMark", (0, 0.02, -13), components=[{"type": "PlayerLocation"}], children=[
            shape("Ring", CYLINDER, "Marker", (0, 0, 0), (1.1, 0.01, 1.1), shadows=False)])]


def fix_paths(objects):
    """References inside a piece name objects by their place in the scene, known only once the
    piece is placed: an animal's body names the animal, a door swing its hinge, a lever its own
    animator, its hint and the statue beside it, a trap its own animator."""
    def walk(o, path):
        full = o["name"] if not path else path + "/" + o["name"]
        for c in o.get("components", []):
            kind = c.get("type")
            if kind == "VisibleControl":
                c["AISet"] = path
            elif kind == "AnimalsAI":
                c["MeshRender"] = full + "/Body"
            elif kind == "OpenDoor":
                c["door"] = full + "/Hinge"
            elif kind == "LeverLogic":
                c["LeverAnimator"], c["PopUp"] = full, full + "/PopUp"
                statue = o["name"].replace("Lever", "Statue")
                c["StatueAnimatorToEnable"] = (path + "/" if path else "") + statue
            elif kind == "SpikesCeiling":
                c["SpikesCeilingAnimator"] = full
        for child in o.get("children", []):
            walk(child, full)
    for o in objects:
        walk(o, "")
    return objects


# ---- the courtyard's gate (tools/make-menus.py places it) ------------------------------------

def courtyard_gate():
    """A stone arch at the courtyard's far fence that leads into the themed level."""
    gate = gate_arch("LevelGate", (8.0, 0, 10.2), 180, "Stone", "Portal", [
        {"type": "LevelGate", "SceneName": PACK_SCENES[0]}, trigger_box((2.2, 2, 1.2), (0, 1, 0))])
    sign = obj("GateSign", (5.6, 0, 9.8), (0, 180, 0), children=[
        block("Post", (0, 0.6, 0), (0.12, 1.2, 0.12), "TimberDark", solid=False),
        block("Board", (0, 1.3, 0), (0.9, 0.45, 0.06), "Timber", solid=False),
        shape("Paw", SPHERE, "Gold", (0, 1.3, -0.05), (0.25, 0.25, 0.04), shadows=False)])
    return [gate, sign]


# ---- files -----------------------------------------------------------------------------------

def write_scene(name, objects):
    path = os.path.join(OUT, "scenes", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = '{ "objects": [\n' + ",\n".join(format_object(o, 2) for o in objects) + " ] }\n"
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)
    print("wrote", path)


def main(argv):
    global OUT
    if len(argv) == 3 and argv[1] == "--out":
        OUT = os.path.abspath(argv[2])
    elif len(argv) != 1:
        print("usage: make-scenepack.py [--out FOLDER]", file=sys.stderr)
        return 2
    global CAT_MODEL
    indoor = tool("make-indoor-scene.py")
    CAT_MODEL = tool("make-cat.py")
    write_materials()
    write_sounds()
    write_json("animations/WildAnimal.json", {"clips": animal_clips()}, compact=True)
    write_json("animators/WildAnimal.json", animal_controller())
    prop_animators()
    write_scene("ThemedLevel", entry())
    write_scene("Village", fix_paths(village(indoor)))
    write_scene("Houses", fix_paths(houses(indoor)))
    write_scene("Pyramid", fix_paths(pyramid(indoor)))
    write_scene("Temple", fix_paths(temple(indoor)))
    write_scene("WildAnimalPark", fix_paths(park()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
