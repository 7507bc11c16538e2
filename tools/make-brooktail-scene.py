#!/usr/bin/env python3
"""Writes the flock-trail scene assets/scenes/Brooktail.json and its materials.

Everything is built from primitives: grass chunks, trees, fences, hay stacks, bushes, a sheepdog
leader, sheep followers, a coin, a step puff and the trail line. Run from the repository root.
"""
import json
import os
import random

CUBE, SPHERE, CAPSULE, CYLINDER, CONE = 0, 1, 2, 3, 6
MATERIALS = {
    "Grass": [0.45, 0.74, 0.33, 1], "GrassDark": [0.40, 0.68, 0.30, 1], "Meadow": [0.34, 0.58, 0.27, 1],
    "Trunk": [0.45, 0.30, 0.18, 1], "Leaves": [0.20, 0.52, 0.22, 1], "LeavesLight": [0.32, 0.62, 0.25, 1],
    "FenceWood": [0.72, 0.55, 0.36, 1], "Hay": [0.93, 0.80, 0.38, 1], "Bush": [0.26, 0.60, 0.28, 1],
    "Wool": [0.97, 0.97, 0.95, 1], "SheepFace": [0.16, 0.14, 0.14, 1], "DogFur": [0.55, 0.33, 0.18, 1],
    "DogWhite": [0.98, 0.95, 0.9, 1], "Gold": [1.0, 0.82, 0.16, 1], "Puff": [1, 1, 1, 1],
}


def material(name):
    return "materials/trail/%s.json" % name


def shape(name, primitive, mat, position, scale, rotation=(0, 0, 0), children=None):
    node = {"name": name,
            "transform": {"position": list(position), "scale": list(scale), "rotation": list(rotation)},
            "components": [{"type": "MeshFilter", "primitive": primitive},
                           {"type": "MeshRenderer", "materials": [material(mat)]}]}
    if children:
        node["children"] = children
    return node


def obj(name, components=None, children=None, position=(0, 0, 0), rotation=(0, 0, 0), tag=None, layer=None,
        active=None):
    node = {"name": name, "transform": {"position": list(position), "rotation": list(rotation)},
            "components": components or []}
    if children:
        node["children"] = children
    if tag:
        node["tag"] = tag
    if layer:
        node["layer"] = layer
    if active is not None:
        node["active"] = active
    return node


def scenery_tree(rng, index, x, z):
    """Two shapes, straight under the chunk: cloning a chunk stays cheap."""
    s = rng.uniform(0.8, 1.25)
    if rng.random() < 0.5:
        return [shape("Trunk%d" % index, CYLINDER, "Trunk", (x, 0.45 * s, z), (0.22 * s, 0.45 * s, 0.22 * s)),
                shape("Crown%d" % index, CONE, "Leaves", (x, 1.45 * s, z), (1.5 * s, 1.8 * s, 1.5 * s))]
    return [shape("Trunk%d" % index, CYLINDER, "Trunk", (x, 0.4 * s, z), (0.25 * s, 0.4 * s, 0.25 * s)),
            shape("Crown%d" % index, SPHERE, "LeavesLight", (x, 1.2 * s, z), (1.6 * s, 1.3 * s, 1.6 * s))]


def side_scenery(rng, side, length, width, skip, first):
    """Trees in a band just outside one long side of a chunk, in local cell coordinates.

    side is "left"/"right" (a vertical chunk's long sides) or "bottom"/"top" (a horizontal one's);
    skip is the range along the side where the neighbouring chunk joins, left bare. Trees are
    numbered on from `first`, so both sides of a chunk share one run of names.
    """
    nodes = []
    along = -0.5 + rng.uniform(0.3, 1.2)
    while along < length - 0.8:
        if not (skip and skip[0] - 1.5 <= along <= skip[1] + 0.5):
            out = rng.uniform(1.4, 3.2)
            across = {"left": -0.5 - out, "bottom": -0.5 - out, "right": width - 0.5 + out, "top": width - 0.5 + out}[side]
            x, z = (across, along) if side in ("left", "right") else (along, across)
            nodes += scenery_tree(rng, first + len(nodes) // 2, x, z)
        along += rng.uniform(2.6, 3.8)
    return nodes


def chunk(name, size, grass, skip=None):
    """A chunk template: its grass and the scenery along its long sides (none where the previous
    chunk joins it: `skip` maps a side to the range it leaves bare)."""
    w, l = size
    rng = random.Random(name)
    vertical = l > w
    sides = ("left", "right") if vertical else ("bottom", "top")
    scenery = []
    for side in sides:
        scenery += side_scenery(rng, side, max(w, l), min(w, l), (skip or {}).get(side), len(scenery) // 2)
    return obj(name, [{"type": "EnvironmentChunkVisualController", "unitConverter": "Board",
                       "trees": ["Templates/Tree", "Templates/TreeRound"], "fences": ["Templates/Fence"],
                       "hayStacks": ["Templates/HayStack"], "bushes": ["Templates/Bush", "Templates/BushSmall"]}],
               [shape("Grass", CUBE, grass, ((w - 1) / 2, -0.06, (l - 1) / 2), (w, 0.12, l)),
                obj("Scenery", children=scenery)])


def tree():
    return obj("Tree", children=[
        shape("Trunk", CYLINDER, "Trunk", (0.5, 0.45, 0.5), (0.22, 0.45, 0.22)),
        shape("Crown", CONE, "Leaves", (0.5, 1.25, 0.5), (1.5, 1.4, 1.5)),
        shape("Top", CONE, "LeavesLight", (0.5, 1.85, 0.5), (1.0, 0.9, 1.0))])


def round_tree():
    return obj("TreeRound", children=[
        shape("Trunk", CYLINDER, "Trunk", (0.5, 0.4, 0.5), (0.25, 0.4, 0.25)),
        shape("Crown", SPHERE, "LeavesLight", (0.5, 1.2, 0.5), (1.6, 1.3, 1.6))])


def fence():
    return obj("Fence", children=[
        shape("PostA", CUBE, "FenceWood", (0, 0.3, -0.3), (0.12, 0.6, 0.12)),
        shape("PostB", CUBE, "FenceWood", (0, 0.3, 1.3), (0.12, 0.6, 0.12)),
        shape("RailLow", CUBE, "FenceWood", (0, 0.22, 0.5), (0.06, 0.1, 1.8)),
        shape("RailHigh", CUBE, "FenceWood", (0, 0.45, 0.5), (0.06, 0.1, 1.8))])


def hay():
    return obj("HayStack", children=[
        shape("BaleA", CYLINDER, "Hay", (0, 0.3, 0.0), (0.6, 0.3, 0.6), (0, 0, 90)),
        shape("BaleB", CYLINDER, "Hay", (0, 0.3, 1.0), (0.6, 0.3, 0.6), (0, 0, 90))])


def bush(name, s):
    return obj(name, children=[shape("Leaves", SPHERE, "Bush", (0, 0.25 * s, 0), (0.9 * s, 0.6 * s, 0.9 * s)),
                               shape("Bump", SPHERE, "LeavesLight", (0.15, 0.4 * s, 0.1), (0.5 * s, 0.4 * s, 0.5 * s))])


def sheep():
    body = obj("Body", children=[
        shape("Wool", SPHERE, "Wool", (0, 0.32, 0), (0.5, 0.42, 0.62)),
        shape("Head", SPHERE, "SheepFace", (0, 0.42, 0.33), (0.24, 0.26, 0.26)),
        shape("EarL", SPHERE, "SheepFace", (-0.13, 0.48, 0.3), (0.14, 0.06, 0.08)),
        shape("EarR", SPHERE, "SheepFace", (0.13, 0.48, 0.3), (0.14, 0.06, 0.08)),
        shape("Tuft", SPHERE, "Wool", (0, 0.55, 0.3), (0.16, 0.1, 0.14)),
        shape("LegFL", CYLINDER, "SheepFace", (-0.13, 0.08, 0.16), (0.07, 0.09, 0.07)),
        shape("LegFR", CYLINDER, "SheepFace", (0.13, 0.08, 0.16), (0.07, 0.09, 0.07)),
        shape("LegBL", CYLINDER, "SheepFace", (-0.13, 0.08, -0.16), (0.07, 0.09, 0.07)),
        shape("LegBR", CYLINDER, "SheepFace", (0.13, 0.08, -0.16), (0.07, 0.09, 0.07))])
    # A kinematic body with a trigger sphere: coins notice the sheep that hop through them.
    return obj("Follower", [{"type": "Animator", "controller": "animators/TrailAnimal.json"},
                            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": "SphereCollider", "isTrigger": True, "center": [0, 0.3, 0], "radius": 0.3},
                            {"type": "FollowerController", "animator": "Services/Characters/Sheepdog/Follower"}], [body], tag="Follower")


def dog():
    body = obj("Body", children=[
        shape("Torso", CAPSULE, "DogFur", (0, 0.34, 0), (0.3, 0.3, 0.3), (90, 0, 0)),
        shape("Chest", SPHERE, "DogWhite", (0, 0.34, 0.18), (0.26, 0.26, 0.24)),
        shape("Head", SPHERE, "DogFur", (0, 0.58, 0.3), (0.28, 0.26, 0.28)),
        shape("Snout", SPHERE, "DogWhite", (0, 0.54, 0.45), (0.14, 0.11, 0.16)),
        shape("Nose", SPHERE, "SheepFace", (0, 0.56, 0.53), (0.05, 0.04, 0.04)),
        shape("EarL", CONE, "SheepFace", (-0.1, 0.74, 0.28), (0.09, 0.12, 0.06)),
        shape("EarR", CONE, "SheepFace", (0.1, 0.74, 0.28), (0.09, 0.12, 0.06)),
        shape("Tail", CYLINDER, "DogFur", (0, 0.48, -0.3), (0.05, 0.14, 0.05), (-40, 0, 0)),
        shape("LegFL", CYLINDER, "DogWhite", (-0.09, 0.09, 0.14), (0.07, 0.1, 0.07)),
        shape("LegFR", CYLINDER, "DogWhite", (0.09, 0.09, 0.14), (0.07, 0.1, 0.07)),
        shape("LegBL", CYLINDER, "DogFur", (-0.09, 0.09, -0.14), (0.07, 0.1, 0.07)),
        shape("LegBR", CYLINDER, "DogFur", (0.09, 0.09, -0.14), (0.07, 0.1, 0.07))])
    return obj("Leader", [{"type": "Animator", "controller": "animators/TrailAnimal.json"},
                          {"type": "LeaderController", "animator": "Services/Characters/Sheepdog/Leader", "stepEffectPrefab": "Services/Characters/Sheepdog/StepEffect",
                           "CoinPrefab": "Services/Characters/Sheepdog/Coin", "jumpLineController": "Services/Characters/Sheepdog/JumpLine"}], [body])


def ui_rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def label(name, text, rect, size, color=(1, 1, 1, 1), alignment=4):
    return obj(name, [rect, {"type": "Text", "text": text, "fontSize": size, "alignment": alignment,
                             "color": list(color), "raycastTarget": False}], layer="UI")


def centred(x, y, w, h):
    """A rectangle of w x h units whose centre sits (x, y) from the centre of its parent."""
    return ui_rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [x, y], [w, h])


def button(name, text, rect, color, font=30):
    return obj(name, [rect, {"type": "Image", "color": color}, {"type": "Button"}],
               [label("Label", text, ui_rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), font)], layer="UI")


def offer_button(name, text, note, rect, color):
    """A button with its offer on top and, smaller, what it asks of the player under it."""
    return obj(name, [rect, {"type": "Image", "color": color}, {"type": "Button"}], [
        label("Label", text, ui_rect([0, 0.42], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), 28),
        label("Note", note, ui_rect([0, 0], [1, 0.42], [0.5, 0.5], [0, 4], [0, 0]), 17, color=(1, 1, 1, 0.85))],
        layer="UI")


def canvas():
    full = ui_rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])
    hud = obj("HUD", [full, {"type": "TurnHint", "hintText": "Canvas/HUD/Hint", "session": "Game"}], [
        label("Score", "0", ui_rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -18], [200, 70]), 56),
        label("Hint", "", ui_rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [400, 40]), 26, color=(1, 0.97, 0.8, 1)),
        label("Best", "BEST 0", ui_rect([0, 1], [0, 1], [0, 1], [16, -20], [180, 40]), 22, alignment=3),
        obj("Coins", [ui_rect([1, 1], [1, 1], [1, 1], [-14, -18], [130, 44]), {"type": "Image", "color": [0, 0, 0, 0.25]}], [
            obj("CoinIcon", [ui_rect([0, 0.5], [0, 0.5], [0, 0.5], [8, 0], [30, 30]), {"type": "Image", "color": [1, 0.82, 0.16, 1]}], layer="UI"),
            label("Amount", "200", ui_rect([0, 0], [1, 1], [0.5, 0.5], [18, 0], [-40, 0]), 24)], layer="UI")], layer="UI")
    play = obj("PlayPanel", [full, {"type": "Image", "color": [0.1, 0.2, 0.1, 0.35]}], [
        label("Title", "Brooktail", ui_rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 170], [440, 90]), 64),
        label("Hint", "Follow the dog's trail: swipe or use the arrows", ui_rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 95], [440, 60]), 20),
        button("PlayButton", "PLAY", ui_rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -20], [220, 80]), [0.95, 0.55, 0.15, 1])],
        layer="UI")
    over = obj("GameOverPanel", [full, {"type": "Image", "color": [0, 0, 0, 0.55]}], [
        label("Title", "GAME OVER", centred(0, 192, 440, 46), 40),
        label("FinalScore", "0", centred(0, 146, 300, 46), 44),
        # The picture of the end, with its share button under it.
        obj("PictureFrame", [centred(-112, 40, 208, 158), {"type": "Image", "color": [1, 1, 1, 0.9], "raycastTarget": False}], [
            obj("Picture", [ui_rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-8, -8]), {"type": "RawImage", "raycastTarget": False}],
                layer="UI")], layer="UI"),
        button("ShareButton", "SHARE", centred(-112, -66, 200, 48), [0.25, 0.55, 0.85, 1], font=24),
        # The two video offers; the panel shows each only while it can be served.
        offer_button("RecoverButton", "REVIVE", "watch a video", centred(115, 81, 210, 76), [0.85, 0.3, 0.45, 1]),
        offer_button("EarnCoinsButton", "+50 COINS", "watch a video", centred(115, -8, 210, 76), [0.95, 0.72, 0.12, 1]),
        button("RestartButton", "RESTART", centred(-112, -142, 200, 64), [0.3, 0.7, 0.3, 1]),
        button("HomeButton", "HOME", centred(115, -142, 210, 64), [0.95, 0.55, 0.15, 1])],
        layer="UI", active=False)
    return obj("Canvas", [{"type": "RectTransform"}, {"type": "Canvas"},
                          {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [480, 800], "matchWidthOrHeight": 0.5},
                          {"type": "UIController", "container": "Canvas/PlayPanel", "playButton": "Canvas/PlayPanel/PlayButton"},
                          {"type": "UIManager", "inGameUI": "Canvas/HUD", "gameOverUI": "Canvas/GameOverPanel",
                           "scoreText": "Canvas/HUD/Score", "bestScoreText": "Canvas/HUD/Best",
                           "coinText": "Canvas/HUD/Coins/Amount", "finalScoreText": "Canvas/GameOverPanel/FinalScore",
                           "restartButton": "Canvas/GameOverPanel/RestartButton", "homeButton": "Canvas/GameOverPanel/HomeButton",
                           "recoverButton": "Canvas/GameOverPanel/RecoverButton",
                           "earnCoinsButton": "Canvas/GameOverPanel/EarnCoinsButton",
                           "earnCoinsText": "Canvas/GameOverPanel/EarnCoinsButton/Label",
                           "shareButton": "Canvas/GameOverPanel/ShareButton"}],
               [hud, play, over], layer="UI")


def characters():
    """The characters live with the services, which outlive scene reloads, so every template a
    character's leader and followers use is kept inside the character itself."""
    return obj("Characters", active=False, children=[
        obj("Sheepdog", [{"type": "CharacterData", "Leader": "Services/Characters/Sheepdog/Leader", "Follower": "Services/Characters/Sheepdog/Follower"}], [
            dog(), sheep(),
            obj("Coin", [{"type": "CoinController"},
                         {"type": "SphereCollider", "isTrigger": True, "center": [0, 0.45, 0], "radius": 0.35}], [shape("Face", CYLINDER, "Gold", (0, 0.45, 0), (0.42, 0.05, 0.42), (90, 0, 0))]),
            obj("StepEffect", [{"type": "AutoDestroySelf", "destroyTime": 0.4}],
                [shape("Puff", SPHERE, "Puff", (0, 0.05, 0), (0.5, 0.08, 0.5))]),
            obj("JumpLine", [{"type": "JumpLineController", "lineRenderer": "Services/Characters/Sheepdog/JumpLine", "fadeOutDuration": 1.5},
                                     {"type": "LineRenderer", "startWidth": 0.16, "endWidth": 0.16,
                                      "startColor": [1, 0.95, 0.45, 0.95], "endColor": [1, 0.6, 0.2, 0.95]}]),
        ])])


def scene():
    templates = obj("Templates", children=[
        chunk("ChunkVerticalA", (6, 36), "Grass"), chunk("ChunkVerticalB", (6, 36), "GrassDark"),
        chunk("ChunkFromLeft", (6, 36), "Grass", {"left": (0, 6)}),
        chunk("ChunkFromRight", (6, 36), "GrassDark", {"right": (0, 6)}),
        chunk("ChunkToLeft", (36, 6), "Grass", {"bottom": (30, 36)}),
        chunk("ChunkToRight", (36, 6), "GrassDark", {"bottom": (0, 6)}),
        chunk("ChunkHorizontalA", (36, 6), "Grass"), chunk("ChunkHorizontalB", (36, 6), "GrassDark"),
        tree(), round_tree(), fence(), hay(), bush("Bush", 1.0), bush("BushSmall", 0.75),
        obj("Flock", [{"type": "FlockController"}]),
        obj("TargetGroup", [{"type": "CameraTargetGroup"}]),
    ], active=False)
    verticals = ["Templates/ChunkVerticalA", "Templates/ChunkVerticalB"]
    horizontals = ["Templates/ChunkHorizontalA", "Templates/ChunkHorizontalB"]
    return {"objects": [
        obj("Main Camera", [{"type": "Camera", "fieldOfView": 50, "farClipPlane": 120, "backgroundColor": [0.62, 0.82, 0.95, 1]},
                            {"type": "CameraController"}], position=(3, 7, -6), rotation=(45, 0, 0), tag="MainCamera"),
        obj("Sun", [{"type": "Light", "lightType": 1, "color": [1, 0.97, 0.9, 1], "intensity": 0.95, "shadows": 2, "shadowStrength": 0.6}],
            rotation=(55, -35, 0)),
        obj("Environment", [{"type": "SceneRenderSettings", "ambientLight": [0.5, 0.52, 0.55, 1]}]),
        obj("EventSystem", [{"type": "EventSystem"}]),
        shape("Meadow", CUBE, "Meadow", (0, -0.2, 0), (4000, 0.1, 4000)),
        obj("Services", [{"type": "ScoreManager"}, {"type": "CoinManager"}, {"type": "AdDisplayer"},
                         {"type": "CharacterManager", "characters": ["Services/Characters/Sheepdog"]},
                         {"type": "AudioSource", "playOnAwake": False},
                         {"type": "SoundManager", "jump": "sounds/trail/jump.wav", "zippy": "sounds/trail/zippy.wav",
                          "coin": "sounds/trail/coin.wav", "gameOver": "sounds/trail/gameOver.wav",
                          "background": "sounds/trail/background.wav", "effectsSource": "Services",
                          "musicSource": "Services/Music"}],
            [obj("Music", [{"type": "AudioSource", "playOnAwake": False, "volume": 0.35}]), characters()]),
        obj("Board", [{"type": "EnvironmentUnitToRealWorldConverter"},
                      {"type": "EnvironmentChunkBuilder", "unitConverter": "Board", "container": "Path",
                       "verticalChunkPrefabs": verticals, "fromLeftChunkPrefabs": ["Templates/ChunkFromLeft"],
                       "fromRightChunkPrefabs": ["Templates/ChunkFromRight"],
                       "toLeftChunkPrefabs": ["Templates/ChunkToLeft"], "toRightChunkPrefabs": ["Templates/ChunkToRight"],
                       "horizontalChunkPrefabs": horizontals},
                      {"type": "EnvironmentManager", "chunkBuilder": "Board", "unitConverter": "Board"}]),
        obj("Path"),
        obj("Actors"),
        obj("Input", [{"type": "InputHandler", "eventCamera": "Main Camera"}]),
        obj("LeaderCam", [{"type": "VirtualCamera", "output": "Main Camera", "offset": [0, 12, -8], "damping": 0.45,
                           "minRadius": 2.5}]),
        obj("Game", [{"type": "GameSessionController", "targetGroupPrefab": "Templates/TargetGroup", "leaderCam": "LeaderCam",
                      "flockPrefab": "Templates/Flock", "inputHandler": "Input", "environmentManager": "Board",
                      "container": "Actors", "leaderInitPosition": [3, 0]},
                     {"type": "GameManager", "gameSession": "Game", "startPlayerPosition": [3, 0, -1]},
                     {"type": "ScreenshotSharer", "picture": "Canvas/GameOverPanel/PictureFrame/Picture"},
                     {"type": "AutoPlayer", "session": "Game", "playButton": "Canvas/PlayPanel/PlayButton",
                      "restartButton": "Canvas/GameOverPanel/RestartButton"}]),
        canvas(),
        templates,
    ]}


def compact(node, indent=0):
    """JSON that keeps every short piece (a shape, a component, a vector) on one line."""
    flat = json.dumps(node, separators=(", ", ": "))
    if len(flat) <= 180 or not isinstance(node, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(node, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k), compact(v, indent + 1)) for k, v in node.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + compact(v, indent + 1) for v in node]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def duplicate_names(nodes, path=""):
    """Every "parent/name" that two siblings share: a reference by path finds only the first."""
    seen, twice = set(), []
    for node in nodes:
        full = node["name"] if not path else path + "/" + node["name"]
        if full in seen:
            twice.append(full)
        seen.add(full)
        twice += duplicate_names(node.get("children", []), full)
    return twice


def main():
    built = scene()
    twice = duplicate_names(built["objects"])
    if twice:
        raise SystemExit("siblings share a name: " + ", ".join(twice))
    os.makedirs("assets/materials/trail", exist_ok=True)
    os.makedirs("assets/scenes", exist_ok=True)
    for name, color in MATERIALS.items():
        with open(material(name).replace("materials/", "assets/materials/"), "w") as f:
            json.dump({"name": name, "shader": "Standard", "color": color}, f)
            f.write("\n")
    with open("assets/scenes/Brooktail.json", "w") as f:
        f.write(compact(built))
        f.write("\n")


if __name__ == "__main__":
    main()
