#!/usr/bin/env python3
"""Writes every scene of the hopping game and what they are made of:

- "Hopsy_Home": the title screen, the selected character bouncing on a pedestal;
- "Hopsy_Character": the character on show turning above a pedestal, the list below;
- "Hopsy_Loading": the loading screen between any two of them;
- "Hopsy_Ingame" (tools/hopsy/make_ingame_scene.py), the characters' meshes, materials and
  pictures (tools/hopsy/make_characters.py) and the interface art (tools/hopsy/make_ui_art.py).

Every scene carries the services, the app's ad manager and the panels (tools/hopsy/hopsy_parts.py
and hopsy_views.py). The sounds come from tools/hopsy/make_sounds.py.

    tools/hopsy/make_scenes.py [ASSETS]        # writes under assets/ (or ASSETS)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_characters  # noqa: E402
import make_coin  # noqa: E402
import make_ingame_scene  # noqa: E402
import make_ui_art  # noqa: E402
from hopsy_parts import app_ads, event_system, services  # noqa: E402
from hopsy_views import views  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "assets")

MATERIALS = {
    "HomeBackground": {"shader": "Gradient", "colors": {"_TopColor": [0.36, 0.62, 0.98, 1],
                                                        "_BottomColor": [0.98, 0.80, 0.70, 1]}},
    "CharacterBackground": {"shader": "Gradient", "colors": {"_TopColor": [0.52, 0.42, 0.92, 1],
                                                             "_BottomColor": [0.98, 0.72, 0.82, 1]}},
    "PedestalBody": {"shader": "Standard", "color": [0.98, 0.45, 0.40, 1], "floats": {"_Glossiness": 0.3}},
    "PedestalTop": {"shader": "Standard", "color": [1.0, 0.88, 0.50, 1], "floats": {"_Glossiness": 0.5}},
    "Cloud": {"shader": "Standard", "color": [1, 1, 1, 1], "floats": {"_Glossiness": 0.1},
              "colors": {"_EmissionColor": [0.55, 0.58, 0.65, 1]}},
    "FloaterBlue": {"shader": "Standard", "color": [0.35, 0.70, 0.95, 1], "floats": {"_Glossiness": 0.3}, "colors": {"_EmissionColor": [0.12, 0.25, 0.35, 1]}},
    "FloaterGreen": {"shader": "Standard", "color": [0.55, 0.85, 0.45, 1], "floats": {"_Glossiness": 0.3}, "colors": {"_EmissionColor": [0.2, 0.3, 0.15, 1]}},
    "FloaterPurple": {"shader": "Standard", "color": [0.75, 0.50, 0.95, 1], "floats": {"_Glossiness": 0.3}, "colors": {"_EmissionColor": [0.27, 0.18, 0.35, 1]}},
}


def camera(position, rotation, fov, background=None, colour=(0.33, 0.55, 0.92, 1)):
    components = [{"type": "Camera", "fieldOfView": fov, "backgroundColor": list(colour)}]
    if background:
        components.append({"type": "Skybox", "material": f"materials/hopsy/{background}.json"})
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": position, "rotation": rotation},
            "components": components}


def sun():
    return {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
            "components": [{"type": "Light", "lightType": 1, "color": [1, 0.97, 0.92, 1], "intensity": 1.0}]}


def pedestal(y, radius, collider):
    """A six-sided platform like the game's, its top at y."""
    components = [{"type": "BoxCollider", "size": [radius * 2, 0.5, radius * 2]}] if collider else []
    return {"name": "Pedestal", "transform": {"position": [0, y - 0.25, 0]}, "components": components, "children": [
        {"name": "Body", "transform": {"scale": [radius * 2, 0.5, radius * 2]},
         "components": [{"type": "MeshFilter", "primitive": 7, "sides": 6},
                        {"type": "MeshRenderer", "materials": ["materials/hopsy/PedestalBody.json"]}]},
        {"name": "Top", "transform": {"position": [0, 0.26, 0], "scale": [radius * 1.3, 0.02, radius * 1.3]},
         "components": [{"type": "MeshFilter", "primitive": 7, "sides": 6},
                        {"type": "MeshRenderer", "materials": ["materials/hopsy/PedestalTop.json"]}]}]}


def floaters():
    """Platforms and clouds drifting far behind, for depth."""
    spots = [(-7, 6, "FloaterBlue", 8), (6.5, 9, "FloaterGreen", 6), (-5, -3, "FloaterPurple", 32), (7, 1.5, "FloaterBlue", 7),
             (-9, 12, "FloaterGreen", 8), (9, -5, "FloaterPurple", 6)]
    children = []
    for i, (x, y, material, sides) in enumerate(spots):
        children.append({"name": f"Platform{i}", "transform": {"position": [x, y, 12], "rotation": [18, 20 * i, 0],
                                                               "scale": [2.6, 0.35, 2.6]},
                         "components": [{"type": "MeshFilter", "primitive": 7, "sides": sides},
                                        {"type": "MeshRenderer", "materials": [f"materials/hopsy/{material}.json"],
                                         "castShadows": False}]})
    for i, (x, y, s) in enumerate([(-4, 13, 1.6), (5, 15, 2.0), (-10, 3, 1.4), (10.5, 8, 1.7)]):
        puffs = [{"name": f"Puff{j}", "transform": {"position": [dx, dy, 0], "scale": [r, r * 0.8, r]},
                  "components": [{"type": "MeshFilter", "primitive": 1},
                                 {"type": "MeshRenderer", "materials": ["materials/hopsy/Cloud.json"], "castShadows": False}]}
                 for j, (dx, dy, r) in enumerate([(-0.9, 0, 1.2), (0, 0.35, 1.6), (1.0, 0, 1.2)])]
        children.append({"name": f"Cloud{i}", "transform": {"position": [x, y, 16], "scale": [s, s, s]}, "children": puffs})
    return {"name": "Backdrop", "children": children}


def shared():
    return [services(), app_ads(), views(), event_system()]


def home_scene():
    return {"objects": [
        camera([0, 2.2, -17], [3, 0, 0], 50, "HomeBackground"),
        sun(),
        pedestal(0, 1.7, True),
        {"name": "Showcase", "transform": {"position": [0, 1.2, 0], "scale": [1.6, 1.6, 1.6]},
         "components": [{"type": "MeshFilter", "primitive": 1},
                        {"type": "MeshRenderer", "materials": ["materials/hopsy/Ball.json"]}]},
        {"name": "HomeManager", "components": [{"type": "Tidewell.HomeManager", "characterTrans": "Showcase",
                                                "characterMeshFilter": "Showcase", "characterMeshRenderer": "Showcase"}]},
        floaters(),
    ] + shared()}


def character_scene():
    return {"objects": [
        camera([0, 1.9, -9], [5, 0, 0], 45, "CharacterBackground"),
        sun(),
        pedestal(0.9, 1.3, False),
        {"name": "CharacterManager", "transform": {"position": [0, 1.75, 0], "scale": [1.5, 1.5, 1.5]},
         "components": [{"type": "Tidewell.CharacterManager"}]},
        floaters(),
    ] + shared()}


def loading_scene():
    return {"objects": [
        camera([0, 0, -10], [0, 0, 0], 60),
        {"name": "SceneLoader", "components": [{"type": "Tidewell.SceneLoader"}]},
    ] + shared()}


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main(root=None):
    root = root or ROOT
    make_characters.main(root)
    make_coin.main(root)
    make_ui_art.main(root)
    make_ingame_scene.main(root)
    write(root, "scenes/Hopsy_Home.json", home_scene())
    write(root, "scenes/Hopsy_Character.json", character_scene())
    write(root, "scenes/Hopsy_Loading.json", loading_scene())
    for name, material in MATERIALS.items():
        write(root, f"materials/hopsy/{name}.json", dict(name=name, **material))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
