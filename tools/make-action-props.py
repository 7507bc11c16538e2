#!/usr/bin/env python3
"""Puts the props of two big actions into "MainScene": while the cat rests (action 4) a round
cushion lies under it for ten seconds with a moon above (MoveItems); while it dances (action 3)
a mirror ball hangs over it, two twinkles ring out and the camera flies in close and back
(MoveItems2). Only the objects "RestProp" and "DanceShow" of the scene are rewritten (through
tools/make-menus.py's put_object), and their materials are written.

    tools/make-action-props.py
"""
import importlib.util
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CYLINDER, SPHERE = 3, 1
COLOURS = {"RestCushion": [0.45, 0.55, 0.9, 1], "RestMoon": [1, 0.92, 0.55, 1], "DanceBall": [0.85, 0.88, 0.95, 1]}
TWINKLE = "sounds/toys/laser_twinkle.wav"


def tool(file_name):
    found = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def shape(name, pos, scale, material, primitive):
    return {"name": name, "transform": {"position": list(pos), "scale": list(scale)}, "components": [
        {"type": "MeshFilter", "primitive": primitive},
        {"type": "MeshRenderer", "materials": [f"materials/{material}.json"]}]}


def rest_prop():
    cushion = {"name": "Cushion", "active": False, "children": [
        shape("Pad", (0, 0.03, 0.05), (1.1, 0.03, 1.1), "RestCushion", CYLINDER),
        shape("Moon", (0.0, 1.3, 0.2), (0.16, 0.16, 0.16), "RestMoon", SPHERE)]}
    return {"name": "RestProp", "components": [
        {"type": "MoveItems", "playerControl": "Cat", "ChildItem": "RestProp/Cushion", "CurrentAniType": 4, "MoveTime": 10}],
        "children": [cushion]}


def dance_show():
    """The mirror ball shows half a second into the dance; twinkles at 0.5 s and 2 s (the third
    time has no clip, so it is not played); the room's view of the camera rig flies to the
    viewpoint after 0.3 s, stays and comes back 3 s after it set out (the rig carries the main
    camera along)."""
    ball = {"name": "MirrorBall", "active": False, "children": [
        shape("Ball", (0, 1.75, 0.2), (0.3, 0.3, 0.3), "DanceBall", SPHERE),
        shape("String", (0, 2.2, 0.2), (0.01, 0.3, 0.01), "DanceBall", CYLINDER)]}
    view = {"name": "DanceView", "transform": {"position": [0.9, 1.2, -2.2], "rotation": [10, -20, 0]}}
    return {"name": "DanceShow", "components": [
        {"type": "MoveItems2", "playerControl": "Cat", "ChildItem": "DanceShow/MirrorBall", "CurrentAniType": 3,
         "MoveTime": 4, "IsDelayShow": True, "DelayShowTime": 0.5, "Clips": [TWINKLE, TWINKLE],
         "ClipTime": [0.5, 2.0, 3.5], "IsCameraMove": True, "Movetarget": "DanceShow/DanceView", "CameraSet": "CameraRig/RoomView", "DelayTime": 0.3,
         "MoveCameraTime": 0.8, "DelayBackTime": 3}],
        "children": [ball, view]}


def main():
    for name, color in COLOURS.items():
        data = {"name": name, "shader": "Standard", "color": color, "floats": {"_Glossiness": 0.2}}
        if name == "RestMoon":
            data["colors"] = {"_EmissionColor": [0.9, 0.8, 0.4, 1]}
        with open(os.path.join(ROOT, "assets", "materials", name + ".json"), "w") as f:
            f.write(json.dumps(data) + "\n")
    menus = tool("make-menus.py")
    menus.put_object("MainScene", rest_prop())
    menus.put_object("MainScene", dance_show())
    return 0


if __name__ == "__main__":
    sys.exit(main())
