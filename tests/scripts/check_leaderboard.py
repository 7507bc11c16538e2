#!/usr/bin/env python3
"""Scripted checks of the hopping game's leaderboard: a pawvella-leaderboard on loopback with a
board of its own, the game run headless on an input script against it, and what the run's --dump,
the store and the board hold afterwards. Prints one line per problem and "<case> ok".

    check_leaderboard.py PAWVELLA PAWVELLA_LEADERBOARD CASE   (cases: see CASES; "all" runs each)
"""
import os
import subprocess
import sys
import tempfile
import urllib.request

from check_hopsy import Dump, expect, read_store, seed_store
from scene_dump import parse_dump

HERE = os.path.dirname(os.path.abspath(__file__))
WRITE = "Scripted_write_code_0123456789abcdefghijklm"
READ = "abcdef0123456789abcdef01"
CARD = "HopsyViews/Home/Leaderboard/Card"


class Board:
    """The service on a free port, its codes and database in `folder`; ended by its own process id."""

    def __init__(self, program, folder):
        codes = os.path.join(folder, "board.codes")
        with open(codes, "w") as f:
            f.write("write=%s\nread=%s\n" % (WRITE, READ))
        self.process = subprocess.Popen([program, "--codes", codes, "--db", os.path.join(folder, "board.db"),
                                         "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        self.base = line.strip().split(" on ")[-1]

    def get(self, path):
        with urllib.request.urlopen(self.base + path, timeout=10) as reply:
            return reply.read().decode()

    def add(self, name, level):
        self.get("%s/add-pipe/%s/%d" % (WRITE, urllib.request.quote(name), level))

    def board(self):
        return self.get(READ + "/pipe")

    def settings(self):
        return ["--setting", "leaderboard.baseUrl=" + self.base, "--setting", "leaderboard.privateCode=" + WRITE,
                "--setting", "leaderboard.publicCode=" + READ]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def run(pawvella, data, frames, script, settings):
    command = [pawvella, "--headless", "--scene", "Hopsy_Home", "--frames", str(frames), "--dump"] + settings
    if script:
        command += ["--input", os.path.join(HERE, script)]
    out = subprocess.run(command, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        return None, out.stderr, "the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-400:])
    dump = parse_dump(out.stdout)
    return (Dump(dump) if dump else None), out.stderr, None if dump else "no dump in the output"


def rows(d):
    """The shown rows' texts, top to bottom."""
    content = CARD + "/List/Viewport/Content/"
    shown = [p for p in d.found if p.startswith(content) and p.count("/") == content.count("/") and d.active(p)]
    return [(d.text(p + "/Name"), d.text(p + "/Level")) for p in shown]


def offline(pawvella, data, board):
    d, _, error = run(pawvella, data, 240, "hopsy_leaderboard_open.json", [])
    if error:
        return [error]
    problems = []
    expect(problems, "the no-connection view shown", d.active(CARD + "/NoConnection"), True)
    expect(problems, "the name view shown", d.active(CARD + "/SetUsername"), False)
    return problems


def choose_a_name(pawvella, data, board):
    for name, level in (("Ann Lee", 12), ("J.R", 30), ("Bob", 7), ("Zed", 3)):
        board.add(name, level)
    d, log, error = run(pawvella, data, 330, "hopsy_leaderboard_name.json", board.settings())
    if error:
        return [error]
    problems = []
    expect(problems, "the stored name", read_store(data).get("TIDEWELL_SAVED_USER_NAME"), "Kit Cat")
    expect(problems, "the board", board.board(), "J.R|30\nAnn Lee|12\nBob|7\nZed|3\nKit Cat|1\n")
    expect(problems, "the rows", rows(d), [("1. J.R", "Level: 30"), ("2. Ann Lee", "Level: 12"), ("3. Bob", "Level: 7"),
                                           ("4. Zed", "Level: 3"), ("5. Kit Cat", "Level: 1")])
    expect(problems, "the local-user line", (d.text(CARD + "/List/LocalUser/Name"), d.text(CARD + "/List/LocalUser/Level")),
           ("5. Kit Cat", "Level: 1"))
    for code in (WRITE, READ):
        if code in log:
            problems.append("a code is in the log")
    return problems


def taken_name(pawvella, data, board):
    board.add("Kit Cat", 40)
    d, _, error = run(pawvella, data, 330, "hopsy_leaderboard_name.json", board.settings())
    if error:
        return [error]
    problems = []
    expect(problems, "the error shown", d.text(CARD + "/ErrorText") if d.active(CARD + "/ErrorText") else None,
           "The Username Already Exists !")
    expect(problems, "the stored name", read_store(data).get("TIDEWELL_SAVED_USER_NAME"), None)
    return problems


def stored_name_publishes(pawvella, data, board):
    seed_store(data, {"TIDEWELL_SAVED_USER_NAME": "Kit Cat", "TIDEWELL_SAVED_LEVEL": 9})
    _, _, error = run(pawvella, data, 60, None, board.settings())
    if error:
        return [error]
    problems = []
    expect(problems, "the board", board.board(), "Kit Cat|9\n")
    return problems


CASES = {"offline": offline, "choose_a_name": choose_a_name, "taken_name": taken_name,
         "stored_name_publishes": stored_name_publishes}


def main(argv):
    if len(argv) != 4 or (argv[3] not in CASES and argv[3] != "all"):
        print("usage: %s PAWVELLA PAWVELLA_LEADERBOARD CASE (%s, all)" % (os.path.basename(argv[0]), ", ".join(CASES)))
        return 2
    failed = False
    for name in (list(CASES) if argv[3] == "all" else [argv[3]]):
        with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as folder:
            board = Board(argv[2], folder)
            try:
                problems = CASES[name](argv[1], data, board)
            finally:
                board.stop()
        for p in problems:
            print("%s: %s" % (name, p))
        failed = failed or bool(problems)
        if not problems:
            print("%s ok" % name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
