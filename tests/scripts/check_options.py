#!/usr/bin/env python3
"""Every option of the program and of its repeat tool, each with the values that matter: a
command line the program cannot follow exits 2 naming what the option needs, an input it cannot
read or an output it cannot write exits 1 naming the file, and a value that works does what the
option says. Window cases run only where there is a display (the test suite gives one)."""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SAMPLE = os.path.join(ROOT, "assets", "sounds", "speech_sample.wav")
SCRIPT = os.path.join(HERE, "voice_menu.json")
WINDOW = bool(os.environ.get("DISPLAY"))

# (arguments, exit code, regular expression over the output, window only). {tmp} is a fresh
# folder, {missing} a path where nothing stands, {fifo} a named pipe nobody writes to.
CASES = [
    # How long a run lasts.
    ("--headless --frames abc", 2, r"--frames needs a whole number of at least 1 \(not \"abc\"\)"),
    ("--headless --frames 0", 2, r"--frames needs a whole number of at least 1"),
    ("--headless --frames", 2, r"--frames"),
    ("--headless --frames 3", 0, r"headless run ended after 3 frames"),
    ("--headless --seconds 0", 2, r"--seconds needs a number of seconds above 0"),
    ("--headless --seconds 1e9", 2, r"at most 86400"),
    ("--headless --seconds 0.5", 0, r"headless run ended after 30 frames"),
    ("--headless --frames 3 --seconds 2", 2, r"--frames and --seconds cannot be used together"),
    ("--seconds 1.5", 0, r"window run from .* for 1.5 s.*window run ended after", True),
    # Where and how it starts.
    ("--headless --scene NoSuchScene", 1, r"scene \"NoSuchScene\" cannot be loaded"),
    ("--headless --frames 3 --scene OutScene", 0, r"ended after 3 frames in \"OutScene\""),
    ("--headless --seed -1", 2, r"--seed needs a whole number of at least 0 and at most 4294967295"),
    ("--headless --seed x", 2, r"--seed needs a whole number"),
    ("--headless --frames 3 --seed 42", 0, r"headless run ended"),
    # What it writes.
    ("--headless --frames 3 --dump /dev/full", 1, r"cannot write --dump: \"/dev/full\" is a device"),
    ("--headless --frames 3 --dump {missing}/x/dump.json", 1, r"cannot write --dump: .*does not exist"),
    ("--headless --frames 3 --dump {tmp}/dump.json", 0, r"headless run ended", False, "dump.json"),
    ("--frames 5 --dump {tmp}/dump.json", 0, r"window run ended", True, "dump.json"),
    ("--headless --frames 3 --record /dev/null", 1, r"cannot write --record: \"/dev/null\" is a device"),
    ("--headless --frames 3 --record {tmp}", 1, r"cannot write --record: "),
    ("--headless --frames 3 --record {tmp}/played.json", 0, r"recorded 0 input events", False, "played.json"),
    ("--headless --frames 2 --screenshot {tmp}/shot.png", 2, r"--screenshot needs the window, not --headless"),
    ("--screenshot {tmp}/shot.png", 0, r"screenshot written to .*shot.png", True, "shot.png"),
    ("--frames 3 --screenshot /dev/null", 1, r"cannot write --screenshot: \"/dev/null\" is a device", True),
    # The window's shape.
    ("--size 0x0 --frames 1", 2, r"--size", True),
    ("--safe-area 1,2 --frames 1", 2, r"--safe-area", True),
    ("--fullscreen --vsync --frames 3", 0, r"window run ended after 3 frames", True),
    # The floor of the window benchmark: the window only cleared, the game not run.
    ("--clear-only --frames 3", 0, r"window showed 3 frames .*window run ended after 0 frames", True),
    ("--headless --clear-only --frames 3", 2, r"--clear-only needs the window, not --headless"),
    ("--clear-only --screenshot {tmp}/shot.png", 2, r"--clear-only draws nothing to --screenshot"),
    # What it reads.
    ("--headless --mic {missing}.wav", 1, r"cannot read --mic .*missing"),
    ("--headless --mic " + os.path.join(ROOT, "README.md"), 1, r"cannot read --mic .*README.md"),
    ("--headless --frames 3 --deny-mic", 0, r"RECORD_AUDIO permission not granted"),
    ("--headless --input {missing}.json", 1, r"missing.json: cannot read file"),
    ("--headless --input " + os.path.join(ROOT, "README.md"), 1, r"README.md"),
    ("--headless --frames 3 --input " + SCRIPT, 0, r"headless run from \"MainScene\""),
    ("--headless --frames 3 --scene OutScene --input " + SCRIPT, 0,
     r"warning: the input script was made in \"MainScene\"; this run starts in \"OutScene\""),
    ("--headless --ads {missing}.json", 1, r"--ads: "),
    ("--headless --ads {fifo}", 1, r"--ads: .*fifo: cannot read file: it is a pipe, not a regular file"),
    ("--headless --input /dev/zero", 1, r"/dev/zero: cannot read file: it is a device, not a regular file"),
    ("--headless --mic {fifo}", 1, r"cannot read --mic .*it is a pipe, not a regular file"),
    ("--headless --ads " + os.path.join(ROOT, "tests", "app", "ads", "broken.json"), 1, r"--ads: .*unknown name"),
    ("--headless --frames 3 --ads " + os.path.join(ROOT, "tests", "app", "ads", "slow.json"), 0, r"headless run ended"),
    # The world it plays in.
    ("--headless --date yesterday", 2, r"--date: \"yesterday\" is not a date"),
    ("--headless --frames 3 --date 2023-09-12T10:00", 0, r"headless run ended"),
    ("--headless --setting ads.bannerId", 2, r"\"ads.bannerId\" is not NAME=VALUE"),
    ("--headless --setting no.such=1", 2, r"unknown setting \"no.such\""),
    ("--headless --frames 3 --setting ads.bannerId=x", 0, r"headless run ended"),
    ("--headless --setting identifier=../../outside", 2, r"identifier \"../../outside\" is not an app identifier"),
    ("--headless --change-scenes 0", 2, r"--change-scenes needs a number of seconds above 0"),
    ("--headless --change-scenes soon", 2, r"--change-scenes needs a number of seconds above 0"),
    ("--headless --seconds 3 --change-scenes 1", 0, r"scene change 1 asked"),
    # What it tells.
    ("--headless --frames 60 --scene MainScene --autoplay", 0,
     r"--autoplay does nothing in \"MainScene\": only the mini-games have a bot"),
    ("--headless --frames 3 --scene Hopsy_Ingame --autoplay", 0, r"^(?!.*--autoplay does nothing)"),
    ("--headless --frames 3 --verbose", 0, r"debug: ads: "),
    ("--headless --frames 3", 0, r"^(?!.*debug: )"),
    ("--help", 0, r"Usage: .*--verbose"),
    ("--bogus", 2, r"--bogus"),
    ("--headless extra", 2, r"extra"),
    # The repeat tool.
    ("repeat", 2, r"pawvella repeat: --in is required"),
    ("repeat --in " + SAMPLE + " --out {tmp}/o.wav --voice Kazoo", 2, r"unknown voice \"Kazoo\" \(voices: "),
    ("repeat --in {missing}.wav --out {tmp}/o.wav", 1, r"cannot read input"),
    ("repeat --in /dev/zero --out {tmp}/o.wav", 1, r"cannot read input .*it is a device, not a regular file"),
    ("repeat --in " + SAMPLE + " --out /dev/null", 1, r"cannot write output: \"/dev/null\" is a device"),
    ("repeat --in " + SAMPLE + " --out {tmp}/o.wav --max-seconds 2", 2, r"--max-seconds 2 is too short"),
    ("repeat --in " + SAMPLE + " --out {tmp}/o.wav --max-seconds soon", 2, r"--max-seconds needs a number of seconds"),
    ("repeat --in " + SAMPLE + " --out {tmp}/o.wav --scene NoSuchScene", 1, r"NoSuchScene"),
    ("repeat --in " + SAMPLE + " --out {tmp}/o.wav --bogus", 2, r"--bogus"),
    ("repeat --in " + SAMPLE + " --out {tmp}/o.wav --voice Robot --verbose", 0, r"Start Record.*utterances repeated",
     False, "o.wav"),
    ("repeat --help", 0, r"--max-seconds"),
]


def run(pawvella, case):
    args, code, pattern = case[0], case[1], case[2]
    written = case[4] if len(case) > 4 else None
    with tempfile.TemporaryDirectory() as tmp:
        fifo = os.path.join(tmp, "fifo")
        os.mkfifo(fifo)
        argv = [a.format(tmp=tmp, missing=os.path.join(tmp, "missing"), fifo=fifo) for a in args.split()]
        data = os.path.join(tmp, "data")
        os.makedirs(data)
        out = subprocess.run([pawvella] + argv, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True,
                             text=True, timeout=120)
        output = out.stderr + out.stdout
        problems = []
        if out.returncode != code:
            problems.append("exit %d, not %d" % (out.returncode, code))
        if not re.search(pattern, output, re.S):
            problems.append("no /%s/ in the output" % pattern)
        if written:
            path = os.path.join(tmp, written)
            if not os.path.isfile(path) or os.path.getsize(path) == 0:
                problems.append("%s was not written" % written)
            elif written.endswith(".json"):
                try:
                    json.load(open(path))
                except ValueError:
                    problems.append("%s is no JSON" % written)
    if problems:
        return "pawvella %s: %s\n  output ends: %s" % (args, "; ".join(problems), output.strip()[-500:])
    return None


def main():
    pawvella = sys.argv[1]
    failures = []
    ran = 0
    for case in CASES:
        if len(case) > 3 and case[3] and not WINDOW:
            continue
        ran += 1
        failure = run(pawvella, case)
        if failure:
            failures.append(failure)
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print("%d option cases ok" % ran)


if __name__ == "__main__":
    main()
