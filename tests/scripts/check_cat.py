#!/usr/bin/env python3
"""Scripted checks of the cat: runs the program headless on one of the cat's input scripts and
reads what the run left in its --dump (the animator's state, tag and parameters, the cat's
position, the controller's and the movement's fields, the repeat machine's state). Prints one
line per problem and "<case> ok" when everything holds; exit code 1 otherwise.

    check_cat.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import os
import sys

from scene_dump import component, objects, run_cases, run_script

HERE = os.path.dirname(os.path.abspath(__file__))
PLAY_ACTION = 3  # RepeatStates


def touch(script, state, touch_type, sound_index=None):
    return {"scene": "MainScene", "script": script, "frames": 185,
            "animator": {"currentState": state, "currentTag": "PartsAni"},
            "parameters": {"TouchType": str(touch_type)}, "repeat": PLAY_ACTION}


CASES = {
    "tap_head": touch("tap_head.json", "TouchHead", 1),
    "tap_belly": touch("tap_belly.json", "TouchBelly", 2),
    "tap_left_feet": touch("tap_left_feet.json", "TouchLeftFoot", 3),
    "tap_right_feet": touch("tap_right_feet.json", "TouchRightFoot", 4),
    "swipe_left": touch("swipe_left.json", "SwipeLeft", 5),
    "swipe_right": touch("swipe_right.json", "SwipeRight", 6),
    # The first release of a scene counts as a short drag off the cat; the second is the tap.
    "tap_floor": {"scene": "MainScene", "script": "tap_floor.json", "frames": 180,
                  "animator": {"currentState": "Idle"}, "parameters": {"TouchType": "0"},
                  "click_point": [0.5, 0.0, -0.8], "particle_above_click": 0.02},
    # The second press of the playing action changes nothing: still action 3.
    "action3_twice": {"scene": "MainScene", "script": "action3_twice.json", "frames": 230,
                      "animator": {"currentState": "action3", "currentTag": "BigAction"},
                      "parameters": {"ActionType": "3", "EnterAction": "false"}, "repeat": PLAY_ACTION,
                      "action_name": "3"},
    # Across the room, down the ramp: swimming.
    "walk_into_water": {"scene": "InDoorScene", "script": "walk_into_water.json", "frames": 480,
                        "animator": {"currentState": "Swim"}, "parameters": {"InWater": "true"},
                        "in_water": True, "cat_below": -0.3},
    # ... and back up the ramp onto the floor.
    "walk_into_water_and_out": {"scene": "InDoorScene", "script": "walk_into_water_and_out.json", "frames": 1500,
                                "parameters": {"InWater": "false", "Grounded": "true"},
                                "in_water": False, "cat_above": -0.05},
}


def run(pawvella, case):
    dump, error = run_script(pawvella, case["scene"], os.path.join(HERE, case["script"]), case["frames"])
    return (dict(objects(dump["objects"])), None) if dump else (None, error)


def near(a, b, tolerance=0.06):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def check(pawvella, name):
    case = CASES[name]
    found, error = run(pawvella, case)
    if error:
        return [error], ""
    problems = []
    cat = found.get("Cat")
    animator = component(cat, "Animator")
    if animator is None:
        return ["no Cat with an Animator in the dump"], ""
    for field, want in case.get("animator", {}).items():
        if animator.get(field) != want:
            problems.append("animator %s is %r, not %r" % (field, animator.get(field), want))
    values = dict(p.split("=", 1) for p in animator.get("parameterValues", "").split())
    for parameter, want in case.get("parameters", {}).items():
        if values.get(parameter) != want:
            problems.append("parameter %s is %r, not %r" % (parameter, values.get(parameter), want))
    repeat = component(cat, "RepeatStateMachine")
    if "repeat" in case and (repeat is None or repeat.get("state") != case["repeat"]):
        problems.append("the repeat machine is in state %r, not %r" % (repeat and repeat.get("state"), case["repeat"]))
    controller = component(cat, "PlayerAniController")
    if "click_point" in case and not near(controller.get("ClickPoint", []), case["click_point"]):
        problems.append("ClickPoint is %r" % controller.get("ClickPoint"))
    if "particle_above_click" in case:
        mark = found.get("ClickMark")
        point = controller.get("ClickPoint", [0, 0, 0])
        want = [point[0], point[1] + case["particle_above_click"], point[2]]
        if mark is None or not near(mark["transform"]["position"], want, 0.002):
            problems.append("the click particle is at %r, not above %r" % (mark and mark["transform"]["position"], point))
    if "action_name" in case and controller.get("actionName") != case["action_name"]:
        problems.append("actionName is %r" % controller.get("actionName"))
    move = component(cat, "PlayerMove")
    y = cat["transform"]["position"][1]
    if "in_water" in case and (move is None or move.get("IsInWater") != case["in_water"]):
        problems.append("IsInWater is %r" % (move and move.get("IsInWater")))
    if "cat_below" in case and not y < case["cat_below"]:
        problems.append("the cat stands at y = %.2f" % y)
    if "cat_above" in case and not y > case["cat_above"]:
        problems.append("the cat stands at y = %.2f" % y)
    pos = cat["transform"]["position"]
    return problems, "state %s, cat at (%.2f, %.2f, %.2f)" % (animator.get("currentState"), pos[0], pos[1], pos[2])


def main():
    return run_cases(sys.argv, CASES, check)


if __name__ == "__main__":
    sys.exit(main())
