#!/usr/bin/env python3
"""Puts the ball toy into "MainScene": a bouncy ball the cat bats and the player flicks, the
room's walls as colliders named so that a hard hit on them makes the cat react ("Wall" in their
names), and blocks where the sofa and the shelf stand. Only the object "BallToy" of the scene
is rewritten (tools/make-menus.py places it the same way); the rest stays as it is.

    tools/make-ball-toy.py
"""
import importlib.util
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPHERE = 1
BALL_START = (-0.75, 0.2, -0.5)


def tool(file_name):
    found = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def blocker(name, pos, size):
    """A collider without a renderer: the room's walls and furniture as the ball meets them."""
    return {"name": name, "transform": {"position": list(pos)},
            "components": [{"type": "BoxCollider", "size": list(size)}]}


def ball():
    stripe = {"name": "Stripe", "transform": {"scale": [1.02, 0.3, 1.02]}, "components": [
        {"type": "MeshFilter", "primitive": SPHERE}, {"type": "MeshRenderer", "materials": ["materials/BallStripe.json"]}]}
    return {"name": "Ball", "tag": "MoveProps", "layer": "Props",
            "transform": {"position": list(BALL_START), "scale": [0.36, 0.36, 0.36]}, "components": [
                {"type": "MeshFilter", "primitive": SPHERE},
                {"type": "MeshRenderer", "materials": ["materials/Ball.json"]},
                {"type": "SphereCollider"},
                {"type": "Rigidbody", "mass": 0.3, "drag": 0.3, "angularDrag": 0.4, "bounciness": 0.8},
                {"type": "MoveBall"},
                {"type": "BallFlick"}],
            "children": [stripe]}


def ball_toy():
    walls = [blocker("WallBack", (0, 1.5, 5.1), (10, 3, 0.4)), blocker("WallLeft", (-5.1, 1.5, 0), (0.4, 3, 10)),
             blocker("WallRight", (5.1, 1.5, 0), (0.4, 3, 10)), blocker("WallFront", (0, 1.5, -4.6), (10, 3, 0.4))]
    furniture = [blocker("SofaBlock", (2.6, 0.7, 3.7), (2.4, 1.4, 1.3)), blocker("ShelfBlock", (-3.8, 0.9, 2.5), (1.2, 1.8, 0.5))]
    return {"name": "BallToy", "children": [ball(), {"name": "Walls", "children": walls + furniture}]}


def write_materials():
    for name, color in [("Ball", [0.92, 0.25, 0.22, 1]), ("BallStripe", [1, 0.92, 0.55, 1])]:
        with open(os.path.join(ROOT, "assets", "materials", name + ".json"), "w") as f:
            f.write(json.dumps({"name": name, "shader": "Standard", "color": color, "floats": {"_Glossiness": 0.5}}) + "\n")


def main():
    write_materials()
    tool("make-menus.py").put_object("MainScene", ball_toy())
    return 0


if __name__ == "__main__":
    sys.exit(main())
