#!/usr/bin/env python3
"""Puts the ball button and the first-visit guide into "MainScene": a round ball button under
the main menu's left column with its video badge and the highlight it wears after a reward,
the guide's panel ("Tap the floor to walk your cat") and the pointer effect on the floor. Only
the objects "BallButtonCanvas" and "GuidePointer" of the scene are rewritten (through
tools/make-menus.py's put_object); run it after tools/make-ball-toy.py, whose ball it brings back.

    tools/make-ball-button.py
"""
import importlib.util
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BALL_ICON, VIDEO_ICON, HAND_ICON = 0xF1E3, 0xF03D, 0xF0A6
CANVAS = "BallButtonCanvas"
POINTER_SPOT = (1.0, 0.03, -0.4)


def tool(file_name):
    found = importlib.util.spec_from_file_location(file_name.replace("-", "_")[:-3], os.path.join(ROOT, "tools", file_name))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def ball_button(m):
    """The button, its badge (top right) and its highlight ring (behind it)."""
    light = m.ui("UpgradeLight", [m.rect([0.5, 0.5], [0, 0], [86, 86]), m.rounded([1, 0.9, 0.35, 0.9], 43, raycast=False)],
                 active=False)
    badge = m.ui("ButtonPoint", [m.rect([1, 1], [6, 6], [30, 30], pivot=[1, 1]), m.rounded(m.RED, 15, raycast=False)],
                 [m.label(chr(VIDEO_ICON), 14, name="Icon", font=m.ICONS)], active=False)
    button = m.button("BallButton", [0.5, 0.5], [0, 0], [70, 70], m.ORANGE, "Ball", [f"{CANVAS}:CanShowButton.ClickButton"],
                      font=14, icon="out", children=[badge])[0]
    for child in button["children"]:  # the ball's own glyph instead of the borrowed one
        if child["name"] == "Icon":
            for c in child["components"]:
                if c["type"] == "Text":
                    c["text"] = chr(BALL_ICON)
    return m.ui("BallSpot", [m.rect([0, 1], [12 + 40, -12 - 4 * 60 - 44], [86, 86])], [light, button])


def guide_panel(m):
    hand = m.label(chr(HAND_ICON), 26, name="Hand", font=m.ICONS, box=m.rect([0, 0.5], [14, 0], [34, 34], pivot=[0, 0.5]))
    words = m.label("Tap the floor to walk your cat", 17, m.INK, name="Text",
                    box=m.rect([0, 0], [26, 0], [-60, 0], anchor_max=[1, 1]))
    return m.ui("GuidePanel", [m.rect([0.5, 0], [0, 110], [340, 52], pivot=[0.5, 0]), m.rounded(m.CREAM, 16, raycast=False, shadow=0.4)],
                [hand, words], active=False)


def canvas(m):
    fields = {"type": "CanShowButton", "Button": f"{CANVAS}/SafeArea/BallSpot/BallButton",
              "ButtonPoint": f"{CANVAS}/SafeArea/BallSpot/BallButton/ButtonPoint",
              "UpgradeLight": f"{CANVAS}/SafeArea/BallSpot/UpgradeLight", "Ball": "BallToy/Ball",
              "Particle": "GuidePointer", "ParticlePos": list(POINTER_SPOT), "ParticleSet": "GuidePointer",
              "GuidePanel": f"{CANVAS}/SafeArea/GuidePanel", "PlayerSet": "Cat"}
    return m.canvas(CANVAS, 6, [m.safe_area([ball_button(m), guide_panel(m)], banner=True)], [fields])


def pointer(indoor):
    """Rings of light on the floor where a tap walks the cat."""
    effect = indoor.particles(0.8, 0.9, 0.35, 0.16, [1, 0.85, 0.3, 1], 18, play_on_awake=False)
    return {"name": "GuidePointer", "transform": {"position": list(POINTER_SPOT)}, "components": [effect]}


def main():
    menus = tool("make-menus.py")
    menus.put_object("MainScene", canvas(menus))
    menus.put_object("MainScene", pointer(tool("make-indoor-scene.py")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
