#!/usr/bin/env python3
"""Writes assets/scenes/InDoorScene.json: a furnished room with a sunken pool and a ramp into it,
the furniture the player restyles (its textures from tools/make-room-textures.py), the steered
cat (its model is placed by tools/make-cat.py afterwards), a follow camera, landing
dust, water effects, the on-screen stick and action buttons. Rerun make-menus.py (the scene's
menus) and make-cat.py after this.

    tools/make-indoor-scene.py && tools/make-menus.py && tools/make-cat.py
"""
import json
import math
import os

from navbake import bake
from scene_text import write_scene

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PHYSICS = os.path.exists(os.path.join(ROOT, "engine", "physics", "Physics.h"))
CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD, CONE = 0, 1, 2, 3, 4, 5, 6
WATER_LEVEL = -0.15


def mat(name):
    return f"materials/{name}.json"


def sound(name):
    return f"sounds/cat/{name}.wav"


def box(name, pos, size, material, rot=(0, 0, 0), solid=True, tag=None, layer=None, primitive=CUBE, shadows=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    o["transform"] = {"position": list(pos), "rotation": list(rot), "scale": list(size)}
    renderer = {"type": "MeshRenderer", "materials": [mat(material)]}
    if not shadows:
        renderer["castShadows"] = False
    o["components"] = [{"type": "MeshFilter", "primitive": primitive}, renderer]
    if solid and PHYSICS:
        o["components"].append({"type": "BoxCollider"} if primitive == CUBE else {"type": "CapsuleCollider"})
    return o


def ground(name, pos, size, material="Floor", rot=(0, 0, 0), tag="Floor"):
    return box(name, pos, size, material, rot, tag=tag, layer="MoveLand")


def laser_ground(name, pos, size, material="Floor"):
    """Floor the laser dot can be put on ("LaserLine" also counts as floor for the props)."""
    return ground(name, pos, size, material, tag="LaserLine")


def room():
    children = [
        # The floor around the pool (x 1..4, z 0.5..4), its walls, bottom and ramp; the laser dot
        # goes on the floor but never into the pool.
        laser_ground("FloorWest", (-2, -0.1, 0), (6, 0.2, 10)),
        laser_ground("FloorEast", (4.5, -0.1, 0), (1, 0.2, 10)),
        laser_ground("FloorSouth", (2.5, -0.1, -2.25), (3, 0.2, 5.5)),
        laser_ground("FloorNorth", (2.5, -0.1, 4.5), (3, 0.2, 1)),
        ground("PoolBottom", (2.5, -0.9, 2.25), (3, 0.2, 3.5), "Tile"),
        box("PoolWallWest", (1.05, -0.4, 2.25), (0.1, 0.8, 3.5), "Tile"),
        box("PoolWallEast", (3.95, -0.4, 2.25), (0.1, 0.8, 3.5), "Tile"),
        box("PoolWallNorth", (2.5, -0.4, 3.95), (3, 0.8, 0.1), "Tile"),
        box("PoolWallSouthA", (1.25, -0.4, 0.55), (0.5, 0.8, 0.1), "Tile"),
        box("PoolWallSouthB", (3.25, -0.4, 0.55), (1.5, 0.8, 0.1), "Tile"),
        ground("Ramp", (2.0, -0.45, 1.55), (1.0, 0.1, 2.2), "Tile", rot=(21.8, 0, 0)),
        # Walls and light.
        box("BackWall", (0, 2.5, 5.1), (10, 5, 0.2), "Wall"),
        box("FrontWall", (0, 2.5, -5.1), (10, 5, 0.2), "Wall"),
        box("LeftWall", (-5.1, 2.5, 0), (0.2, 5, 10), "Wall"),
        box("RightWall", (5.1, 2.5, 0), (0.2, 5, 10), "Wall"),
        box("Window", (-2, 2.7, 4.98), (1.8, 1.3, 1), "WindowGlass", solid=False, primitive=QUAD),
        # Furniture: what the player can restyle, then the rest.
        *restyled_furniture(),
        box("Shelf", (-4.7, 1.0, -2.5), (0.5, 2.0, 1.6), "Wood"),
        box("Pot", (4.4, 0.25, -4.3), (0.5, 0.25, 0.5), "Pot", primitive=CYLINDER),
        box("Plant", (4.4, 0.8, -4.3), (0.7, 0.9, 0.7), "Plant", solid=False, primitive=SPHERE),
        box("Box", (0.2, 0.3, -3.5), (0.6, 0.6, 0.6), "Wood"),
        box("Step", (-0.8, 0.15, -3.5), (0.8, 0.3, 0.8), "Wood", tag="Floor", layer="MoveLand"),
    ]
    return {"name": "Room", "children": children}


# ---- the furniture the player restyles --------------------------------------------------------
# A press on one of these offers the restyle menu's button for it (tools/make-menus.py writes the
# menu); each piece has its own key number in the store and its own materials, written here.

ROOM_PATH = "Room"
SOFA_FABRICS = ["SofaVelvet", "SofaStripes", "SofaTartan", "SofaFloral", "SofaDenim"]
RUG_PATTERNS = ["RugRings", "RugKilim", "RugBands"]
TABLE_WOODS = ["WoodOak", "WoodWalnut", "WoodBirch", "WoodCherry"]
CURTAIN_COLOURS = [[0.36, 0.58, 0.55, 1], [0.82, 0.5, 0.52, 1], [0.88, 0.66, 0.24, 1], [0.3, 0.36, 0.6, 1],
                   [0.93, 0.88, 0.78, 1]]
RESTYLE_MATERIALS = {
    "Upholstery": {"color": [1, 1, 1, 1], "mainTexture": "textures/room/SofaVelvet.png"},
    "RugWeave": {"color": [1, 1, 1, 1], "mainTexture": "textures/room/RugRings.png"},
    "TableWood": {"color": [1, 1, 1, 1], "mainTexture": "textures/room/WoodOak.png"},
    "Curtain": {"color": CURTAIN_COLOURS[0]},
    "LampShade": {"color": [1, 0.93, 0.74, 1], "colors": {"_EmissionColor": [0.25, 0.2, 0.1, 1]}},
    "Brass": {"color": [0.78, 0.62, 0.3, 1], "floats": {"_Glossiness": 0.6}},
}


def texture_changer(object_id, names, renderers):
    return {"type": "TextureChanger", "ObjectID": object_id, "textures": [f"textures/room/{n}.png" for n in names],
            "targetRenderers": renderers, "materialIndex": 0}


def color_changer(object_id, colours, renderers):
    return {"type": "ColorChanger", "ObjectID": object_id, "colors": colours, "targetRenderers": renderers,
            "materialIndex": 0}


def piece(name, parts, changer):
    """A piece of furniture: its parts under one object that carries the changer, which names
    every part that changes."""
    changer["targetRenderers"] = [f"{ROOM_PATH}/{name}/{part['name']}" for part in parts
                                  if part["name"] in changer["targetRenderers"]]
    return {"name": name, "components": [changer], "children": parts}


def sofa():
    parts = [box("SofaSeat", (-2.6, 0.4, 3.9), (2.6, 0.8, 1.1), "Upholstery"),
             box("SofaBack", (-2.6, 0.95, 4.35), (2.6, 0.9, 0.3), "Upholstery"),
             box("SofaArmLeft", (-3.95, 0.6, 3.9), (0.3, 0.7, 1.1), "Upholstery"),
             box("SofaArmRight", (-1.25, 0.6, 3.9), (0.3, 0.7, 1.1), "Upholstery"),
             # The seat's cushion: the laser dot sits on it, lower than on the floor.
             box("CouchCushion", (-2.6, 0.82, 3.82), (2.3, 0.05, 0.9), "Upholstery", tag="LaserLine")]
    return piece("Sofa", parts, texture_changer(1, SOFA_FABRICS, [p["name"] for p in parts]))


def rug():
    o = box("Rug", (-2, 0.01, -1), (2.8, 0.01, 2.8), "RugWeave", solid=False, primitive=CYLINDER, shadows=False,
            tag="LaserLine")
    if PHYSICS:
        o["components"].append({"type": "BoxCollider", "isTrigger": True})  # pressable, walked over
    o["components"].append(texture_changer(2, RUG_PATTERNS, [f"{ROOM_PATH}/Rug"]))
    return o


def table():
    legs = [box(f"TableLeg{k}", (x, 0.26, z), (0.08, 0.52, 0.08), "TableWood")
            for k, (x, z) in zip("ABCD", [(-2.6, 1.3), (-1.4, 1.3), (-2.6, 1.9), (-1.4, 1.9)])]
    parts = [box("TableTop", (-2, 0.55, 1.6), (1.4, 0.08, 0.8), "TableWood")] + legs
    return piece("Table", parts, texture_changer(3, TABLE_WOODS, [p["name"] for p in parts]))


def curtains():
    parts = [box("CurtainLeft", (-3.2, 2.45, 4.9), (0.5, 2.1, 0.06), "Curtain"),
             box("CurtainRight", (-0.8, 2.45, 4.9), (0.5, 2.1, 0.06), "Curtain"),
             box("Pelmet", (-2, 3.55, 4.86), (3.0, 0.25, 0.1), "Curtain"),
             box("Rail", (-2, 3.4, 4.93), (3.2, 0.04, 0.04), "Brass", solid=False, primitive=CYLINDER, rot=(0, 0, 90))]
    return piece("Curtains", parts, color_changer(4, CURTAIN_COLOURS, ["CurtainLeft", "CurtainRight", "Pelmet"]))


def lamp(name, object_id, x, z, floor_y, height, shade_size, intensity, reach):
    """A lamp whose bulb lights the room around it; it starts dark until the player switches it."""
    top = floor_y + height
    parts = [box("Base", (x, floor_y + 0.02, z), (shade_size * 0.6, 0.02, shade_size * 0.6), "Brass",
                 primitive=CYLINDER),
             box("Stem", (x, floor_y + height / 2, z), (0.05, height / 2, 0.05), "Brass", primitive=CYLINDER),
             box("Shade", (x, top, z), (shade_size, shade_size * 0.8, shade_size), "LampShade", primitive=CONE,
                 shadows=False),
             {"name": "Bulb", "transform": {"position": [x, top - 0.05, z]},
              "components": [{"type": "Light", "lightType": 2, "color": [1, 0.82, 0.55, 1], "intensity": intensity,
                              "range": reach, "shadows": 0}]}]
    changer = {"type": "LightChanger", "ObjectID": object_id, "targetLight": f"{ROOM_PATH}/{name}/Bulb"}
    return {"name": name, "components": [changer], "children": parts}


def restyled_furniture():
    side_table = box("SideTable", (-0.72, 0.3, 4.3), (0.5, 0.6, 0.5), "TableWood")
    return [rug(), sofa(), table(), curtains(), side_table,
            lamp("FloorLamp", 5, -4.4, 4.4, 0, 1.55, 0.55, 1.0, 3.5),
            lamp("SideLamp", 6, -0.72, 4.3, 0.6, 0.45, 0.36, 0.6, 2.5)]


def write_restyle_materials():
    for name, fields in RESTYLE_MATERIALS.items():
        path = os.path.join(ROOT, "assets", "materials", name + ".json")
        with open(path, "w") as f:
            f.write(json.dumps(dict({"name": name, "shader": "Standard"}, **fields)) + "\n")


# ---- toys: the laser, the scratching post, props that break or bounce ------------------------

def toy_sound(name):
    return f"sounds/toys/{name}.wav"


TOY_MATERIALS = {
    "LaserDot": {"color": [1, 0.1, 0.08, 1], "shader": "Unlit"},
    "Vase": {"color": [0.27, 0.45, 0.78, 1], "floats": {"_Glossiness": 0.7}},
    "VaseBand": {"color": [0.95, 0.88, 0.65, 1], "floats": {"_Glossiness": 0.7}},
    "Cup": {"color": [0.96, 0.95, 0.92, 1], "floats": {"_Glossiness": 0.6}},
    "CupRed": {"color": [0.84, 0.3, 0.26, 1], "floats": {"_Glossiness": 0.6}},
    "Cushion": {"color": [0.95, 0.7, 0.32, 1]},
    "CushionTeal": {"color": [0.3, 0.62, 0.62, 1]},
    "Rope": {"color": [0.78, 0.66, 0.45, 1]},
}
LASER_SOURCE = (0.4, 2.2, -4.9)  # the pointer in the player's hand, by the front wall


def sources(*names, loop=False):
    return [{"name": n, "components": [{"type": "AudioSource", "playOnAwake": False, "loop": loop}]} for n in names]


def laser():
    """The laser line: off until the walk menu's laser button; its dot, the dot's twinkle (on
    the cat's arrival) and the cat's chatter while the dot moves."""
    dot = {"name": "LaserDot", "transform": {"position": [-1, 0.05, 0], "scale": [0.1, 0.01, 0.1]}, "components": [
        {"type": "MeshFilter", "primitive": CYLINDER},
        {"type": "MeshRenderer", "materials": [mat("LaserDot")], "castShadows": False}],
        "children": [{"name": "Glow", "transform": {"position": [0, 0.5, 0], "scale": [2.2, 0.5, 2.2]},
                      "components": [{"type": "MeshFilter", "primitive": SPHERE},
                                     {"type": "MeshRenderer", "materials": [mat("LaserGlow")], "castShadows": False}]}]}
    line = {"type": "LineRenderer", "positions": [list(LASER_SOURCE), [-1, 0, 0]], "startWidth": 0.012,
            "endWidth": 0.02, "startColor": [1, 0.2, 0.15, 0.15], "endColor": [1, 0.15, 0.1, 0.85]}
    detector = {"type": "LaserDetection", "LineSet": "LaserLine", "LaserPot": "LaserLine/LaserDot", "Agent": "Cat",
                "PlayerAni": "Cat", "AudioSet": "LaserLine/Twinkle", "AudioCat": "LaserLine/Chatter"}
    twinkle, chatter = sources("Twinkle", "Chatter")
    twinkle["components"][0].update({"clip": toy_sound("laser_twinkle"), "loop": True})
    chatter["components"][0]["clip"] = sound("move")
    return {"name": "LaserLine", "active": False, "components": [line, detector], "children": [dot, twinkle, chatter]}


def scratching_post():
    """A sisal post on a base by the shelf; the trigger around it offers the scratch button."""
    x, z = -4.2, -0.6
    parts = [box("PostBase", (x, 0.04, z), (0.7, 0.08, 0.7), "Wood"),
             box("PostRope", (x, 0.55, z), (0.22, 0.5, 0.22), "Rope", primitive=CYLINDER),
             box("PostTop", (x, 1.08, z), (0.45, 0.06, 0.45), "Wood")]
    zone = {"name": "ScratchZone", "transform": {"position": [x, 0.4, z]}, "components": [{"type": "ScratchingDetection"}]}
    if PHYSICS:
        zone["components"].insert(0, {"type": "BoxCollider", "isTrigger": True, "size": [1.5, 0.8, 1.5]})
    return {"name": "ScratchingPost", "children": parts + [zone]}


def prop(name, pos, size, primitive, material, behaviour, mass, children=(), tag="MoveProps"):
    """A loose prop with a body: its own mesh unless it is made of pieces (children)."""
    o = {"name": name, "tag": tag, "layer": "Props", "transform": {"position": list(pos)}, "components": []}
    if not children:
        o["transform"]["scale"] = list(size)
        o["components"] += [{"type": "MeshFilter", "primitive": primitive},
                            {"type": "MeshRenderer", "materials": [mat(material)]}]
    if PHYSICS:
        collider = {"type": "BoxCollider"} if primitive == CUBE else {"type": "CapsuleCollider"}
        if children:
            collider["size" if primitive == CUBE else "height"] = list(size) if primitive == CUBE else size[1] * 2
            if primitive != CUBE:
                collider["radius"] = size[0] / 2
        o["components"] += [collider, {"type": "Rigidbody", "mass": mass, "drag": 0.2, "angularDrag": 0.3}]
    o["components"].append(dict({"type": "PropsCollider", "ColLandClip2": toy_sound("prop_land"),
                                 "ColOtherClip3": toy_sound("prop_clink"), "BrokenClip": toy_sound("prop_shatter")},
                                **behaviour))
    if children:
        o["children"] = list(children)
    return o


def shard(name, pos, size, material, rot=(0, 0, 0)):
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(size)},
            "components": [{"type": "MeshFilter", "primitive": CUBE}, {"type": "MeshRenderer", "materials": [mat(material)]}]}


def vase():
    """A vase on the table: whole until it falls, then its shards fly apart; the whole shell
    (named "Destroy") is only hidden."""
    shell = [{"name": "Destroy", "transform": {"position": [0, -0.04, 0], "scale": [0.2, 0.3, 0.2]},
              "components": [{"type": "MeshFilter", "primitive": SPHERE},
                             {"type": "MeshRenderer", "materials": [mat("Vase")]}]},
             {"name": "Neck", "transform": {"position": [0, 0.15, 0], "scale": [0.09, 0.04, 0.09]},
              "components": [{"type": "MeshFilter", "primitive": CYLINDER},
                             {"type": "MeshRenderer", "materials": [mat("VaseBand")]}]}]
    shards = [shard(f"Shard{k}", (0.05 * math.cos(k * 1.05), -0.02 + 0.02 * (k % 3), 0.05 * math.sin(k * 1.05)),
                    (0.07, 0.09, 0.03), "Vase" if k % 2 else "VaseBand", (0, k * 60, 15)) for k in range(6)]
    behaviour = {"IsDetachChild": True, "IsFallingBroken": True, "Strength": 0.06}
    return prop("Vase", (-1.75, 0.79, 1.6), (0.2, 0.2, 0.2), CAPSULE, "Vase", behaviour, 0.6, shell + shards)


def cup(name, pos, material):
    body = {"name": "Body", "transform": {"scale": [0.1, 0.05, 0.1]},
            "components": [{"type": "MeshFilter", "primitive": CYLINDER}, {"type": "MeshRenderer", "materials": [mat(material)]}]}
    handle = {"name": "Handle", "transform": {"position": [0.065, 0.005, 0], "scale": [0.025, 0.06, 0.015]},
              "components": [{"type": "MeshFilter", "primitive": CUBE}, {"type": "MeshRenderer", "materials": [mat(material)]}]}
    behaviour = {"IsDetachChild": True, "IsFallingBroken": True, "Strength": 0.03}
    return prop(name, pos, (0.1, 0.1, 0.1), CUBE, material, behaviour, 0.2, [body, handle])


def cushion(name, pos, material):
    return prop(name, pos, (0.5, 0.14, 0.5), CUBE, material, {"IsBounce": True, "Strength": 40}, 0.4)


def toys():
    return [laser(), scratching_post(),
            {"name": "Props", "children": [
                vase(),
                cup("CupWhite", (-2.45, 0.65, 1.45), "Cup"),
                cup("CupRed", (-0.6, 0.66, 4.12), "CupRed"),
                cushion("CushionOrange", (-0.4, 0.08, 3.2), "Cushion"),
                cushion("CushionTeal", (-3.9, 0.08, 2.7), "CushionTeal")]}]


def write_toy_materials():
    TOY_MATERIALS["LaserGlow"] = {"color": [1, 0.2, 0.15, 0.3], "shader": "Unlit"}
    for name, fields in TOY_MATERIALS.items():
        path = os.path.join(ROOT, "assets", "materials", name + ".json")
        with open(path, "w") as f:
            f.write(json.dumps(dict({"name": name, "shader": "Standard"}, **fields)) + "\n")


def water():
    components = [
        {"type": "SceneWater", "ripples": "WaterEffects/Ripple", "splash": "WaterEffects/Splash",
         "Largesplash": sound("splash")},
    ]
    if PHYSICS:
        components.append({"type": "BoxCollider", "isTrigger": True, "center": [0, -0.5, 0], "size": [1, 1, 1]})
    # The box's top face is the surface: the object stands at the water level.
    body = {"name": "Body", "transform": {"position": [0, -0.5, 0]}, "components": [
        {"type": "MeshFilter", "primitive": CUBE},
        {"type": "MeshRenderer", "materials": [mat("Water")], "castShadows": False}]}
    return {"name": "Water", "layer": "Water", "transform": {"position": [2.5, WATER_LEVEL, 2.25], "scale": [2.9, 0.65, 3.4]},
            "components": components, "children": [body]}


def particles(duration, lifetime, speed, size, colour, count, play_on_awake=True, end_colour=None):
    p = {"type": "ParticleSystem", "duration": duration, "loop": False, "startLifetime": lifetime, "startSpeed": speed,
         "startSize": size, "startColor": colour, "maxParticles": count, "playOnAwake": play_on_awake,
         "rateOverTime": 0, "burstTimes": [0], "burstCounts": [count], "colorOverLifetime": True,
         "endColor": end_colour or [colour[0], colour[1], colour[2], 0]}
    return p


def effect(name, colour, speed, count):
    return {"name": name, "active": False, "components": [particles(0.6, 0.8, speed, 0.12, colour, count)]}


def cat():
    components = [
        {"type": "Animator", "controller": "animators/Cat.json"},
        {"type": "RepeatStateMachine", "IsUseControl": True, "AudioSourceListen": "Cat/VoiceListen",
         "AudioSourcePlay": "Cat/Voice", "AudioSourcePlayer": "Cat/Sounds"},
        {"type": "PlayerAniController", "CurrentScene": 2, "AudioSet": "Cat/Sounds", "BlendShapes": "Cat/Model/HeadPivot/Head",
         "PlayerPos": "CatSpot", "ClickParticle": "ClickMark",
         "TouchActions": [sound(n) for n in ("touch_head", "touch_belly", "touch_left_foot", "touch_right_foot",
                                             "touch_swipe", "enter_greeting")],
         "BigActions": [sound(f"action{i}") for i in range(1, 6)]},
        {"type": "PlayerSoundControl", "SlipAudio": sound("slip"), "UnHappyAudio": sound("unhappy"),
         "HungryAudio": sound("hungry"), "SleepyAudio": sound("sleepy"), "ClickHeadAudio": sound("click_head"),
         "HeadStarAudio": sound("head_star"), "Action2Audio": sound("action2_sound"), "MoveAudio": sound("move"),
         "MoveEndAudio": sound("move_end"), "BounceAudio": sound("bounce")},
        {"type": "PlayerMove", "AudioSet": "Cat/Steps", "MoveClip": sound("step"), "JumpClip": sound("jump"),
         "AttackClip": sound("attack"), "DustJump": "LandingDust", "waterLevel": WATER_LEVEL, "floatHeight": 0.5,
         "bounceDamp": 0.05, "buoyancyCentreOffset": [0, 0.3, 0], "velocity": 3},
    ]
    if PHYSICS:
        components += [
            {"type": "Rigidbody", "mass": 1, "constraints": 112},
            {"type": "CapsuleCollider", "center": [0, 0.3, 0], "radius": 0.3, "height": 1.0, "direction": 2},
        ]
    source = lambda n: {"name": n, "components": [{"type": "AudioSource", "playOnAwake": False}]}
    voice = {"name": "Voice", "components": [{"type": "AudioSource", "playOnAwake": False, "pitch": 1.2,
                                               "outputAudioMixerGroup": "audio/mixer.json#Child"}]}
    return {"name": "Cat", "tag": "Animal", "layer": "Ignore Raycast",
            "transform": {"position": [-1, 0, 0], "rotation": [0, 30, 0]},
            "components": components, "children": [source("VoiceListen"), voice, source("Sounds"), source("Steps")]}


def laser_chaser(cat_object):
    """The cat of the room can also run after the laser dot: its agent is off until the laser
    is switched on."""
    cat_object["components"].append({"type": "NavMeshAgent", "enabled": False, "speed": 2.4, "angularSpeed": 540,
                                     "acceleration": 12, "stoppingDistance": 0.3, "radius": 0.25, "height": 0.6})
    return cat_object


def canvas(name, children):
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [480, 800], "matchWidthOrHeight": 0},
        {"type": "UIResolution"}], "children": children}


def control(name, kind, anchor, pos, size, extra=None):
    c = {"type": kind}
    c.update(extra or {})
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
         "anchoredPosition": pos, "sizeDelta": size},
        c]}


def scene():
    objects = [
        {"name": "CameraRig", "components": [{"type": "FollowTarget", "Target": "Cat"}], "children": [
            {"name": "Main Camera", "tag": "MainCamera",
             "transform": {"position": [0.6, 3.8, -4.4], "rotation": [36, 0, 0]},
             "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": [0.55, 0.7, 0.85, 1]}]}]},
        {"name": "Sun", "transform": {"rotation": [55, -35, 0]},
         "components": [{"type": "Light", "lightType": 1, "color": [1, 0.96, 0.88, 1], "intensity": 0.85,
                         "shadows": 2, "shadowStrength": 0.75}]},
        {"name": "Environment", "components": [{"type": "SceneRenderSettings", "ambientLight": [0.42, 0.42, 0.48, 1]}]},
        {"name": "AudioManager", "components": [{"type": "AudioSource", "playOnAwake": False},
                                                {"type": "AudioManager", "AudioSet": "AudioManager"}]},
        {"name": "Fader", "components": [{"type": "FadeIn", "Duration": 1}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        room(),
        water(),
        {"name": "WaterEffects", "components": [{"type": "SpawnPool", "poolName": "WaterEffects",
                                                 "prefabs": ["WaterEffects/Ripple", "WaterEffects/Splash"]}],
         "children": [effect("Ripple", [0.85, 0.93, 1, 0.8], 0.4, 12),
                      effect("Splash", [0.9, 0.96, 1, 0.9], 2.0, 30)]},
        {"name": "LandingDust", "active": False, "components": [
            particles(0.5, 0.6, 0.8, 0.15, [0.85, 0.8, 0.7, 0.8], 20), {"type": "HideWhenPlayed"}]},
        {"name": "ClickMark", "components": [particles(0.4, 0.5, 0.6, 0.1, [1, 0.85, 0.3, 1], 16, play_on_awake=False)]},
        {"name": "CatSpot", "transform": {"position": [-1, 0, 0], "rotation": [0, 30, 0]}},
        laser_chaser(cat()),
        *toys(),
        canvas("Controls", [
            control("Stick", "TouchStickControl", [0, 0], [95, 110], [150, 150]),
            control("JumpButton", "TouchButtonControl", [1, 0], [-70, 150], [80, 80], {"action": 1}),
            control("AttackButton", "TouchButtonControl", [1, 0], [-150, 80], [80, 80], {"action": 2}),
            control("PounceButton", "TouchButtonControl", [1, 0], [-60, 60], [70, 70], {"action": 3}),
        ]),
        navigation("InDoorScene"),
    ]
    return {"objects": objects}


def navigation(scene_name, cell_size=0.05):
    """A cat scene's navigation mesh, sized for the cat: the floors ("MoveLand", here also the
    pool's bottom and its ramp) are walked on, the furniture and walls are obstacles. The mesh is
    baked beside the scene (tools/navbake.py)."""
    return {"name": "Navigation", "components": [
        {"type": "NavMeshSurface", "walkableLayers": ["MoveLand"], "bakedMesh": f"scenes/{scene_name}.navmesh",
         "settings": {"agentRadius": 0.2, "agentHeight": 0.45, "stepHeight": 0.15, "maxSlope": 35,
                      "cellSize": cell_size, "cellHeight": 0.025}}]}


def main():
    write_restyle_materials()
    write_toy_materials()
    write_scene("InDoorScene", scene()["objects"])
    bake("InDoorScene")


if __name__ == "__main__":
    main()
