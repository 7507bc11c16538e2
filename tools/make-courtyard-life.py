#!/usr/bin/env python3
"""The courtyard's small animals, for tools/make-menus.py, which writes "OutScene" with them:
rats that wander between move areas and come back from the spawn points while fewer than the
minimum are left, and wind-up toy mice running their loops until the cat catches them. Also
writes the rat's animator controller (assets/animators/Rat.json) and the animals' materials.
Run as a program it only writes those two kinds of files.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CUBE, SPHERE, CAPSULE, CYLINDER = 0, 1, 2, 3
MATERIALS = {
    "RatFur": {"color": [0.46, 0.42, 0.4, 1]},
    "RatPink": {"color": [0.93, 0.62, 0.64, 1]},
    "Eye": {"color": [0.08, 0.07, 0.07, 1], "floats": {"_Glossiness": 0.9}},
    "ToyMouse": {"color": [0.85, 0.86, 0.9, 1], "floats": {"_Glossiness": 0.4}},
    "ToyKey": {"color": [0.86, 0.68, 0.3, 1], "floats": {"_Glossiness": 0.8}},
}
# Where the rats walk: boxes on the lawn clear of the house, the bench and the trees.
MOVE_AREAS = [("AreaWest", (-6, 0, 2), (5, 1, 6)), ("AreaEast", (6, 0, 1), (5, 1, 7)), ("AreaNorth", (1, 0, 6.5), (8, 1, 3))]
SPAWNS = [("SpawnFence", (-9.5, 0, 9.5)), ("SpawnShed", (9.5, 0, 9.5)), ("SpawnHedge", (9.5, 0, -6))]
# The first two sit on the path in front of the door, where the cat comes out.
RATS = [(0, 0, -2.4), (0.1, 0, -1.0), (-7, 0, 4), (-4.5, 0, 0.5), (5, 0, -1.5), (7.5, 0, 3)]
MOUSE_LOOPS = {
    "ToyMousePath": [(0, 0.06, -0.2), (0, 0.06, 2.4), (1.6, 0.06, 2.4), (1.6, 0.06, -0.2)],
    "ToyMouseFlowers": [(-2, 0.06, 4.2), (-0.8, 0.06, 3), (-2, 0.06, 1.8), (-3.2, 0.06, 3)],
    "ToyMouseCrate": [(3, 0.06, 1.5), (4, 0.06, 2.6), (5, 0.06, 1.5), (4, 0.06, 0.4)],
}


def mat(name):
    return f"materials/{name}.json"


def toy_sound(name):
    return f"sounds/toys/{name}.wav"


def part(name, pos, scale, primitive, material, rot=(0, 0, 0), children=None):
    o = {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)},
         "components": [{"type": "MeshFilter", "primitive": primitive},
                        {"type": "MeshRenderer", "materials": [mat(material)]}]}
    if children:
        o["children"] = children
    return o


def rat_model():
    head = part("Head", (0, 0.1, 0.16), (0.13, 0.11, 0.16), SPHERE, "RatFur", children=[
        part("EarLeft", (-0.35, 0.45, -0.1), (0.4, 0.4, 0.1), SPHERE, "RatPink"),
        part("EarRight", (0.35, 0.45, -0.1), (0.4, 0.4, 0.1), SPHERE, "RatPink"),
        part("Nose", (0, -0.05, 0.5), (0.18, 0.18, 0.18), SPHERE, "RatPink"),
        part("EyeLeft", (-0.28, 0.15, 0.33), (0.14, 0.14, 0.14), SPHERE, "Eye"),
        part("EyeRight", (0.28, 0.15, 0.33), (0.14, 0.14, 0.14), SPHERE, "Eye")])
    tail = {"name": "TailPivot", "transform": {"position": [0, 0.07, -0.15]}, "children": [
        part("Tail", (0, 0, -0.14), (0.025, 0.14, 0.025), CYLINDER, "RatPink", rot=(80, 0, 0))]}
    return {"name": "Model", "transform": {"scale": [1.3, 1.3, 1.3]},
            "children": [part("Body", (0, 0.08, 0), (0.17, 0.14, 0.3), SPHERE, "RatFur"), head, tail]}


def rat(name, pos, active=True):
    o = {"name": name, "transform": {"position": list(pos), "rotation": [0, 0, 0]}, "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.12, 0], "size": [0.32, 0.26, 0.65]},
        {"type": "NavMeshAgent", "speed": 0.8, "angularSpeed": 360, "acceleration": 6, "radius": 0.15, "height": 0.2},
        {"type": "Animator", "controller": "animators/Rat.json"},
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "RatAI", "DeadClip": toy_sound("rat_dead"), "IdleClip": toy_sound("rat_idle")}],
        "children": [rat_model()]}
    if not active:
        o["active"] = False
    return o


def rats():
    areas = [{"name": n, "transform": {"position": list(p), "scale": list(s)}} for n, p, s in MOVE_AREAS]
    spawns = [{"name": n, "transform": {"position": list(p)}} for n, p in SPAWNS]
    manager = {"type": "RatManager", "RatPrefab": "Rats/RatTemplate", "MinRatNumber": 5, "CurrentRatNumber": len(RATS),
               "SpawnPoints": [f"Rats/SpawnPoints/{n}" for n, _ in SPAWNS],
               "MoveAreas": [f"Rats/MoveAreas/{n}" for n, _, _ in MOVE_AREAS]}
    children = [rat("RatTemplate", (0, 0, 0), active=False),
                {"name": "MoveAreas", "children": areas}, {"name": "SpawnPoints", "children": spawns}]
    children += [rat(f"Rat{i}", p) for i, p in enumerate(RATS)]
    return {"name": "Rats", "components": [manager], "children": children}


def toy_mouse(name, loop):
    start = loop[0]
    heading = math.degrees(math.atan2(loop[1][0] - start[0], loop[1][2] - start[2]))
    model = {"name": "Model", "transform": {"scale": [1.5, 1.5, 1.5]}, "children": [
        part("Body", (0, 0.05, 0), (0.12, 0.1, 0.2), SPHERE, "ToyMouse"),
        part("EarLeft", (-0.04, 0.1, 0.05), (0.05, 0.05, 0.015), SPHERE, "RatPink"),
        part("EarRight", (0.04, 0.1, 0.05), (0.05, 0.05, 0.015), SPHERE, "RatPink"),
        part("Nose", (0, 0.045, 0.1), (0.025, 0.025, 0.025), SPHERE, "RatPink"),
        part("Key", (0, 0.12, -0.03), (0.015, 0.05, 0.06), CUBE, "ToyKey"),
        part("Tail", (0, 0.03, -0.16), (0.012, 0.07, 0.012), CYLINDER, "RatPink", rot=(80, 0, 0))]}
    renderers = [f"Mice/{name}/Model/{p['name']}" for p in model["children"]]
    return {"name": name, "transform": {"position": list(start), "rotation": [0, heading, 0]}, "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.09, 0], "size": [0.3, 0.21, 0.45]},
        {"type": "AudioSource", "playOnAwake": False, "clip": toy_sound("mouse_squeak")},
        {"type": "TweenPath", "wayPoints": [list(p) for p in loop[1:]], "duration": 2.2 * len(loop), "loops": -1},
        {"type": "MouseDetection", "AudioSet": f"Mice/{name}", "PathSet": f"Mice/{name}", "Col": f"Mice/{name}",
         "Ren": renderers}],
        "children": [model]}


def mice():
    return {"name": "Mice", "children": [toy_mouse(n, loop) for n, loop in MOUSE_LOOPS.items()]}


def courtyard_life():
    """The objects the courtyard gains: its rats and its toy mice."""
    return [rats(), mice()]


def rat_controller():
    """Idle (IdleType 0: the tail sways), sniffing (IdleType 1: the head bobs), running (Move)."""
    def clip(length, curves):
        return {"loop": True, "length": length, "curves": curves}
    tail = lambda amount, length: {"path": "Model/TailPivot", "property": "localRotation",
                                   "keys": [[0, 0, -amount, 0], [length / 2, 0, amount, 0], [length, 0, -amount, 0]]}
    idle = clip(1.6, [tail(15, 1.6)])
    sniff = clip(0.5, [tail(8, 0.5), {"path": "Model/Head", "property": "localRotation",
                                      "keys": [[0, 10, 0, 0], [0.25, -8, 0, 0], [0.5, 10, 0, 0]]}])
    run = clip(0.3, [tail(30, 0.3), {"path": "Model", "property": "localPosition",
                                     "keys": [[0, 0, 0, 0], [0.15, 0, 0.025, 0], [0.3, 0, 0, 0]]}])
    go = lambda to, conditions: {"to": to, "duration": 0.15, "conditions": conditions}
    moving = {"parameter": "Move", "mode": "If"}
    still = {"parameter": "Move", "mode": "IfNot"}
    states = [
        {"name": "Idle", "tag": "Idle", "clip": idle,
         "transitions": [go("Run", [moving]), go("Sniff", [still, {"parameter": "IdleType", "mode": "Equals", "threshold": 1}])]},
        {"name": "Sniff", "tag": "Idle", "clip": sniff,
         "transitions": [go("Run", [moving]), go("Idle", [{"parameter": "IdleType", "mode": "Equals", "threshold": 0}])]},
        {"name": "Run", "tag": "Run", "clip": run, "transitions": [go("Idle", [still])]},
    ]
    return {"parameters": [{"name": "Move", "type": "Bool"}, {"name": "IdleType", "type": "Int"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states}]}


def write_assets():
    for name, fields in MATERIALS.items():
        with open(os.path.join(ROOT, "assets", "materials", name + ".json"), "w") as f:
            f.write(json.dumps(dict({"name": name, "shader": "Standard"}, **fields)) + "\n")
    path = os.path.join(ROOT, "assets", "animators", "Rat.json")
    with open(path, "w") as f:
        json.dump(rat_controller(), f, indent=1)
        f.write("\n")
    print("wrote", path)


if __name__ == "__main__":
    write_assets()
