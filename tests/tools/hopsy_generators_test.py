#!/usr/bin/env python3
"""The hopping game's generators are the source of what they write: run into a temporary asset
folder, they give every file the project holds, byte for byte."""
import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "hopsy", "make_scenes.py"), out], check=True,
                       stdout=subprocess.DEVNULL)
        written = [os.path.relpath(os.path.join(folder, name), out)
                   for folder, _, names in os.walk(out) for name in names]
        differ = [path for path in written
                  if not filecmp.cmp(os.path.join(out, path), os.path.join(ROOT, "assets", path), shallow=False)
                  if os.path.exists(os.path.join(ROOT, "assets", path))]
        missing = [path for path in written if not os.path.exists(os.path.join(ROOT, "assets", path))]
    for path in differ:
        print("assets/%s differs from what tools/hopsy/make_scenes.py writes" % path)
    for path in missing:
        print("assets/%s is written by tools/hopsy/make_scenes.py but not in the project" % path)
    if differ or missing or not written:
        return 1
    print("%d generated files match" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
