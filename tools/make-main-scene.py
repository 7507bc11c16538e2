#!/usr/bin/env python3
"""Writes the cat's home in "MainScene": the room with colliders on its walls and furniture, the
food bowl and the bed, the cat with its navigation agent, its behaviour tree
(assets/trees/CatLife.json) and its StateController, the move area its wanders stay in, and the
navigation mesh baked from all of it (assets/scenes/MainScene.navmesh).

Only these objects are rewritten; the menus and panels stay as tools/make-menus.py placed them,
the ball and the walls' colliders as tools/make-ball-toy.py placed them, and the cat's model
comes from tools/make-cat.py. Run it after those:

    tools/make-menus.py && tools/make-ball-toy.py && tools/make-cat.py && tools/make-main-scene.py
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
        # The walls' colliders are the ball toy's ("BallToy/Walls", tools/make-ball-toy.py), named so
        # that the ball's hard hits on them count once; the furniture carries its own.
        piece("BackWall", (0, 2.5, 5), (10, 5, 0.2), "Wall", solid=False),
        piece("LeftWall", (-5, 2.5, 0), (0.2, 5, 10), "Wall", solid=False),
        piece("RightWall", (5, 2.5, 0), (0.2, 5, 10), "Wall", solid=False),
        piece("Window", (-2, 2.7, 4.88), (1.8, 1.3, 1), "WindowGlass", primitive=5, solid=False),
        piece("Rug", (0, 0.01, 0.2), (2.6, 0.01, 2.6), "Rug", primitive=CYLINDER, solid=False),
        piece("Sofa", (2.6, 0.45, 3.6), (2.4, 0.9, 1.1), "Sofa"),
        piece("SofaBack", (2.6, 1.0, 4.1), (2.4, 0.9, 0.3), "Sofa"),
        piece("Shelf", (-3.8, 0.9, 2.5), (1.2, 1.8, 0.5), "Wood"),
        bowl,
        bed,
        perch(),
    ]
    for c in children:
        if not c.get("children", True):
            del c["children"]
    return {"name": "Room", "children": children}


MATERIALS = {"BeamDot": [1.0, 0.12, 0.1, 1], "LaserPen": [0.2, 0.2, 0.24, 1], "Feather": [0.95, 0.45, 0.65, 1],
             "ToyStick": [0.85, 0.75, 0.5, 1], "Basket": [0.72, 0.52, 0.3, 1], "Bell": [0.98, 0.82, 0.3, 1]}


def write_materials():
    for name, color in MATERIALS.items():
        with open(os.path.join(ROOT, "assets", "materials", name + ".json"), "w") as f:
            f.write(json.dumps({"name": name, "shader": "Standard", "color": color}) + "\n")


def toys():
    """The props of the special actions, hidden until one starts: the laser dot with its beam
    (a child, so it hides with the dot) and the feather toy."""
    beam = {"name": "Beam", "components": [
        {"type": "LineRenderer", "positions": [[0.4, 0.6, -3.3], [0.8, 0.02, -0.6]], "useWorldSpace": True,
         "startWidth": 0.025, "endWidth": 0.012, "startColor": [1, 0.2, 0.15, 0.8], "endColor": [1, 0.1, 0.1, 0.9],
         "materials": [mat("BeamDot")]}]}
    dot = piece("LaserPot", (0.8, 0.02, -0.6), (0.14, 0.004, 0.14), "BeamDot", primitive=CYLINDER, solid=False,
                children=[beam])
    dot["active"] = False
    toy = piece("CatPlay", (-0.8, 0.14, -0.5), (0.2, 0.2, 0.2), "Feather", primitive=SPHERE, solid=False, children=[
        piece("Stick", (0, 2.4, 0), (0.15, 2.2, 0.15), "ToyStick", primitive=CYLINDER, solid=False)])
    toy["active"] = False
    return {"name": "Toys", "children": [dot, toy]}


def action_props():
    """What the player taps to start a special action (layer "Props"), on a low shelf by the back
    wall: the laser pen, the toy basket, the bell for a talk."""
    props = [
        piece("ToyShelf", (0.2, 0.14, 4.55), (1.9, 0.28, 0.5), "Wood"),
        piece("LaserPen", (-0.5, 0.34, 4.5), (0.09, 0.2, 0.09), "LaserPen", primitive=CYLINDER, rot=(0, 0, 90),
              layer="Props"),
        piece("ToyBasket", (0.2, 0.46, 4.5), (0.42, 0.36, 0.42), "Basket", primitive=CYLINDER, layer="Props"),
        piece("TalkBell", (0.9, 0.45, 4.5), (0.32, 0.32, 0.32), "Bell", primitive=SPHERE, layer="Props"),
    ]
    return {"name": "ActionProps", "children": props}


def camera_rig():
    """The mixing camera owns the view: the room (weight 1 at start) and a close-up of the cat's
    face for the talk."""
    return {"name": "CameraRig", "components": [{"type": "MixingCamera", "output": "Main Camera", "weights": [1, 0]}],
            "children": [
                {"name": "RoomView", "transform": {"position": [0, 1.6, -4]},
                 "components": [{"type": "VirtualCamera", "lookAt": "CameraRig/Focus", "offset": [0, 0, 0], "damping": 0,
                                "fieldOfView": 50}]},
                {"name": "CloseUp", "components": [
                    {"type": "VirtualCamera", "follow": "Cat", "lookAt": "Cat/Model/HeadPivot", "offset": [0.3, 1.0, -1.9],
                     "damping": 0.3, "minRadius": 1.2, "fieldOfView": 42}]},
                {"name": "Focus", "transform": {"position": [0, 0.5, 1.17]}}]}


def idle_spot():
    """Where touches and actions put the cat first (the controller's PlayerPos)."""
    return {"name": "CatSpot", "transform": {"position": [0, 0, 0], "rotation": [0, 180, 0]}}


def perch():
    """A low cushioned box by the right wall whose top is walkable ground (large enough to stay on
    the baked mesh); a jump link leads up to it from the floor beside the bed."""
    return {"name": "Perch", "layer": "MoveLand", "transform": {"position": [3.9, 0.25, 1.25], "scale": [1.8, 0.5, 1.5]},
            "components": [{"type": "MeshFilter", "primitive": CUBE}, {"type": "MeshRenderer", "materials": [mat("Upholstery")]},
                           {"type": "BoxCollider"}],
            "children": [{"name": "Top", "transform": {"position": [0, 0.5, 0]}},
                         {"name": "Front", "transform": {"position": [-0.68, -0.5, 0]}},
                         # Where the cat goes when it jumps down again: clear of the link's foot.
                         {"name": "Below", "transform": {"position": [-1.0, -0.5, -0.3]}}]}


def jump_link():
    return {"name": "PerchLink", "components": [
        {"type": "OffMeshLink", "startTransform": "Room/Perch/Front", "endTransform": "Room/Perch/Top", "biDirectional": True}]}


def move_area():
    """The box the cat's random walks stay inside: its position is the centre, its scale the size."""
    return {"name": "MoveArea", "transform": {"position": [0, 0, 0.6], "scale": [5, 1, 3.6]}}


def cat_components():
    return [
        {"type": "Animator", "controller": "animators/Cat.json"},
        {"type": "RepeatStateMachine", "AudioSourceListen": "Cat/VoiceListen", "AudioSourcePlay": "Cat/Voice",
         "IsUseControl": True, "AudioSourcePlayer": "Cat/Sounds"},
        # The listening light is a badge of the menus (tools/make-menus.py), never in the room.
        {"type": "ListenMark", "Repeat": "Cat", "Mark": "ActionCanvas/TopArea/ListenBadge",
         "MarkIcon": "ActionCanvas/TopArea/ListenBadge/Icon"},
        {"type": "PlayerAniController", "CurrentScene": 2, "AudioSet": "Cat/Sounds", "PlayerPos": "CatSpot", "Ball": "BallToy/Ball",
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
        # The head turns towards the dot or the toy during their actions.
        {"type": "AimSolver", "enabled": False, "bone": "Cat/Model/HeadPivot", "maxAngle": 60, "smoothTime": 0.25},
        {"type": "StateController", "StateTree": "Cat", "currentTree": "Cat", "AudioSet": "Cat/Sounds",
         "MoveArea": "MoveArea", "MixCamera": "CameraRig", "LaserLine": "Toys/LaserPot/Beam", "AimSet": "Cat",
         "Props": ["Toys/LaserPot", "Toys/CatPlay"], "AimTarget": ["Toys/LaserPot", "Toys/CatPlay"],
         "SceneProps": [{"GetName": "Bowl", "PropTrans": "Room/Bowl/EatSpot"}, {"GetName": "Bed", "PropTrans": "Room/Bed"},
                        {"GetName": "PerchTop", "PropTrans": "Room/Perch/Top"},
                        {"GetName": "PerchBelow", "PropTrans": "Room/Perch/Below"},
                        {"GetName": "LaserPot", "PropTrans": "Toys/LaserPot"}, {"GetName": "CatPlay", "PropTrans": "Toys/CatPlay"}]},
    ]


def cat(model):
    children = [
        model,
        {"name": "VoiceListen", "components": [{"type": "AudioSource", "playOnAwake": False}]},
        {"name": "Voice", "components": [{"type": "AudioSource", "playOnAwake": False, "pitch": 1.2,
                                          "outputAudioMixerGroup": "audio/mixer.json#Child"}]},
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
    points = {"FloorA": (1.6, 0, -0.6), "FloorB": (-1.6, 0, 1.4), "FarFloor": (2.4, 0, 2.4),
              "NearCat": (0.3, 0, -0.9), "FarLeft": (-3.0, 0, 2.8)}
    return {"name": "Targets", "children": [{"name": n, "transform": {"position": list(p)}} for n, p in points.items()]}


def main():
    menus = tool("make-menus.py")
    model = tool("make-cat.py").model()
    write_materials()
    for obj in (room(), idle_spot(), move_area(), cat(model), toys(), action_props(), camera_rig(), jump_link(), navigation(), targets()):
        menus.put_object(SCENE, obj)
    tool("navbake.py").bake(SCENE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
