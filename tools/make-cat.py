#!/usr/bin/env python3
"""Builds the cat and writes everything that depends on the names of its parts:

  assets/meshes/CatBody.json       the cat's one skinned body: body, head, ears, legs, paws and
                                   tail as one smooth surface (tools/sdf_mesh.py), skinned to the
                                   pivots the clips move, coloured by vertex, with its face shapes
                                   (0 "Happy", 1 "Sleep", 2 "MouthOpen", 3 "Blink"; the last two
                                   are the idle life's)
  assets/materials/CatSkin.json    its material: white, so the vertex colours show as they are
  assets/animations/Cat.json       every clip of the cat, posing the parts by path
  assets/animators/Cat.json        the cat's animator controller
  the "Model" child of the object "Cat" in each scene named on the command line (default:
  MainScene and InDoorScene); the rest of the scene, the cat's own components included, is kept.

The cat faces +z, stands on y = 0 and is about 1.1 units tall. Eyes, nose, whiskers and the
inside of the mouth stay small parts of their own on the head's pivot.

    tools/make-cat.py [Scene ...]
"""
import json
import math
import os
import re
import sys

import sdf_mesh
from scene_text import format_object

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CUBE, SPHERE, CAPSULE, CYLINDER, CONE = 0, 1, 2, 3, 6
# The touchable parts carry colliders once the engine has physics.
PHYSICS = os.path.exists(os.path.join(ROOT, "engine", "physics", "Physics.h"))


def collider(kind, **fields):
    return [dict({"type": kind, "isTrigger": False}, **fields)] if PHYSICS else []

EYE, NOSE, WHITE = (f"materials/{m}.json" for m in ("CatEye", "CatNose", "CatEyeShine"))


def part(name, primitive, material, pos, scale, rot=(0, 0, 0), children=(), shadows=True):
    renderer = {"type": "MeshRenderer", "materials": [material]}
    if not shadows:
        renderer["castShadows"] = False
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)},
            "components": [{"type": "MeshFilter", "primitive": primitive}, renderer], "children": list(children)}


def pivot(name, pos, children, rot=(0, 0, 0), layer=None):
    o = {"name": name, "transform": {"position": list(pos), "rotation": list(rot)}, "children": list(children)}
    if layer:
        o["layer"] = layer
    return o


def touch_zone(name, pos, size):
    """An invisible touchable part of the body on the layer the controller's ray tests."""
    return {"name": name, "layer": "PlayerAni", "transform": {"position": list(pos), "scale": list(size)},
            "components": collider("BoxCollider"), "children": []}


def leg(name):
    """A leg's bone: the body's mesh carries the leg and its paw; the pivot stays for the clips."""
    return pivot(name, LEG_PIVOTS[name], [])


def eye(name, x):
    return pivot(name, (x, 0.05, 0.17), [
        part("Ball", SPHERE, "materials/CatIris.json", (0, 0, 0), (0.1, 0.11, 0.05)),
        part("Pupil", SPHERE, EYE, (0, 0, 0.018), (0.04, 0.085, 0.03), shadows=False),
        part("Shine", SPHERE, WHITE, (0.02, 0.03, 0.03), (0.02, 0.02, 0.01), shadows=False),
    ])


def ear(name):
    """An ear's bone; the body's mesh carries the ear, its pink inside painted on."""
    at, turn = EAR_PIVOTS[name]
    return pivot(name, at, [], rot=turn)


def mouth():
    """The inside of the mouth behind the chin: CatIdleLife opens it, dropping the chin."""
    return part("Mouth", SPHERE, "materials/CatMouth.json", (0, -0.125, 0.175), (0.1, 0.06, 0.06), shadows=False)


def whiskers(name, side):
    return pivot(name, (0.07 * side, -0.05, 0.22), [
        part(f"W{i}", CYLINDER, WHITE, (0.08 * side, 0.015 * (i - 1), 0), (0.006, 0.09, 0.006),
             rot=(0, 0, 90 + side * (8 * (i - 1))), shadows=False) for i in range(3)
    ])


# ---- the one body ---------------------------------------------------------------------------
# The bones at rest, in the model's space, by their paths below the cat: the pivots the clips and
# the idle life move. The body's mesh is skinned to them.
HEAD_PIVOT = (0, 0.74, 0.3)
LEG_PIVOTS = {"LeftFrontLeg": (-0.12, 0.34, 0.22), "RightFrontLeg": (0.12, 0.34, 0.22),
              "LeftBackLeg": (-0.14, 0.34, -0.2), "RightBackLeg": (0.14, 0.34, -0.2)}
EAR_PIVOTS = {"LeftEar": ((-0.13, 0.19, 0.0), (0, 0, 16)), "RightEar": ((0.13, 0.19, 0.0), (0, 0, -16))}
BODY_AT, CHEST_AT, CHIN_AT = (0, 0.4, 0), (0, 0.5, 0.24), (0, -0.11, 0.13)
TAIL_AT, TIP_AT = ((0, 0.44, -0.34), (-58, 0, 0)), ((0, 0.26, 0), (-12, 0, 0))
SKIN_COLOURS = {"fur": (0.96, 0.62, 0.28), "cream": (1.0, 0.9, 0.76), "stripe": (0.78, 0.42, 0.16), "pink": (0.95, 0.6, 0.65)}
SKIN = "materials/CatSkin.json"
# Grid step of the mesher: about 5 cells across the tail.
CELL = 0.017
# How far past its nearest bone's primitives a vertex still follows another bone: wide enough that
# a raised leg's shoulder stretches over several cells (the clip test bounds the stretch).
WEIGHT_SPREAD = 0.045


def bone_rests():
    """{bone path from the model: rest matrix in the model's space}."""
    head = sdf_mesh.trs(HEAD_PIVOT)
    tail = sdf_mesh.trs(*TAIL_AT)
    rests = {"Model/Torso/Body": sdf_mesh.trs(BODY_AT), "Model/Torso/Chest": sdf_mesh.trs(CHEST_AT),
             "Model/HeadPivot": head, "Model/HeadPivot/Chin": sdf_mesh.mat_mul(head, sdf_mesh.trs(CHIN_AT)),
             "Model/Tail": tail, "Model/Tail/Tip": sdf_mesh.mat_mul(tail, sdf_mesh.trs(*TIP_AT))}
    for name, (at, turn) in EAR_PIVOTS.items():
        rests[f"Model/HeadPivot/{name}"] = sdf_mesh.mat_mul(head, sdf_mesh.trs(at, turn))
    for name, at in LEG_PIVOTS.items():
        rests[f"Model/{name}"] = sdf_mesh.trs(at)
    return rests


def body_shape():
    """The cat as blended primitives, each in its bone's space, with its paint."""
    r = bone_rests()
    C, E = sdf_mesh.Capsule, sdf_mesh.Ellipsoid
    cream, stripe, pink = SKIN_COLOURS["cream"], SKIN_COLOURS["stripe"], SKIN_COLOURS["pink"]
    body, chest, head, chin = "Model/Torso/Body", "Model/Torso/Chest", "Model/HeadPivot", "Model/HeadPivot/Chin"
    prims = [
        C(body, r[body], (0, 0.0, -0.12), (0, 0.01, 0.1), 0.2, 0.195),
        E(body, r[body], (0, -0.06, 0.06), (0.17, 0.14, 0.22), blend=0.06),
        E(chest, r[chest], (0, 0, 0), (0.15, 0.16, 0.11), blend=0.06),
        E(head, r[head], (0, 0, 0), (0.23, 0.2, 0.21), blend=0.07),
    ]
    for side in (-1, 1):
        prims += [E(head, r[head], (side * 0.1, -0.07, 0.08), (0.11, 0.09, 0.1), blend=0.04),
                  E(head, r[head], (side * 0.045, -0.06, 0.165), (0.07, 0.055, 0.06), blend=0.03, paint=cream)]
    prims.append(E(chin, r[chin], (0, 0, 0.005), (0.065, 0.04, 0.05), blend=0.03, paint=cream))
    for name in EAR_PIVOTS:
        ear_bone = f"Model/HeadPivot/{name}"
        prims.append(C(ear_bone, r[ear_bone], (0, -0.06, 0), (0, 0.085, 0), 0.068, 0.02, blend=0.025, flatten=0.5))
    tail, tip = "Model/Tail", "Model/Tail/Tip"
    prims += [C(tail, r[tail], (0, -0.02, 0), (0, 0.26, 0), 0.046, 0.04, blend=0.05),
              C(tip, r[tip], (0, 0, 0), (0, 0.2, 0), 0.04, 0.043, blend=0.02),
              E(tip, r[tip], (0, 0.23, 0), (0.052, 0.065, 0.052), blend=0.03, paint=cream)]
    for name in LEG_PIVOTS:
        bone = f"Model/{name}"
        prims += [C(bone, r[bone], (0, 0.0, 0.0), (0, -0.26, 0.015), 0.062, 0.05, blend=0.05),
                  E(bone, r[bone], (0, -0.3, 0.035), (0.066, 0.043, 0.082), blend=0.03, paint=cream)]
    volumes = [(E(body, r[body], (0, -0.13, 0.06), (0.13, 0.09, 0.2)), cream, 0.03),
               (E(chest, r[chest], (0, -0.03, 0.08), (0.11, 0.15, 0.08)), cream, 0.03)]
    volumes += [(E(body, r[body], (0, 0.2, z), (0.19, 0.08, 0.03)), stripe, 0.012) for z in (0.04, -0.06, -0.16)]
    volumes += [(E(head, r[head], (x, 0.17, 0.1), (0.016, 0.06, 0.06)), stripe, 0.008) for x in (-0.05, 0, 0.05)]
    volumes += [(E(f"Model/HeadPivot/{name}", r[f"Model/HeadPivot/{name}"], (0, -0.01, 0.03), (0.036, 0.06, 0.02)), pink, 0.008)
                for name in EAR_PIVOTS]
    return sdf_mesh.Body(prims, volumes, SKIN_COLOURS["fur"])


def eye_lids(vertices, normals, lift, reach=0.05, fade=0.03):
    """The moves of a face shape closing the lids: the head's surface around each eye swells
    outward over it, fully within reach of the eye's middle and fading out beyond."""
    indices, deltas = [], []
    for i, (v, n) in enumerate(zip(vertices, normals)):
        share = 0.0
        for side in (-1, 1):
            d = math.dist(v, (side * 0.095, 0.055, 0.17))
            share = max(share, 1.0 - sdf_mesh.smoothstep(reach, reach + fade, d))
        if share > 0.001:
            indices.append(i)
            deltas += [round(n[a] * lift * share + (0, -0.3 * lift * share, 0)[a], 4) for a in range(3)]
    return {"indices": indices, "deltas": deltas}


def region_move(vertices, normals, center, radius, offset=(0, 0, 0), inflate=0.0):
    indices, deltas = [], []
    for i, (v, n) in enumerate(zip(vertices, normals)):
        d = math.dist(v, center) / radius
        if d >= 1:
            continue
        share = sdf_mesh.smoothstep(0, 1, 1 - d)
        indices.append(i)
        deltas += [round((offset[a] + n[a] * inflate) * share, 4) for a in range(3)]
    return {"indices": indices, "deltas": deltas}


def body_mesh():
    """The cat's one skinned mesh, in the space of the object "Head" (at the head's pivot), with
    its face shapes."""
    shape = body_shape()
    vertices, normals, triangles = sdf_mesh.surface_nets(shape, CELL)
    rests = bone_rests()
    paths = sorted(rests)
    head = sdf_mesh.trs(HEAD_PIVOT)
    to_head = sdf_mesh.rigid_inverse(head)
    indices, weights, colours = [], [], []
    for v in vertices:
        pairs = sdf_mesh.skin_weights(shape, v, paths, WEIGHT_SPREAD)
        pairs += [(0, 0.0)] * (4 - len(pairs))
        indices += [b for b, _ in pairs]
        weights += [round(w, 2) for _, w in pairs]
        colours += [round(c, 2) for c in sdf_mesh.paint(shape, v)] + [1]
    local = [sdf_mesh.apply(to_head, v) for v in vertices]
    local_normals = normals  # the head's pivot does not turn
    face = [
        # 0: cheeks up, a content face.
        dict(name="Happy", **region_move(local, local_normals, (0, -0.07, 0.15), 0.13, offset=(0, 0.012, 0), inflate=0.015)),
        # 1: the lids shut over the eyes.
        dict(name="Sleep", **eye_lids(local, local_normals, 0.03)),
        # 2: the lower face drops as the mouth opens (the chin's bone drops with it).
        dict(name="MouthOpen", **region_move(local, local_normals, (0, -0.12, 0.17), 0.1, offset=(0, -0.02, 0.006))),
        # 3: a blink, the lids meeting over the eyes for a moment.
        dict(name="Blink", **eye_lids(local, local_normals, 0.024)),
    ]
    bones = [{"path": p, "bindPose": [round(x, 5) for x in sdf_mesh.column_major(sdf_mesh.mat_mul(sdf_mesh.rigid_inverse(rests[p]), head))]}
             for p in paths]
    return {"vertices": [round(x, 4) for v in local for x in v],
            "normals": [round(x, 2) for n in local_normals for x in n],
            "colors": colours,
            "triangles": [i for t in triangles for i in t],
            "bones": bones, "boneIndices": indices, "boneWeights": weights, "blendShapes": face}


def model():
    head = {"name": "Head", "layer": "PlayerAni", "transform": {"position": [0, 0, 0]},
            "components": [{"type": "SkinnedMeshRenderer", "mesh": "meshes/CatBody.json", "materials": [SKIN]}]
            + collider("SphereCollider", radius=0.23), "children": []}
    head_pivot = pivot("HeadPivot", HEAD_PIVOT, [
        head,
        pivot("Chin", CHIN_AT, []),
        mouth(),
        part("Nose", SPHERE, NOSE, (0, -0.02, 0.225), (0.05, 0.035, 0.03)),
        eye("LeftEye", -0.095), eye("RightEye", 0.095),
        ear("LeftEar"), ear("RightEar"),
        whiskers("LeftWhiskers", -1), whiskers("RightWhiskers", 1),
    ])
    tail = pivot("Tail", TAIL_AT[0], [pivot("Tip", TIP_AT[0], [], rot=TIP_AT[1])], rot=TAIL_AT[1])
    body = pivot("Torso", (0, 0, 0), [
        pivot("Body", BODY_AT, []),
        {"name": "Belly", "layer": "PlayerAni", "transform": {"position": [0, 0.33, 0.08], "scale": [0.36, 0.28, 0.46]},
         # Smaller than the belly itself, so that the feet below it stay touchable.
         "components": collider("SphereCollider", radius=0.35), "children": []},
        pivot("Chest", CHEST_AT, []),
    ])
    legs = [leg(name) for name in LEG_PIVOTS]
    feet = [touch_zone("LeftFeet", (-0.13, 0.12, 0.01), (0.16, 0.24, 0.62)),
            touch_zone("RightFeet", (0.13, 0.12, 0.01), (0.16, 0.24, 0.62))]
    model = pivot("Model", (0, 0, 0), [body, head_pivot, tail] + legs + feet)
    model["components"] = [{"type": "CatIdleLife"}]
    return model


# ---- clips ----------------------------------------------------------------------------------

def rot(path, keys):
    return {"path": path, "property": "localRotation", "keys": keys}


def pos(path, keys):
    return {"path": path, "property": "localPosition", "keys": keys}


def shape(index, keys):
    return {"path": "Model/HeadPivot/Head", "property": "blendShape", "index": index, "keys": keys}


HEAD, TAIL, TIP, MODEL = "Model/HeadPivot", "Model/Tail", "Model/Tail/Tip", "Model"
LEGS = {n: f"Model/{n}" for n in ("LeftFrontLeg", "RightFrontLeg", "LeftBackLeg", "RightBackLeg")}
HEAD_AT, MODEL_AT = [0, 0.74, 0.3], [0, 0, 0]


def still_legs(t=0):
    return [rot(p, [[t, 0, 0, 0]]) for p in LEGS.values()]


TAIL_LIFT, TIP_LIFT = -58, -12  # the tail held up behind the back, its tuft below the ears


# Bent over its bowl the cat holds its tail low, so the tip stays below its lowered head.
EATING_TAIL_LIFT = -95


def tail_sway(length, amount=18, speed=1, lift=None):
    n = 4
    lift = TAIL_LIFT if lift is None else lift
    return [rot(TAIL, [[length * i / n, lift, amount * (1 if i % 2 else -1) if i % n else 0, 0] for i in range(n + 1)]),
            rot(TIP, [[length * i / n, TIP_LIFT, amount * 1.3 * (-1 if i % 2 else 1) if i % n else 0, 0] for i in range(n + 1)])]


def tail_lowered(length, down=0.6, up=0.8):
    """The tail laid along the floor and curled round beside the crouching cat (not up over its
    head), its tip wagging slowly."""
    hold = length - up
    return [rot(TAIL, [[0, TAIL_LIFT, 0, 0], [down, -100, 40, 0], [hold, -100, 40, 0], [length, TAIL_LIFT, 0, 0]]),
            rot(TIP, [[0, TIP_LIFT, 0, 0], [down, 0, 75, 0], [(down + hold) / 2, 0, 55, 0], [hold, 0, 75, 0], [length, TIP_LIFT, 0, 0]])]


def breathe(length, lift=0.01):
    return [pos(MODEL, [[0, *MODEL_AT], [length / 2, 0, lift, 0], [length, *MODEL_AT]])]


def head_turn(keys):
    return [rot(HEAD, keys), pos(HEAD, [[0, *HEAD_AT]])]


def walk_cycle(length, swing, lift=0.02):
    h = length / 2
    out = []
    for name, phase in (("LeftFrontLeg", 0), ("RightBackLeg", 0), ("RightFrontLeg", 1), ("LeftBackLeg", 1)):
        a = swing if phase == 0 else -swing
        out.append(rot(LEGS[name], [[0, a, 0, 0], [h, -a, 0, 0], [length, a, 0, 0]]))
    out.append(pos(MODEL, [[0, *MODEL_AT], [h / 2, 0, lift, 0], [h, *MODEL_AT], [h * 1.5, 0, lift, 0], [length, *MODEL_AT]]))
    return out


def clip(length, curves, loop=False, events=()):
    return {"length": length, "loop": loop, "curves": curves, "events": list(events)}


def clips():
    c = {}
    face_open = [shape(0, [[0, 0]])]
    c["Idle"] = clip(2.4, breathe(2.4) + tail_sway(2.4, 14) + head_turn([[0, 0, 0, 0], [1.2, 4, 6, 0], [2.4, 0, 0, 0]])
                     + still_legs() + face_open, loop=True)
    c["Listen"] = clip(1.6, breathe(1.6) + tail_sway(1.6, 6) + head_turn([[0, -8, 0, 14], [0.8, -10, 4, 18], [1.6, -8, 0, 14]])
                       + [rot("Model/HeadPivot/LeftEar", [[0, 0, -10, 30]]), rot("Model/HeadPivot/RightEar", [[0, 0, 10, -30]])]
                       + still_legs(), loop=True)
    c["Talk"] = clip(0.5, tail_sway(0.5, 10) + head_turn([[0, 0, 0, 0], [0.12, -12, 0, 0], [0.25, 0, 0, 0], [0.37, -10, 0, 0], [0.5, 0, 0, 0]])
                     + [shape(0, [[0, 0], [0.12, 70], [0.25, 0], [0.37, 60], [0.5, 0]])] + still_legs(), loop=True)
    # Touch reactions.
    c["TouchHead"] = clip(1.4, head_turn([[0, 0, 0, 0], [0.25, 18, 0, -16], [0.7, 20, 0, 16], [1.1, 16, 0, -12], [1.4, 0, 0, 0]])
                          + [shape(0, [[0, 0], [0.2, 100], [1.1, 100], [1.4, 0]])] + tail_sway(1.4, 30) + still_legs(),
                          events=[{"time": 0.1, "function": "HeadSound"}])
    c["TouchBelly"] = clip(1.5, [pos(MODEL, [[0, *MODEL_AT], [0.3, 0, 0.12, 0], [1.1, 0, 0.12, 0], [1.5, *MODEL_AT]]),
                                 rot(MODEL, [[0, 0, 0, 0], [0.3, -14, 0, 0], [1.1, -14, 0, 0], [1.5, 0, 0, 0]]),
                                 rot(LEGS["LeftFrontLeg"], [[0, 0, 0, 0], [0.3, -60, 0, 0], [0.6, -40, 0, 0], [0.9, -60, 0, 0], [1.5, 0, 0, 0]]),
                                 rot(LEGS["RightFrontLeg"], [[0, 0, 0, 0], [0.3, -40, 0, 0], [0.6, -60, 0, 0], [0.9, -40, 0, 0], [1.5, 0, 0, 0]])]
                          + head_turn([[0, 0, 0, 0], [0.3, -20, 0, 0], [1.1, -20, 0, 0], [1.5, 0, 0, 0]]) + tail_sway(1.5, 35),
                          events=[{"time": 0.9, "function": "UnHappySound"}])
    for side, name, sign in (("Left", "TouchLeftFoot", -1), ("Right", "TouchRightFoot", 1)):
        front = LEGS[f"{side}FrontLeg"]
        c[name] = clip(1.2, [rot(front, [[0, 0, 0, 0], [0.2, -80, 0, sign * 10], [0.5, -70, 0, sign * 20], [0.8, -80, 0, sign * 10], [1.2, 0, 0, 0]])]
                       + head_turn([[0, 0, 0, 0], [0.2, 25, sign * 20, 0], [0.9, 25, sign * 20, 0], [1.2, 0, 0, 0]])
                       + tail_sway(1.2, 20))
    for name, sign in (("SwipeLeft", -1), ("SwipeRight", 1)):
        c[name] = clip(1.6, [rot(MODEL, [[0, 0, 0, 0], [0.3, 0, 0, sign * 25], [0.6, 0, 0, -sign * 10], [1.0, 0, 0, sign * 5], [1.6, 0, 0, 0]]),
                             pos(MODEL, [[0, *MODEL_AT], [0.3, sign * 0.15, 0.04, 0], [1.6, *MODEL_AT]])]
                       + head_turn([[0, 0, 0, 0], [0.4, 0, 0, sign * 20], [0.8, 0, 30, 0], [1.2, 0, -30, 0], [1.6, 0, 0, 0]])
                       + tail_sway(1.6, 40) + still_legs(),
                       events=[{"time": 0.3, "function": "ClickHeadSound"}, {"time": 0.75, "function": "HeadStarSound"}])
    # The five big actions.
    c["Action1"] = clip(2.6, [pos(MODEL, [[0, *MODEL_AT], [0.4, 0, 0.35, 0], [0.8, *MODEL_AT], [1.2, 0, 0.35, 0], [1.6, *MODEL_AT], [2.6, *MODEL_AT]]),
                              rot(MODEL, [[0, 0, 0, 0], [0.8, 0, 180, 0], [1.6, 0, 360, 0], [2.6, 0, 360, 0]])]
                        + tail_sway(2.6, 40) + head_turn([[0, 0, 0, 0], [2.6, 0, 0, 0]]) + still_legs())
    c["Action2"] = clip(2.4, [rot(LEGS["LeftFrontLeg"], [[0, 0, 0, 0], [0.3, -150, 0, 0], [0.5, -130, 0, -20], [0.7, -150, 0, 0], [0.9, -130, 0, -20], [1.1, -150, 0, 0], [1.6, 0, 0, 0]]),
                              pos(MODEL, [[0, *MODEL_AT], [0.3, 0, 0.1, 0], [1.4, 0, 0.1, 0], [1.6, *MODEL_AT]])]
                        + head_turn([[0, 0, 0, 0], [0.3, -10, 0, -10], [1.4, -10, 0, -10], [1.6, 0, 0, 0]]) + tail_sway(2.4, 25),
                        events=[{"time": 0.5, "function": "Action2"}])
    c["Action3"] = clip(2.0, [rot(MODEL, [[0, 0, 0, 0], [0.25, 0, 0, 20], [0.5, 0, 0, -20], [0.75, 0, 0, 20], [1.0, 0, 0, -20], [1.25, 0, 0, 0], [2.0, 0, 0, 0]]),
                              pos(MODEL, [[0, *MODEL_AT], [0.25, 0, 0.12, 0], [0.5, *MODEL_AT], [0.75, 0, 0.12, 0], [1.0, *MODEL_AT], [2.0, *MODEL_AT]])]
                        + head_turn([[0, 0, 0, 0], [0.5, 0, 25, 0], [1.0, 0, -25, 0], [1.5, 0, 0, 0], [2.0, 0, 0, 0]])
                        + tail_sway(2.0, 45) + [shape(0, [[0, 0], [0.2, 100], [1.5, 100], [2.0, 0]])] + still_legs())
    c["Action4"] = clip(3.0, [pos(MODEL, [[0, *MODEL_AT], [0.6, 0, -0.12, 0], [2.2, 0, -0.12, 0], [3.0, *MODEL_AT]]),
                              rot(MODEL, [[0, 0, 0, 0], [0.6, 12, 0, 0], [2.2, 12, 0, 0], [3.0, 0, 0, 0]]),
                              rot(LEGS["LeftFrontLeg"], [[0, 0, 0, 0], [0.6, -70, 0, 0], [2.2, -70, 0, 0], [3.0, 0, 0, 0]]),
                              rot(LEGS["RightFrontLeg"], [[0, 0, 0, 0], [0.6, -70, 0, 0], [2.2, -70, 0, 0], [3.0, 0, 0, 0]])]
                        + head_turn([[0, 0, 0, 0], [0.6, -25, 0, 0], [1.4, -30, 0, 8], [2.2, -25, 0, 0], [3.0, 0, 0, 0]])
                        + [shape(0, [[0, 0], [0.6, 100], [2.2, 100], [3.0, 0]])] + tail_lowered(3.0),
                        events=[{"time": 2.4, "function": "SleeppySound"}])
    c["Action5"] = clip(2.4, [pos(MODEL, [[0, *MODEL_AT], [0.3, 0, -0.08, 0], [0.6, 0, 0.5, 0.2], [0.9, 0, 0, 0.3], [1.4, 0, 0, 0.3], [2.4, *MODEL_AT]]),
                              rot(MODEL, [[0, 0, 0, 0], [0.6, -20, 0, 0], [0.9, 10, 0, 0], [1.1, 0, 0, 0], [2.4, 0, 0, 0]])]
                        + head_turn([[0, 0, 0, 0], [0.6, -15, 0, 0], [2.4, 0, 0, 0]]) + tail_sway(2.4, 30) + still_legs(),
                        events=[{"time": 1.9, "function": "SlipSound"}])
    # Entry: the cat hops in and looks at the player; the end hands over to the scene.
    c["EnterGame"] = clip(1.6, [pos(MODEL, [[0, 0, 0.8, 0], [0.35, *MODEL_AT], [0.5, 0, 0.1, 0], [0.65, *MODEL_AT], [1.6, *MODEL_AT]]),
                                rot(MODEL, [[0, 0, -90, 0], [0.35, 0, 0, 0], [1.6, 0, 0, 0]])]
                          + head_turn([[0, 0, 0, 0], [0.8, 10, 0, 12], [1.6, 0, 0, 0]]) + tail_sway(1.6, 35) + still_legs(),
                          events=[{"time": 1.6, "function": "EnterSceneEnd"}])
    c["Sleep"] = clip(3.0, [pos(MODEL, [[0, 0, -0.14, 0], [1.5, 0, -0.13, 0], [3.0, 0, -0.14, 0]]),
                            rot(LEGS["LeftFrontLeg"], [[0, -80, 0, 0]]), rot(LEGS["RightFrontLeg"], [[0, -80, 0, 0]])]
                      + head_turn([[0, -30, 0, 10]]) + tail_sway(3.0, 6), loop=True,
                      events=[{"time": 0.05, "function": "EnterSleep"}, {"time": 0.1, "function": "SleeppySound"}])
    # The cat's own life: eating at the bowl, standing up for a toy out of reach.
    c["Eat"] = clip(1.2, [pos(MODEL, [[0, 0, -0.02, 0.04]]), rot(MODEL, [[0, 18, 0, 0]])]
                    + head_turn([[0, 35, 0, 0], [0.3, 45, 0, 0], [0.6, 35, 0, 0], [0.9, 45, 0, 0], [1.2, 35, 0, 0]])
                    + tail_sway(1.2, 12, lift=EATING_TAIL_LIFT) + still_legs(), loop=True,
                    events=[{"time": 0.05, "function": "HungrySound"}])
    c["Stand"] = clip(1.4, [pos(MODEL, [[0, *MODEL_AT], [0.35, 0, 0.25, -0.12], [1.0, 0, 0.25, -0.12], [1.4, *MODEL_AT]]),
                            rot(MODEL, [[0, 0, 0, 0], [0.35, -45, 0, 0], [1.0, -45, 0, 0], [1.4, 0, 0, 0]]),
                            rot(LEGS["LeftFrontLeg"], [[0, 0, 0, 0], [0.35, -40, 0, 0], [0.7, -70, 0, 0], [1.0, -40, 0, 0], [1.4, 0, 0, 0]]),
                            rot(LEGS["RightFrontLeg"], [[0, 0, 0, 0], [0.35, -70, 0, 0], [0.7, -40, 0, 0], [1.0, -70, 0, 0], [1.4, 0, 0, 0]])]
                      + head_turn([[0, 0, 0, 0], [0.35, 30, 0, 0], [1.0, 30, 0, 0], [1.4, 0, 0, 0]]) + tail_sway(1.4, 25))
    # Steering.
    step_events = lambda length: [{"time": length * 0.25, "function": "OnStepCall", "int": 0},
                                  {"time": length * 0.75, "function": "OnStepCall", "int": 1}]
    c["Walk"] = clip(0.8, walk_cycle(0.8, 28) + tail_sway(0.8, 10) + head_turn([[0, 0, 0, 0]]), loop=True, events=step_events(0.8))
    c["Run"] = clip(0.5, walk_cycle(0.5, 45, 0.06) + tail_sway(0.5, 6) + head_turn([[0, 8, 0, 0]]), loop=True, events=step_events(0.5))
    # The same gaits for the walks the navigation agent makes, which have no footstep probe.
    c["Trot"] = dict(c["Walk"], events=[])
    c["Dash"] = dict(c["Run"], events=[])
    c["Jump"] = clip(0.8, [rot(LEGS["LeftFrontLeg"], [[0, 0, 0, 0], [0.15, -50, 0, 0], [0.6, -20, 0, 0], [0.8, 0, 0, 0]]),
                           rot(LEGS["RightFrontLeg"], [[0, 0, 0, 0], [0.15, -50, 0, 0], [0.6, -20, 0, 0], [0.8, 0, 0, 0]]),
                           rot(LEGS["LeftBackLeg"], [[0, 0, 0, 0], [0.15, 50, 0, 0], [0.6, 20, 0, 0], [0.8, 0, 0, 0]]),
                           rot(LEGS["RightBackLeg"], [[0, 0, 0, 0], [0.15, 50, 0, 0], [0.6, 20, 0, 0], [0.8, 0, 0, 0]]),
                           rot(MODEL, [[0, 0, 0, 0], [0.15, -15, 0, 0], [0.5, 10, 0, 0], [0.8, 0, 0, 0]]), pos(MODEL, [[0, *MODEL_AT]])]
                     + head_turn([[0, 0, 0, 0]]) + tail_sway(0.8, 5))
    c["Swim"] = clip(1.0, walk_cycle(1.0, 40, 0) + [pos(MODEL, [[0, 0, -0.25, 0], [0.5, 0, -0.22, 0], [1.0, 0, -0.25, 0]])]
                     + head_turn([[0, -20, 0, 0]]) + [rot(TAIL, [[0, -80, 0, 0]])], loop=True)
    c["Attack1"] = clip(0.7, [rot(LEGS["RightFrontLeg"], [[0, 0, 0, 0], [0.15, -120, 0, 0], [0.3, -30, 0, 0], [0.7, 0, 0, 0]]),
                              pos(MODEL, [[0, *MODEL_AT], [0.15, 0, 0.05, -0.05], [0.3, 0, 0, 0.12], [0.7, *MODEL_AT]])]
                        + head_turn([[0, 0, 0, 0], [0.3, 10, 0, 0], [0.7, 0, 0, 0]]) + tail_sway(0.7, 30))
    c["Attack2"] = clip(0.8, [rot(LEGS["LeftFrontLeg"], [[0, 0, 0, 0], [0.2, -100, 0, 0], [0.4, 10, 0, 0], [0.8, 0, 0, 0]]),
                              rot(LEGS["RightFrontLeg"], [[0, 0, 0, 0], [0.2, -100, 0, 0], [0.4, 10, 0, 0], [0.8, 0, 0, 0]]),
                              pos(MODEL, [[0, *MODEL_AT], [0.2, 0, 0.2, 0], [0.4, 0, -0.05, 0.1], [0.8, *MODEL_AT]])]
                        + head_turn([[0, 0, 0, 0], [0.4, 20, 0, 0], [0.8, 0, 0, 0]]) + tail_sway(0.8, 30))
    c["Scratch"] = clip(0.6, [pos(MODEL, [[0, 0, 0.1, 0]]), rot(MODEL, [[0, -35, 0, 0]]),
                              rot(LEGS["LeftFrontLeg"], [[0, -120, 0, 0], [0.3, -90, 0, 0], [0.6, -120, 0, 0]]),
                              rot(LEGS["RightFrontLeg"], [[0, -90, 0, 0], [0.3, -120, 0, 0], [0.6, -90, 0, 0]])]
                        + head_turn([[0, 20, 0, 0]]) + tail_sway(0.6, 15), loop=True)
    return c


# ---- controller -----------------------------------------------------------------------------

TOUCHES = ["TouchHead", "TouchBelly", "TouchLeftFoot", "TouchRightFoot", "SwipeLeft", "SwipeRight"]
ACTIONS = ["action1", "action2", "action3", "action4", "action5"]


def cond(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def go(to, conditions=(), exit_time=None, duration=0.2):
    t = {"to": to, "duration": duration, "conditions": list(conditions)}
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def state(name, tag, clip_name, transitions, speed_parameter=None, behaviours=None):
    s = {"name": name, "tag": tag, "clip": f"animations/Cat.json#{clip_name}", "transitions": transitions}
    if speed_parameter:
        s["speedParameter"] = speed_parameter
    if behaviours:
        s["behaviours"] = behaviours
    return s


# Setting off on a walk plays the cat's movement sound (at most once every three seconds).
MOVE_SOUND_HOOK = [{"type": "AnimationEnter", "CatMoveClip": "sounds/cat/move.wav"}]


def controller():
    moving = [cond("MoveSpeed", "Greater", 0.1)]
    backing = [cond("MoveSpeed", "Less", -0.1)]
    still = [cond("MoveSpeed", "Less", 0.1), cond("MoveSpeed", "Greater", -0.1)]
    to_water = go("Swim", [cond("InWater", "If")], duration=0.3)
    # Idle-like states share the ways out to listening, talking, walking, swimming and scratching.
    def calm_exits(listen=True):
        # The stick's walk ("MoveSpeed" alone); the tree's walks set "Move" or "Run" as well.
        tree_idle = [cond("Move", "IfNot"), cond("Run", "IfNot")]
        out = [to_water, go("Walk", moving + tree_idle), go("WalkBack", backing + tree_idle), go("Scratch", [cond("Scratch", "If")])]
        if listen:
            out.append(go("Talk", [cond("Speak", "If")], duration=0.15))
        # The behaviour tree's walks ("Move" trots, "Run" dashes), meals and naps.
        out += [go("Trot", [cond("Move", "If")]), go("Dash", [cond("Run", "If")]),
                go("Eat", [cond("EnterEat", "If")], duration=0.3), go("Sleep", [cond("EnterSleep", "If")], duration=0.4)]
        return out
    states = [
        state("Idle", "Idle", "Idle", calm_exits() + [go("Listen", [cond("Listen", "If")], duration=0.15)]),
        state("Listen", "Idle", "Listen", [go("Talk", [cond("Speak", "If")], duration=0.15),
                                           go("Idle", [cond("Listen", "IfNot")], duration=0.2)] + calm_exits(False)),
        state("Talk", "Talk", "Talk", [go("Idle", [cond("Speak", "IfNot")], duration=0.2)]),
        state("Walk", "Run", "Walk", [to_water, go("Run", [cond("MoveSpeed", "Greater", 0.6)]), go("Idle", still),
                                      go("WalkBack", backing)], behaviours=MOVE_SOUND_HOOK),
        state("Run", "Run", "Run", [to_water, go("Walk", [cond("MoveSpeed", "Less", 0.6)])]),
        state("WalkBack", "Run", "Walk", [to_water, go("Idle", still), go("Walk", moving)]),
        state("Swim", "Run", "Swim", [go("Idle", [cond("InWater", "IfNot")], duration=0.3)]),
        state("Jump", "Jump", "Jump", [go("Idle", [cond("Grounded", "If")], exit_time=0.9, duration=0.15)]),
        state("Attack1", "Attack", "Attack1", [go("Idle", exit_time=0.95, duration=0.15)]),
        state("Attack2", "Attack", "Attack2", [go("Idle", exit_time=0.95, duration=0.15)]),
        state("Scratch", "Scratch", "Scratch", [go("Idle", [cond("Scratch", "IfNot")])]),
        state("EnterGame", "EnterGame", "EnterGame", [go("Idle", exit_time=1, duration=0.2)]),
        state("Sleep", "Sleep2", "Sleep", [go("Idle", [cond("EnterTouch", "If")], duration=0.3),
                                           go("Idle", [cond("Sleeping", "IfNot")], duration=0.4)]),
        state("Trot", "Run", "Trot", [go("Dash", [cond("Run", "If")]), go("Idle", [cond("Move", "IfNot")])]),
        state("Dash", "Run", "Dash", [go("Idle", [cond("Run", "IfNot"), cond("Move", "IfNot")]),
                                     go("Trot", [cond("Run", "IfNot"), cond("Move", "If")])]),
        state("Eat", "Eat", "Eat", [go("Idle", [cond("Eating", "IfNot")], duration=0.3)]),
        # The tasks' moves, chosen by "ActionID" with "EnterAction": a scratch at the dot (3), a
        # paw at the toy (9), a pounce (10), standing up (11); the ball's bat by "HitBall".
        state("Dig", "Digging", "Scratch", [go("Idle", exit_time=1, duration=0.15)]),
        state("Paw", "Attack_paw", "Attack1", [go("Idle", exit_time=0.95, duration=0.15)]),
        state("Pounce", "Jump", "Jump", [go("Idle", exit_time=0.95, duration=0.15)]),
        state("Stand", "Stand", "Stand", [go("Idle", exit_time=1, duration=0.2)]),
        state("BatBall", "Attack_paw", "Attack2", [go("Idle", exit_time=0.95, duration=0.15)]),
    ]
    for i, name in enumerate(TOUCHES):
        # A running reaction follows a new touch type by itself, without a new trigger.
        follow = [go(other, [cond("TouchType", "Equals", j + 1), cond("TouchID", "Equals", 0)], duration=0.15) for j, other in enumerate(TOUCHES) if j != i]
        states.append(state(name, "PartsAni", name, follow + [go("Idle", exit_time=1, duration=0.25)]))
    for i, name in enumerate(ACTIONS):
        states.append(state(name, "BigAction", f"Action{i + 1}", [go("Idle", exit_time=1, duration=0.3)]))
    any_state = [go("EnterGame", [cond("EnterGame", "If")], duration=0.1)]
    any_state += [go(name, [cond("EnterTouch", "If"), cond("TouchType", "Equals", i + 1), cond("TouchID", "Equals", 0)], duration=0.15)
                  for i, name in enumerate(TOUCHES)]
    # The talking task's touches ("TouchID") and the tasks' moves ("ActionID") share the
    # controller's triggers; the controller puts both back to 0 for its own, so neither replays
    # the other's last choice.
    any_state += [go(name, [cond("EnterTouch", "If"), cond("TouchID", "Equals", i + 1)], duration=0.15) for i, name in enumerate(TOUCHES[:4])]
    any_state += [go(name, [cond("EnterAction", "If"), cond("ActionID", "Equals", n)], duration=0.1)
                  for name, n in (("Dig", 3), ("Paw", 9), ("Pounce", 10), ("Stand", 11))]
    any_state += [go("BatBall", [cond("HitBall", "If")], duration=0.1)]
    any_state += [go(name, [cond("EnterAction", "If"), cond("ActionType", "Equals", i + 1), cond("ActionID", "Equals", 0)], duration=0.2)
                  for i, name in enumerate(ACTIONS)]
    any_state += [go("Jump", [cond("Jump", "If")], duration=0.1), go("Attack1", [cond("Attack", "If")], duration=0.1),
                  go("Attack2", [cond("AttackDown", "If")], duration=0.1),
                  go("Attack2", [cond("Laser", "If")], duration=0.1)]  # a pounce on the laser dot
    parameters = [{"name": n, "type": t} for n, t in (
        ("TouchType", "Int"), ("EnterTouch", "Trigger"), ("ActionType", "Int"), ("EnterAction", "Trigger"),
        ("EnterGame", "Trigger"), ("Listen", "Bool"), ("Speak", "Bool"), ("MoveSpeed", "Float"), ("InWater", "Bool"),
        ("Grounded", "Bool"), ("Jump", "Trigger"), ("Attack", "Trigger"), ("AttackDown", "Trigger"), ("Scratch", "Bool"),
        ("Move", "Bool"), ("Run", "Bool"), ("RotateSpeed", "Float"), ("ActionID", "Int"), ("HitBall", "Trigger"),
        ("TouchID", "Int"), ("EnterEat", "Trigger"), ("Eating", "Bool"), ("EnterSleep", "Trigger"), ("Sleeping", "Bool"),
        ("Laser", "Trigger"))]
    for p in parameters:
        if p["name"] == "Grounded":
            p["default"] = True
    return {"parameters": parameters,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states, "anyState": any_state}]}


def write_json(rel, data, compact=False, tight=False):
    """tight: no spaces at all (the body's mesh, read at every start)."""
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=None if compact or tight else 1, separators=(",", ":") if tight else None)
        f.write("\n")
    print("wrote", path)


def place_model(scene_name):
    """Rewrites only the text of the object "Cat" in the scene file; the rest stays as it is."""
    path = os.path.join(ROOT, "assets", "scenes", scene_name + ".json")
    with open(path) as f:
        text = f.read()
    found = re.search(r'\{\s*"name":\s*"Cat"', text)
    start = found.start() if found else -1
    if start < 0:
        print(f"{path}: no object named Cat", file=sys.stderr)
        return False
    cat, end = json.JSONDecoder().raw_decode(text, start)
    kept = [c for c in cat.get("children", []) if c["name"] != "Model"]
    cat["children"] = [model()] + kept
    line_start = text.rfind("\n", 0, start) + 1
    indent = start - line_start
    text = text[:line_start] + format_object(cat, indent) + text[end:]
    json.loads(text)  # still one valid scene
    with open(path, "w") as f:
        f.write(text)
    print("placed the model in", path)
    return True


def main():
    write_json("meshes/CatBody.json", body_mesh(), tight=True)
    write_json("materials/CatSkin.json", {"name": "CatSkin", "shader": "Standard", "color": [1, 1, 1, 1]})
    write_json("animations/Cat.json", {"clips": clips()}, compact=True)
    write_json("animators/Cat.json", controller())
    ok = all(place_model(name) for name in (sys.argv[1:] or ["MainScene", "InDoorScene"]))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
