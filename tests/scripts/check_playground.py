#!/usr/bin/env python3
"""Reads the --dump of a scripted PhysicsPlayground run on stdin and checks what the run did:
the boxes and balls fell and came to rest on the floor or the ramp, the stick rolled the
player's ball forward, the trigger zone lit up, and the jelly's blend shapes moved. Prints one
line per finding and "playground ok" when everything holds; exit code 1 otherwise."""
import sys

from scene_dump import component, objects, parse_dump

START_Y = 4.0        # the lowest start height of a falling body
PLAYER_START_Z = -3.6


def main():
    dump = parse_dump(sys.stdin.read())
    if dump is None:
        print("no dump in the output")
        return 1
    every = list(objects(dump["objects"]))  # pooled copies share their template's name
    found = dict(every)
    problems = []

    bodies = [(p, o) for p, o in every if p.startswith("Bodies/")]
    if len(bodies) < 10:
        problems.append("only %d falling bodies" % len(bodies))
    for path, obj in bodies:
        y = obj["transform"]["position"][1]
        if not (0.2 < y < START_Y - 1.0):
            problems.append("%s did not come to rest on the floor or the ramp (y = %.2f)" % (path, y))

    player = found.get("PlayerBall")
    if player is None:
        problems.append("no PlayerBall")
    else:
        z = player["transform"]["position"][2]
        if z < PLAYER_START_Z + 3.0:
            problems.append("the stick did not roll the player's ball forward (z = %.2f)" % z)

    zone = found.get("TriggerZone")
    lamp = component(zone, "TriggerLamp") if zone else None
    if lamp is None or lamp.get("timesLit", 0) < 1:
        problems.append("the trigger zone never lit up")

    jelly = found.get("JellyStand/Jelly")
    skin = component(jelly, "SkinnedMeshRenderer") if jelly else None
    if skin is None or not any(w > 0 for w in skin.get("blendShapeWeights", [])):
        problems.append("the jelly's blend shapes did not move")

    dropper = component(found.get("DropPoint", {}), "BallDropper")
    drops = [o for p, o in every if p.startswith("Drops/")]
    if dropper is None or dropper.get("dropped", 0) != 4:
        problems.append("the action button did not drop four balls")
    elif len(drops) != 4 or not all(o.get("active") for o in drops):
        problems.append("the pool did not hand out its four preloaded copies (%d copies)" % len(drops))
    else:
        for o in drops:
            y = o["transform"]["position"][1]
            if not 0.1 < y < 5.0:
                problems.append("a dropped ball did not land (y = %.2f)" % y)

    for p in problems:
        print(p)
    if problems:
        return 1
    print("playground ok: %d bodies at rest, player ball at z = %.2f, zone lit %d times, %d balls dropped"
          % (len(bodies), player["transform"]["position"][2], lamp["timesLit"], dropper["dropped"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
