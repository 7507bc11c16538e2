"""What the scripted checks share: running the program headless on an input script with a
throw-away settings folder, and reading the objects and components out of its --dump."""
import json
import os
import subprocess
import tempfile


def objects(tree, path=""):
    """Every object of a dumped object tree as (slash-separated path, object), parents first."""
    for obj in tree:
        full = obj["name"] if not path else path + "/" + obj["name"]
        yield full, obj
        yield from objects(obj.get("children", []), full)


def component(obj, type_name):
    """The first component of that type on a dumped object, or None (also for no object)."""
    for c in obj.get("components", []) if obj else []:
        if c.get("type") == type_name:
            return c
    return None


def parse_dump(text):
    """The dump in a run's output, or None when the output holds none."""
    start = text.find("{")
    if start < 0:
        return None
    dump, _ = json.JSONDecoder().raw_decode(text[start:])
    return dump


def run_script(pawvella, scene, script, frames, seed=5, data=None, extra=()):
    """Runs the program headless from `scene` on the input script (None: no input) for `frames`
    frames with a fresh settings folder, or with the folder `data` when given (so that runs can
    follow one another on one store), adding the options `extra`; returns (dump, None), or
    (None, what went wrong)."""
    if data is None:
        with tempfile.TemporaryDirectory() as fresh:
            return run_script(pawvella, scene, script, frames, seed, fresh, extra)
    env = dict(os.environ, XDG_DATA_HOME=data)
    args = [pawvella, "--headless", "--seed", str(seed), "--scene", scene, "--frames", str(frames), "--dump", *extra]
    if script:
        args[1:1] = ["--input", script]
    out = subprocess.run(args, env=env, capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        return None, "the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-400:])
    dump = parse_dump(out.stdout)
    if dump is None:
        return None, "no dump in the output"
    return dump, None


def run_cases(argv, cases, check):
    """The command line of a scripted check, `TOOL PAWVELLA CASE` ("all" runs every case):
    runs `check(pawvella, name)`, which returns (problems, summary), for the chosen cases and
    prints one line per problem and "<case> ok" (with the summary, if any) for a clean case.
    Returns the exit code: 0 when every case holds, 1 otherwise, 2 for a wrong command line."""
    if len(argv) != 3 or (argv[2] not in cases and argv[2] != "all"):
        print("usage: %s PAWVELLA CASE (%s, all)" % (os.path.basename(argv[0]), ", ".join(cases)))
        return 2
    names = list(cases) if argv[2] == "all" else [argv[2]]
    failed = False
    for name in names:
        problems, summary = check(argv[1], name)
        for p in problems:
            print("%s: %s" % (name, p))
        failed = failed or bool(problems)
        if not problems:
            print("%s ok: %s" % (name, summary) if summary else "%s ok" % name)
    return 1 if failed else 0
