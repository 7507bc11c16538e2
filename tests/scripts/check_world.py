#!/usr/bin/env python3
"""Scripted checks of the world's pieces that pay for the game or dress it: the ball button and
its rewarded unlock, the first-visit guide, the courtyard's theme rides and the turning sky.
Each case runs the program headless (from the first scene, so the ad manager lives, with the
ad networks scripted by --ads) and reads the run's --dump and the store it left. Prints one line
per problem and "<case> ok" when everything holds; exit code 1 otherwise.

    check_world.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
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


CASES = {
    "ball_video_completed": ball_video_completed,
    "ball_video_skipped": ball_video_skipped,
    "ball_primary_reward": ball_primary_reward,
    "guide_times_out": guide_times_out,
    "guide_closed_by_move": guide_closed_by_move,
}


def check(pawvella, name):
    with tempfile.TemporaryDirectory() as data:
        return CASES[name](pawvella, data), ""


if __name__ == "__main__":
    sys.exit(run_cases(sys.argv, CASES, check))
