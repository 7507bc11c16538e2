"""Bakes a generated scene's navigation mesh into the file beside it, with the program's own
baker (`pawvella bake-nav`). Without a built program the mesh is left as it is; a scene whose
mesh is missing or stale builds it at load, so the game still walks, only its start is slower."""
import os
import subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def program():
    given = os.environ.get("PAWVELLA_BIN")
    if given:
        return given
    return os.path.join(ROOT, "build", "bin", "pawvella")


def bake(scene, assets=None):
    """Writes assets/scenes/<scene>.navmesh; returns False when the program is missing or fails."""
    assets = assets or os.path.join(ROOT, "assets")
    exe = program()
    if not os.path.exists(exe):
        print("navbake: %s is not built; %s keeps its mesh (or builds it at load)" % (exe, scene))
        return False
    out = os.path.join(assets, "scenes", scene + ".navmesh")
    env = dict(os.environ, PAWVELLA_ASSETS=assets)
    run = subprocess.run([exe, "bake-nav", "--scene", scene, "--out", out], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        print("navbake: %s" % (run.stderr.strip().splitlines() or ["failed"])[-1])
        return False
    print("baked", out)
    return True
