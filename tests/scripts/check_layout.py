#!/usr/bin/env python3
"""The layout check: every scene of the assets, and the panels a player opens in them, at every
screen of a table (phones and monitors, portrait and landscape, 4:3 to 21:9, with and without a
notch, with and without the banner), run headless and read back from --dump. At each one:

- no shown interactive element lies partly off screen or outside the safe area,
- none lies under a banner, over another shown interactive element or over an open panel,
- every shown text fits its box at 12 px or more per 720 pixels of the screen's shorter side.

Elements that are hidden, parked wholly off screen by an animation, or drawn behind a modal
dimmer (a full-screen image that catches pointers) are skipped. Prints one line per problem and
"layout ok" with the number of screens looked at; exit code 1 when anything is wrong.

    check_layout.py PAWVELLA [SCENE ...]     (no scene: every scene in the assets)
"""
import glob
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from scene_dump import component, parse_dump

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ.get("PAWVELLA_ASSETS", os.path.join(HERE, "..", "..", "assets"))

# Screens: the phone shapes, the monitors and the extremes of the aspect ratios and widths.
SIZES = [(540, 960), (720, 1280), (1080, 1920), (1280, 720), (1920, 1080), (1024, 768), (2560, 1080),
         (768, 1024), (1080, 2520), (480, 720), (3840, 2160)]

# What a player opens on top of a scene, as taps at named objects; each is checked as its own
# screen. A tap that finds nothing to aim at is a problem of its own, so a renamed menu cannot
# quietly leave its panels unchecked.
RIGHT = "MenuCanvas/MainPanel/SafeArea/RightColumn/"
STATES = {
    "MainScene": {
        "voice panel": [RIGHT + "VoiceButton"],
        "rate panel": [RIGHT + "RateButton"],
        "exit panel": [RIGHT + "ExitButton"],
        "more games": [RIGHT + "MoreButton"],
        "download panel": [RIGHT + "MoreButton", "MenuPanels/MoreAppPanel/Frame/Card/App0"],
        "photo": ["PromoCanvas/SafeArea/RightColumn/CameraButton"],
    },
    "InDoorScene": {
        "restyle button": ["Room/FloorLamp/Shade"],
        "laser": ["WalkMenus/WalkMenuOld/SafeArea/ButtonAgent"],
    },
}
# Scenes that move on by themselves: looked at early (the loading screen), or wherever they lead.
FRAMES = {"LoadingScene": 12}
PASSING = {"StartScene", "LoadingScene", "ThemedLevel", "Hopsy_Loading"}
INTERACTIVE = {"Button", "Toggle", "HoldButton", "InputField", "TouchStickControl", "TouchButtonControl"}
TAP_GAP = 50      # frames between taps, and after the last one before the dump
SETTLE = 90       # frames a scene gets to start and settle


def notch(width, height):
    """A phone's cut-outs: a notch and a home bar in portrait, both sides in landscape."""
    if height >= width:
        top, bottom = round(height * 0.045), round(height * 0.02)
        return (0, bottom, width, height - top - bottom)
    side = round(width * 0.045)
    return (side, 0, width - 2 * side, height)


def walk(tree, path="", ancestors=()):
    for obj in tree:
        full = obj["name"] if not path else path + "/" + obj["name"]
        yield full, obj, ancestors
        yield from walk(obj.get("children", []), full, ancestors + (full,))


def run(pawvella, scene, size, safe, taps, banner):
    """One headless run; returns (dump, None) or (None, what went wrong)."""
    events = []
    frame = SETTLE
    for target in taps:
        events.append('{ "frame": %d, "type": "tap", "at": "%s" }' % (frame, target))
        frame += TAP_GAP
    frames = FRAMES.get(scene, frame + (TAP_GAP if taps else 0))
    with tempfile.TemporaryDirectory() as data:
        args = [pawvella, "--headless", "--seed", "5", "--size", "%dx%d" % size, "--dump"]
        if safe:
            args += ["--safe-area", "%d,%d,%d,%d" % safe]
        if banner:
            # The banner comes with the ad manager, which lives from the first scene on: start
            # there and let the game reach the main menu by itself.
            args += ["--scene", "StartScene", "--seconds", "6"]
        else:
            args += ["--scene", scene, "--frames", str(frames)]
        if events:
            script = os.path.join(data, "taps.json")
            with open(script, "w") as f:
                f.write('{ "events": [ %s ] }' % ", ".join(events))
            args += ["--input", script]
        out = subprocess.run(args, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True, text=True,
                             timeout=300)
    if out.returncode != 0:
        return None, "the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-300:])
    missed = [line for line in out.stderr.splitlines() if "to aim at; event skipped" in line]
    if missed:
        return None, missed[0]
    dump = parse_dump(out.stdout)
    return (dump, None) if dump is not None else (None, "no dump in the output")


def intersect(a, b):
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x0, y0, x1 - x0, y1 - y0) if x1 > x0 and y1 > y0 else None


def inside(r, area, slack=0.75):
    return (r[0] >= area[0] - slack and r[1] >= area[1] - slack and r[0] + r[2] <= area[0] + area[2] + slack
            and r[1] + r[3] <= area[1] + area[3] + slack)


def enabled(c):
    return c.get("enabled", True) and c.get("interactable", True)


def problems_of(dump, size, safe):
    w, h = size
    screen = (0, 0, w, h)
    area = safe or screen
    shown, banners, dimmers = [], [], []
    trees = [("", dump.get("objects", [])), ("", dump.get("persistent", []))]
    for _, tree in trees:
        for path, obj, ancestors in walk(tree):
            rt = component(obj, "RectTransform")
            if not rt or not rt.get("shown"):
                continue
            r = rt["screenRect"]
            entry = {"path": path, "obj": obj, "rect": r, "order": rt.get("drawOrder", -1), "ancestors": ancestors}
            shown.append(entry)
            if path.startswith(("BannerTop/", "BannerBottom/")) and obj["name"] == "Strip":
                banners.append(r)
            image = component(obj, "Image")
            if image and image.get("enabled", True) and image.get("raycastTarget", True) and \
                    r[2] >= w - 1 and r[3] >= h - 1 and not path.startswith(("BannerTop", "BannerBottom")):
                dimmers.append(entry)

    def behind_dimmer(e):
        order = e["order"]
        return order >= 0 and any(d["order"] > order for d in dimmers)

    def over_dimmer(e):
        # In front of the front-most open panel's dimmer without being part of that panel (a
        # panel opened over another hides the one below with its own dimmer). The panel is the
        # dimmer's own object, or the one holding it beside the panel's card.
        top = max(dimmers, key=lambda d: d["order"], default=None)
        if not top or not 0 <= top["order"] < e["order"]:
            return []
        panel = top["path"].rsplit("/", 1)[0] if top["path"].count("/") >= 2 else top["path"]
        return [] if top["path"] in e["ancestors"] or panel in e["ancestors"] else [top["path"]]

    def on_screen_part(r):
        return intersect(r, screen) is not None

    found = []
    interactive = []
    for e in shown:
        if behind_dimmer(e) or not on_screen_part(e["rect"]):
            continue
        comps = e["obj"].get("components", [])
        if any(c["type"] in INTERACTIVE and enabled(c) for c in comps):
            interactive.append(e)
        text = component(e["obj"], "Text")
        if text and text.get("enabled", True) and text.get("text"):
            least = 12 * min(w, h) / 720
            if text.get("pixelFontSize", 0) < least - 0.01:
                found.append("%s: text %r is %.1f px, under %.1f" % (e["path"], text["text"][:30],
                                                                     text["pixelFontSize"], least))
            if not text.get("fitsBox", True):
                found.append("%s: text %r does not fit its box" % (e["path"], text["text"][:30]))
    for e in interactive:
        for panel in over_dimmer(e):
            found.append("%s sits over the open panel %s" % (e["path"], panel))
        r = e["rect"]
        if not inside(r, area):
            found.append("%s lies partly off %s at %s" % (e["path"], "the safe area" if safe else "screen", fmt(r)))
        for b in banners:
            if intersect(r, b):
                found.append("%s lies under the banner at %s" % (e["path"], fmt(r)))
    for i, a in enumerate(interactive):
        for b in interactive[i + 1:]:
            if a["path"] in b["ancestors"] or b["path"] in a["ancestors"]:
                continue
            cut = intersect(a["rect"], b["rect"])
            if cut and cut[2] > 1 and cut[3] > 1:
                found.append("%s overlaps %s" % (a["path"], b["path"]))
    return found


def fmt(r):
    return "(%g, %g, %g x %g)" % tuple(round(v, 1) for v in r)


def screens(scenes):
    """Every (scene, state, size, safe area, taps, banner) to look at."""
    for scene in scenes:
        states = {"as it starts": []}
        states.update(STATES.get(scene, {}))
        for state, taps in states.items():
            for size in SIZES:
                for safe in (None, notch(*size)):
                    yield scene, state, size, safe, taps, False
    if "MainScene" in scenes and "StartScene" in scenes:
        for size in SIZES:
            for safe in (None, notch(*size)):
                yield "MainScene", "with the banner", size, safe, [], True


def look(pawvella, item):
    scene, state, size, safe, taps, banner = item
    where = "%s (%s) at %dx%d%s" % (scene, state, size[0], size[1], " with a notch" if safe else "")
    dump, error = run(pawvella, scene, size, safe, taps, banner)
    if error:
        return where, [error]
    if dump.get("scene") != scene and not banner and scene not in PASSING:
        return where, ["the run ended in %r" % dump.get("scene")]
    if banner and not any(o["name"] == "BannerBottom" and o.get("active") for o in dump.get("persistent", [])):
        return where, ["no banner on screen"]
    return where, problems_of(dump, size, safe)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    pawvella = argv[1]
    scenes = argv[2:] or sorted(os.path.basename(p)[:-5] for p in glob.glob(os.path.join(ASSETS, "scenes", "*.json")))
    items = list(screens(scenes))
    workers = max(2, min(8, (os.cpu_count() or 4) // 2))
    failed = 0
    with ThreadPoolExecutor(workers) as pool:
        for where, found in pool.map(lambda item: look(pawvella, item), items):
            if found:
                failed += 1
                for p in found[:12]:
                    print("%s: %s" % (where, p))
                if len(found) > 12:
                    print("%s: ... and %d more" % (where, len(found) - 12))
    if failed:
        print("layout: %d of %d screens have problems" % (failed, len(items)))
        return 1
    print("layout ok: %d screens of %d scenes" % (len(items), len(scenes)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
