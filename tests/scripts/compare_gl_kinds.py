#!/usr/bin/env python3
"""Draws one scene in the window on both kinds of OpenGL context, desktop 3.3 core and ES 3.0
(Mesa held to exactly 3.0), and compares the two pictures with paw_image_diff; a call either
context refused (the renderer warns of every OpenGL error) fails it too. Prints "<scene>: the same screen on core and es" and exits 0
when they match; names what went wrong otherwise. Needs a display (make test gives it Xvfb);
without one it says so and exits 77, which the test counts as skipped.

    compare_gl_kinds.py PAWVELLA PAW_IMAGE_DIFF SCENE OUTPUT_FOLDER
"""
import os
import subprocess
import sys
import tempfile

FRAMES = 60
SIZE = "540x960"


def draw(pawvella, scene, kind, picture):
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, XDG_DATA_HOME=data, MESA_GLES_VERSION_OVERRIDE="3.0")
        out = subprocess.run([pawvella, "--gl", kind, "--scene", scene, "--seed", "1", "--size", SIZE,
                              "--frames", str(FRAMES), "--screenshot", picture],
                             env=env, capture_output=True, text=True, timeout=240)
    problems = []
    if out.returncode != 0:
        problems.append("the %s run failed (%d): %s" % (kind, out.returncode, out.stderr.strip()[-400:]))
    refused = [line for line in out.stderr.splitlines() if "GlRenderer: OpenGL error" in line]
    if refused:
        problems.append("the %s context refused calls: %s" % (kind, "; ".join(sorted(set(refused))[:5])))
    wanted = "OpenGL ES 3.0" if kind == "es" else "Core Profile"
    if out.returncode == 0 and wanted not in out.stderr:
        problems.append("the %s run did not get its context: %s" % (kind, [l for l in out.stderr.splitlines() if l.startswith("window ")]))
    return problems


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    pawvella, image_diff, scene, folder = sys.argv[1:]
    if not os.environ.get("DISPLAY"):
        print("%s: no display to open the window on: skipped" % scene)
        return 77
    os.makedirs(folder, exist_ok=True)
    pictures = {kind: os.path.join(folder, "%s_%s.png" % (scene, kind)) for kind in ("core", "es")}
    problems = []
    for kind, picture in pictures.items():
        if os.path.exists(picture):
            os.remove(picture)
        problems += draw(pawvella, scene, kind, picture)
    if problems:
        for p in problems:
            print("%s: %s" % (scene, p))
        return 1
    diff = subprocess.run([image_diff, pictures["core"], pictures["es"], "--mean-limit", "2", "--block-limit", "10"],
                          capture_output=True, text=True)
    print("%s: %s" % (scene, (diff.stdout + diff.stderr).strip()))
    if diff.returncode != 0:
        return 1
    print("%s: the same screen on core and es" % scene)
    return 0


if __name__ == "__main__":
    sys.exit(main())
