#!/usr/bin/env python3
"""Scripted checks of the scene pack: runs the program headless on the themed level's scenes with
an input script, reads the animals, the level's manager, the doors, the lever and the traps out
of the run's --dump (and what the traps said in the log), and prints "<case> ok" when everything
holds; one line per problem and exit code 1 otherwise.

    check_scenepack.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import os
import subprocess
import sys
import tempfile

from scene_dump import component, objects, parse_dump, run_cases

HERE = os.path.dirname(os.path.abspath(__file__))
IDLE, MOVE, HIT, INVISIBLE = 0, 1, 2, 3  # AIState
VILLAGE_SPAWN = [0, 0, -18]


def run(pawvella, scene, script, frames, seed=5):
    """(objects by path, persistent objects by path, the scene's name, the log), or an error text."""
    with tempfile.TemporaryDirectory() as data:
        command = [pawvella, "--headless", "--seed", str(seed), "--scene", scene, "--frames", str(frames), "--dump"]
        if script:
            command += ["--input", os.path.join(HERE, script)]
        out = subprocess.run(command, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True, text=True,
                             timeout=180)
    if out.returncode != 0:
        return "the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-400:])
    dump = parse_dump(out.stdout)
    if dump is None:
        return "no dump in the output"
    return dict(objects(dump["objects"])), dict(objects(dump.get("persistent", []))), dump.get("scene"), out.stderr


def near(a, b, tolerance=0.05):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def animal(found, name):
    o = found.get("Animals/" + name)
    return o, component(o, "AnimalsAI"), component(o, "Animator")


def manager(persistent):
    for _, o in persistent.items():
        c = component(o, "ScenePack.GameManager")
        if c:
            return c
    return None


def check_off_floor(pawvella):
    """The drinking deer's roaming area is the pond: no point of it lies over a floor, so it
    stays where it is, idle, while the sheep by the road (whose area is meadow) wanders off."""
    result = run(pawvella, "Village", None, 1200)
    if isinstance(result, str):
        return [result]
    found = result[0]
    problems = []
    deer, ai, _ = animal(found, "Deer_Drinking")
    if ai is None:
        return ["no Deer_Drinking in the village"]
    if not deer.get("active", True):
        problems.append("the drinking deer was switched off (the camera should see it)")
    if ai["CurrentState"] != IDLE or ai["TargertPos"] != [0, 0, 0] or ai["IdleTime"] >= ai["MaxIdleTime"]:
        problems.append("the drinking deer is in state %d, target %r, idle for %.2f s" %
                        (ai["CurrentState"], ai["TargertPos"], ai["IdleTime"]))
    if not near(deer["transform"]["position"], [1.9, 0, -10]):
        problems.append("the drinking deer moved to %r" % deer["transform"]["position"])
    _, sheep, _ = animal(found, "Sheep_Greeter")
    if sheep is None or sheep["TargertPos"] == [0, 0, 0]:
        problems.append("the sheep by the road never found a point to walk to")
    return problems


def check_bump(pawvella):
    """The cat walks into the sheep by the road: it flinches ("Get_Hit") and is idle again once
    the animation has played."""
    problems = []
    for frames, state, anim in ((100, HIT, "Get_Hit"), (200, IDLE, "Idle")):
        result = run(pawvella, "ThemedLevel", "pack_bump_sheep.json", frames)
        if isinstance(result, str):
            return [result]
        _, ai, animator = animal(result[0], "Sheep_Greeter")
        if ai is None or ai["CurrentState"] != state or animator["currentState"] != anim or not ai["HitPlayed"]:
            problems.append("at frame %d the sheep is in state %r, animator %r" %
                            (frames, ai and ai["CurrentState"], animator and animator["currentState"]))
    return problems


def check_out_of_view(pawvella):
    """The cat walks north past the sheep, which falls behind the camera: it is on its way out
    at once, switched off 5 s later, and back in Idle when the cat walks back into view of it."""
    problems = []
    for frames, active, state in ((400, True, INVISIBLE), (690, False, IDLE), (960, True, IDLE)):
        result = run(pawvella, "ThemedLevel", "pack_walk_away_and_back.json", frames)
        if isinstance(result, str):
            return [result]
        found = result[0]
        sheep, ai, _ = animal(found, "Sheep_Greeter")
        if sheep is None:
            return ["no Sheep_Greeter in the village"]
        if sheep.get("active", True) != active or ai["CurrentState"] != state:
            problems.append("at frame %d the sheep is %s in state %d" %
                            (frames, "on" if sheep.get("active", True) else "off", ai["CurrentState"]))
        if frames == 690 and not found.get("Sheep_Greeter watch", {}).get("active", False):
            problems.append("nothing watches the switched-off sheep's place")
        if frames == 960 and ai["IdleTime"] > 3:
            problems.append("the sheep has idled %.2f s: it did not wake when seen" % ai["IdleTime"])
    return problems


def check_house_door(pawvella):
    """Through the big house's door: the houses load with the cat at the big house's spawn and
    the return point stored in front of the door; out again: the cat stands at the return point,
    facing away from the house."""
    problems = []
    result = run(pawvella, "ThemedLevel", "pack_house_and_back.json", 500)
    if isinstance(result, str):
        return [result]
    found, persistent, scene, _ = result
    gm = manager(persistent)
    spawn = found.get("Houses/BigHouse/Big_House_Spawn")
    if scene != "Houses" or gm is None or spawn is None:
        return ["after the door: scene %r, manager %r" % (scene, gm)]
    room = found["Houses/BigHouse"]["transform"]["position"]  # the spawn's place is the room's, unturned
    at = [r + p for r, p in zip(room, spawn["transform"]["position"])]
    if not near(found["Cat"]["transform"]["position"], at):
        problems.append("the cat is at %r, not at the big house's spawn" % found["Cat"]["transform"]["position"])
    if gm["lastLevel"] != 2 or gm["HouseTypeTarget"] != 0 or not near(gm["LastDoor"], [-4.45, 0, -2]):
        problems.append("the manager holds level %r, house %r, return point %r" %
                        (gm["lastLevel"], gm["HouseTypeTarget"], gm["LastDoor"]))
    result = run(pawvella, "ThemedLevel", "pack_house_and_back.json", 700)
    if isinstance(result, str):
        return [result]
    found, persistent, scene, _ = result
    cat = found.get("Cat", {}).get("transform", {})
    if scene != "Village" or not near(cat.get("position", []), [-4.45, 0, -2]) or not near(cat.get("rotation", []),
                                                                                          [0, 90, 0], 0.5):
        problems.append("back in %r the cat is at %r turned %r" % (scene, cat.get("position"), cat.get("rotation")))
    if manager(persistent) is None or manager(persistent)["lastLevel"] != 1:
        problems.append("the level's manager did not stay with the cat")
    return problems


def check_lever(pawvella):
    """By the lever its hint shows; a tap on the hint pulls it (the lever turns, the statue
    wakes); the hint never shows again and a second tap changes nothing."""
    result = run(pawvella, "Pyramid", "pack_lever.json", 760)
    if isinstance(result, str):
        return [result]
    found, _, _, log = result
    problems = []
    lever = found.get("Trials/GoldLever")
    logic, animator = component(lever, "LeverLogic"), component(lever, "Animator")
    statue = component(found.get("Trials/GoldStatue"), "Animator")
    if logic is None or statue is None:
        return ["no lever or statue in the pyramid"]
    if not logic["finish"] or logic["canActivate"] or found["Trials/GoldLever/PopUp"].get("active", True):
        problems.append("after the pull: finish %r, canActivate %r" % (logic["finish"], logic["canActivate"]))
    if animator["currentState"] != "Pulled" or statue["currentState"] != "Awake":
        problems.append("the lever is %r and the statue %r" % (animator["currentState"], statue["currentState"]))
    if "ActivateStatue=false" not in statue["parameterValues"]:
        problems.append("the statue was asked again: %s" % statue["parameterValues"])
    if log.count("the lever is pulled") != 1:
        problems.append("the lever was pulled %d times" % log.count("the lever is pulled"))
    return problems


def check_spikes(pawvella):
    """Walking the pyramid's hall: the ceiling spikes drop as the cat passes under them, once
    (walking back under them does nothing, and the trap is gone 10 s later); the spike floor
    sends the cat back to its checkpoint every time it steps on it, so the cat never gets past."""
    problems = []
    result = run(pawvella, "Pyramid", "pack_spikes.json", 480)
    if isinstance(result, str):
        return [result]
    found, _, _, log = result
    z = found["Cat"]["transform"]["position"][2]
    resets = log.count("the cat starts again at Checkpoint")
    if resets < 3 or z > 3.2:
        problems.append("the cat was sent back %d times and stands at z = %.2f" % (resets, z))
    for frames, present in ((640, True), (1000, False)):
        result = run(pawvella, "Pyramid", "pack_spikes.json", frames)
        if isinstance(result, str):
            return [result]
        found, _, _, log = result
        trap = found.get("Trials/SpikesCeiling")
        ceiling, animator = component(trap, "SpikesCeiling"), component(trap, "Animator")
        if (ceiling is not None) != present or (ceiling and ceiling["On"]):
            problems.append("at frame %d the trap is %r" % (frames, ceiling))
        if animator is None or animator["currentState"] != "Raised" or "Enable=false" not in animator["parameterValues"]:
            problems.append("at frame %d the spikes are %r" % (frames, animator and animator["currentState"]))
        if log.count("the spikes drop") != 1:
            problems.append("the spikes dropped %d times" % log.count("the spikes drop"))
    return problems


def check_round_trip(pawvella):
    """From the courtyard through its gate: the level's entry hands over to the village, where
    the cat stands at the spawn with the level's manager beside it; backing through the village's
    exit, the cat is in the courtyard again and the manager has gone with the level."""
    problems = []
    result = run(pawvella, "OutScene", "pack_courtyard_round_trip.json", 470)
    if isinstance(result, str):
        return [result]
    found, persistent, scene, _ = result
    if scene != "Village" or manager(persistent) is None:
        return ["through the gate: scene %r, manager %r" % (scene, manager(persistent))]
    if not near(found["Cat"]["transform"]["position"], VILLAGE_SPAWN, 0.2):
        problems.append("the cat came into the village at %r" % found["Cat"]["transform"]["position"])
    result = run(pawvella, "OutScene", "pack_courtyard_round_trip.json", 800)
    if isinstance(result, str):
        return [result]
    found, persistent, scene, _ = result
    if scene != "OutScene" or manager(persistent) is not None:
        problems.append("through the exit: scene %r, manager %r" % (scene, manager(persistent)))
    return problems


def check_park(pawvella):
    """The park's ranger walks with the arrow keys and jumps with Space; its ground marker keeps
    under it and the follow camera keeps its locked height; Return hands over to the free-flying
    inspection camera, which W flies forward along its view."""
    problems = []
    result = run(pawvella, "WildAnimalPark", "pack_park_ranger.json", 90)
    if isinstance(result, str):
        return [result]
    found = result[0]
    ranger, mark, follow = (found[n]["transform"]["position"] for n in ("Ranger", "RangerMark", "FollowCamera"))
    if ranger[2] < -11 or ranger[1] < 0.3:
        problems.append("the ranger did not walk and jump: %r" % ranger)
    if not near(mark, [ranger[0], 0.02, ranger[2]], 0.01):
        problems.append("the marker is at %r under a ranger at %r" % (mark, ranger))
    if abs(follow[1] - 4.5) > 1e-3:
        problems.append("the follow camera is at height %.3f, not 4.5" % follow[1])
    result = run(pawvella, "WildAnimalPark", "pack_park_ranger.json", 200)
    if isinstance(result, str):
        return [result]
    found = result[0]
    inspection = found["InspectionCamera"]
    if not inspection.get("active", True) or found["Ranger"].get("active", True):
        problems.append("Return did not hand over to the inspection camera")
    if inspection["transform"]["position"][2] < -20:
        problems.append("the inspection camera did not fly: %r" % inspection["transform"]["position"])
    return problems


def check_landmarks(pawvella):
    """Along the village's roads to the pyramid and to the temple: each door loads its scene with
    the cat at that scene's spawn, and the return point is stored in front of the door (at the
    cat's height: the temple stands on a low step)."""
    problems = []
    for script, scene, level, door in (("pack_to_the_pyramid.json", "Pyramid", 3, [-22, 0, 21.95]),
                                       ("pack_to_the_temple.json", "Temple", 4, [22, 0.12, 25.95])):
        result = run(pawvella, "ThemedLevel", script, 1360)
        if isinstance(result, str):
            return [result]
        found, persistent, loaded, _ = result
        gm = manager(persistent)
        if loaded != scene or gm is None:
            problems.append("the walk to the %s ended in %r" % (scene, loaded))
            continue
        if not near(found["Cat"]["transform"]["position"], found["Spawn"]["transform"]["position"]):
            problems.append("in the %s the cat is at %r" % (scene, found["Cat"]["transform"]["position"]))
        if gm["lastLevel"] != level or not near(gm["LastDoor"], door, 0.1):
            problems.append("after the %s's door: level %r, return point %r" % (scene, gm["lastLevel"], gm["LastDoor"]))
    return problems


CASES = {
    "off_floor_stays_idle": check_off_floor,
    "bumped_animal_flinches": check_bump,
    "out_of_view_sleeps_and_wakes": check_out_of_view,
    "house_door_and_back": check_house_door,
    "lever_fires_once": check_lever,
    "spikes": check_spikes,
    "courtyard_gate_and_exit": check_round_trip,
    "park_ranger_and_inspection": check_park,
    "village_to_pyramid_and_temple": check_landmarks,
}


def main():
    return run_cases(sys.argv, CASES, lambda pawvella, name: (CASES[name](pawvella), ""))


if __name__ == "__main__":
    sys.exit(main())
