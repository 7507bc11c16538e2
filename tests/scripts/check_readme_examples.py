#!/usr/bin/env python3
"""Runs every example command line of the README as a reader would, each in a folder of its own
(with the checkout's assets, scripts and program where the README's paths expect them, and a
fresh data folder), and checks that it does what its line says. An example the table below does
not know, or a row whose example has left the README, fails the check: the README and this table
change together.

Open-ended window runs are given `--seconds` to end; `aplay` is replaced by a file the WAV is
piped into; the local promotion server of the README is started on a free port."""
import http.server
import json
import os
import re
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def png(width=8, height=8):
    rows = b"".join(b"\0" + b"\x30\x90\xd0" * width for _ in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def is_riff(path):
    return os.path.isfile(path) and open(path, "rb").read(4) == b"RIFF"


def dump_holds(path, fragment=""):
    try:
        text = open(path).read()
        return "objects" in json.loads(text) and fragment in text
    except (OSError, ValueError):
        return False


# Each example line (as the README writes it, comment left out) -> what a run of it must show:
#   "bound": appended to end an open-ended window run;  "output": a regular expression over what
#   the run writes (standard error and output);  "file": a check of a file it writes.
EXAMPLES = {
    "build/bin/pawvella": {"bound": "--seconds 2", "output": r"run ended after"},
    "build/bin/pawvella --headless --seconds 3": {"output": r"headless run ended after 180 frames"},
    "build/bin/pawvella --headless --frames 60 --scene MainScene --dump > tree.json":
        {"output": r"headless run ended after 60 frames in \"MainScene\"", "file": ("tree.json", dump_holds)},
    "build/bin/pawvella --headless --frames 60 --dump tree.json":
        {"output": r"headless run ended after 60 frames", "file": ("tree.json", dump_holds)},
    "build/bin/pawvella --headless --mic assets/sounds/speech_sample.wav":
        {"output": r"the cat: Listen at .*the cat: Speak at .*the cat: Idle at "},
    "build/bin/pawvella --size 720x1280 --safe-area 0,0,720,1200 --vsync":
        {"bound": "--seconds 2", "output": r"run ended after"},
    "build/bin/pawvella --fullscreen": {"bound": "--seconds 2", "output": r"run ended after"},
    "build/bin/pawvella --scene NavPlayground":
        {"bound": "--seconds 2", "output": r"run ended after [0-9]+ frames in \"NavPlayground\""},
    "build/bin/pawvella bake-nav --scene InDoorScene --out /tmp/InDoorScene.navmesh":
        {"output": r"baked the navigation mesh of InDoorScene \([0-9]+ polygons\)",
         "file": ("InDoorScene.navmesh", os.path.isfile)},
    "build/bin/pawvella --scene PhysicsPlayground":
        {"bound": "--seconds 2", "output": r"run ended after [0-9]+ frames in \"PhysicsPlayground\""},
    "build/bin/pawvella --headless --input tests/scripts/voice_menu.json --dump":
        {"output": r"headless run from \"MainScene\".*mixer.json#Robot"},
    "build/bin/pawvella --record /tmp/played.json":
        {"bound": "--seconds 2", "output": r"recorded [0-9]+ input events to",
         "file": ("played.json", lambda path: json.load(open(path)).get("scene") == "StartScene")},
    "xvfb-run -a -s \"-screen 0 1280x720x24\" build/bin/pawvella --scene MainScene --frames 90 --screenshot /tmp/main.png":
        {"output": r"screenshot written to .*main.png",
         "file": ("main.png", lambda path: open(path, "rb").read(8) == b"\x89PNG\r\n\x1a\n")},
    "build/bin/pawvella --scene Brooktail":
        {"bound": "--seconds 2", "output": r"run ended after [0-9]+ frames in \"Brooktail\""},
    "build/bin/pawvella --headless --scene Brooktail --autoplay --seconds 60": {"output": r"turn [0-9]+ done"},
    "build/bin/pawvella repeat --in assets/sounds/speech_sample.wav --voice Robot --out /tmp/robot.wav":
        {"output": r"wrote .*robot.wav: .*utterances repeated", "file": ("robot.wav", is_riff)},
    "build/bin/pawvella repeat --in assets/sounds/speech_sample.wav --out - | aplay":
        {"output": r"wrote standard output", "file": ("piped.wav", is_riff)},
    "build/bin/pawvella --help": {"output": r"--verbose.*Environment:"},
    "build/bin/pawvella --headless --seconds 30 --change-scenes 1.5 --ads tests/app/ads/fails-every-show.json":
        {"output": r"scene change [0-9]+ done"},
    "build/bin/pawvella --change-scenes 1": {"bound": "--seconds 20", "output": r"scene change 1 asked"},
    "build/bin/pawvella --headless --scene Hopsy_Ingame --autoplay --seconds 60": {"output": r"level 1 with"},
    "build/bin/pawvella --scene Hopsy_Ingame --autoplay":
        {"bound": "--seconds 2", "output": r"run ended after [0-9]+ frames in \"Hopsy_Ingame\""},
    "build/bin/pawvella --setting promo.moreAppsUrl=http://127.0.0.1:8765/adsMore.json "
    "--setting promo.crossPromoUrl=http://127.0.0.1:8765/adsFull.json --setting promo.imageBaseUrl=http://127.0.0.1:8765/img/":
        {"bound": "--seconds 4", "server": True,
         "output": r"MoreAppsPage: Descriptor downloaded.*MoreAppsPage: First time file load"},
    "build/bin/pawvella-leaderboard --codes board.codes --db leaderboard.db --port 8080":
        {"board": "server", "output": r"listening on http://127\.0\.0\.1:[0-9]+/lb/.*stopped"},
    "build/bin/pawvella --scene Hopsy_Home --setting leaderboard.baseUrl=http://127.0.0.1:8080/lb/ "
    "--setting leaderboard.privateCode=WRITE --setting leaderboard.publicCode=READ":
        {"board": "client", "bound": "--seconds 4", "output": r"run ended after [0-9]+ frames in \"Hopsy_Home\""},
}


def readme_examples():
    """The example lines of the README's code blocks: those that run the program, continuation
    lines joined, comments left out."""
    lines, block, pending = [], False, ""
    for raw in open(os.path.join(ROOT, "README.md")):
        if raw.startswith("```"):
            block = not block
            continue
        if not block:
            continue
        line = pending + raw.strip()
        pending = ""
        if line.endswith("\\"):
            pending = line[:-1].strip() + " "
            continue
        line = re.sub(r"\s+#.*$", "", line).strip()
        if line.startswith("build/bin/pawvella") or line.startswith("xvfb-run"):
            lines.append(line)
    return lines


class PromoServer:
    """The README's local folder of descriptors and pictures, served on a free loopback port."""

    def __init__(self, folder):
        games = [{"name": "Puppy", "pkg": "com.pawvella.puppy", "icon": "puppy"}]
        os.makedirs(os.path.join(folder, "img"))
        for name in ("adsMore.json", "adsFull.json"):
            json.dump({"Version": 1, "games": games}, open(os.path.join(folder, name), "w"))
        open(os.path.join(folder, "img", "puppy"), "wb").write(png())
        handler = lambda *a, **k: http.server.SimpleHTTPRequestHandler(*a, directory=folder, **k)
        http.server.SimpleHTTPRequestHandler.log_message = lambda *a: None
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()


WRITE_CODE, READ_CODE = "Wr1te_Code_for_the_readme_0123456789abcdef", "0123456789abcdef01234567"


class Board:
    """The README's own leaderboard service on a free loopback port, with the two codes of its
    board.codes written into the example's folder; `log()` stops it and gives what it printed."""

    def __init__(self, here, pawvella):
        codes = os.path.join(here, "board.codes")
        with open(os.open(codes, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
            f.write("write=%s\nread=%s\n" % (WRITE_CODE, READ_CODE))
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        self.port = probe.getsockname()[1]
        probe.close()
        server = os.path.join(os.path.dirname(pawvella), "pawvella-leaderboard")
        self.process = subprocess.Popen([server, "--codes", codes, "--db", os.path.join(here, "leaderboard.db"),
                                         "--port", str(self.port)], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)
        self.first = self.process.stdout.readline()

    def log(self):
        self.process.send_signal(signal.SIGTERM)
        rest, _ = self.process.communicate(timeout=30)
        return self.first + rest, self.process.returncode


def run_board(pawvella, line, expect, here):
    """A board example: the service line is started and stopped; the game's line plays against
    the service started beside it (it asks the board once its panel opens or a name is stored)."""
    board = Board(here, pawvella)
    output, code = "", 0
    if expect["board"] == "client":
        command = (line.replace("8080", str(board.port)).replace("privateCode=WRITE", "privateCode=" + WRITE_CODE)
                   .replace("publicCode=READ", "publicCode=" + READ_CODE) + " " + expect["bound"])
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(here, "data"))
        out = subprocess.run(["sh", "-c", command], cwd=here, env=env, capture_output=True, text=True, timeout=120)
        output, code = out.stderr + out.stdout, out.returncode
    served, served_code = board.log()
    problems = []
    if code != 0 or served_code != 0:
        problems.append("exit %d (service %d)" % (code, served_code))
    if not re.search(expect["output"], output if expect["board"] == "client" else served, re.S):
        problems.append("no /%s/ in its output" % expect["output"])
    if WRITE_CODE in served or READ_CODE in served:
        problems.append("the service's log shows a code")
    return problems, output + served


def run(pawvella, line, expect):
    with tempfile.TemporaryDirectory() as here:
        os.makedirs(os.path.join(here, "build", "bin"))
        os.symlink(pawvella, os.path.join(here, "build", "bin", "pawvella"))
        for folder in ("assets", "tests"):
            os.symlink(os.path.join(ROOT, folder), os.path.join(here, folder))
        os.makedirs(os.path.join(here, "data"))
        if "board" in expect:
            problems, output = run_board(pawvella, line, expect, here)
            return "%s: %s\n  output ends: %s" % (line, "; ".join(problems), output.strip()[-600:]) if problems else None
        command = line.replace("/tmp/", here + "/").replace("| aplay", "> piped.wav")
        server = PromoServer(os.path.join(here, "served")) if expect.get("server") else None
        if server:
            command = command.replace("127.0.0.1:8765", "127.0.0.1:%d" % server.port)
        if "bound" in expect:
            command = re.sub(r"^(build/bin/pawvella(?: \S+)*?)( >| \||$)", r"\1 " + expect["bound"] + r"\2", command, count=1)
            command = command if expect["bound"] in command else command + " " + expect["bound"]
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(here, "data"))
        try:
            out = subprocess.run(["sh", "-c", command], cwd=here, env=env, capture_output=True, text=True, timeout=120)
        finally:
            if server:
                server.close()
        problems = []
        output = out.stderr + out.stdout
        if out.returncode != 0:
            problems.append("exit %d" % out.returncode)
        if not re.search(expect["output"], output, re.S):
            problems.append("no /%s/ in its output" % expect["output"])
        if "file" in expect:
            name, check = expect["file"]
            if not check(os.path.join(here, name)):
                problems.append("%s is not what it should be" % name)
        if problems:
            return "%s: %s\n  ran: %s\n  output ends: %s" % (line, "; ".join(problems), command, output.strip()[-600:])
        return None


def main():
    pawvella = os.path.abspath(sys.argv[1])
    examples = readme_examples()
    failures = ["the README's example is not in this check's table: " + line for line in examples if line not in EXAMPLES]
    failures += ["this check's example has left the README: " + line for line in EXAMPLES if line not in examples]
    for line in examples:
        if line in EXAMPLES:
            failure = run(pawvella, line, EXAMPLES[line])
            if failure:
                failures.append(failure)
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print("%d README examples ok" % len(examples))


if __name__ == "__main__":
    main()
