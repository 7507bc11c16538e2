#!/usr/bin/env python3
"""Scripted checks of the cat living on its own in MainScene: runs the program headless on an
input script (or none) and reads the --dump (the cat's position, its tree's running tasks and
variables, its animator, its repeat machine). Prints one line per problem and "<case> ok" when
everything holds; exit code 1 otherwise.

    check_cat_life.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import math
import os
import sys

from scene_dump import component, objects, run_cases, run_script

HERE = os.path.dirname(os.path.abspath(__file__))
IDLE, PLAY_ACTION = 0, 3  # RepeatStates
FLOOR_B = (-1.6, 1.4)
WALK_TARGET = FLOOR_B

CASES = {
    # A tap walks the cat towards A; a second tap on the way sends it to B, where it stops, with
    # "IsCanMove" used up and the repeat machine listening again.
    "walk_redirect": {"script": "life_walk_redirect.json", "frames": 420},
    # An action button while the cat walks to B ends the walk there and then.
    "action_ends_walk": {"script": "life_action_ends_walk.json", "frames": 240},
    # Ten minutes of game time without input: the needs drift, the cat eats, sleeps and perches.
    "ten_minutes": {"script": None, "frames": 36000},
    # The laser pen starts the chase; the dot held by the cat is scratched at ("ActionID" 3).
    "laser_scratch": {"script": "life_laser_scratch.json", "frames": 290,
                      "expect": {"PropID": 1, "ActionID": "3", "running": "Laser/Chase the dot", "beside": (0.3, -0.9)}},
    # ... and flicked three units away, still within reach, it makes the cat pounce ("ActionID" 10).
    "laser_pounce": {"script": "life_laser_pounce.json", "frames": 306,
                     "expect": {"PropID": 1, "ActionID": "10", "running": "Laser/Chase the dot"}},
    # The toy basket starts the play; the toy put far from the cat makes it stand up ("ActionID" 11).
    "toy_stand": {"script": "life_toy_stand.json", "frames": 326,
                  "expect": {"PropID": 2, "ActionID": "11", "running": "Toy/Play with the toy", "state": "Stand"}},
    # The bell starts the talk; a tap on the belly is the talk's touch ("TouchID" 2) and makes the
    # repeat machine wait (PlayAction) while the cat reacts.
    "talk_belly": {"script": "life_talk_belly.json", "frames": 266,
                   "expect": {"PropID": 3, "TouchID": "2", "repeat": PLAY_ACTION, "running": "Talk/Listen and repeat"}},
    # Left alone, the cat sees its ball beside it, runs to it and kicks it away.
    "ball_kicked": {"script": None, "frames": 1800},
}
BALL_START = (-0.75, -0.5)


def flat_distance(position, point):
    return math.hypot(position[0] - point[0], position[2] - point[1])


def check(pawvella, name):
    case = CASES[name]
    script = os.path.join(HERE, case["script"]) if case["script"] else None
    dump, error = run_script(pawvella, "MainScene", script, case["frames"])
    if error:
        return [error], ""
    found = dict(objects(dump["objects"]))
    cat = found.get("Cat")
    tree = component(cat, "BehaviourTree")
    controller = component(cat, "PlayerAniController")
    animator = component(cat, "Animator")
    repeat = component(cat, "RepeatStateMachine")
    if not (tree and controller and animator and repeat):
        return ["no Cat with its tree, controller, animator and repeat machine in the dump"], ""
    variables = tree["variables"]
    position = cat["transform"]["position"]
    running = tree.get("runningTasks", [])
    problems = []
    summary = ""
    expect = case.get("expect")
    if expect:
        values = dict(p.split("=", 1) for p in animator.get("parameterValues", "").split())
        if variables.get("PropID") != expect["PropID"]:
            problems.append("PropID is %r, not %r" % (variables.get("PropID"), expect["PropID"]))
        for parameter in ("ActionID", "TouchID"):
            if parameter in expect and values.get(parameter) != expect[parameter]:
                problems.append("%s is %r, not %r" % (parameter, values.get(parameter), expect[parameter]))
        if not any(t.endswith(expect["running"]) for t in running):
            problems.append("%s does not run: %s" % (expect["running"], running))
        if "state" in expect and animator.get("currentState") != expect["state"]:
            problems.append("the cat plays %r, not %r" % (animator.get("currentState"), expect["state"]))
        if "repeat" in expect and repeat.get("state") != expect["repeat"]:
            problems.append("the repeat machine is in state %r, not %r" % (repeat.get("state"), expect["repeat"]))
        if "beside" in expect and flat_distance(position, expect["beside"]) > 0.7:
            problems.append("the cat stands at (%.2f, %.2f), not beside the dot" % (position[0], position[2]))
        return problems, summary
    if name == "walk_redirect":
        click = controller["ClickPoint"]
        if flat_distance(click, FLOOR_B) > 0.05:
            problems.append("the last tap landed at %s, not on B" % click)
        if flat_distance(position, FLOOR_B) > 0.35:
            problems.append("the cat stopped at (%.2f, %.2f), not near B" % (position[0], position[2]))
        if variables.get("IsCanMove"):
            problems.append("the walk request is still pending")
        if any("Walk to the tap" in t for t in running):
            problems.append("the walk still runs: %s" % running)
        if repeat.get("state") != IDLE:
            problems.append("the repeat machine is in state %s, not listening" % repeat.get("state"))
        summary = "(stopped %.2f from B)" % flat_distance(position, FLOOR_B)
    elif name == "action_ends_walk":
        if variables.get("IsCanMove"):
            problems.append("the walk request survived the action")
        if any("Walk to the tap" in t for t in running):
            problems.append("the walk still runs: %s" % running)
        if animator.get("currentState") != "action3":
            problems.append("the cat plays %r, not action3" % animator.get("currentState"))
        if flat_distance(position, WALK_TARGET) < 0.8:
            problems.append("the cat walked on to its target (%.2f, %.2f)" % (position[0], position[2]))
    elif name == "ball_kicked":
        ball = found.get("BallToy/Ball")
        if ball is None:
            return ["no ball in the dump"], ""
        moved = flat_distance(ball["transform"]["position"], BALL_START)
        if moved < 0.5:
            problems.append("the ball lies %.2f from where it started: not kicked" % moved)
        summary = "(the ball went %.2f)" % moved
    else:
        for need in ("Hunger", "Fatigue", "Happyness"):
            value = variables.get(need)
            if value is None or not 0 <= value <= 100:
                problems.append("%s is %r, outside 0..100" % (need, value))
        # Only eating raises "Hunger" and only sleeping raises "Fatigue": without a meal it would
        # have drifted to 0 (80 - 0.25/s × 600 s), without a nap as well (90 - 0.15/s × 600 s).
        if variables.get("Hunger", 0) <= variables.get("HungryBelow", 0):
            problems.append("the cat never ate (Hunger %.1f)" % variables.get("Hunger", 0))
        if variables.get("Fatigue", 0) <= variables.get("TiredBelow", 0):
            problems.append("the cat never slept (Fatigue %.1f)" % variables.get("Fatigue", 0))
        # Now and then an idle cat jumps up on the perch over its jump link, and down again.
        links = component(cat, "NavMeshAgent").get("linksCrossed", 0)
        if links < 2:
            problems.append("the cat crossed the perch's jump link %d times, not up and down" % links)
        summary = "(Hunger %.1f, Fatigue %.1f, Happyness %.1f, %d jumps)" % (
            variables.get("Hunger", 0), variables.get("Fatigue", 0), variables.get("Happyness", 0), links)
    return problems, summary


if __name__ == "__main__":
    sys.exit(run_cases(sys.argv, CASES, check))
