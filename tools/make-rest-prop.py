#!/usr/bin/env python3
"""Puts the rest cushion into "MainScene": while the cat rests (its fourth big action) a round
cushion lies under it for ten seconds, with a moon that floats above (MoveItems). Only the
object "RestProp" of the scene is rewritten (through tools/make-menus.py's put_object), and its
two materials are written.

    tools/make-rest-prop.py
"""
import importlib.util
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CYLINDER, SPHERE = 3, 1
COLOURS = {"RestCushion": [0.45, 0.55, 0.9, 1], "RestMoon": [1, 0.92, 0.55, 1]}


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


def main():
    for name, color in COLOURS.items():
        data = {"name": name, "shader": "Standard", "color": color, "floats": {"_Glossiness": 0.2}}
        if name == "RestMoon":
            data["colors"] = {"_EmissionColor": [0.9, 0.8, 0.4, 1]}
        with open(os.path.join(ROOT, "assets", "materials", name + ".json"), "w") as f:
            f.write(json.dumps(data) + "\n")
    tool("make-menus.py").put_object("MainScene", rest_prop())
    return 0


if __name__ == "__main__":
    sys.exit(main())
