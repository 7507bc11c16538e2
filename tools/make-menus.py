#!/usr/bin/env python3
"""Writes the menus of the cat scenes and the scenes that exist for them:

- "MainScene": the main menu canvas (walk, go out, the two mini-games, share, rate, more, exit)
  and its panels; the five action buttons call the cat through the menu.
- "InDoorScene": both walk-scene layouts under one picker (a build setting chooses), and the
  restyle menu whose button the furniture and lamps show.
- "OutScene": the courtyard, with the steered cat, its controls and its menu (written whole).
- "GameComingSoon": where a mini-game button leads until that game's scene is among the assets.
- sounds/ui/click.wav: the buttons' click.

Only the menu objects are rewritten in MainScene and InDoorScene; the rest stays as it is. The
courtyard's cat gets its model from tools/make-cat.py. Run it after tools/make-indoor-scene.py:

    tools/make-indoor-scene.py && tools/make-menus.py && tools/make-cat.py
"""
import importlib.util
import json
import math
import os
import re
import struct
import sys
import wave

from scene_text import format_object, write_scene

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLICK = "sounds/ui/click.wav"

# Colours of the menus.
ORANGE = [0.95, 0.55, 0.15, 1]
GREEN = [0.30, 0.72, 0.36, 1]
TEAL = [0.16, 0.62, 0.70, 1]
BLUE = [0.27, 0.50, 0.86, 1]
PURPLE = [0.58, 0.38, 0.80, 1]
PINK = [0.90, 0.40, 0.55, 1]
RED = [0.86, 0.30, 0.27, 1]
GREY = [0.55, 0.57, 0.62, 1]
CREAM = [1, 0.97, 0.90, 1]
INK = [0.25, 0.18, 0.12, 1]
WHITE = [1, 1, 1, 1]
SHADOW = [0, 0, 0, 0.28]


def tool(file_name):
    spec = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# ---- user-interface pieces -------------------------------------------------------------------

def rect(anchor, pos, size, pivot=None, anchor_max=None):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor_max or anchor,
            "pivot": pivot or [0.5, 0.5], "anchoredPosition": pos, "sizeDelta": size}


def stretch():
    return rect([0, 0], [0, 0], [0, 0], anchor_max=[1, 1])


def ui(name, components, children=None, active=True):
    o = {"name": name, "layer": "UI"}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def label(text, size, color=WHITE, name="Label", align=4, box=None):
    return ui(name, [box or stretch(),
                     {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color,
                      "raycastTarget": False}])


def button(name, anchor, pos, size, color, text, calls, font=22, pivot=None, kind="Button", extra=None,
           children=None, active=True):
    """A coloured button with a lighter top band, a label and a drop shadow drawn behind it."""
    control = {"type": kind}
    if kind == "Button":
        control["onClickCalls"] = calls
    control.update(extra or {})
    band = [min(1, c + 0.12) for c in color[:3]] + [1]
    shade = ui("Shadow", [rect([0, 0], [3, -4], [0, 0], anchor_max=[1, 1]), {"type": "Image", "color": SHADOW,
                                                                               "raycastTarget": False}])
    face = ui("Face", [rect([0, 0.5], [0, 0], [0, 0], pivot=[0.5, 0], anchor_max=[1, 1]),
                       {"type": "Image", "color": band, "raycastTarget": False}])
    inner = [face] + (children or []) + [label(text, font)]
    body = ui(name, [rect(anchor, pos, size, pivot), {"type": "Image", "color": color}, control], inner, active)
    # The shadow is a sibling laid out like the button, so that it is drawn first.
    holder = ui(name + "Shadow", [rect(anchor, pos, size, pivot)], [shade], active)
    return [holder, body]


def safe_top(path, children):
    """A line along the top of the safe area (below a notch): UIPosition keeps it there and the
    children hang from it, anchored at its left (0, 1) or right (1, 1) end."""
    name = path.rsplit("/", 1)[-1]
    return ui(name, [rect([0, 0.5], [0, 0], [0, 0], anchor_max=[1, 0.5]),
                     {"type": "UIPosition", "CurrentUIType": 1, "ContainerUGUI": path}], children)


def canvas(name, order, children, components=None):
    return ui(name, [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
                     {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [480, 800],
                      "matchWidthOrHeight": 0}, {"type": "UIResolution"}] + (components or []), children)


def dialog(name, title, lines, buttons, height=300, contents=None, components=None):
    """A panel over a dimmed screen: title, a line or two, a row of buttons."""
    card = [
        ui("Title", [rect([0.5, 1], [0, -18], [380, 44], pivot=[0.5, 1]),
                     {"type": "Text", "text": title, "fontSize": 30, "alignment": 4, "color": INK,
                      "raycastTarget": False}]),
        ui("Text", [rect([0.5, 1], [0, -72], [370, 110], pivot=[0.5, 1]),
                    {"type": "Text", "text": lines, "fontSize": 21, "alignment": 4, "color": INK,
                     "raycastTarget": False}]),
    ]
    width = 130 if len(buttons) == 3 else 150
    gap = 122 if len(buttons) == 3 else 170
    start = -gap * (len(buttons) - 1) / 2
    row = []
    for i, (bname, color, text, call) in enumerate(buttons):
        row += button(bname, [0.5, 0], [start + gap * i, 26], [width - 14, 56], color, text, [call], font=22,
                      pivot=[0.5, 0])
    edge = ui("Edge", [rect([0.5, 0.5], [0, 0], [420 + 8, height + 8]), {"type": "Image", "color": ORANGE,
                                                                            "raycastTarget": False}])
    box = ui("Card", [rect([0.5, 0.5], [0, 0], [420, height]), {"type": "Image", "color": CREAM}],
             card + (contents or []) + row)
    dim = ui("Dim", [stretch(), {"type": "Image", "color": [0, 0, 0, 0.55]}])
    return ui(name, [stretch()] + (components or []), [dim, edge, box], active=False)


def more_apps():
    """The maker's other apps, one button each, from the build's store links."""
    with open(os.path.join(ROOT, "assets", "config", "build.json")) as f:
        settings = json.load(f)
    links = []
    while f"moreApp.{len(links)}" in settings:
        links.append(settings[f"moreApp.{len(links)}"])
    colours = [GREEN, TEAL, BLUE, PURPLE, PINK, ORANGE]
    grid = []
    for i, link in enumerate(links):
        package = link.split("id=", 1)[-1]
        title = " ".join(part.capitalize() for part in package.split(".")[2:]) or package
        x = -150 + 100 * (i % 4)
        y = 86 - 46 * (i // 4)
        grid += button(f"App{i}", [0.5, 0.5], [x, y], [92, 38], colours[i % len(colours)], title,
                       [f"{PANELS}/MoreAppPanel:UIMore.ClickMoreApp({i})"], font=15)
    return grid


# ---- the main menu ---------------------------------------------------------------------------

MENU = "MenuCanvas"
PANELS = "MenuPanels"


def menu_call(method, argument=None):
    return f"{MENU}:UIOutDoor.{method}" + (f"({argument})" if argument is not None else "")


def main_menu():
    left = [0, 1]
    side = []
    walk_pulse = {"type": "ButtonPulse", "enabled": False}
    side += button("WalkButton", left, [14, -112], [150, 64], GREEN, "Walk", [menu_call("GoToWalk")], font=28,
                   pivot=[0, 1], extra={})
    side[-1]["components"].append(walk_pulse)
    side += button("OutButton", left, [14, -188], [150, 56], TEAL, "Go out", [menu_call("GoToOut")], font=24,
                   pivot=[0, 1])
    # The hopping game starts at its title scene once it has one.
    hopsy = "Hopsy_Home" if os.path.isfile(os.path.join(ROOT, "assets", "scenes", "Hopsy_Home.json")) else "Hopsy_Ingame"
    side += button("HopsyButton", left, [14, -256], [150, 56], PURPLE, "Hop game",
                   [menu_call("SmallGames", hopsy)], font=22, pivot=[0, 1])
    side += button("TrailButton", left, [14, -324], [150, 56], BLUE, "Trail game",
                   [menu_call("SmallGames", "Brooktail")], font=22, pivot=[0, 1])
    # The right column starts below the voice button and the photo, more-apps and promotion
    # buttons above it.
    right = [1, 1]
    side += button("ShareButton", right, [-12, -236], [110, 46], PINK, "Share", [menu_call("Share")], pivot=[1, 1])
    side += button("RateButton", right, [-12, -292], [110, 46], ORANGE, "Rate", [menu_call("ShowRatePanel")],
                   pivot=[1, 1])
    side += button("MoreButton", right, [-12, -348], [110, 46], TEAL, "More", [menu_call("ShowMoreApp")],
                   pivot=[1, 1])
    side += button("ExitButton", right, [-12, -404], [110, 46], GREY, "Exit", [menu_call("ShowExitPanel")],
                   pivot=[1, 1])
    main_panel = ui("MainPanel", [stretch()], [safe_top(f"{MENU}/MainPanel/SafeTop", side)])
    # "Done" ends the special action the cat is in (the laser, the toy, the talk).
    action_panel = ui("ExitActionPanel", [stretch()], [
        ui("Busy", [rect([0.5, 1], [0, -80], [300, 44], pivot=[0.5, 1]), {"type": "Image", "color": [0, 0, 0, 0.35]}],
           [label("The cat is busy...", 22)])]
        + button("DoneButton", [0.5, 1], [0, -136], [160, 52], GREEN, "Done", ["Cat:StateController.ExitSpecialAction"],
                 font=26, pivot=[0.5, 1]), active=False)
    # The panels sit on a canvas of their own above every other (the voice panel's included);
    # the menu's buttons stay below the voice panel.
    panels = canvas(PANELS, 30, [
        dialog("RatePanel", "Do you like Pawvella?", "Tell us with five stars,\nor share the cat with a friend!",
               [("Rate", GREEN, "Rate", menu_call("Rate")), ("Share", PINK, "Share", menu_call("Share")),
                ("Later", GREY, "Later", menu_call("CloseRatePanel"))]),
        dialog("ExitPanel", "Leave Pawvella?", "Your cat will be waiting for you.",
               [("Yes", RED, "Yes", menu_call("Exit")), ("No", GREEN, "No", menu_call("HideExitPanel"))], 260),
        dialog("MoreAppPanel", "More games", "From the makers of Pawvella",
               [("Share", PINK, "Share", f"{PANELS}/MoreAppPanel:UIMore.Share"),
                ("Close", GREY, "Close", f"{PANELS}/MoreAppPanel:UIMore.ClosePanel")], 520,
               contents=more_apps(), components=[{"type": "UIMore"}]),
        dialog("DownLoadPanel", "Get this game?", "Open its page in the store.",
               [("Open", GREEN, "Open", menu_call("DownLoad")), ("Close", GREY, "Close", menu_call("CloseDownLoad"))],
               260),
    ])
    fields = {"type": "UIOutDoor", "MixerSet": "VoiceCanvas/VoiceMenu", "MainPanel": f"{MENU}/MainPanel",
              "ExitActionPanel": f"{MENU}/ExitActionPanel", "RatePanel": f"{PANELS}/RatePanel",
              "ExitPanel": f"{PANELS}/ExitPanel", "MoreAppPanel": f"{PANELS}/MoreAppPanel",
              "DownLoadPanel": f"{PANELS}/DownLoadPanel", "WalkAnimator": f"{MENU}/MainPanel/SafeTop/WalkButton",
              "BannerAnchor": 7}
    return [canvas(MENU, 5, [main_panel, action_panel], [fields]), panels]


def app_poster():
    """A poster on the main room's back wall that offers one of the maker's apps (the first of
    the build's store links)."""
    with open(os.path.join(ROOT, "assets", "config", "build.json")) as f:
        link = json.load(f).get("moreApp.0", "")
    frame = {"name": "Frame", "transform": {"position": [0, 0, 0.3], "scale": [1.12, 1.12, 0.5]},
             "components": [{"type": "MeshFilter", "primitive": 0},
                            {"type": "MeshRenderer", "materials": ["materials/Wood.json"]}]}
    paw = [{"name": f"Pad{i}", "transform": {"position": [x, y, -0.6], "scale": [s, s, 0.2]},
            "components": [{"type": "MeshFilter", "primitive": 3},
                           {"type": "MeshRenderer", "materials": ["materials/PosterPaw.json"], "castShadows": False}]}
           for i, (x, y, s) in enumerate([(0, -0.12, 0.34), (-0.2, 0.14, 0.13), (-0.07, 0.24, 0.13),
                                          (0.07, 0.24, 0.13), (0.2, 0.14, 0.13)])]
    for pad in paw:
        pad["transform"]["rotation"] = [90, 0, 0]
    return {"name": "AppPoster", "transform": {"position": [0, 2.75, 4.86], "scale": [0.9, 0.7, 0.06]},
            "components": [{"type": "MeshFilter", "primitive": 0},
                           {"type": "MeshRenderer", "materials": ["materials/Poster.json"]},
                           {"type": "BoxCollider"}, {"type": "ShowNativeApp", "GameLink": link}],
            "children": [frame] + paw}


# ---- the walk scene's two layouts ------------------------------------------------------------

OLD = "WalkMenus/WalkMenuOld"
NEW = "WalkMenus/WalkMenuNew"


def walk_menus():
    old_call = lambda method: f"{OLD}:UIWalkSceneOld.{method}"
    top = [0, 1]
    row = button("Back", top, [14, -14], [120, 50], ORANGE, "Back", [old_call("BackToMain")], pivot=[0, 1])
    row += button("GoOut", top, [144, -14], [120, 50], TEAL, "Go out", [old_call("GoToOut")], pivot=[0, 1])
    old = [safe_top(f"{OLD}/SafeTop", row)]
    # The charge fills the jump button from the bottom while it is held.
    progress = ui("JumpProgress", [stretch(), {"type": "Image", "color": [1, 0.9, 0.3, 0.9], "raycastTarget": False,
                                               "imageType": 3, "fillMethod": 1, "fillOrigin": 0, "fillAmount": 0}])
    jump = button("ButtonJump", [1, 0], [-170, 210], [96, 96], GREEN, "Jump", [], font=24, kind="HoldButton",
                  extra={"onPressCalls": [old_call("JumpPress(true)")],
                         "onReleaseCalls": [old_call("JumpPress(false)")]},
                  children=[progress])
    old += jump
    old += button("ButtonScratch", [1, 0.5], [-12, 40], [130, 54], PINK, "Scratch", [old_call("ScratchingClick")],
                  pivot=[1, 0.5], active=False)
    old += button("ButtonAgent", [1, 0.5], [-12, -30], [130, 54], RED, "Laser", [old_call("StartLaserLine")],
                  pivot=[1, 0.5])
    old += button("ButtonExitAgent", [1, 0.5], [-12, -30], [130, 54], GREY, "Stop laser", [old_call("EndLaserLine")],
                  font=20, pivot=[1, 0.5], active=False, children=[laser_hint()])
    old_fields = {"type": "UIWalkSceneOld", "ButtonJump": f"{OLD}/ButtonJump", "ButtonScratch": f"{OLD}/ButtonScratch",
                  "ButtonAgent": f"{OLD}/ButtonAgent", "ButtonExitAgent": f"{OLD}/ButtonExitAgent",
                  "JumpProgress": f"{OLD}/ButtonJump/JumpProgress", "LaserLine": "LaserLine",
                  "ScratchAudio": f"{OLD}", "ButtonAudio": CLICK}
    old_menu = canvas("WalkMenuOld", 20, old, [{"type": "AudioSource", "playOnAwake": False, "loop": True,
                                                "clip": "sounds/cat/action2_sound.wav"}, old_fields])
    old_menu["active"] = False
    new_call = lambda method: f"{NEW}:UIWalkScene.{method}"
    row = button("Back", top, [14, -14], [120, 50], ORANGE, "Back", [new_call("BackToMain")], pivot=[0, 1])
    row += button("GoOut", top, [144, -14], [120, 50], TEAL, "Go out", [new_call("GoToOut")], pivot=[0, 1])
    new = [safe_top(f"{NEW}/SafeTop", row)]
    new_menu = canvas("WalkMenuNew", 20, new, [{"type": "UIWalkScene", "ButtonAudio": CLICK}])
    new_menu["active"] = False
    return {"name": "WalkMenus", "components": [{"type": "WalkMenuLayout", "OldLayout": OLD, "NewLayout": NEW}],
            "children": [old_menu, new_menu]}


def laser_hint():
    """Shown with the laser's stop button: how to play. The laser itself is the room's object
    "LaserLine" (tools/make-indoor-scene.py)."""
    return ui("LaserHint", [rect([1, 1], [0, 70], [300, 40], pivot=[1, 0]),
                            {"type": "Image", "color": [0.86, 0.2, 0.2, 0.8], "raycastTarget": False}],
              [label("Hold on the floor to move the dot", 18)])


# ---- the indoor room's restyle buttons ---------------------------------------------------------

RESTYLE = "RestyleMenu"


def restyle_menu():
    """One button at a time, for the piece of furniture or the lamp pressed last: its pattern, its
    colour or its light. The stick and the walk menus put it away again."""
    call = lambda method: f"{RESTYLE}:TextureManager.{method}"
    right = [1, 1]
    items = []
    for name, colour, text, method in [("TextureButton", PURPLE, "New pattern", "NextTexture"),
                                       ("ColorButton", PINK, "New colour", "NextColor"),
                                       ("LightButton", ORANGE, "Lamp on / off", "ToggleLight")]:
        # The button and its shadow under one object, which the menu shows and hides.
        face = button("Button", [0.5, 0.5], [0, 0], [170, 50], colour, text, [call(method)], font=21)
        items.append(ui(name, [rect(right, [-14, -14], [170, 50], pivot=[1, 1])], face, active=False))
    safe = safe_top(f"{RESTYLE}/SafeTop", items)
    fields = {"type": "TextureManager", "textureButton": f"{RESTYLE}/SafeTop/TextureButton",
              "colorButton": f"{RESTYLE}/SafeTop/ColorButton", "lightButton": f"{RESTYLE}/SafeTop/LightButton"}
    return canvas(RESTYLE, 21, [safe], [fields])


# ---- the courtyard ---------------------------------------------------------------------------

def courtyard_menu():
    call = lambda method: f"CourtyardMenu:UICourtyard.{method}"
    top = [0, 1]
    row = button("Back", top, [14, -14], [120, 50], ORANGE, "Back", [call("BackToMain")], pivot=[0, 1])
    row += button("Indoors", top, [144, -14], [120, 50], TEAL, "Indoors", [call("GoToInDoor")], pivot=[0, 1])
    items = [safe_top("CourtyardMenu/SafeTop", row)]
    items += button("JumpButton", [1, 0], [-70, 150], [90, 90], GREEN, "Jump", [call("Jump")], font=24)
    items += button("EnterButton", [0.5, 0], [0, 250], [150, 56], PURPLE, "Enter", [call("EnterClick")],
                    active=False)
    items += button("ExitButton", [0.5, 0], [0, 250], [150, 56], GREY, "Leave", [call("ExitClick")], active=False)
    fields = {"type": "UICourtyard", "IsOldControl": True, "EnterButton": "CourtyardMenu/EnterButton",
              "ExitButton": "CourtyardMenu/ExitButton", "JumpButton": "CourtyardMenu/JumpButton", "ClickClip": CLICK}
    return canvas("CourtyardMenu", 20, items, [fields])


def courtyard_scene(indoor):
    box, ground = indoor.box, indoor.ground
    trees = []
    for i, (x, z) in enumerate([(-6, 6), (6.5, 5), (-7, -3), (7, -5), (0, 9), (-3, 8.5), (4, 9)]):
        trees.append(box(f"Trunk{i}", (x, 0.8, z), (0.35, 0.8, 0.35), "Wood", primitive=indoor.CYLINDER))
        trees.append(box(f"Crown{i}", (x, 2.1, z), (1.8, 1.7, 1.8), "Plant", solid=False, primitive=indoor.SPHERE))
    fences = []
    for side, (x, z, sx, sz) in enumerate([(0, 11, 24, 0.15), (0, -11, 24, 0.15), (-11, 0, 0.15, 22), (11, 0, 0.15, 22)]):
        fences.append(box(f"Fence{side}", (x, 0.45, z), (sx, 0.9, sz), "Fence"))
    yard = [ground("Grass", (0, -0.1, 0), (24, 0.2, 24), "Grass"),
            box("Path", (0, 0.005, -3), (1.6, 0.01, 10), "Path", solid=False, shadows=False),
            box("HouseWall", (0, 1.6, -9.5), (9, 3.2, 0.4), "Wall"),
            box("HouseDoor", (0, 1.0, -9.28), (1.2, 2.0, 0.05), "Wood", solid=False),
            box("Bench", (-4, 0.3, -1), (2.0, 0.1, 0.6), "Wood"),
            box("BenchLegA", (-4.8, 0.15, -1), (0.1, 0.3, 0.5), "Wood"),
            box("BenchLegB", (-3.2, 0.15, -1), (0.1, 0.3, 0.5), "Wood"),
            box("Crate", (4, 0.3, 1.5), (0.6, 0.6, 0.6), "Wood"),
            box("Stump", (2.5, 0.2, -1.5), (0.6, 0.2, 0.6), "Wood", tag="Floor", layer="MoveLand",
                primitive=indoor.CYLINDER),
            box("Flowers", (-2, 0.15, 3), (1.2, 0.3, 1.2), "Flowers", solid=False, primitive=indoor.SPHERE)]
    cat = indoor.cat()
    cat["transform"] = {"position": [0, 0, -4], "rotation": [0, 0, 0]}
    for c in cat["components"]:
        if c["type"] == "PlayerMove":
            c["waterLevel"] = -10
    control = indoor.control
    objects = [
        {"name": "CameraRig", "components": [{"type": "FollowTarget", "Target": "Cat"}], "children": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2.9, -4.0], "rotation": [26, 0, 0]},
             "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": [0.58, 0.78, 0.95, 1]}]}]},
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
         "components": [{"type": "Light", "lightType": 1, "color": [1, 0.97, 0.9, 1], "intensity": 0.95,
                         "shadows": 2, "shadowStrength": 0.7}]},
        {"name": "Environment", "components": [{"type": "SceneRenderSettings", "ambientLight": [0.48, 0.5, 0.55, 1]}]},
        {"name": "AudioManager", "components": [{"type": "AudioSource", "playOnAwake": False},
                                                {"type": "AudioManager", "AudioSet": "AudioManager"}]},
        {"name": "Fader", "components": [{"type": "FadeIn", "Duration": 1}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Yard", "children": yard + trees + fences},
        {"name": "LandingDust", "active": False, "components": [
            indoor.particles(0.5, 0.6, 0.8, 0.15, [0.7, 0.8, 0.55, 0.8], 20), {"type": "HideWhenPlayed"}]},
        {"name": "ClickMark", "components": [indoor.particles(0.4, 0.5, 0.6, 0.1, [1, 0.85, 0.3, 1], 16,
                                                              play_on_awake=False)]},
        {"name": "CatSpot", "transform": {"position": [0, 0, -4], "rotation": [0, 0, 0]}},
        cat,
        indoor.canvas("Controls", [
            control("Stick", "TouchStickControl", [0, 0], [95, 110], [150, 150]),
            control("AttackButton", "TouchButtonControl", [1, 0], [-160, 70], [76, 76], {"action": 2}),
            control("PounceButton", "TouchButtonControl", [1, 0], [-60, 50], [64, 64], {"action": 3}),
        ]),
        courtyard_menu(),
        indoor.navigation("OutScene", cell_size=0.08),
    ] + tool("make-scenepack.py").courtyard_gate()  # the way into the themed level
    return objects + courtyard_life()


def courtyard_life():
    """The courtyard's rats and toy mice (tools/make-courtyard-life.py, which also writes their
    animator and materials)."""
    life = tool("make-courtyard-life.py")
    life.write_assets()
    return life.courtyard_life()


def coming_soon_scene():
    card = ui("Card", [rect([0.5, 0.5], [0, 40], [420, 300]), {"type": "Image", "color": CREAM}], [
        ui("Title", [rect([0.5, 1], [0, -24], [380, 48], pivot=[0.5, 1]),
                     {"type": "Text", "text": "Coming soon", "fontSize": 34, "alignment": 4, "color": INK,
                      "raycastTarget": False}]),
        ui("Message", [rect([0.5, 1], [0, -90], [380, 120], pivot=[0.5, 1]),
                       {"type": "Text", "text": "", "fontSize": 22, "alignment": 4, "color": INK,
                        "raycastTarget": False}]),
    ] + button("Back", [0.5, 0], [0, 28], [200, 60], GREEN, "Back to the cat", ["Canvas:MiniGamePending.BackToMain"],
               font=22, pivot=[0.5, 0]))
    edge = ui("Edge", [rect([0.5, 0.5], [0, 40], [428, 308]), {"type": "Image", "color": PURPLE,
                                                               "raycastTarget": False}])
    back = ui("Backdrop", [stretch(), {"type": "Image", "color": [0.36, 0.27, 0.5, 1], "raycastTarget": False}])
    return [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "backgroundColor": [0.36, 0.27, 0.5, 1]}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Fader", "components": [{"type": "FadeIn", "Duration": 0.5}]},
        canvas("Canvas", 0, [back, edge, card], [{"type": "MiniGamePending", "Message": "Canvas/Card/Message"}]),
    ]


# ---- files -----------------------------------------------------------------------------------

def put_object(scene_name, obj):
    """Replaces the top-level object of that name in the scene's text, or appends it; the rest of
    the file stays as it is."""
    path = os.path.join(ROOT, "assets", "scenes", scene_name + ".json")
    with open(path) as f:
        text = f.read()
    data = json.loads(text)
    block = format_object(obj, 2)
    found = re.search(r'\n  \{\s*"name":\s*"' + re.escape(obj["name"]) + '"', text)
    if found:
        start = found.start() + 1
        _, end = json.JSONDecoder().raw_decode(text, start + 2)
        text = text[:start] + block + text[end:]
    else:
        end = text.rstrip().rfind("]")
        text = text[:end].rstrip() + ",\n" + block + " " + text[end:]
    data = json.loads(text)
    assert sum(o["name"] == obj["name"] for o in data["objects"]) == 1
    with open(path, "w") as f:
        f.write(text)
    print("placed", obj["name"], "in", path)


def route_action_buttons():
    """The five action buttons of the main scene call the cat through the main menu."""
    path = os.path.join(ROOT, "assets", "scenes", "MainScene.json")
    with open(path) as f:
        text = f.read()
    text = re.sub(r'"Cat:PlayerAniController\.ClickAniButton\((\d)\)"', r'"' + MENU + r':UIOutDoor.ClickPlayerAni(\1)"',
                  text)
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)


def write_materials():
    for name, color in [("Poster", [0.98, 0.86, 0.45, 1]), ("PosterPaw", [0.85, 0.42, 0.25, 1]),
                        ("Grass", [0.42, 0.68, 0.32, 1]), ("Path", [0.80, 0.72, 0.56, 1]),
                        ("Fence", [0.93, 0.90, 0.84, 1]), ("Flowers", [0.95, 0.55, 0.70, 1])]:
        path = os.path.join(ROOT, "assets", "materials", name + ".json")
        with open(path, "w") as f:
            f.write(json.dumps({"name": name, "shader": "Standard", "color": color}) + "\n")


def write_click():
    """A short wooden tick: a decaying 1.4 kHz tone with a quick drop in pitch."""
    rate, seconds = 22050, 0.06
    path = os.path.join(ROOT, "assets", CLICK)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    phase = 0.0
    for i in range(int(rate * seconds)):
        t = i / rate
        phase += 2 * math.pi * (1400 - 6000 * t) / rate
        value = math.sin(phase) * math.exp(-t * 70) * 0.6
        frames += struct.pack("<h", int(value * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
    print("wrote", path)


def main():
    indoor = tool("make-indoor-scene.py")
    write_click()
    write_materials()
    for obj in main_menu() + [app_poster()]:
        put_object("MainScene", obj)
    route_action_buttons()
    put_object("InDoorScene", walk_menus())
    put_object("InDoorScene", restyle_menu())
    write_scene("OutScene", courtyard_scene(indoor))
    if not tool("make-cat.py").place_model("OutScene"):
        return 1
    tool("navbake.py").bake("OutScene")
    write_scene("GameComingSoon", coming_soon_scene())
    return 0


if __name__ == "__main__":
    sys.exit(main())
