#!/usr/bin/env python3
"""Writes the hopping game's in-game scene and its materials (tools/hopsy/make_scenes.py runs it
with the game's other scenes).

    tools/hopsy/make_ingame_scene.py [ASSETS]   # writes under assets/ (or ASSETS)

The level table below is the designer data: each row serves a range of levels (the last one is
open-ended) and grows harder: more and faster moving platforms, smaller platforms, harder easings.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hopsy_parts import app_ads, event_system, services  # noqa: E402
from hopsy_views import views  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

SHAPES = {"SQUARE": 0, "HEXAGON": 1, "HEPTAGON": 2, "OCTAGON": 3, "CIRCLE": 4}
SIDES = {"SQUARE": None, "HEXAGON": 6, "HEPTAGON": 7, "OCTAGON": 8, "CIRCLE": 32}
SIZES = {"SMALL": (0, 1.3), "NORMAL": (1, 1.9), "BIG": (2, 2.6)}
LERP = {name: i for i, name in enumerate([
    "Liner", "EaseInQuad", "EaseOutQuad", "EaseInOutQuad", "EaseInCubic", "EaseOutCubic", "EaseInOutCubic",
    "EaseInQuart", "EaseOutQuart", "EaseInOutQuart", "EaseInQuint", "EaseOutQuint", "EaseInOutQuint",
    "EaseInElastic", "EaseOutElastic", "EaseInOutElastic"])}
THICKNESS = 0.3
# The collision layers, as assets/config/tags_layers.json names them; masks are their bits.
LAYER_PLATFORM, LAYER_CENTER, LAYER_COIN = 11, 12, 13
LAYER_NAMES = {LAYER_PLATFORM: "Platform", LAYER_CENTER: "PlatformCenter", LAYER_COIN: "Coin"}

# minLevel, maxLevel, sizes used, platforms per group [min, max), moving frequency, speed, sweep,
# easings, sideways spread, coin frequency, background top and bottom.
LEVELS = [
    (1, 3, ["BIG", "NORMAL"], (1, 3), 0.0, 1.0, 0.5, ["Liner"], 2.0, 0.35, (0.55, 0.78, 0.98), (0.98, 0.86, 0.72)),
    (3, 5, ["BIG", "NORMAL"], (2, 3), 0.1, 1.0, 0.6, ["Liner"], 2.0, 0.35, (0.62, 0.72, 0.98), (0.98, 0.80, 0.80)),
    (5, 7, ["NORMAL", "BIG"], (2, 4), 0.2, 1.1, 0.7, ["Liner", "EaseInOutQuad"], 2.1, 0.35, (0.45, 0.80, 0.80), (0.95, 0.95, 0.75)),
    (7, 10, ["NORMAL"], (2, 4), 0.25, 1.3, 0.8, ["EaseInOutQuad", "EaseOutQuad"], 2.2, 0.3, (0.70, 0.60, 0.95), (0.98, 0.78, 0.90)),
    (10, 13, ["NORMAL", "SMALL"], (3, 4), 0.3, 1.5, 0.9, ["EaseInOutCubic", "EaseInQuad"], 2.3, 0.3, (0.35, 0.55, 0.85), (0.75, 0.92, 0.95)),
    (13, 16, ["NORMAL", "SMALL"], (3, 5), 0.35, 1.7, 1.0, ["EaseOutQuart", "EaseInOutCubic"], 2.4, 0.3, (0.85, 0.55, 0.45), (0.98, 0.90, 0.65)),
    (16, 20, ["SMALL", "NORMAL"], (3, 5), 0.4, 1.9, 1.0, ["EaseInOutQuart", "EaseInCubic"], 2.5, 0.25, (0.30, 0.45, 0.70), (0.80, 0.70, 0.95)),
    (20, 25, ["SMALL", "NORMAL"], (4, 6), 0.5, 2.1, 1.1, ["EaseInOutQuint", "EaseOutQuint"], 2.5, 0.25, (0.25, 0.60, 0.55), (0.90, 0.95, 0.70)),
    (25, 30, ["SMALL"], (4, 6), 0.55, 2.3, 1.2, ["EaseInElastic", "EaseOutElastic", "EaseInOutQuart"], 2.5, 0.25, (0.55, 0.30, 0.60), (0.98, 0.70, 0.60)),
    (30, 1000000, ["SMALL"], (5, 7), 0.6, 2.5, 1.3, ["EaseInOutElastic", "EaseInElastic", "EaseInOutQuint"], 2.5, 0.2, (0.15, 0.20, 0.45), (0.60, 0.45, 0.85)),
]

PALETTES = [
    [((0.98, 0.45, 0.40, 1), (1.0, 0.85, 0.45, 1)), ((0.35, 0.70, 0.95, 1), (0.85, 0.97, 1.0, 1)), ((0.55, 0.85, 0.45, 1), (0.98, 0.98, 0.70, 1))],
    [((0.75, 0.45, 0.95, 1), (0.98, 0.80, 0.98, 1)), ((0.98, 0.65, 0.25, 1), (1.0, 0.95, 0.75, 1)), ((0.30, 0.80, 0.75, 1), (0.80, 1.0, 0.95, 1))],
]


def level_configs():
    configs = []
    for row, (lo, hi, sizes, counts, moving, speed, sweep, easings, spread, coins, top, bottom) in enumerate(LEVELS):
        groups = []
        for i, shape in enumerate(SHAPES):
            groups.append({
                "platformType": SHAPES[shape],
                "platformSize": SIZES[sizes[i % len(sizes)]][0],
                "minPlatform": counts[0], "maxPlatform": counts[1],
                "platformDistance": 3,
                "minXAxisDevitation": -spread, "maxXAxisDevitation": spread,
                "movingPlatformFrequency": moving,
                "movingLeftDistance": sweep, "movingRightDistance": sweep,
                "movingSpeed": speed,
                "lerpType": LERP[easings[i % len(easings)]],
                "coinFrequency": coins, "minCoinNumber": 1, "maxCoinNumber": 5,
            })
        palettes = PALETTES[row % len(PALETTES)]
        configs.append({
            "minLevel": lo, "maxLevel": hi,
            "backgroundTopColor": list(top) + [1], "backgroundBottomColor": list(bottom) + [1],
            "musicClip": {"audioClip": "sounds/hopsy/music.wav"},
            "jumpSteps": 6,
            "listPlatformColorsConfig": [{"platformColor": list(b), "platformInnerColor": list(n)} for b, n in palettes],
            "listPlatformConfig": groups,
        })
    return configs


def mesh(shape):
    return {"type": "MeshFilter", "primitive": 0} if SIDES[shape] is None else \
        {"type": "MeshFilter", "primitive": 7, "sides": SIDES[shape]}


def platform_template(shape, size):
    index, width = SIZES[size]
    name = f"{shape}_{size}"
    inner = width * 0.62
    return {
        "name": name, "active": False, "layer": LAYER_NAMES[LAYER_PLATFORM],
        "components": [
            {"type": "PlatformController", "platformType": SHAPES[shape], "platformSize": index,
             "meshRenderer": f"Templates/{name}/Body", "platformInnerControl": f"Templates/{name}/Inner"},
            {"type": "BoxCollider", "size": [width, THICKNESS, width]},
        ],
        "children": [
            {"name": "Body", "transform": {"scale": [width, THICKNESS, width]},
             "components": [mesh(shape), {"type": "MeshRenderer", "materials": ["materials/hopsy/PlatformBody.json"]}]},
            {"name": "Inner", "transform": {"position": [0, THICKNESS * 0.5 + 0.01, 0], "scale": [inner, 0.02, inner]},
             "components": [mesh(shape), {"type": "MeshRenderer", "materials": ["materials/hopsy/PlatformInner.json"]},
                            {"type": "PlatformInnerController"}]},
            {"name": "CenterHolder", "transform": {"position": [0, THICKNESS * 0.5 + 0.03, 0], "scale": [0.45, 0.03, 0.45]},
             "children": [{"name": "Center", "layer": LAYER_NAMES[LAYER_CENTER],
                           "components": [{"type": "MeshFilter", "primitive": 7, "sides": 32},
                                          {"type": "MeshRenderer", "materials": ["materials/hopsy/Center.json"]},
                                          {"type": "BoxCollider", "size": [1, 1, 1]},
                                          {"type": "PlatformCenterController"}]}]},
        ],
    }


def burst(name, color, count, speed, size, gravity):
    return {"name": name, "active": False,
            "components": [{"type": "ParticleSystem", "duration": 1, "loop": False, "playOnAwake": False,
                            "startLifetime": 0.8, "startSpeed": speed, "startSize": size, "startColor": color,
                            "gravityModifier": gravity, "simulationSpace": 1, "rateOverTime": 0,
                            "burstTimes": [0], "burstCounts": [count], "shape": 0, "shapeRadius": 0.2,
                            "colorOverLifetime": True, "endColor": color[:3] + [0], "endSizeMultiplier": 0.2,
                            "materials": ["materials/hopsy/Particles.json"]}]}


def templates():
    children = [platform_template(shape, size) for shape in SHAPES for size in SIZES]
    children.append({
        "name": "Coin", "active": False, "layer": LAYER_NAMES[LAYER_COIN],
        "components": [{"type": "ItemController", "meshRender": "Templates/Coin/Mesh"},
                       {"type": "SphereCollider", "center": [0, 0.14, 0], "radius": 0.22, "isTrigger": True}],
        # The coin stands on the platform: its pivot is where the row is placed, its disc above.
        # The mesh (tools/hopsy/make_coin.py) faces along z, so the spin about y shows face and edge.
        "children": [{"name": "Mesh", "transform": {"position": [0, 0.14, 0], "scale": [0.38, 0.38, 0.38]},
                      "components": [{"type": "MeshFilter", "sharedMesh": "meshes/hopsy/Coin.json"},
                                     {"type": "MeshRenderer", "materials": ["materials/hopsy/Coin.json"]}]}]})
    children.append(burst("ColorSplash", [1, 1, 1, 1], 24, 4, 0.25, 0.6))
    children.append(burst("CoinSparkle", [1, 0.85, 0.2, 1], 14, 2.5, 0.18, 0))
    children.append({"name": "Ring", "active": False,
                     "components": [{"type": "MeshFilter", "primitive": 5},
                                    {"type": "MeshRenderer", "materials": ["materials/hopsy/Ring.json"]},
                                    {"type": "SpriteFader", "spriteRenderer": "Templates/Ring"}]})
    return {"name": "Templates", "children": children}


def selection_catalogue():
    return [{"platformType": SHAPES[shape],
             "listPlatformControl": [f"Templates/{shape}_{size}" for size in SIZES]} for shape in SHAPES]


def scene():
    confetti = [dict(burst(f"Confetti{i}", c, 40, 7, 0.3, 0.8), active=True,
                     transform={"position": [x, 0, 0]})
                for i, (c, x) in enumerate([([1, 0.4, 0.4, 1], -1.5), ([0.4, 0.8, 1, 1], 0), ([1, 0.9, 0.3, 1], 1.5)])]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 9, -12], "rotation": [25, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.6, 0.75, 0.95, 1]},
                        {"type": "Skybox", "material": "materials/hopsy/Background.json"},
                        {"type": "Tidewell.CameraController", "smoothTime": 0.2}],
         # The recycler's box lies just below the view's bottom edge where the platforms stand (z = 0).
         "children": [{"name": "Recycler", "transform": {"position": [0, -16.3, 20.9]},
                       "components": [{"type": "ObjectResetter", "platformLayer": 1 << LAYER_PLATFORM,
                                       "halfExtents": [50, 5, 50]}]}]},
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
         "components": [{"type": "Light", "lightType": 1, "color": [1, 0.97, 0.92, 1], "intensity": 1.0}]},
        services(),
        app_ads(),
        views(),
        event_system(),
        {"name": "Player", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "PlayerController", "meshTrans": "Player/Mesh", "meshRenderer": "Player/Mesh",
                         "meshFilter": "Player/Mesh", "platformLayer": 1 << LAYER_PLATFORM,
                         "centerPlatformLayer": 1 << LAYER_CENTER, "coinLayer": 1 << LAYER_COIN}],
         "children": [{"name": "Mesh", "transform": {"scale": [0.5, 0.5, 0.5]},
                       "components": [{"type": "MeshFilter", "primitive": 1},
                                      {"type": "MeshRenderer", "materials": ["materials/hopsy/Ball.json"]}]}]},
        {"name": "GameManager",
         "components": [{"type": "IngameManager", "startPlatforms": 10, "reviveWaitTime": 5,
                         "backgroundMaterial": "materials/hopsy/Background.json",
                         "completedLevelEffectsTrans": "CompletedLevelEffects",
                         "completedLevelEffects": [f"CompletedLevelEffects/Confetti{i}" for i in range(3)],
                         "listLevelConfig": level_configs()},
                        {"type": "PoolManager", "coinControlPrefab": "Templates/Coin",
                         "listPlatformSelectionData": selection_catalogue()},
                        {"type": "EffectManager", "colorSplashEffectPrefab": "Templates/ColorSplash",
                         "collectCoinEffectPrefab": "Templates/CoinSparkle", "circleFadeEffectPrefab": "Templates/Ring"},
                        {"type": "HopsyAutoPlayer"}]},
        {"name": "CompletedLevelEffects", "active": False, "children": confetti},
        templates(),
    ]}


MATERIALS = {
    "PlatformBody": {"shader": "Standard", "color": [1, 1, 1, 1], "floats": {"_Glossiness": 0.3}},
    "PlatformInner": {"shader": "Standard", "color": [1, 1, 1, 1], "floats": {"_Glossiness": 0.5}},
    "Center": {"shader": "Transparent", "color": [1, 1, 1, 1]},
    "Coin": {"shader": "Standard", "color": [1, 0.8, 0.15, 1], "floats": {"_Glossiness": 0.7},
             "colors": {"_EmissionColor": [0.3, 0.2, 0, 1]}},
    "Ring": {"shader": "Transparent", "color": [1, 1, 1, 0.9], "mainTexture": "textures/hopsy/ring.png"},
    "Ball": {"shader": "Standard", "color": [0.98, 0.35, 0.45, 1], "floats": {"_Glossiness": 0.6},
             "colors": {"_EmissionColor": [0.27, 0.1, 0.13, 1]}},
    "Particles": {"shader": "Particles", "color": [1, 1, 1, 1]},
    "Background": {"shader": "Gradient", "colors": {"_TopColor": [0.55, 0.78, 0.98, 1], "_BottomColor": [0.98, 0.86, 0.72, 1]}},
}


def write(relative, data, root=None):
    path = os.path.join(root or ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main(root=None):
    write("scenes/Hopsy_Ingame.json", scene(), root)
    for name, material in MATERIALS.items():
        write(f"materials/hopsy/{name}.json", dict(name=name, **material), root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
