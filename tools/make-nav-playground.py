#!/usr/bin/env python3
"""Writes assets/scenes/NavPlayground.json, the navigation show room, and bakes its navigation
mesh beside it (tools/navbake.py): a furnished room whose far strip lies beyond a pit that only a
jump link crosses. A press on a floor sends the orange walker there, around the furniture and over
the link (NavClickMover); twenty small agents shuttle between two points along the front wall and
steer around each other (NavShuttle).

    tools/make-nav-playground.py
"""
import sys

from navbake import bake
from scene_text import write_scene

CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD = 0, 1, 2, 3, 4, 5
LINK_START, LINK_END = (0, 0, 1.75), (0, 0, 3.25)
POINT_A, POINT_B = (-3.7, 0, -3.8), (3.7, 0, -3.8)
CAMERA_AT, CAMERA_LOOKS_AT = (0, 15.5, -8.6), (0, 0, -0.37)  # pitched 62 degrees down


def mat(name):
    return "materials/%s.json" % name


def piece(name, pos, size, material, primitive=CUBE, solid=True, ground=False, rot=(0, 0, 0)):
    o = {"name": name}
    if ground:
        o["tag"] = "Floor"
        o["layer"] = "MoveLand"
    o["transform"] = {"position": list(pos), "rotation": list(rot), "scale": list(size)}
    o["components"] = [{"type": "MeshFilter", "primitive": primitive},
                       {"type": "MeshRenderer", "materials": [mat(material)]}]
    if solid:
        o["components"].append({"type": "BoxCollider"})
    return o


def room():
    children = [
        # The near floor (z -5..2), the pit (z 2..3) and the far strip (z 3..5).
        piece("Floor", (0, -0.1, -1.5), (10, 0.2, 7), "Floor", ground=True),
        piece("FarFloor", (0, -0.1, 4), (10, 0.2, 2), "Floor", ground=True),
        piece("PitBottom", (0, -1.3, 2.5), (10, 0.2, 1), "Tile"),
        piece("PitWallNear", (0, -0.7, 2.0), (10, 1.2, 0.05), "Tile"),
        piece("PitWallFar", (0, -0.7, 3.0), (10, 1.2, 0.05), "Tile"),
        piece("BackWall", (0, 0.5, 5.1), (10.4, 1, 0.2), "Wall"),
        piece("FrontWall", (0, 0.25, -5.1), (10.4, 0.5, 0.2), "Wall"),
        piece("LeftWall", (-5.1, 0.5, 0), (0.2, 1, 10.4), "Wall"),
        piece("RightWall", (5.1, 0.5, 0), (0.2, 1, 10.4), "Wall"),
        # Furniture the walker goes around.
        piece("Sofa", (-2.6, 0.4, -0.2), (2.4, 0.8, 0.9), "Sofa"),
        piece("SofaBack", (-2.6, 0.75, 0.3), (2.4, 0.7, 0.2), "Sofa"),
        piece("Bench", (0.4, 0.3, -1.7), (4.2, 0.6, 0.35), "Wood"),
        piece("Table", (2.4, 0.375, 0.6), (1.4, 0.75, 0.9), "Table"),
        piece("Shelf", (4.6, 0.7, -2.4), (0.6, 1.4, 1.6), "Wood"),
        piece("Pot", (-0.9, 0.3, 1.1), (0.5, 0.3, 0.5), "Pot", primitive=CYLINDER),
        piece("Rug", (-1.0, 0.005, -3.1), (3, 0.005, 1.4), "Rug", primitive=CYLINDER, solid=False),
    ]
    return {"name": "Room", "transform": {}, "children": children}


def jump_link():
    pad = lambda name, pos: piece(name, pos, (0.6, 0.01, 0.6), "playground/PlayZone", primitive=CYLINDER,
                                  solid=False)
    return {"name": "JumpLink", "transform": {}, "components": [
        {"type": "OffMeshLink", "startTransform": "JumpLink/Start", "endTransform": "JumpLink/End",
         "biDirectional": True}],
        "children": [pad("Start", LINK_START), pad("End", LINK_END)]}


def walker():
    return {"name": "Walker", "transform": {"position": [-4.0, 0.5, -2.4], "scale": [0.5, 0.5, 0.5]},
            "components": [
                {"type": "MeshFilter", "primitive": CAPSULE},
                {"type": "MeshRenderer", "materials": [mat("playground/PlayPlayer")]},
                {"type": "NavMeshAgent", "speed": 2.5, "angularSpeed": 360, "acceleration": 10,
                 "radius": 0.25, "height": 1.0, "baseOffset": 0.5, "avoidancePriority": 10, "jumpHeight": 0.7}]}


def crowd():
    agents = []
    offsets = [(dx, dz) for dz in (-0.6, -0.3, 0.0, 0.3, 0.6) for dx in (-0.35, 0.35)]
    for i in range(20):
        start_b = i >= 10
        dx, dz = offsets[i % 10]
        home = POINT_B if start_b else POINT_A
        agents.append({
            "name": "Agent%02d" % (i + 1),
            "transform": {"position": [home[0] + dx, 0.25, home[2] + dz], "scale": [0.3, 0.25, 0.3]},
            "components": [
                {"type": "MeshFilter", "primitive": CYLINDER},
                {"type": "MeshRenderer", "materials": [mat("playground/PlayBox" if start_b else "playground/PlayBall")]},
                {"type": "NavMeshAgent", "speed": 1.6 + 0.05 * (i % 5), "acceleration": 6, "radius": 0.15,
                 "height": 0.5, "baseOffset": 0.25, "stoppingDistance": 0.1},
                {"type": "NavShuttle", "pointA": "Crowd/PointA", "pointB": "Crowd/PointB",
                 "offset": [dx, 0, dz], "towardsB": not start_b}]})
    points = [{"name": "PointA", "transform": {"position": list(POINT_A)}},
              {"name": "PointB", "transform": {"position": list(POINT_B)}}]
    return {"name": "Crowd", "transform": {}, "children": points + agents}


def pup():
    part = lambda name, pos, size, material, primitive, rot=(0, 0, 0), children=None: dict(
        piece(name, pos, size, material, primitive=primitive, solid=False, rot=rot), **({"children": children} if children else {}))
    head = part("Head", (0, 0.42, 0.2), (0.26, 0.26, 0.26), "playground/PupCoat", SPHERE, children=[
        part("Nose", (0, -0.05, 0.48), (0.3, 0.3, 0.3), "playground/PupNose", SPHERE),
        part("EarLeft", (-0.32, 0.42, -0.05), (0.22, 0.4, 0.12), "playground/PupCoat", CUBE, rot=(0, 0, 20)),
        part("EarRight", (0.32, 0.42, -0.05), (0.22, 0.4, 0.12), "playground/PupCoat", CUBE, rot=(0, 0, -20))])
    return {"name": "Pup", "transform": {"position": [3.6, 0, -0.6], "rotation": [0, -90, 0], "scale": [1.4, 1.4, 1.4]},
            "components": [
                {"type": "NavMeshAgent", "speed": 2, "angularSpeed": 360, "acceleration": 8, "radius": 0.2,
                 "height": 0.5, "updateRotation": False, "avoidancePriority": 30},
                {"type": "BehaviourTree", "tree": "trees/PupPlay.json"},
                {"type": "AimSolver", "bone": "Pup/Head", "target": "Ball", "maxAngle": 70, "smoothTime": 0.25}],
            "children": [
                part("Body", (0, 0.2, -0.02), (0.28, 0.22, 0.28), "playground/PupCoat", CAPSULE, rot=(90, 0, 0)),
                part("Tail", (0, 0.3, -0.3), (0.05, 0.14, 0.05), "playground/PupCoat", CYLINDER, rot=(-40, 0, 0)),
                head]}


def ball():
    return {"name": "Ball", "transform": {"position": [1.4, 0.18, -0.6], "scale": [0.36, 0.36, 0.36]},
            "components": [{"type": "MeshFilter", "primitive": SPHERE},
                           {"type": "MeshRenderer", "materials": [mat("playground/ToyBall")]},
                           {"type": "SphereCollider"},
                           {"type": "Rigidbody", "mass": 0.25, "drag": 1.2, "angularDrag": 0.8}]}


def camera_rig():
    """The mixing camera over the room's view (weight 1 at start) and a close-up of the pup."""
    return {"name": "CameraRig", "transform": {}, "components": [
        {"type": "MixingCamera", "output": "Main Camera", "weights": [1, 0]},
        {"type": "CameraBlendKey", "mixer": "CameraRig", "key": "C", "duration": 0.8}],
        "children": [
            {"name": "Overview", "transform": {"position": list(CAMERA_AT)},
             "components": [{"type": "VirtualCamera", "lookAt": "CameraRig/Focus", "offset": [0, 0, 0],
                             "damping": 0, "fieldOfView": 55}]},
            {"name": "CloseUp", "transform": {},
             "components": [{"type": "VirtualCamera", "follow": "Pup", "lookAt": "Pup/Head", "offset": [0, 3.4, -3.0],
                             "damping": 0.35, "minRadius": 2, "fieldOfView": 50}]},
            {"name": "Focus", "transform": {"position": list(CAMERA_LOOKS_AT)}}]}


def scene():
    return [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": list(CAMERA_AT), "rotation": [62, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": [0.56, 0.68, 0.82, 1]},
                        {"type": "Antialiasing"}]},
        {"name": "Sun", "transform": {"rotation": [55, -35, 0]},
         "components": [{"type": "Light", "lightType": 1, "color": [1, 0.97, 0.9, 1], "intensity": 0.9,
                         "shadows": 2, "shadowStrength": 0.7}]},
        {"name": "Environment", "components": [{"type": "SceneRenderSettings", "ambientLight": [0.42, 0.44, 0.5, 1]}]},
        room(),
        jump_link(),
        walker(),
        crowd(),
        pup(),
        ball(),
        camera_rig(),
        {"name": "Marker", "transform": {"position": [-4.0, 0.02, -2.4], "scale": [0.35, 0.01, 0.35]},
         "components": [{"type": "MeshFilter", "primitive": CYLINDER},
                        {"type": "MeshRenderer", "materials": [mat("playground/PlayDrop")]}]},
        # Where the scripted run presses: beyond the pit, and back on the near floor.
        {"name": "Targets", "transform": {}, "children": [
            {"name": "FarSide", "transform": {"position": [2.6, 0, 4.1]}},
            {"name": "NearSide", "transform": {"position": [-3.4, 0, -1.0]}}]},
        {"name": "Pointer", "components": [{"type": "NavClickMover", "agent": "Walker", "marker": "Marker"}]},
        {"name": "Navigation", "components": [
            {"type": "NavMeshSurface", "walkableLayers": ["MoveLand"], "bakedMesh": "scenes/NavPlayground.navmesh",
             "settings": {"agentRadius": 0.2, "agentHeight": 0.9, "stepHeight": 0.2, "maxSlope": 40,
                          "cellSize": 0.08, "cellHeight": 0.04}}]},
    ]


def main():
    write_scene("NavPlayground", scene())
    bake("NavPlayground")
    return 0


if __name__ == "__main__":
    sys.exit(main())
