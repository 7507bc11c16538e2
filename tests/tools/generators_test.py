#!/usr/bin/env python3
"""Every content generator in tools/ is the source of what it wrote: run on a copy of the
project's tools and assets, it leaves every asset byte for byte as the project holds it, and it
rewrites at least one of them (a generator that wrote nothing would prove nothing).

    generators_test.py NAME [PROGRAM]     one generator (or chain) of the table below
    generators_test.py --list             the names
    generators_test.py --self-check       a planted difference is caught and named

PROGRAM is the built pawvella, for the generators that bake navigation meshes with it."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# name: the commands, run in order from the copy's root. A scene written by one generator and
# dressed by others is run as the whole chain its docstring names.
GENERATORS = {
    "cat-sounds": [["tools/make-cat-sounds.py"]],
    "trail-sounds": [["tools/make-trail-sounds.py"]],
    "brooktail-scene": [["tools/make-brooktail-scene.py"]],
    "room-textures": [["tools/make-room-textures.py"]],
    "scenepack": [["tools/make-scenepack.py"]],
    "hopsy-scenes": [["tools/hopsy/make_scenes.py"]],
    "cat": [["tools/make-cat.py"]],
    "menus": [["tools/make-menus.py"]],
    "indoor-scene": [["tools/make-indoor-scene.py"], ["tools/make-menus.py"], ["tools/make-cat.py"]],
    "nav-playground": [["tools/make-nav-playground.py"]],
    "speech-sample": [["sh", "tools/make-speech-sample.sh"]],
    "ball-button": [["tools/make-ball-button.py"]],
    "action-props": [["tools/make-action-props.py"]],
    "theme-rides": [["tools/make-theme-rides.py"]],
}
# Generators that bake with the built program; without it they cannot reproduce their meshes.
NEEDS_PROGRAM = {"menus", "indoor-scene", "nav-playground"}


def snapshot(folder):
    """{relative path: modification time} of every file under folder."""
    found = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            found[os.path.relpath(path, folder)] = os.stat(path).st_mtime_ns
    return found


def compare(written, reference):
    """Lines naming every file that differs, appears or disappears between two asset folders."""
    ours, theirs = snapshot(written), snapshot(reference)
    problems = ["assets/%s is written but not in the project" % p for p in sorted(set(ours) - set(theirs))]
    problems += ["assets/%s is in the project but the generator removed it" % p for p in sorted(set(theirs) - set(ours))]
    problems += ["assets/%s differs from what the generator writes" % p for p in sorted(set(ours) & set(theirs))
                 if not filecmp.cmp(os.path.join(written, p), os.path.join(reference, p), shallow=False)]
    return problems


def run(name, program, reference=None):
    """Runs one generator on a fresh copy; returns (problems, rewritten file count)."""
    reference = reference or os.path.join(ROOT, "assets")
    with tempfile.TemporaryDirectory() as copy:
        for part in ("tools", "assets", "engine"):  # the cat's generator looks for the physics module
            shutil.copytree(os.path.join(ROOT, part), os.path.join(copy, part), symlinks=True)
        assets = os.path.join(copy, "assets")
        before = snapshot(assets)
        env = dict(os.environ, PAWVELLA_BIN=os.path.abspath(program) if program else "/nonexistent",
                   PAWVELLA_ASSETS=assets)
        for command in GENERATORS[name]:
            if command[0].endswith(".py"):
                command = [sys.executable] + command
            done = subprocess.run(command, cwd=copy, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  text=True)
            if done.returncode != 0:
                return ["%s exited with %d:\n%s" % (" ".join(command), done.returncode, done.stdout[-2000:])], 0
            if program and "navbake:" in done.stdout:  # the bake did not run: its mesh was not rewritten
                return [line for line in done.stdout.splitlines() if line.startswith("navbake:")], 0
        after = snapshot(assets)
        rewritten = sum(1 for p, t in after.items() if before.get(p) != t)
        return compare(assets, reference), rewritten


def self_check():
    """A reference with one planted difference, one extra and one missing file is caught."""
    with tempfile.TemporaryDirectory() as planted:
        reference = os.path.join(planted, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), reference, symlinks=True)
        with open(os.path.join(reference, "sounds", "trail", "coin.wav"), "ab") as f:
            f.write(b"\0")
        os.remove(os.path.join(reference, "sounds", "trail", "jump.wav"))
        with open(os.path.join(reference, "sounds", "trail", "stray.wav"), "wb") as f:
            f.write(b"RIFF")
        problems, _ = run("trail-sounds", None, reference)
    expected = ["assets/sounds/trail/jump.wav is written but not in the project",
                "assets/sounds/trail/stray.wav is in the project but the generator removed it",
                "assets/sounds/trail/coin.wav differs from what the generator writes"]
    if problems != expected:
        print("the comparison missed a planted difference:\n  " + "\n  ".join(problems))
        return 1
    print("planted differences caught")
    return 0


def main(argv):
    if argv[1:] == ["--list"]:
        print("\n".join(GENERATORS))
        return 0
    if argv[1:] == ["--self-check"]:
        return self_check()
    if len(argv) not in (2, 3) or argv[1] not in GENERATORS:
        print(__doc__, file=sys.stderr)
        return 2
    name, program = argv[1], argv[2] if len(argv) == 3 else None
    if name in NEEDS_PROGRAM and not (program and os.path.exists(program)):
        print("%s needs the built program to bake its navigation meshes" % name, file=sys.stderr)
        return 2
    problems, rewritten = run(name, program)
    for line in problems:
        print(line)
    if not rewritten:
        print("%s rewrote no file" % name)
    if problems or not rewritten:
        return 1
    print("%s: %d rewritten files match" % (name, rewritten))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
