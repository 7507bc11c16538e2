#!/usr/bin/env python3
"""Writes the menus of the cat scenes and the scenes that exist for them:

- "MainScene": every canvas: the main menu (walk, go out, the two mini-games, voice, share, rate,
  more, exit) and its panels, the five action buttons (they call the cat through the menu), the
  badge that shows the cat listening or talking, the voice panel, the photo and more-apps
  buttons with the photo preview and the more-apps page, the promotion window.
- "LoadingScene": the loading screen (the game's name, a paw, the bar, "Loading").
- "InDoorScene": both walk-scene layouts under one picker (a build setting chooses), and the
  restyle menu whose button the furniture and lamps show.
- "OutScene": the courtyard, with the steered cat, its controls and its menu (written whole).
- "GameComingSoon": where a mini-game button leads until that game's scene is among the assets.
- sounds/ui/click.wav: the buttons' click; textures/ui: the skin's rounded box and soft shadow.

Every menu keeps to the screen's safe area (SafeAreaFit) and the main menu's rows rise above the
banner; panels scale down to fit small screens (PanelFit). The skin uses the display font and
the icon font that the build copies into assets/fonts from Debian's packages.

Only the menu objects are rewritten in MainScene, InDoorScene and LoadingScene; the rest stays
as it is. The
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
import zlib

from scene_text import format_object, write_scene

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLICK = "sounds/ui/click.wav"

# One palette for the whole cat game: warm cream cards with brown ink, and a bright colour per
# kind of button.
ORANGE = [0.96, 0.56, 0.20, 1]
GREEN = [0.33, 0.72, 0.40, 1]
TEAL = [0.15, 0.62, 0.68, 1]
BLUE = [0.29, 0.52, 0.86, 1]
PURPLE = [0.56, 0.40, 0.80, 1]
PINK = [0.90, 0.42, 0.58, 1]
RED = [0.86, 0.32, 0.30, 1]
GREY = [0.55, 0.56, 0.62, 1]
CREAM = [1, 0.97, 0.90, 1]
INK = [0.27, 0.19, 0.13, 1]
WHITE = [1, 1, 1, 1]
DIM = [0.10, 0.07, 0.05, 0.62]

# The skin: a rounded box and its soft shadow (generated below), the display font and the icon
# font (copied from Debian's packages into assets/fonts at build time, each with its licence).
ROUNDED = "textures/ui/Rounded.png"
SOFT_SHADOW = "textures/ui/SoftShadow.png"
FONT = "fonts/Comfortaa-Bold.ttf"
ICONS = "fonts/forkawesome-webfont.ttf"

# Icon code points of the icon font.
ICON = {
    "walk": 0xF1B0, "out": 0xF1BB, "hop": 0xF148, "trail": 0xF277, "share": 0xF1E0, "rate": 0xF005,
    "more": 0xF009, "exit": 0xF011, "voice": 0xF130, "photo": 0xF030, "apps": 0xF11B, "promo": 0xF06B,
    "back": 0xF060, "jump": 0xF062, "scratch": 0xF256, "laser": 0xF192, "stop": 0xF04D, "close": 0xF00D,
    "save": 0xF019, "check": 0xF00C, "play": 0xF04B, "home": 0xF015, "enter": 0xF090, "leave": 0xF08B,
    "pattern": 0xF1FC, "colour": 0xF043, "lamp": 0xF0EB, "listen": 0xF2A2, "speak": 0xF075, "paw": 0xF1B0, "yes": 0xF00C, "no": 0xF00D,
    "action1": 0xF062, "action2": 0xF256, "action3": 0xF001, "action4": 0xF236, "action5": 0xF0E7,
}


def glyph(name):
    return chr(ICON[name])


def tool(file_name):
    spec = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# ---- user-interface pieces -------------------------------------------------------------------

def rect(anchor, pos, size, pivot=None, anchor_max=None):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor_max or anchor,
            "pivot": pivot or [0.5, 0.5], "anchoredPosition": pos, "sizeDelta": size}


def stretch(inset=0):
    return rect([0, 0], [0, 0], [-2 * inset, -2 * inset], anchor_max=[1, 1])


def ui(name, components, children=None, active=True):
    o = {"name": name, "layer": "UI"}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def rounded(color, radius=12, raycast=True, shadow=None):
    """A rounded box of that colour; `radius` in canvas units. `shadow` is the alpha of a soft
    shadow drawn under it."""
    image = {"type": "Image", "color": color, "raycastTarget": raycast, "sprite": ROUNDED, "imageType": 1,
             "border": [30, 30, 30, 30], "pixelsPerUnit": 30 / radius}
    if shadow:
        image.update({"shadowSprite": SOFT_SHADOW, "shadowColor": [0.2, 0.1, 0.04, shadow], "shadowOffset": [0, -4],
                      "shadowSpread": 7})
    return image


def text(value, size, color=WHITE, align=4, font=FONT):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False, "font": font}


def label(value, size, color=WHITE, name="Label", align=4, box=None, font=FONT):
    return ui(name, [box or stretch(), text(value, size, color, align, font)])


def button(name, anchor, pos, size, color, caption, calls, font=20, pivot=None, kind="Button", extra=None,
           children=None, active=True, icon=None):
    """A rounded button on a soft shadow, with an icon and a caption: wide buttons put the icon
    before the caption, square ones above it. Pressing darkens it."""
    control = {"type": kind, "pressedColor": [0.72, 0.72, 0.72, 1], "highlightedColor": [0.96, 0.96, 0.96, 1]}
    if kind == "Button":
        control["onClickCalls"] = calls
    control.update(extra or {})
    w, h = size
    radius = min(16, min(w, h) * 0.32)
    inner = list(children or [])
    if icon and caption and w >= h * 1.6:
        side = min(h - 8, 40)
        inner.append(label(glyph(icon), int(side * 0.6), name="Icon", font=ICONS,
                           box=rect([0, 0.5], [6, 0], [side, side], pivot=[0, 0.5])))
        inner.append(label(caption, font, box=rect([0, 0], [(side + 2) / 2, 0], [-(side + 10), 0],
                                                   anchor_max=[1, 1])))
    elif icon and caption:
        inner.append(label(glyph(icon), int(h * 0.36), name="Icon", font=ICONS,
                           box=rect([0, 0.36], [0, -2], [0, 0], anchor_max=[1, 1])))
        inner.append(label(caption, font, box=rect([0, 0], [0, 6], [0, 0], pivot=[0.5, 0], anchor_max=[1, 0.36])))
    elif icon:
        inner.append(label(glyph(icon), int(h * 0.5), name="Icon", font=ICONS))
    else:
        inner.append(label(caption, font))
    return [ui(name, [rect(anchor, pos, size, pivot), rounded(color, radius, shadow=0.4), control], inner, active)]


def safe_area(children, banner=False, name="SafeArea", margin=0):
    """The screen's safe area (clear of notches); with `banner` its foot rises above a banner."""
    return ui(name, [stretch(), {"type": "SafeAreaFit", "IsBannerAdapt": banner, "Margin": margin}], children)


def column(name, anchor, items, width=120, step=54):
    """A column of buttons hanging from a top corner of the safe area: (name, colour, caption,
    calls, icon, active) each, `step` apart."""
    right = anchor[0] == 1
    out = []
    for i, (bname, color, caption, calls, icon, active) in enumerate(items):
        out += button(bname, [1 if right else 0, 1], [0, -step * i], [width, step - 8], color, caption, calls,
                      font=18, pivot=[1 if right else 0, 1], icon=icon, active=active)
    return ui(name, [rect(anchor, [-12 if right else 12, -12], [width, step * len(items)],
                          pivot=[1 if right else 0, 1])], out)


def canvas(name, order, children, components=None):
    return ui(name, [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
                     {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [480, 800],
                      "matchWidthOrHeight": 0}, {"type": "UIResolution"}] + (components or []), children)


def card(width, height, children, edge=ORANGE):
    """A cream card with a coloured rim, scaled down on screens too small for it."""
    rim = ui("Rim", [stretch(-4), rounded(edge, 22, raycast=False)])
    face = ui("Face", [stretch(), rounded(CREAM, 18, raycast=False)])
    return ui("Card", [rect([0.5, 0.5], [0, 0], [width, height]), {"type": "PanelFit", "Margin": 8},
                       {"type": "Image", "color": [0, 0, 0, 0]}], [rim, face] + children)


def modal(name, content, components=None, active=False):
    """A panel over a dimmed screen; the dimmer catches every touch behind the card."""
    dim = {"type": "Image", "color": DIM}
    return ui(name, [stretch(), dim] + (components or []), [safe_area([content], name="Frame", margin=6)],
              active=active)


def dialog(name, title, lines, buttons, height=250, contents=None, components=None):
    """A card over a dimmed screen: title, a line or two, a row of buttons."""
    items = [
        label(title, 28, INK, name="Title", box=rect([0.5, 1], [0, -20], [380, 44], pivot=[0.5, 1])),
        label(lines, 19, INK, name="Text", box=rect([0.5, 1], [0, -70], [370, 80], pivot=[0.5, 1])),
    ]
    width = 120 if len(buttons) == 3 else 150
    gap = 128 if len(buttons) == 3 else 170
    start = -gap * (len(buttons) - 1) / 2
    row = []
    for i, (bname, color, caption, call, icon) in enumerate(buttons):
        row += button(bname, [0.5, 0], [start + gap * i, 24], [width, 54], color, caption, [call], font=19,
                      pivot=[0.5, 0], icon=icon)
    return modal(name, card(420, height, items + (contents or []) + row), components)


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
        y = 100 - 50 * (i // 4)
        grid += button(f"App{i}", [0.5, 0.5], [x, y], [92, 42], colours[i % len(colours)], title,
                       [f"{PANELS}/MoreAppPanel:UIMore.ClickMoreApp({i})"], font=14)
    return grid


# ---- the main menu ---------------------------------------------------------------------------

MENU = "MenuCanvas"
PANELS = "MenuPanels"
# The right-hand column is shared by two canvases (the menu's and the photo and more-apps
# buttons' own); each places its buttons in its own slots of one column. Every button sits below
# the panels that open over it, so an open panel's dimmer covers them all.
# The buttons that show only once their content has arrived come last, so no gap opens above
# the others.
RIGHT_SLOTS = ["VoiceButton", "CameraButton", "ShareButton", "RateButton", "MoreButton", "ExitButton",
               "MoreAppsButton", "PromoButton"]
SLOT = 54


def right_column(name, items):
    """This canvas' buttons of the shared right-hand column, each in its slot."""
    out = []
    for bname, color, caption, calls, icon, active in items:
        i = RIGHT_SLOTS.index(bname)
        out += button(bname, [1, 1], [0, -SLOT * i], [124, SLOT - 8], color, caption, calls, font=18,
                      pivot=[1, 1], icon=icon, active=active)
    return ui(name, [rect([1, 1], [-12, -12], [124, SLOT * len(RIGHT_SLOTS)], pivot=[1, 1])], out)


def menu_call(method, argument=None):
    return f"{MENU}:UIOutDoor.{method}" + (f"({argument})" if argument is not None else "")


def main_menu():
    # The hopping game starts at its title scene once it has one.
    hopsy = "Hopsy_Home" if os.path.isfile(os.path.join(ROOT, "assets", "scenes", "Hopsy_Home.json")) else "Hopsy_Ingame"
    left = column("LeftColumn", [0, 1], [
        ("WalkButton", GREEN, "Walk", [menu_call("GoToWalk")], "walk", True),
        ("OutButton", TEAL, "Go out", [menu_call("GoToOut")], "out", True),
        ("HopsyButton", PURPLE, "Hop game", [menu_call("SmallGames", hopsy)], "hop", True),
        ("TrailButton", BLUE, "Trail game", [menu_call("SmallGames", "Brooktail")], "trail", True),
    ], width=150, step=60)
    for o in left["children"]:
        if o["name"] == "WalkButton":
            o["components"].append({"type": "ButtonPulse", "enabled": False})
    right = right_column("RightColumn", [
        ("VoiceButton", TEAL, "Voice", ["VoiceCanvas/VoiceMenu:UIMixer.ShowPanel"], "voice", True),
        ("ShareButton", PINK, "Share", [menu_call("Share")], "share", True),
        ("RateButton", ORANGE, "Rate", [menu_call("ShowRatePanel")], "rate", True),
        ("MoreButton", TEAL, "More", [menu_call("ShowMoreApp")], "more", True),
        ("ExitButton", GREY, "Exit", [menu_call("ShowExitPanel")], "exit", True),
        ("PromoButton", PINK, "New!", ["CrossPromo:CrossPromoController.ShowPromoWindow"], "promo", False),
    ])
    main_panel = ui("MainPanel", [stretch()], [safe_area([left, right], banner=True)])
    busy = ui("Busy", [rect([0.5, 1], [0, -14], [260, 44], pivot=[0.5, 1]), rounded([0.2, 0.12, 0.08, 0.7], 14)],
              [label("The cat is busy...", 19)])
    # "Done" ends the special action the cat is in (the laser, the toy, the talk).
    done = button("DoneButton", [0.5, 1], [0, -66], [160, 52], GREEN, "Done", ["Cat:StateController.ExitSpecialAction"],
                  pivot=[0.5, 1], icon="check")
    action_panel = ui("ExitActionPanel", [stretch()], [safe_area([busy] + done)], active=False)
    # The panels sit on a canvas of their own above every other (the voice panel's included);
    # the menu's buttons stay below the voice panel.
    panels = canvas(PANELS, 30, [
        dialog("RatePanel", "Do you like Pawvella?", "Tell us with five stars,\nor share the cat with a friend!",
               [("Rate", GREEN, "Rate", menu_call("Rate"), "rate"), ("Share", PINK, "Share", menu_call("Share"), "share"),
                ("Later", GREY, "Later", menu_call("CloseRatePanel"), "close")]),
        dialog("ExitPanel", "Leave Pawvella?", "Your cat will be waiting for you.",
               [("Yes", RED, "Yes", menu_call("Exit"), "yes"), ("No", GREEN, "No", menu_call("HideExitPanel"), "no")],
               230),
        dialog("MoreAppPanel", "More games", "From the makers of Pawvella",
               [("Share", PINK, "Share", f"{PANELS}/MoreAppPanel:UIMore.Share", "share"),
                ("Close", GREY, "Close", f"{PANELS}/MoreAppPanel:UIMore.ClosePanel", "close")], 520,
               contents=more_apps(), components=[{"type": "UIMore"}]),
        dialog("DownLoadPanel", "Get this game?", "Open its page in the store.",
               [("Open", GREEN, "Open", menu_call("DownLoad"), "play"),
                ("Close", GREY, "Close", menu_call("CloseDownLoad"), "close")], 230),
    ])
    fields = {"type": "UIOutDoor", "MixerSet": "VoiceCanvas/VoiceMenu", "MainPanel": f"{MENU}/MainPanel",
              "ExitActionPanel": f"{MENU}/ExitActionPanel", "RatePanel": f"{PANELS}/RatePanel",
              "ExitPanel": f"{PANELS}/ExitPanel", "MoreAppPanel": f"{PANELS}/MoreAppPanel",
              "DownLoadPanel": f"{PANELS}/DownLoadPanel",
              "WalkAnimator": f"{MENU}/MainPanel/SafeArea/LeftColumn/WalkButton", "BannerAnchor": 7}
    return [canvas(MENU, 5, [main_panel, action_panel], [fields]), panels]


ACTIONS = [("Hop", GREEN), ("Wave", ORANGE), ("Dance", PURPLE), ("Rest", BLUE), ("Pounce", PINK)]


def action_canvas():
    """The cat's five big actions along the foot of the screen, above the banner, and the badge
    that shows the cat listening or talking."""
    row = []
    for i, (caption, color) in enumerate(ACTIONS):
        row += button(f"Action{i + 1}", [0.5, 0], [(i - 2) * 90, 0], [82, 82], color, caption,
                      [menu_call("ClickPlayerAni", i + 1)], font=15, pivot=[0.5, 0], icon=f"action{i + 1}")
    actions = ui("Actions", [rect([0.5, 0], [0, 12], [450, 82], pivot=[0.5, 0])], row)
    badge = ui("ListenBadge", [rect([0.5, 1], [0, -16], [64, 64], pivot=[0.5, 1]), rounded(GREEN, 32, raycast=False)],
               [label(glyph("listen"), 32, name="Icon", font=ICONS)], active=False)
    return canvas("ActionCanvas", 0, [safe_area([actions], banner=True, name="SafeArea"),
                                      safe_area([badge], name="TopArea")])


VOICES = ["Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"]


def voice_canvas():
    """The panel of voices (over a dimmed screen); the menu's voice button opens it."""
    path = "VoiceCanvas/VoiceMenu/MixerPanel"
    toggles = []
    for i, voice in enumerate(VOICES):
        x, y = (-95 if i % 2 == 0 else 95), 150 - 70 * (i // 2)
        item = f"{path}/Frame/Card/{voice}"
        toggles.append(ui(voice, [rect([0.5, 0.5], [x, y], [176, 58]), rounded(WHITE, 14),
                                  {"type": "Toggle", "isOn": False, "graphic": f"{item}/Box/Check", "group": path,
                                   "pressedColor": [0.8, 0.8, 0.8, 1],
                                   "onValueChangedCalls": [f"VoiceCanvas/VoiceMenu:UIMixer.ChangedToggle({voice})"]}],
                          [ui("Box", [rect([0, 0.5], [12, 0], [32, 32], pivot=[0, 0.5]), rounded([0.9, 0.84, 0.74, 1], 9)],
                              [ui("Check", [stretch(4), rounded(GREEN, 7, raycast=False)],
                                  [label(glyph("check"), 16, font=ICONS)])]),
                           label(voice, 19, INK, box=rect([0, 0], [22, 0], [-50, 0], anchor_max=[1, 1]))]))
    close = button("Close", [0.5, 0], [0, 16], [170, 50], ORANGE, "Done", ["VoiceCanvas/VoiceMenu:UIMixer.HidePanel"],
                   font=19, pivot=[0.5, 0], icon="check")
    title = label("Pick a voice", 26, INK, name="Title", box=rect([0.5, 1], [0, -14], [380, 40], pivot=[0.5, 1]))
    panel = modal("MixerPanel", card(420, 480, [title] + toggles + close, edge=TEAL),
                  components=[{"type": "ToggleGroup", "allowSwitchOff": False}])
    menu = ui("VoiceMenu", [stretch(), {"type": "UIMixer", "HideAds": True, "InitOnStart": True,
                                        "UGUIToggles": [f"{path}/Frame/Card/{v}" for v in VOICES],
                                        "Group": [f"audio/mixer.json#{v}" for v in VOICES], "MixerPanel": path}],
              [panel])
    # Above the photo and more-apps buttons, so that the open panel's dimmer covers them too.
    return canvas("VoiceCanvas", 25, [menu])


def promo_canvas():
    """The photo and more-apps buttons, the more-apps page and the photo preview."""
    shot = "PromoCanvas/ScreenShot"
    page = "PromoCanvas/MoreApps/MoreAppsPanel"
    buttons = right_column("RightColumn", [
        ("CameraButton", PURPLE, "Photo", [f"{shot}:ScreenShotControl.CaptureRenderTexture"], "photo", True),
        ("MoreAppsButton", BLUE, "Apps", ["PromoCanvas/MoreApps:MoreAppsHandler.ShowMoreApp"], "apps", False),
    ])
    toast = ui("SavedToast", [rect([0.5, 0.5], [0, 0], [200, 56]), rounded([0.18, 0.5, 0.26, 0.92], 20, raycast=False)],
               [label(glyph("check"), 22, name="Icon", font=ICONS, box=rect([0, 0.5], [18, 0], [30, 30], pivot=[0, 0.5])),
                label("Saved", 22, box=rect([0, 0], [20, 0], [-60, 0], anchor_max=[1, 1]))], active=False)
    viewport = ui("Viewport", [rect([0.5, 0.5], [0, 2], [420, 480]), rounded([0.93, 0.88, 0.78, 1], 14),
                               {"type": "RectMask2D"},
                               {"type": "ScrollRect", "content": f"{page}/Frame/Card/Viewport/Content", "vertical": True}],
                  [ui("Content", [rect([0.5, 1], [0, 0], [420, 0], pivot=[0.5, 1]),
                                  {"type": "GridLayoutGroup", "cellSize": [128, 150], "spacing": [8, 12],
                                   "constraintCount": 3, "paddingTop": 10}])])
    more_page = modal("MoreAppsPanel", card(450, 620, [
        label("More Apps", 28, INK, name="Title", box=rect([0, 1], [0, -14], [0, 40], pivot=[0.5, 1], anchor_max=[1, 1])),
        viewport] + button("Close", [0.5, 0], [0, 14], [160, 50], ORANGE, "Close",
                           ["PromoCanvas/MoreApps:MoreAppsHandler.HideMoreApp"], font=19, pivot=[0.5, 0], icon="close"),
        edge=BLUE))
    # The preview: the title above the picture, the buttons below it (the control moves the
    # title's and the buttons' holders to the picture's edges once it knows the picture's shape).
    preview = ui("ScreenShotPanel", [stretch(), {"type": "Image", "color": DIM}], [safe_area([card(440, 600, [
        ui("TextureBox", [rect([0.5, 0.5], [0, 0], [272, 272]), rounded(WHITE, 10)]),
        ui("TextureShot", [rect([0.5, 0.5], [0, 0], [260, 260]), {"type": "RawImage", "raycastTarget": False}]),
        ui("TopTittle", [rect([0.5, 0.5], [0, 200], [0, 0])],
           [label("Your photo", 26, INK, name="Title", box=rect([0.5, 0.5], [0, 26], [380, 40], pivot=[0.5, 0]))]),
        ui("Buttons", [rect([0.5, 0.5], [0, -200], [0, 0])],
           button("Save", [0.5, 0.5], [-128, -24], [118, 52], GREEN, "Save", [f"{shot}:ScreenShotControl.SaveScreenShot"],
                  font=18, pivot=[0.5, 1], icon="save")
           + button("Share", [0.5, 0.5], [0, -24], [118, 52], BLUE, "Share", [f"{shot}:ScreenShotControl.ShareTexture"],
                    font=18, pivot=[0.5, 1], icon="share")
           + button("Close", [0.5, 0.5], [128, -24], [118, 52], GREY, "Close",
                    [f"{shot}:ScreenShotControl.CloseScreenShot"], font=18, pivot=[0.5, 1], icon="close")),
    ], edge=PURPLE)], name="Frame", margin=6)], active=False)
    return canvas("PromoCanvas", 12, [
        safe_area([buttons, toast], banner=True),
        ui("MoreApps", [stretch(),
                        {"type": "MoreAppsListView", "content": f"{page}/Frame/Card/Viewport/Content", "columns": 3,
                         "cellSize": [128, 150], "spacing": [8, 12]},
                        {"type": "BuiltInAppList", "names": ["Puppy", "Parrot", "Hamster"],
                         "ids": ["com.pawvella.puppy", "com.pawvella.parrot", "com.pawvella.hamster"]},
                        {"type": "MoreAppsHandler", "logOn": True, "_moreAppsBtn": "PromoCanvas/SafeArea/RightColumn/MoreAppsButton",
                         "_moreAppsPanel": page}], [more_page]),
        ui("ScreenShot", [stretch(), {"type": "ScreenShotControl", "ScreenShotPanel": f"{shot}/ScreenShotPanel",
                                      "TextureBox": f"{shot}/ScreenShotPanel/Frame/Card/TextureBox",
                                      "TextureShot": f"{shot}/ScreenShotPanel/Frame/Card/TextureShot",
                                      "TopTittle": f"{shot}/ScreenShotPanel/Frame/Card/TopTittle",
                                      "Buttons": [f"{shot}/ScreenShotPanel/Frame/Card/Buttons"],
                                      "PreviewCard": f"{shot}/ScreenShotPanel/Frame/Card",
                                      "SavedToast": "PromoCanvas/SafeArea/SavedToast"}], [preview]),
    ])


def cross_promo():
    """The full-screen promotion window (the menu holds its button)."""
    window = "CrossPromo/PromoWindow"
    content = card(420, 560, [
        ui("Picture", [rect([0.5, 0.5], [0, 40], [360, 360]), rounded(WHITE, 12)]),
        *button("Play", [0.5, 0], [-90, 22], [150, 54], GREEN, "Play", [], font=20, pivot=[0.5, 0], icon="play"),
        *button("Ok", [0.5, 0], [90, 22], [150, 54], GREY, "Later", [], font=20, pivot=[0.5, 0], icon="close"),
        *button("Close", [1, 1], [-10, -10], [50, 50], RED, "", ["CrossPromo:CrossPromoController.HidePromoWindow"],
                pivot=[1, 1], icon="close"),
    ], edge=PINK)
    return canvas("CrossPromo", 30, [modal("PromoWindow", content)],
                  [{"type": "CrossPromoController", "PromoWindow": window,
                    "PromoButton": f"{MENU}/MainPanel/SafeArea/RightColumn/PromoButton",
                    "PlayBtn": f"{window}/Frame/Card/Play", "OkBtn": f"{window}/Frame/Card/Ok",
                    "PromoImage": f"{window}/Frame/Card/Picture"}])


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


def top_row(call, second, second_caption, second_icon):
    """Back to the main menu and on to the next scene, along the top of the safe area."""
    return (button("Back", [0, 1], [12, -12], [124, 50], ORANGE, "Back", [call("BackToMain")], font=18, pivot=[0, 1], icon="back")
            + button(second, [0, 1], [146, -12], [124, 50], TEAL, second_caption, [call(second == "GoOut" and "GoToOut"
                                                                                        or "GoToInDoor")],
                     font=18, pivot=[0, 1], icon=second_icon))


def walk_menus():
    old_call = lambda method: f"{OLD}:UIWalkSceneOld.{method}"
    area = f"{OLD}/SafeArea"
    # The charge fills the jump button from the bottom while it is held. The stick's own jump
    # button gives way to it (WalkMenuLayout), so the scene has one jump control.
    progress = ui("JumpProgress", [stretch(4), {"type": "Image", "color": [1, 0.9, 0.3, 0.85], "raycastTarget": False,
                                                "imageType": 3, "fillMethod": 1, "fillOrigin": 0, "fillAmount": 0}])
    old = top_row(old_call, "GoOut", "Go out", "out")
    old += button("ButtonJump", [1, 0], [-70, 150], [92, 92], GREEN, "Jump", [], font=17, kind="HoldButton",
                  extra={"onPressCalls": [old_call("JumpPress(true)")], "onReleaseCalls": [old_call("JumpPress(false)")]},
                  children=[progress], icon="jump")
    old += button("ButtonScratch", [1, 0.5], [-12, 40], [136, 54], PINK, "Scratch", [old_call("ScratchingClick")],
                  pivot=[1, 0.5], active=False, icon="scratch")
    old += button("ButtonAgent", [1, 0.5], [-12, -30], [136, 54], RED, "Laser", [old_call("StartLaserLine")],
                  pivot=[1, 0.5], icon="laser")
    old += button("ButtonExitAgent", [1, 0.5], [-12, -30], [136, 54], GREY, "Stop", [old_call("EndLaserLine")],
                  pivot=[1, 0.5], active=False, icon="stop", children=[laser_hint()])
    old_fields = {"type": "UIWalkSceneOld", "ButtonJump": f"{area}/ButtonJump", "ButtonScratch": f"{area}/ButtonScratch",
                  "ButtonAgent": f"{area}/ButtonAgent", "ButtonExitAgent": f"{area}/ButtonExitAgent",
                  "JumpProgress": f"{area}/ButtonJump/JumpProgress", "LaserLine": "LaserLine",
                  "ScratchAudio": f"{OLD}", "ButtonAudio": CLICK}
    old_menu = canvas("WalkMenuOld", 20, [safe_area(old)], [{"type": "AudioSource", "playOnAwake": False, "loop": True,
                                                             "clip": "sounds/cat/action2_sound.wav"}, old_fields])
    old_menu["active"] = False
    new_call = lambda method: f"{NEW}:UIWalkScene.{method}"
    new_menu = canvas("WalkMenuNew", 20, [safe_area(top_row(new_call, "GoOut", "Go out", "out"))],
                      [{"type": "UIWalkScene", "ButtonAudio": CLICK}])
    new_menu["active"] = False
    return {"name": "WalkMenus", "components": [{"type": "WalkMenuLayout", "OldLayout": OLD, "NewLayout": NEW,
                                                 "TouchJump": "Controls/SafeArea/JumpButton"}],
            "children": [old_menu, new_menu]}


def laser_hint():
    """Shown with the laser's stop button: how to play. The laser itself is the room's object
    "LaserLine" (tools/make-indoor-scene.py)."""
    return ui("LaserHint", [rect([1, 1], [0, 12], [300, 40], pivot=[1, 0]),
                            rounded([0.75, 0.16, 0.16, 0.8], 16, raycast=False)],
              [label("Hold on the floor to move the dot", 17)])


# ---- the indoor room's restyle buttons ---------------------------------------------------------

RESTYLE = "RestyleMenu"


def restyle_menu():
    """One button at a time, for the piece of furniture or the lamp pressed last: its pattern, its
    colour or its light, at the top right of the safe area. The stick and the walk menus put it
    away again."""
    call = lambda method: f"{RESTYLE}:TextureManager.{method}"
    items = []
    for name, colour, text, method, icon in [("TextureButton", PURPLE, "New pattern", "NextTexture", "pattern"),
                                             ("ColorButton", PINK, "New colour", "NextColor", "colour"),
                                             ("LightButton", ORANGE, "Lamp on / off", "ToggleLight", "lamp")]:
        # The button under one object, which the menu shows and hides.
        face = button("Button", [0.5, 0.5], [0, 0], [184, 50], colour, text, [call(method)], font=18, icon=icon)
        items.append(ui(name, [rect([1, 1], [-12, -12], [184, 50], pivot=[1, 1])], face, active=False))
    fields = {"type": "TextureManager", "textureButton": f"{RESTYLE}/SafeArea/TextureButton",
              "colorButton": f"{RESTYLE}/SafeArea/ColorButton", "lightButton": f"{RESTYLE}/SafeArea/LightButton"}
    return canvas(RESTYLE, 21, [safe_area(items)], [fields])


# ---- the courtyard ---------------------------------------------------------------------------

def courtyard_menu():
    call = lambda method: f"CourtyardMenu:UICourtyard.{method}"
    area = "CourtyardMenu/SafeArea"
    items = top_row(call, "Indoors", "Indoors", "home")
    items += button("JumpButton", [1, 0], [-70, 150], [88, 88], GREEN, "Jump", [call("Jump")], font=17, icon="jump")
    items += button("EnterButton", [0.5, 0], [0, 230], [160, 56], PURPLE, "Enter", [call("EnterClick")],
                    active=False, icon="enter")
    items += button("ExitButton", [0.5, 0], [0, 230], [160, 56], GREY, "Leave", [call("ExitClick")], active=False,
                    icon="leave")
    fields = {"type": "UICourtyard", "IsOldControl": True, "EnterButton": f"{area}/EnterButton",
              "ExitButton": f"{area}/ExitButton", "JumpButton": f"{area}/JumpButton", "ClickClip": CLICK}
    return canvas("CourtyardMenu", 20, [safe_area(items)], [fields])


def touch_controls(indoor):
    """The courtyard's stick and action buttons, inside the safe area."""
    return indoor.canvas("Controls", [safe_area([
        indoor.control("Stick", "TouchStickControl", [0, 0], [95, 110], [150, 150]),
        indoor.control("AttackButton", "TouchButtonControl", [1, 0], [-160, 70], [76, 76], {"action": 2}),
        indoor.control("PounceButton", "TouchButtonControl", [1, 0], [-62, 52], [64, 64], {"action": 3})])])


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
    objects = [
        {"name": "CameraRig", "components": [{"type": "FollowTarget", "Target": "Cat"}], "children": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2.9, -4.0], "rotation": [26, 0, 0]},
             "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": [0.58, 0.78, 0.95, 1]}]}]},
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
         "components": [{"type": "Light", "lightType": 1, "color": [1, 0.97, 0.9, 1], "intensity": 0.95,
                         "shadows": 2, "shadowStrength": 0.7}]},
        {"name": "Environment", "components": [{"type": "SceneRenderSettings", "ambientLight": [0.48, 0.5, 0.55, 1],
                                                "skybox": "materials/rides/CourtyardSky.json"}]},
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
        touch_controls(indoor),
        courtyard_menu(),
        indoor.navigation("OutScene", cell_size=0.08),
    ] + tool("make-scenepack.py").courtyard_gate()  # the way into the themed level
    return objects + courtyard_life() + tool("make-theme-rides.py").courtyard_dressing()  # rides, sky


def courtyard_life():
    """The courtyard's rats and toy mice (tools/make-courtyard-life.py, which also writes their
    animator and materials)."""
    life = tool("make-courtyard-life.py")
    life.write_assets()
    return life.courtyard_life()


def coming_soon_scene():
    message = label("", 20, INK, name="Message", box=rect([0.5, 1], [0, -84], [380, 120], pivot=[0.5, 1]))
    content = card(420, 300, [
        label("Coming soon", 32, INK, name="Title", box=rect([0.5, 1], [0, -24], [380, 48], pivot=[0.5, 1])), message,
    ] + button("Back", [0.5, 0], [0, 26], [230, 58], GREEN, "Back to the cat", ["Canvas:MiniGamePending.BackToMain"],
               font=19, pivot=[0.5, 0], icon="paw"), edge=PURPLE)
    back = ui("Backdrop", [stretch(), {"type": "Image", "color": [0.36, 0.27, 0.5, 1], "raycastTarget": False}])
    return [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "backgroundColor": [0.36, 0.27, 0.5, 1]}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Fader", "components": [{"type": "FadeIn", "Duration": 0.5}]},
        canvas("Canvas", 0, [back, safe_area([content])],
               [{"type": "MiniGamePending", "Message": "Canvas/SafeArea/Card/Message"}]),
    ]


def loading_canvas():
    """The loading screen: the game's name, a paw and "Loading" over the progress bar."""
    warm = [0.98, 0.84, 0.62, 1]
    paw = ui("Paw", [rect([0.5, 0.5], [0, 110], [150, 150]), rounded(ORANGE, 75, raycast=False, shadow=0.35)],
             [label(glyph("paw"), 84, WHITE, name="Icon", font=ICONS)])
    name = label("Pawvella", 56, INK, name="Title", box=rect([0.5, 0.5], [0, -20], [440, 80]))
    bar = ui("BarBack", [rect([0.5, 0.5], [0, -110], [364, 30]), rounded([0.45, 0.3, 0.18, 1], 15, raycast=False)])
    fill = ui("ProgressBar", [rect([0.5, 0.5], [0, -110], [352, 20]),
                              {"type": "Image", "color": ORANGE, "imageType": 3, "fillMethod": 0, "fillAmount": 0,
                               "raycastTarget": False}])
    word = label("Loading", 22, INK, name="Loading", box=rect([0.5, 0.5], [0, -150], [300, 34]))
    back = ui("Backdrop", [stretch(), {"type": "Image", "color": warm, "raycastTarget": False}])
    return canvas("Canvas", 0, [back, safe_area([ui("Centre", [rect([0.5, 0.5], [0, 0], [440, 400]),
                                                               {"type": "PanelFit", "Margin": 8}],
                                                    [paw, name, bar, fill, word])])])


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


def listen_badge():
    """The cat shows that it listens or talks through a badge on the screen (never an object in
    the room, so never in a photo)."""
    path = os.path.join(ROOT, "assets", "scenes", "MainScene.json")
    with open(path) as f:
        text = f.read()
    # The frame-rate counter is a developer's: a run adds it to every scene with --fps.
    text = re.sub(r'\n  \{ "name": "FPS", "components": \[ \{ "type": "ShowFPS" \} \] \},', "", text)
    text = re.sub(r',\n *\{"name": "VoiceMark"[^\n]*\}\] \}', "", text)
    text = re.sub(r'\{"type": "ListenMark"[^}]*\}',
                  '{"type": "ListenMark", "Repeat": "Cat", "Mark": "ActionCanvas/TopArea/ListenBadge", '
                  '"MarkIcon": "ActionCanvas/TopArea/ListenBadge/Icon"}', text)
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)


def write_png(path, size, alpha):
    """A white RGBA picture whose alpha is alpha(x, y) in 0..1 (y down)."""
    rows = b"".join(b"\x00" + bytes(v for x in range(size) for v in (255, 255, 255, round(255 * alpha(x, y))))
                    for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    full = os.path.join(ROOT, "assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(png)
    print("wrote", full)


def write_skin():
    """The rounded box (corners of 28 of its 64 pixels, edges smoothed over one pixel) and its
    soft shadow (the same box, blurred over its 30-pixel border)."""
    size, radius = 64, 28

    def distance_out(x, y, r, inset):
        # Distance outside a rounded square with corner radius r, `inset` pixels in from the edges.
        cx = min(max(x + 0.5, inset + r), size - inset - r)
        cy = min(max(y + 0.5, inset + r), size - inset - r)
        return math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r

    write_png(ROUNDED, size, lambda x, y: min(1.0, max(0.0, 0.5 - distance_out(x, y, radius, 0))))

    def shadow(x, y):
        d = distance_out(x, y, 14, 16)
        return 1.0 if d <= 0 else max(0.0, math.exp(-(d / 7.5) ** 2))

    write_png(SOFT_SHADOW, size, shadow)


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
    write_skin()
    for obj in [action_canvas(), voice_canvas(), promo_canvas(), cross_promo()] + main_menu() + [app_poster()]:
        put_object("MainScene", obj)
    listen_badge()
    put_object("LoadingScene", loading_canvas())
    put_object("LoadingScene", {"name": "LoadingSceneManager", "components": [
        {"type": "LoadingSceneManager", "LoadingProgressBar": "Canvas/SafeArea/Centre/ProgressBar", "ProgressBarSpeed": 2,
         "ExitFadeDuration": 0.2}]})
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
