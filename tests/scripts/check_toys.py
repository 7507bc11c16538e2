#!/usr/bin/env python3
"""Scripted checks of the toys: runs the program headless on input scripts in the scene each
toy lives in and reads the run's --dump. Prints one line per problem and "<case> ok" when
everything holds; exit code 1 otherwise.

    check_toys.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import math
import os
import sys

from scene_dump import component, objects, run_cases, run_script

HERE = os.path.dirname(os.path.abspath(__file__))
OLD_MENU = "WalkMenus/WalkMenuOld"


class Run:
    """What one dump says, with the problems found in it."""

    def __init__(self, dump):
        self.found = dict(objects(dump["objects"]))
        self.problems = []

    def part(self, path, type_name):
        c = component(self.found.get(path), type_name)
        if c is None:
            self.problems.append("no %s on %s" % (type_name, path))
        return c or {}

    def expect(self, what, got, wanted):
        if got != wanted:
            self.problems.append("%s is %r, not %r" % (what, got, wanted))

    def has(self, path, wanted=True):
        self.expect(path + " exists", path in self.found, wanted)

    def position(self, path):
        return self.found.get(path, {}).get("transform", {}).get("position", [0, 0, 0])

    def laser(self):
        return self.part("LaserLine", "LaserDetection")

    def roots(self, prefix):
        return [p for p in self.found if p.startswith(prefix) and "/" not in p[len(prefix):]]


def flat_distance(a, b):
    return math.hypot(a[0] - b[0], a[2] - b[2])


# ---- InDoorScene -------------------------------------------------------------------------

def laser_first_arrival(runs):
    run = runs[0]
    laser = run.laser()
    run.expect("the cat's agent on", run.part("Cat", "NavMeshAgent").get("enabled"), True)
    run.expect("IsReach", laser.get("IsReach"), True)
    # Arrived about a second in; two seconds of standing at the dot later it pounced only once.
    run.expect("pounces on the dot", laser.get("ReachCount"), 1)
    cat, dot = run.position("Cat"), laser.get("SetVec", [0, 0, 0])
    if flat_distance(cat, dot) > 0.5:
        run.problems.append("the cat stands %.2f m from the dot" % flat_distance(cat, dot))
    if flat_distance(cat, [-1, 0, 0]) < 0.5:
        run.problems.append("the cat did not leave its spot")


def laser_second_arrival(runs):
    run = runs[0]
    laser = run.laser()
    run.expect("pounces, one per arrival", laser.get("ReachCount"), 2)
    run.expect("arrivals of the agent", run.part("Cat", "NavMeshAgent").get("arrivals"), 2)
    if flat_distance(run.position("Cat"), laser.get("SetVec", [0, 0, 0])) > 0.5:
        run.problems.append("the cat is not at the second dot")


def laser_off_the_floor(runs):
    run = runs[0]
    laser = run.laser()
    run.expect("IsFirst (no dot placed)", laser.get("IsFirst"), True)
    run.expect("pounces", laser.get("ReachCount"), 0)
    run.expect("the dot", laser.get("SetVec"), [-1.0, 0.0, 0.0])
    if flat_distance(run.position("Cat"), [-1, 0, 0]) > 0.05:
        run.problems.append("the cat moved to %r" % run.position("Cat"))


def post_shows_button(runs):
    inside, outside = runs
    inside.expect("the scratch button at the post", inside.found.get(OLD_MENU + "/ButtonScratch", {}).get("active"), True)
    outside.expect("the scratch button after leaving", outside.found.get(OLD_MENU + "/ButtonScratch", {}).get("active"),
                   False)


def post_without_old_menu(runs):
    run = runs[0]
    run.expect("the older layout", run.found.get(OLD_MENU, {}).get("active"), False)
    if flat_distance(run.position("Cat"), [-1, 0, 0]) < 1.5:
        run.problems.append("the cat did not get to the post")


def vase_breaks(runs):
    falling, later = runs
    falling.has("Props/Vase", False)
    shards = falling.roots("Shard")
    falling.expect("shards loose in the room", len(shards), 6)
    spread = max((flat_distance(falling.position(s), falling.position("Destroy")) for s in shards), default=0)
    if spread < 0.2:
        falling.problems.append("the shards lie together (%.2f m)" % spread)
    falling.expect("the hidden shell", falling.part("Destroy", "MeshRenderer").get("enabled"), False)
    later.expect("pieces 6 s after the break", later.roots("Shard") + later.roots("Destroy"), [])
    later.has("Props/CupWhite")


# ---- OutScene ----------------------------------------------------------------------------

def rats(run):
    return [p for p in run.roots("Rats/Rat") if p != "Rats/RatTemplate"]


def rat_count(run):
    return run.part("Rats", "RatManager").get("CurrentRatNumber")


def first_rat_not_replaced(runs):
    run = runs[0]
    run.has("Rats/Rat0", False)
    run.expect("rats", len(rats(run)), 5)
    run.expect("CurrentRatNumber", rat_count(run), 5)
    run.has("Rats/Rat", False)


def second_rat_replaced(runs):
    run = runs[0]
    run.has("Rats/Rat1", False)
    run.expect("rats (one new)", len(rats(run)), 5)
    run.expect("CurrentRatNumber", rat_count(run), 5)
    run.has("Rats/Rat")
    spawns = [run.position("Rats/SpawnPoints/" + n) for n in ("SpawnFence", "SpawnShed", "SpawnHedge")]
    new = run.position("Rats/Rat")
    if min(flat_distance(new, s) for s in spawns) > 1.5:
        run.problems.append("the new rat is at %r, far from every spawn point" % new)
    run.expect("the new rat's state", run.part("Rats/Rat", "RatAI").get("IsDead"), False)


def mouse_caught(runs):
    caught, gone = runs
    mouse = "Mice/ToyMousePath"
    caught.has(mouse)
    caught.expect("its trigger", caught.part(mouse, "BoxCollider").get("enabled"), False)
    caught.expect("its path", caught.part(mouse, "TweenPath").get("isPlaying"), False)
    caught.expect("its body shown", caught.part(mouse + "/Model/Body", "MeshRenderer").get("enabled"), False)
    gone.has(mouse, False)
    gone.has("Mice/ToyMouseFlowers")
    gone.expect("the other mice run on", gone.part("Mice/ToyMouseFlowers", "TweenPath").get("isPlaying"), True)


# ---- MainScene ---------------------------------------------------------------------------

def ball_hits_wall(runs):
    run = runs[0]
    # The hit counts only where the cat reacted: busy, with its bounce sound.
    run.expect("hard hits on a wall", run.part("BallToy/Ball", "MoveBall").get("WallHits"), 1)
    run.expect("the cat's repeat state (busy)", run.part("Cat", "RepeatStateMachine").get("state"), 3)


def ball_rolls_slowly(runs):
    run = runs[0]
    run.expect("flicks", run.part("BallToy/Ball", "BallFlick").get("Flicks"), 1)
    run.expect("hard hits on a wall", run.part("BallToy/Ball", "MoveBall").get("WallHits"), 0)
    if flat_distance(run.position("BallToy/Ball"), [-0.75, 0, -0.5]) < 0.5:
        run.problems.append("the ball did not roll")


OLD_OFF = ("--setting", "menus.oldWalkControls=false")
# Each case: its scene and runs (input script, frames, extra options), each on a fresh folder.
CASES = {
    "laser_first_arrival": ("InDoorScene", [("laser_two_points.json", 190, ())], laser_first_arrival),
    "laser_second_arrival": ("InDoorScene", [("laser_two_points.json", 400, ())], laser_second_arrival),
    "laser_off_the_floor": ("InDoorScene", [("laser_off_the_floor.json", 120, ())], laser_off_the_floor),
    "post_shows_button": ("InDoorScene", [("post_in_and_out.json", 170, ()), ("post_in_and_out.json", 260, ())],
                          post_shows_button),
    "post_without_old_menu": ("InDoorScene", [("post_in_and_out.json", 170, OLD_OFF)], post_without_old_menu),
    "vase_breaks": ("InDoorScene", [("vase_off_the_table.json", 275, ()), ("vase_off_the_table.json", 640, ())],
                    vase_breaks),
    "first_rat_not_replaced": ("OutScene", [("courtyard_walk.json", 75, ())], first_rat_not_replaced),
    "second_rat_replaced": ("OutScene", [("courtyard_walk.json", 120, ())], second_rat_replaced),
    "mouse_caught": ("OutScene", [("courtyard_walk.json", 200, ()), ("courtyard_walk.json", 290, ())], mouse_caught),
    "ball_hits_wall": ("MainScene", [("ball_at_wall.json", 95, ())], ball_hits_wall),
    "ball_rolls_slowly": ("MainScene", [("ball_slow.json", 240, ())], ball_rolls_slowly),
}


def check(pawvella, name):
    scene, runs, verdict = CASES[name]
    done = []
    for script, frames, extra in runs:
        dump, error = run_script(pawvella, scene, os.path.join(HERE, script), frames, extra=extra)
        if error:
            return [error], ""
        done.append(Run(dump))
    verdict(done)
    return [p for run in done for p in run.problems], ""


def main():
    return run_cases(sys.argv, CASES, check)


if __name__ == "__main__":
    sys.exit(main())
