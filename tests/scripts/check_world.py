#!/usr/bin/env python3
"""Scripted checks of the world's pieces that pay for the game or dress it: the ball button and
its rewarded unlock, the first-visit guide, the courtyard's theme rides and the turning sky.
Each case runs the program headless (from the first scene, so the ad manager lives, with the
ad networks scripted by --ads) and reads the run's --dump and the store it left. Prints one line
per problem and "<case> ok" when everything holds; exit code 1 otherwise.

    check_world.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import json
import math
import os
import sqlite3
import subprocess
import sys
import tempfile

from scene_dump import component, objects, parse_dump, run_cases

HERE = os.path.dirname(os.path.abspath(__file__))
BALL_SPOT = "BallButtonCanvas/SafeArea/BallSpot/"
BADGE = BALL_SPOT + "BallButton/ButtonPoint"
LIGHT = BALL_SPOT + "UpgradeLight"
GUIDE = "BallButtonCanvas/SafeArea/GuidePanel"
BALL_START = [-0.75, 0.2, -0.5]


def run(pawvella, data, frames, script=None, ads=None, scene=None, seed=5):
    """One headless run on the store in `data`; returns (Run, None) or (None, what went wrong)."""
    args = [pawvella, "--headless", "--seed", str(seed), "--frames", str(frames), "--dump"]
    if scene:
        args += ["--scene", scene]
    if script:
        args += ["--input", os.path.join(HERE, script)]
    if ads:
        args += ["--ads", os.path.join(HERE, "ads", ads)]
    out = subprocess.run(args, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        return None, "the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-400:])
    dump = parse_dump(out.stdout)
    if dump is None:
        return None, "no dump in the output"
    return Run(dump, store(data), out.stderr), None


def store(data):
    path = os.path.join(data, "pawvella", "prefs.sqlite3")
    if not os.path.exists(path):
        return {}
    with sqlite3.connect(path) as db:
        return {key: value for key, value in db.execute("select key, value from prefs")}


class Run:
    def __init__(self, dump, prefs, log):
        self.scene = dump.get("scene")
        self.found = dict(objects(dump["objects"]))
        self.prefs = prefs
        self.log = log
        self.problems = []

    def expect(self, what, got, wanted):
        if got != wanted:
            self.problems.append("%s is %r, not %r" % (what, got, wanted))

    def active(self, path):
        return self.found.get(path, {}).get("active")

    def part(self, path, type_name):
        c = component(self.found.get(path), type_name)
        if c is None:
            self.problems.append("no %s on %s" % (type_name, path))
        return c or {}

    def position(self, path):
        return self.found.get(path, {}).get("transform", {}).get("position", [0, 0, 0])

    def ball_home(self):
        return math.dist(self.position("BallToy/Ball"), BALL_START) < 0.3


# ---- the ball button -------------------------------------------------------------------------

def ball_video_completed(pawvella, data):
    first, error = run(pawvella, data, 400, "ball_button.json", "ball_video_completed.json")
    if error:
        return [error]
    first.expect("HaveBuyBall after a completed video", first.prefs.get("HaveBuyBall"), 1)
    first.expect("the ball back on its spot", first.ball_home(), True)
    first.expect("the badge after the reward", first.active(BADGE), False)
    first.expect("the highlight within 3 s", first.active(LIGHT), True)
    # Back in the room later, with ads ready: unlocked for good, no badge, the button only
    # brings the ball back.
    again, error = run(pawvella, data, 400, "ball_button.json", "ball_video_completed.json")
    if error:
        return first.problems + [error]
    again.expect("the badge once unlocked", again.active(BADGE), False)
    again.expect("an ad shown once unlocked", "OnLumoAdsShowStart" in again.log, False)
    again.expect("the ball back on its spot", again.ball_home(), True)
    again.expect("the highlight (no reward this time)", again.active(LIGHT), False)
    return first.problems + again.problems


def ball_video_skipped(pawvella, data):
    r, error = run(pawvella, data, 400, "ball_button.json", "ball_video_skipped.json")
    if error:
        return [error]
    r.expect("the video shown", "Lumo Ads Rewarded Ad Skipped" in r.log, True)
    r.expect("HaveBuyBall after a skipped video", r.prefs.get("HaveBuyBall", 0), 0)
    r.expect("the ball left where it rolled", r.ball_home(), False)
    r.expect("the badge", r.active(BADGE), True)
    r.expect("the highlight", r.active(LIGHT), False)
    return r.problems


def ball_primary_reward(pawvella, data):
    r, error = run(pawvella, data, 400, "ball_button.json", "ball_primary_only.json")
    if error:
        return [error]
    r.expect("HaveBuyBall after the primary network's reward", r.prefs.get("HaveBuyBall", 0), 0)
    r.expect("the ball back on its spot", r.ball_home(), True)
    r.expect("the badge right after", r.active(BADGE), False)
    r.expect("the highlight", r.active(LIGHT), True)
    r.expect("rewards", r.part("BallButtonCanvas", "CanShowButton").get("Rewards"), 1)
    again, error = run(pawvella, data, 120, None, "ball_primary_only.json")
    if error:
        return r.problems + [error]
    again.expect("the badge back on the next visit", again.active(BADGE), True)
    return r.problems + again.problems


# ---- the first-visit guide -------------------------------------------------------------------

def guide_times_out(pawvella, data):
    # The room is reached at frame 45 and the cat's entry ends about 1.6 s later: the entry's
    # own notification (-1) came long before, and the guide still shows.
    shown, error = run(pawvella, os.path.join(data, "first"), 250)
    if error:
        return [error]
    shown.expect("the guide panel", shown.active(GUIDE), True)
    shown.expect("MoveCat while the guide shows", shown.prefs.get("MoveCat", 0), 0)
    later, error = run(pawvella, os.path.join(data, "second"), 400)
    if error:
        return shown.problems + [error]
    later.expect("the guide panel 3 s on", later.active(GUIDE), False)
    later.expect("MoveCat 3 s on", later.prefs.get("MoveCat"), 1)
    # The next visit has no guide.
    again, error = run(pawvella, os.path.join(data, "second"), 250)
    if error:
        return shown.problems + later.problems + [error]
    again.expect("the guide on a later visit", again.active(GUIDE), False)
    return shown.problems + later.problems + again.problems


def guide_closed_by_move(pawvella, data):
    r, error = run(pawvella, data, 215, "guide_walk.json")
    if error:
        return [error]
    r.expect("the guide after a tap on the floor", r.active(GUIDE), False)
    r.expect("MoveCat after a tap on the floor", r.prefs.get("MoveCat"), 1)
    return r.problems


# ---- the theme rides --------------------------------------------------------------------------

BOOTH = "ThemeRides/PhotoBooth"
SEATED = BOOTH + "/Seat/Cat"
ENTER = "CourtyardMenu/SafeArea/EnterButton"
EXIT = "CourtyardMenu/SafeArea/ExitButton"


def booth(r):
    return r.part(BOOTH, "ThemeEnterControl")


def ride_seats_and_puts_back(pawvella, data):
    # The cat walks up the path into the booth's door, gets on at frame 260 and off at 420,
    # before the booth's own end (3.8 s in); the booth's end later puts nothing back again.
    at_door, error = run(pawvella, data, 240, "ride_booth.json", scene="OutScene")
    if error:
        return [error]
    at_door.expect("the enter button at the door", at_door.active(ENTER), True)
    at_door.expect("the menu's room", at_door.part("CourtyardMenu", "UICourtyard").get("CurrentTheme"),
                   BOOTH + " (ThemeEnterControl)")
    seated, error = run(pawvella, data, 300, "ride_booth.json", scene="OutScene")
    if error:
        return at_door.problems + [error]
    seated.expect("the cat on the seat", SEATED in seated.found, True)
    seated.expect("its body kinematic", seated.part(SEATED, "Rigidbody").get("isKinematic"), True)
    seated.expect("IsPlay", booth(seated).get("IsPlay"), True)
    seated.expect("the exit button", seated.active(EXIT), True)
    seated.expect("the enter button", seated.active(ENTER), False)
    before = booth(seated).get("BeforePos")
    back, error = run(pawvella, data, 620, "ride_booth.json", scene="OutScene")
    if error:
        return at_door.problems + seated.problems + [error]
    back.expect("the cat off the seat", "Cat" in back.found and SEATED not in back.found, True)
    if math.dist(back.position("Cat"), before) > 0.05:
        back.problems.append("the cat stands at %r, not where it got on (%r)" % (back.position("Cat"), before))
    back.expect("its body dynamic again", back.part("Cat", "Rigidbody").get("isKinematic"), False)
    back.expect("put back", booth(back).get("PutBacks"), 1)
    back.expect("the enter button again", back.active(ENTER), True)
    return at_door.problems + seated.problems + back.problems


def ride_auto_exit(pawvella, data):
    # No exit press: the booth ends by itself (3.8 s after 260 and 0.2 s for the click); the
    # exit button stays, and pressing it later puts nothing back a second time.
    ended, error = run(pawvella, data, 520, "ride_booth_auto.json", scene="OutScene")
    if error:
        return [error]
    ended.expect("the cat off the seat", SEATED in ended.found, False)
    ended.expect("put back", booth(ended).get("PutBacks"), 1)
    ended.expect("the exit button after the ride's own end", ended.active(EXIT), True)
    later, error = run(pawvella, data, 640, "ride_booth_auto.json", scene="OutScene")
    if error:
        return ended.problems + [error]
    later.expect("put back after the late exit press", booth(later).get("PutBacks"), 1)
    later.expect("the exit button after the press", later.active(EXIT), False)
    if math.dist(later.position("Cat"), ended.position("Cat")) > 0.05:
        later.problems.append("the late exit moved the cat from %r to %r" % (ended.position("Cat"), later.position("Cat")))
    return ended.problems + later.problems


RIDE_CYCLES = 20
RIDE_SEEDS = (3, 11, 29)


def cycles_script(folder):
    """From the first scene to the courtyard (the ad manager lives), up the path to the booth,
    then RIDE_CYCLES rides, each left after half a second."""
    events = [{"frame": 100, "type": "tap", "at": "MenuCanvas/MainPanel/SafeArea/LeftColumn/OutButton"},
              {"frame": 149, "type": "stick", "x": 0, "y": 1}, {"frame": 347, "type": "stick", "x": 0, "y": 0}]
    frame = 380
    for _ in range(RIDE_CYCLES):
        events += [{"frame": frame, "type": "tap", "at": ENTER}, {"frame": frame + 30, "type": "tap", "at": EXIT}]
        frame += 100
    path = os.path.join(folder, "ride_cycles.json")
    with open(path, "w") as f:
        json.dump({"scene": "StartScene", "events": events}, f)
    return path, frame + 20


def ride_exit_ads(pawvella, data):
    script, frames = cycles_script(data)
    problems, rides, ads = [], 0, 0
    for seed in RIDE_SEEDS:
        r, error = run(pawvella, os.path.join(data, str(seed)), frames, script, "ride_exits.json", seed=seed)
        if error:
            return [error]
        r.expect("the scene", r.scene, "OutScene")
        c = booth(r)
        r.expect("rides (seed %d)" % seed, c.get("Rides"), RIDE_CYCLES)
        r.expect("put back once a ride (seed %d)" % seed, c.get("PutBacks"), RIDE_CYCLES)
        r.expect("the cat off the seat at the end", SEATED in r.found, False)
        problems += r.problems
        rides += c.get("Rides", 0)
        ads += c.get("ExitAds", 0)
    # One exit in three, drawn: 60 exits give 20 ads, and 11 to 29 is within three deviations.
    if not 11 <= ads <= 29:
        problems.append("%d ads on %d exits" % (ads, rides))
    SUMMARY["ride_exit_ads"] = "%d ads on %d exits" % (ads, rides)
    return problems


# ---- the sky -----------------------------------------------------------------------------------

def sky_turns_and_wraps(pawvella, data):
    # 0.1 degrees a frame: a whole turn is 3600 frames, so 3700 frames on it has wrapped.
    r, error = run(pawvella, data, 3700, scene="OutScene")
    if error:
        return [error]
    sky = r.part("Sky", "SkyManager")
    value = sky.get("currentValue", -1)
    if not 0 <= value < 15:
        r.problems.append("the sky stands at %r after 3700 frames" % value)
    sun_yaw = r.found.get("Sun", {}).get("transform", {}).get("rotation", [0, 0, 0])[1] % 360
    if abs((sun_yaw + value) % 360) > 0.01 and abs((sun_yaw + value) % 360 - 360) > 0.01:
        r.problems.append("the sun's yaw %r does not follow the sky's %r" % (sun_yaw, value))
    return r.problems


# ---- the rest cushion --------------------------------------------------------------------------

CUSHION = "RestProp/Cushion"


def rest_prop_shows_for_its_time(pawvella, data):
    # Rest (action 4) asked for at frame 200 (after the entry) and again at 350, while the
    # cushion shows.
    shown, error = run(pawvella, data, 400, "rest_twice.json", scene="MainScene")
    if error:
        return [error]
    shown.expect("the cushion while the cat rests", shown.active(CUSHION), True)
    items = shown.part("RestProp", "MoveItems")
    shown.expect("IsMove", items.get("IsMove"), True)
    shown.expect("times it came (the second request changes nothing)", items.get("Shows"), 1)
    gone, error = run(pawvella, data, 880, "rest_twice.json", scene="MainScene")
    if error:
        return shown.problems + [error]
    gone.expect("the cushion after its ten seconds", gone.active(CUSHION), False)
    gone.expect("IsMove after its time", gone.part("RestProp", "MoveItems").get("IsMove"), False)
    return shown.problems + gone.problems


def dance_show_flies_the_camera(pawvella, data):
    # Dance (action 3) at frame 200: the mirror ball after 0.5 s, the camera at the viewpoint
    # after 0.3 + 0.8 s; 3 s after it set out it comes back, and only then is the show over.
    out, error = run(pawvella, data, 330, "dance.json", scene="MainScene")
    if error:
        return [error]
    view = out.position("DanceShow/DanceView")
    if math.dist(out.position("Main Camera"), view) > 0.05:
        out.problems.append("the camera is at %r, not at the viewpoint %r" % (out.position("Main Camera"), view))
    out.expect("the mirror ball", out.active("DanceShow/MirrorBall"), True)
    out.expect("IsMove", out.part("DanceShow", "MoveItems2").get("IsMove"), True)
    back, error = run(pawvella, data, 600, "dance.json", scene="MainScene")
    if error:
        return out.problems + [error]
    if math.dist(back.position("Main Camera"), [0, 1.6, -4]) > 0.01:
        back.problems.append("the camera is at %r, not back" % back.position("Main Camera"))
    back.expect("the mirror ball after the show", back.active("DanceShow/MirrorBall"), False)
    back.expect("IsMove once the camera is back", back.part("DanceShow", "MoveItems2").get("IsMove"), False)
    return out.problems + back.problems


CASES = {
    "ball_video_completed": ball_video_completed,
    "ball_video_skipped": ball_video_skipped,
    "ball_primary_reward": ball_primary_reward,
    "guide_times_out": guide_times_out,
    "guide_closed_by_move": guide_closed_by_move,
    "ride_seats_and_puts_back": ride_seats_and_puts_back,
    "ride_auto_exit": ride_auto_exit,
    "ride_exit_ads": ride_exit_ads,
    "sky_turns_and_wraps": sky_turns_and_wraps,
    "rest_prop_shows_for_its_time": rest_prop_shows_for_its_time,
    "dance_show_flies_the_camera": dance_show_flies_the_camera,
}


SUMMARY = {}  # what a case measured, printed with its "ok"


def check(pawvella, name):
    with tempfile.TemporaryDirectory() as data:
        return CASES[name](pawvella, data), SUMMARY.get(name, "")


if __name__ == "__main__":
    sys.exit(run_cases(sys.argv, CASES, check))
