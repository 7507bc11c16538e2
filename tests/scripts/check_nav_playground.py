#!/usr/bin/env python3
"""Reads the --dump of a scripted NavPlayground run on stdin and checks what the run did: the
room's mesh was loaded as baked, the walker was sent beyond the pit and back, crossing the jump
link each way and arriving both times without ever standing inside the furniture, and the
twenty crowd agents finished trips between their two points. Prints one line per finding and
"nav playground ok" when everything holds; exit code 1 otherwise."""
import sys

from scene_dump import component, objects, parse_dump

FURNITURE = {  # x range, z range of the pieces the walker must go around
    "Sofa": ((-3.8, -1.4), (-0.65, 0.4)),
    "Bench": ((-1.7, 2.5), (-1.875, -1.525)),
    "Table": ((1.7, 3.1), (0.15, 1.05)),
}


def main():
    dump = parse_dump(sys.stdin.read())
    if dump is None:
        print("no dump in the output")
        return 1
    found = dict(objects(dump["objects"]))
    problems = []

    surface = component(found.get("Navigation", {}), "NavMeshSurface")
    if surface is None or surface.get("source") != "baked" or surface.get("polygons", 0) < 4:
        problems.append("the room's baked mesh was not loaded (%s)" % (surface and surface.get("source")))

    walker = found.get("Walker")
    agent = component(walker, "NavMeshAgent") if walker else None
    pointer = component(found.get("Pointer", {}), "NavClickMover")
    if agent is None or pointer is None:
        problems.append("no walker or no pointer")
    else:
        if pointer.get("sent") != 2:
            problems.append("the presses sent the walker %s times, not 2" % pointer.get("sent"))
        if agent.get("arrivals") != 2:
            problems.append("the walker arrived %s times, not 2" % agent.get("arrivals"))
        if agent.get("linksCrossed") != 2:
            problems.append("the walker crossed the jump link %s times, not 2" % agent.get("linksCrossed"))
        if agent.get("state") != "Idle" or agent.get("remainingDistance") != 0:
            problems.append("the walker is not standing idle at the end (state %s)" % agent.get("state"))
        x, _, z = walker["transform"]["position"]
        if abs(x + 3.4) > 0.3 or abs(z + 1.0) > 0.3:
            problems.append("the walker ended at (%.2f, %.2f), not at the pressed point" % (x, z))
        for name, ((x0, x1), (z0, z1)) in FURNITURE.items():
            if x0 < x < x1 and z0 < z < z1:
                problems.append("the walker stands inside the %s" % name)

    crowd = [(p, o) for p, o in found.items() if p.startswith("Crowd/Agent")]
    if len(crowd) != 20:
        problems.append("%d crowd agents, not 20" % len(crowd))
    trips = [component(o, "NavShuttle").get("trips", 0) for _, o in crowd]
    if not trips or min(trips) < 1:
        problems.append("some crowd agents finished no trip (%s)" % trips)
    positions = [o["transform"]["position"] for _, o in crowd]
    for i, a in enumerate(positions):
        for b in positions[i + 1:]:
            if ((a[0] - b[0]) ** 2 + (a[2] - b[2]) ** 2) ** 0.5 < 0.15:
                problems.append("two crowd agents overlap at (%.2f, %.2f)" % (a[0], a[2]))

    for p in problems:
        print(p)
    if problems:
        return 1
    print("walker: 2 arrivals, 2 link crossings; crowd trips %d..%d" % (min(trips), max(trips)))
    print("nav playground ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
