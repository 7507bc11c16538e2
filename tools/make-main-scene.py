#!/usr/bin/env python3
"""Writes the cat's home in "MainScene": the room with colliders on its walls and furniture, the
food bowl and the bed, the cat with its navigation agent, its behaviour tree
(assets/trees/CatLife.json) and its StateController, the move area its wanders stay in, and the
navigation mesh baked from all of it (assets/scenes/MainScene.navmesh).

Only these objects are rewritten; the menus and panels stay as tools/make-menus.py placed them,
and the cat's model comes from tools/make-cat.py. Run it after those two:

    tools/make-menus.py && tools/make-cat.py && tools/make-main-scene.py
"""
import importlib.util
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = "MainScene"
CUBE, SPHERE, CAPSULE, CYLINDER, PLANE = 0, 1, 2, 3, 4
SOUNDS = "sounds/cat/"


def tool(file_name):
    spec = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def mat(name):
    return f"materials/{name}.json"


def piece(name, pos, scale, material, primitive=CUBE, solid=True, rot=(0, 0, 0), children=(), layer=None):
    """A visible part of the room; a solid one carries a box collider (an obstacle of the mesh)."""
    components = [{"type": "MeshFilter", "primitive": primitive}, {"type": "MeshRenderer", "materials": [mat(material)]}]
    if solid:
        components.append({"type": "BoxCollider"})
    o = {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)},
         "components": components, "children": list(children)}
    if layer:
        o["layer"] = layer
    return o


def room():
    floor = {"name": "Floor", "tag": "Floor", "layer": "MoveLand", "transform": {"position": [0, 0, 0], "scale": [1, 1, 1]},
             "components": [{"type": "MeshFilter", "primitive": PLANE}, {"type": "MeshRenderer", "materials": [mat("Floor")]},
                            {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [10, 0.1, 10]}]}
    bowl = piece("Bowl", (-2.3, 0.07, 0.3), (0.42, 0.07, 0.42), "Brass", primitive=CYLINDER, children=[
        piece("Food", (0, 0.6, 0), (0.8, 0.5, 0.8), "TableWood", primitive=CYLINDER, solid=False),
        # Where the cat stands to eat: in front of the bowl, towards the room.
        {"name": "EatSpot", "transform": {"position": [1.2, 0, 0]}}])
    bed = piece("Bed", (2.2, 0.04, 1.6), (1.1, 0.04, 0.9), "Upholstery", primitive=CYLINDER, solid=False, children=[
        piece("Rim", (0, 1.2, 0), (1.08, 1.5, 1.08), "Sofa", primitive=CYLINDER, solid=False)])
    children = [
        floor,
        piece("BackWall", (0, 2.5, 5), (10, 5, 0.2), "Wall"),
        piece("LeftWall", (-5, 2.5, 0), (0.2, 5, 10), "Wall"),
        piece("RightWall", (5, 2.5, 0), (0.2, 5, 10), "Wall"),
        piece("Window", (-2, 2.7, 4.88), (1.8, 1.3, 1), "WindowGlass", primitive=5, solid=False),
        piece("Rug", (0, 0.01, 0.2), (2.6, 0.01, 2.6), "Rug", primitive=CYLINDER, solid=False),
        piece("Sofa", (2.6, 0.45, 3.6), (2.4, 0.9, 1.1), "Sofa"),
        piece("SofaBack", (2.6, 1.0, 4.1), (2.4, 0.9, 0.3), "Sofa"),
        piece("Shelf", (-3.8, 0.9, 2.5), (1.2, 1.8, 0.5), "Wood"),
        bowl,
        bed,
    ]
    for c in children:
        if not c.get("children", True):
            del c["children"]
    return {"name": "Room", "children": children}


def idle_spot():
    """Where touches and actions put the cat first (the controller's PlayerPos)."""
    return {"name": "CatSpot", "transform": {"position": [0, 0, 0], "rotation": [0, 180, 0]}}


def move_area():
    """The box the cat's random walks stay inside: its position is the centre, its scale the size."""
    return {"name": "MoveArea", "transform": {"position": [0, 0, 0.6], "scale": [5, 1, 3.6]}}


def cat_components():
    return [
        {"type": "Animator", "controller": "animators/Cat.json"},
        {"type": "RepeatStateMachine", "AudioSourceListen": "Cat/VoiceListen", "AudioSourcePlay": "Cat/Voice",
         "IsUseControl": True, "AudioSourcePlayer": "Cat/Sounds"},
        {"type": "ListenMark", "Repeat": "Cat", "Mark": "Cat/VoiceMark"},
        {"type": "PlayerAniController", "CurrentScene": 2, "AudioSet": "Cat/Sounds", "PlayerPos": "CatSpot",
         "BlendShapes": "Cat/Model/HeadPivot/Head", "ClickParticle": "ClickMark",
         "TouchActions": [SOUNDS + n for n in ("touch_head.wav", "touch_belly.wav", "touch_left_foot.wav",
                                               "touch_right_foot.wav", "touch_swipe.wav", "enter_greeting.wav")],
         "BigActions": [SOUNDS + f"action{i}.wav" for i in range(1, 6)]},
        {"type": "PlayerSoundControl", "SlipAudio": SOUNDS + "slip.wav", "UnHappyAudio": SOUNDS + "unhappy.wav",
         "HungryAudio": SOUNDS + "hungry.wav", "SleepyAudio": SOUNDS + "sleepy.wav",
         "ClickHeadAudio": SOUNDS + "click_head.wav", "HeadStarAudio": SOUNDS + "head_star.wav",
         "Action2Audio": SOUNDS + "action2_sound.wav", "MoveAudio": SOUNDS + "move.wav",
         "MoveEndAudio": SOUNDS + "move_end.wav", "BounceAudio": SOUNDS + "bounce.wav"},
        # A kinematic body: the cat's own colliders move with it and stay out of the baked mesh.
        {"type": "Rigidbody", "isKinematic": True},
        # Off until a walking task switches it on: the idle cat stands where its entry put it.
        {"type": "NavMeshAgent", "enabled": False, "speed": 1.6, "angularSpeed": 360, "acceleration": 8, "radius": 0.25, "height": 1.0,
         "updateRotation": False, "stoppingDistance": 0.05},
        # Switched on by the end of the entry animation.
        {"type": "BehaviourTree", "tree": "trees/CatLife.json", "startWhenEnabled": False},
        {"type": "StateController", "StateTree": "Cat", "currentTree": "Cat", "AudioSet": "Cat/Sounds",
         "MoveArea": "MoveArea",
         "SceneProps": [{"GetName": "Bowl", "PropTrans": "Room/Bowl/EatSpot"}, {"GetName": "Bed", "PropTrans": "Room/Bed"}]},
    ]


def cat(model):
    children = [
        model,
        {"name": "VoiceListen", "components": [{"type": "AudioSource", "playOnAwake": False}]},
        {"name": "Voice", "components": [{"type": "AudioSource", "playOnAwake": False, "pitch": 1.2,
                                          "outputAudioMixerGroup": "audio/mixer.json#Child"}]},
        {"name": "VoiceMark", "transform": {"position": [0, 1.15, 0], "scale": [0.14, 0.14, 0.14]},
         "components": [{"type": "MeshFilter", "primitive": SPHERE}, {"type": "MeshRenderer", "castShadows": False}]},
        {"name": "Sounds", "components": [{"type": "AudioSource", "playOnAwake": False}]},
    ]
    return {"name": "Cat", "tag": "Animal", "components": cat_components(), "transform": {"rotation": [0, 180, 0]},
            "children": children}


def navigation():
    return {"name": "Navigation", "components": [
        {"type": "NavMeshSurface", "walkableLayers": ["MoveLand"], "bakedMesh": f"scenes/{SCENE}.navmesh",
         "settings": {"agentRadius": 0.25, "agentHeight": 1.0, "stepHeight": 0.2, "maxSlope": 40,
                      "cellSize": 0.08, "cellHeight": 0.04}}]}


def targets():
    """Floor points the scripted checks tap (empty, invisible)."""
    points = {"FloorA": (1.6, 0, -0.6), "FloorB": (-1.6, 0, 1.4), "FarFloor": (2.4, 0, 2.4)}
    return {"name": "Targets", "children": [{"name": n, "transform": {"position": list(p)}} for n, p in points.items()]}


def main():
    menus = tool("make-menus.py")
    model = tool("make-cat.py").model()
    for obj in (room(), idle_spot(), move_area(), cat(model), navigation(), targets()):
        menus.put_object(SCENE, obj)
    tool("navbake.py").bake(SCENE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
