#!/usr/bin/env python3
"""How many of the build's object files a touch of each given header rebuilds, read from the
compiler's dependency files (BUILD/**/*.o.d). Usage: scripts/rebuilt-by.py [--build DIR] [--list] HEADER...
Prints "HEADER: N of M object files" per header; --list names them."""
import argparse
import glob
import os
import sys


def dependencies(build):
    """(source, set of dependency paths) for each object file of the build."""
    for path in glob.glob(os.path.join(build, "**", "*.o.d"), recursive=True):
        with open(path) as f:
            words = f.read().replace("\\\n", " ").split()
        if len(words) > 1:
            yield words[1], set(words[1:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--list", action="store_true", help="name the sources each header rebuilds")
    parser.add_argument("headers", nargs="+")
    args = parser.parse_args()
    objects = list(dependencies(args.build))
    if not objects:
        sys.exit("no dependency files under %s: build first" % args.build)
    for header in args.headers:
        wanted = os.path.realpath(header)
        name = os.path.basename(header)
        users = sorted(src for src, deps in objects
                       if any(os.path.realpath(d) == wanted for d in deps if d.endswith(name)))
        print("%s: %d of %d object files" % (header, len(users), len(objects)))
        if args.list:
            for src in users:
                print("  " + os.path.relpath(src))


if __name__ == "__main__":
    main()
