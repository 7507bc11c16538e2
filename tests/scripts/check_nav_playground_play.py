#!/usr/bin/env python3
"""Reads the --dump of a scripted NavPlayground run on stdin and checks the pup's part of it: its
behaviour tree ran (runs completed, a task running, the ball found and nudged several times, the
ball moved and stayed on the floor), its head follows the ball through the aim solver, and the C
key pressed once blended the mixing camera to the close-up (weights 0 and 1, the real camera near
the pup). Prints one line per finding and "pup play ok" when everything holds; exit code 1
otherwise."""
import math
import sys

from scene_dump import component, objects, parse_dump

BALL_START = (1.4, -0.6)


def flat_angle(forward, to):
    a = math.atan2(forward[0], forward[2])
    b = math.atan2(to[0], to[2])
    return abs((math.degrees(b - a) + 180) % 360 - 180)


def main():
    dump = parse_dump(sys.stdin.read())
    if dump is None:
        print("no dump in the output")
        return 1
    found = dict(objects(dump["objects"]))
    problems = []

    pup, ball = found.get("Pup"), found.get("Ball")
    tree = component(pup, "BehaviourTree")
    aim = component(pup, "AimSolver")
    if not (pup and ball and tree and aim):
        print("no pup, ball, tree or aim solver")
        return 1
    variables = tree.get("variables", {})
    nudges = variables.get("Nudges", 0)
    if nudges < 2:
        problems.append("the pup nudged the ball %s times, fewer than 2" % nudges)
    if variables.get("Ball") != "Ball":
        problems.append("the tree's Ball variable is %s" % variables.get("Ball"))
    if tree.get("executionStatus") != "Running" or not tree.get("runningTasks"):
        problems.append("the tree is not running a task (%s)" % tree.get("executionStatus"))
    if tree.get("runsCompleted", 0) < 2:
        problems.append("the tree completed %s runs, fewer than 2" % tree.get("runsCompleted"))
    bx, by, bz = ball["transform"]["position"]
    if math.hypot(bx - BALL_START[0], bz - BALL_START[1]) < 0.3:
        problems.append("the ball never left its place")
    if by < 0.1 or abs(bx) > 5 or bz > 1.9 or bz < -5:
        problems.append("the ball left the floor at (%.2f, %.2f, %.2f)" % (bx, by, bz))

    if aim.get("currentWeight") != 1.0:
        problems.append("the aim solver's weight is %s, not 1" % aim.get("currentWeight"))
    px, _, pz = pup["transform"]["position"]
    yaw = math.radians(pup["transform"]["rotation"][1])
    off = flat_angle((math.sin(yaw), 0, math.cos(yaw)), (bx - px, 0, bz - pz))
    expected = max(0.0, off - aim.get("maxAngle", 70))
    if abs(aim.get("aimError", 180) - expected) > 25:
        problems.append("the head misses the ball by %.1f degrees (the ball is %.1f off the pup's nose)"
                        % (aim.get("aimError", 180), off))

    mixer = component(found.get("CameraRig"), "MixingCamera")
    key = component(found.get("CameraRig"), "CameraBlendKey")
    if not mixer or not key:
        problems.append("no mixing camera or blend key")
    else:
        if mixer.get("weights") != [0.0, 1.0]:
            problems.append("the camera weights are %s, not [0, 1]" % mixer.get("weights"))
        if key.get("closeUp") is not True or key.get("presses") != 1:
            problems.append("the blend key shows closeUp %s after %s presses" % (key.get("closeUp"), key.get("presses")))
    cx, cy, cz = found["Main Camera"]["transform"]["position"]
    distance = math.dist((cx, cy, cz), (px, 0, pz))
    if not 3 < distance < 6:
        problems.append("the camera is %.1f m from the pup, not in close-up" % distance)

    for p in problems:
        print(p)
    if problems:
        return 1
    print("pup: %d nudges in %d runs; head %.1f degrees off; camera %.1f m away" %
          (nudges, tree["runsCompleted"], aim["aimError"], distance))
    print("pup play ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
