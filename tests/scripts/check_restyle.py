#!/usr/bin/env python3
"""Scripted checks of the indoor room's restyling: runs the program headless in "InDoorScene" on
input scripts, one run after another on one settings folder (a restart of the scene), and reads
the last run's --dump and the store the runs left. Prints one line per problem and "<case> ok"
when everything holds; exit code 1 otherwise.

    check_restyle.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import os
import sqlite3
import sys
import tempfile

from scene_dump import component, objects, run_cases, run_script

HERE = os.path.dirname(os.path.abspath(__file__))
MENU = "RestyleMenu"
BUTTONS = {kind: f"{MENU}/SafeTop/{kind}Button" for kind in ("Texture", "Color", "Light")}
SOFA_FABRICS = ["SofaVelvet", "SofaStripes", "SofaTartan", "SofaFloral", "SofaDenim"]
TABLE_WOODS = ["WoodOak", "WoodWalnut", "WoodBirch", "WoodCherry"]


def texture(name):
    return f"textures/room/{name}.png"


def store(data):
    """Every key the runs stored, with its value."""
    path = os.path.join(data, "pawvella", "prefs.sqlite3")
    if not os.path.isfile(path):
        return {}
    with sqlite3.connect(path) as db:
        return dict(db.execute("SELECT key, value FROM prefs"))


class Room:
    """What one dump and the store say about the room."""

    def __init__(self, dump, keys):
        self.found = dict(objects(dump["objects"]))
        self.keys = keys
        self.problems = []

    def part(self, path, type_name):
        c = component(self.found.get(path), type_name)
        if c is None:
            self.problems.append("no %s on %s" % (type_name, path))
        return c or {}

    def manager(self):
        return self.part(MENU, "TextureManager")

    def expect(self, what, got, wanted):
        if got != wanted:
            self.problems.append("%s is %r, not %r" % (what, got, wanted))

    def shows(self, path, wanted):
        self.expect(path + " shows", self.part(path, "TextureChanger").get("shownTexture"), texture(wanted))

    def buttons(self, shown):
        for kind, path in BUTTONS.items():
            active = self.found.get(path, {}).get("active", True)
            self.expect(path + " active", active, kind == shown)

    def lit(self, lamp, on):
        self.expect(lamp + " lit", self.part(f"Room/{lamp}/Bulb", "Light").get("enabled"), on)

    def restyle_keys(self):
        return {k: v for k, v in self.keys.items() if k.startswith(("Texture", "Color", "Light"))}


def fresh_room(rooms):
    room = rooms[-1]
    room.shows("Room/Sofa", "SofaVelvet")
    room.shows("Room/Rug", "RugRings")
    room.shows("Room/Table", "WoodOak")
    room.expect("the curtains' colour", room.part("Room/Curtains", "ColorChanger").get("shownColor"),
                [0.36, 0.58, 0.55, 1])
    room.buttons(None)
    room.lit("FloorLamp", False)
    room.lit("SideLamp", False)
    room.expect("the stored choices", room.restyle_keys(), {})
    room.expect("IsShow", room.manager().get("IsShow"), False)


def sofa_shows_texture_button(rooms):
    room = rooms[-1]
    room.buttons("Texture")
    room.expect("IsShow", room.manager().get("IsShow"), True)
    room.expect("the texture changer", room.manager().get("currentTextureChanger"), "Room/Sofa (TextureChanger)")
    room.expect("the stored choices", room.restyle_keys(), {})


def two_presses_then_restart(rooms):
    pressed, restarted = rooms
    pressed.expect("the stored choices", pressed.restyle_keys(), {"Texture1": 2, "TextureFirst1": 3})
    pressed.shows("Room/Sofa", SOFA_FABRICS[2])
    restarted.shows("Room/Sofa", SOFA_FABRICS[2])
    restarted.buttons(None)
    restarted.expect("itemID after the restart", restarted.manager().get("itemID"), 0)


def shared_index(rooms):
    room = rooms[-1]
    # Two presses on the sofa bring the index to 2; the table's first press goes on to 3.
    room.expect("itemID", room.manager().get("itemID"), 3)
    room.expect("the stored choices", room.restyle_keys(),
                {"Texture1": 2, "TextureFirst1": 3, "Texture3": 3, "TextureFirst3": 3})
    room.shows("Room/Sofa", SOFA_FABRICS[2])
    room.shows("Room/Table", TABLE_WOODS[3])


def lamp_stays_on(rooms):
    switched, restarted = rooms
    switched.expect("the stored choices", switched.restyle_keys(), {"Light5": 1})
    switched.lit("FloorLamp", True)
    restarted.lit("FloorLamp", True)
    restarted.lit("SideLamp", False)


def stick_hides_buttons(rooms):
    room = rooms[-1]
    room.buttons(None)
    room.expect("IsShow", room.manager().get("IsShow"), False)
    room.expect("the texture changer", room.manager().get("currentTextureChanger"), "Room/Sofa (TextureChanger)")


def hide_with_nothing_shown(rooms):
    moved, fresh = rooms[0], rooms[1]
    fresh_menu = [o for p, o in fresh.found.items() if p.startswith(MENU)]
    moved_menu = [o for p, o in moved.found.items() if p.startswith(MENU)]
    moved.expect("the menu after the stick moved (against a fresh room's)", moved_menu, fresh_menu)


# Each case: the runs (input script or None, frames), each on the folder the one before left,
# except where a case says "fresh": its last run starts on a folder of its own.
CASES = {
    "fresh_room": {"runs": [(None, 60)], "check": fresh_room},
    "sofa_shows_texture_button": {"runs": [("restyle_sofa.json", 120)], "check": sofa_shows_texture_button},
    "two_presses_then_restart": {"runs": [("restyle_sofa_twice.json", 140), (None, 60)],
                                 "check": two_presses_then_restart},
    "shared_index": {"runs": [("restyle_shared_index.json", 160)], "check": shared_index},
    "lamp_stays_on": {"runs": [("restyle_lamp.json", 130), (None, 60)], "check": lamp_stays_on},
    "stick_hides_buttons": {"runs": [("restyle_stick.json", 150)], "check": stick_hides_buttons},
    "hide_with_nothing_shown": {"runs": [("restyle_stick_only.json", 130), (None, 130)], "fresh": True,
                                "check": hide_with_nothing_shown},
}


def check(pawvella, name):
    case = CASES[name]
    rooms = []
    with tempfile.TemporaryDirectory() as shared, tempfile.TemporaryDirectory() as own:
        for i, (script, frames) in enumerate(case["runs"]):
            data = own if case.get("fresh") and i == len(case["runs"]) - 1 else shared
            dump, error = run_script(pawvella, "InDoorScene", script and os.path.join(HERE, script), frames, data=data)
            if error:
                return [error], ""
            rooms.append(Room(dump, store(data)))
    case["check"](rooms)
    return [p for room in rooms for p in room.problems], ""


def main():
    return run_cases(sys.argv, CASES, check)


if __name__ == "__main__":
    sys.exit(main())
