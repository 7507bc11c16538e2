#!/usr/bin/env python3
"""Scripted checks of the cat scenes' menus: runs the program headless from "MainScene" on one of
the menus' input scripts and reads what the run left in its --dump (the scene the run ended in,
which panels are open, whether the walk button still pulses). Prints one line per problem and
"<case> ok" when everything holds; exit code 1 otherwise.

    check_menus.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import os
import sys

from scene_dump import component, objects, run_cases, run_script

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ.get("PAWVELLA_ASSETS", os.path.join(HERE, "..", "..", "assets"))
# Once the trail game is in the assets its button starts it; until then its stand-in leads back.
TRAIL_IN_GAME = os.path.isfile(os.path.join(ASSETS, "scenes", "Brooktail.json"))

CASES = {
    # Walk into the indoor scene, then back: the main menu again, the walk button no longer pulses.
    "walk_and_back": {"script": "menus_walk_and_back.json", "frames": 400, "scene": "MainScene",
                      "closed": ["MenuPanels/RatePanel", "MenuPanels/ExitPanel"], "walk_pulse": False},
    # Walk in, then out to the courtyard.
    "walk_then_out": {"script": "menus_walk_then_out.json", "frames": 400, "scene": "OutScene",
                      "present": ["CourtyardMenu", "Cat"]},
    # The rate panel, then the exit button behind it is covered; the back key closes the rate
    # panel only.
    "back_key": {"script": "menus_back_key.json", "frames": 140, "scene": "MainScene",
                 "closed": ["MenuPanels/RatePanel", "MenuPanels/ExitPanel"], "walk_pulse": True},
    "rate_later": {"script": "menus_rate_later.json", "frames": 120, "scene": "MainScene",
                   "closed": ["MenuPanels/RatePanel"]},
    # A tap on the poster on the wall offers its app through the download panel.
    "poster": {"script": "menus_poster.json", "frames": 80, "scene": "MainScene", "open": ["MenuPanels/DownLoadPanel"],
               "link": "market://details?id=com.pawvella.puppy"},
    # The trail game's button starts the game, or leads to its stand-in and back while the game
    # is not in the assets.
    "mini_game": {"script": "menus_mini_game.json", "frames": 160,
                  "scene": "Brooktail" if TRAIL_IN_GAME else "MainScene"},
}


def run(pawvella, case):
    return run_script(pawvella, "MainScene", os.path.join(HERE, case["script"]), case["frames"])


def check(pawvella, name):
    case = CASES[name]
    dump, error = run(pawvella, case)
    if error:
        return [error]
    problems = []
    found = dict(objects(dump["objects"]))
    if dump.get("scene") != case["scene"]:
        problems.append("the run ended in %r, not %r" % (dump.get("scene"), case["scene"]))
    for path in case.get("present", []):
        if path not in found:
            problems.append("no %s in the scene" % path)
    for path in case.get("closed", []):
        if path not in found:
            problems.append("no %s in the scene" % path)
        elif found[path].get("active", True):
            problems.append("%s is open" % path)
    for path in case.get("open", []):
        if path not in found or not found[path].get("active", True):
            problems.append("%s is not open" % path)
    if "link" in case:
        menu = component(found.get("MenuCanvas"), "UIOutDoor")
        if menu is None or menu.get("CurrentLink") != case["link"]:
            problems.append("CurrentLink is %r, not %r" % (menu and menu.get("CurrentLink"), case["link"]))
    if "walk_pulse" in case:
        pulse = component(found.get("MenuCanvas/MainPanel/SafeArea/LeftColumn/WalkButton"), "ButtonPulse")
        if pulse is None or pulse.get("enabled") != case["walk_pulse"]:
            problems.append("the walk button's pulse is %r, not %r" % (pulse and pulse.get("enabled"), case["walk_pulse"]))
    return problems


def main():
    return run_cases(sys.argv, CASES, lambda pawvella, name: (check(pawvella, name), ""))


if __name__ == "__main__":
    sys.exit(main())
