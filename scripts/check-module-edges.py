#!/usr/bin/env python3
"""Checks every #include of the engine, the game, the mini-games and the program against the
table of allowed module edges (engine/ModuleEdges.txt). Prints one line per problem, naming the
file and line, and exits 1 when there is any:
  - an include of another module that the including module's row does not allow;
  - a file in a folder that has no row;
  - a third-party header included from an engine header that game code can include (every
    engine header outside backend/ and internal/ folders);
  - an engine internal/ header included from outside the engine or from a public engine header;
  - a module graph in engine/README.md (between its module-edges markers) that is not the table;
  - rows that allow a circle of modules (each library would have to link the next, and the
    last one the first), named at the row of the first module in the circle;
  - in a project with a top README.md: a module with sources but no README.md of its own, a
    module README the top README's module list does not link, and a file or folder of tools/
    the top README's tools list does not name.
Usage: check-module-edges.py [project root]   (default: the folder above this script)"""
import os
import re
import sys

SOURCE_TOPS = ("engine", "game", "minigames", "app")
HEADER_ENDINGS = (".h", ".hpp")
SOURCE_ENDINGS = HEADER_ENDINGS + (".cpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
THIRD_PARTY = re.compile(
    r"^(SDL|GL/|GLES|GLEW|epoxy/|bullet/|btBullet|Bullet|LinearMath/|BulletCollision/|BulletDynamics/|"
    r"sqlite3|curl/|nlohmann/|soundtouch/|SoundTouch|kiss_fft|kissfft|sndfile|stb/|stb_|AL/|"
    r"Detour|Recast)")
TABLE = "engine/ModuleEdges.txt"
README = "engine/README.md"
TOP_README = "README.md"
GRAPH_BEGIN, GRAPH_END = "<!-- module-edges -->", "<!-- /module-edges -->"
GROUPS = ("engine", "backends", "games")


def table_rows(root):
    """(line number, words) of each row of the table, as written."""
    for number, line in enumerate(open(os.path.join(root, TABLE), encoding="utf-8"), 1):
        words = line.split("#", 1)[0].split()
        if words:
            yield number, words


def read_table(root):
    """Rows as {module: set of modules it may include}, group words expanded."""
    raw, order = {}, []
    for number, words in table_rows(root):
        if words[0] in raw:
            raise ValueError(f"{TABLE}:{number}: {words[0]} has two rows")
        raw[words[0]] = (number, words[1:])
        order.append(words[0])
    groups = {
        "engine": {m for m in order if m.startswith("engine/") and not m.startswith("engine/backend/")},
        "backends": {m for m in order if m.startswith("engine/backend/")},
        "games": {m for m in order if not m.startswith("engine/") and m != "app"},
    }
    rows = {}
    for module, (number, words) in raw.items():
        allowed = set()
        for word in words:
            if word in GROUPS:
                allowed |= groups[word]
            elif word in raw:
                allowed.add(word)
            else:
                raise ValueError(f"{TABLE}:{number}: row {module} names {word}, which has no row")
        allowed.discard(module)
        rows[module] = allowed
    circle = find_circle(rows, order)
    if circle:
        raise ValueError(f"{TABLE}:{raw[circle[0]][0]}: the rows allow a circle: {' -> '.join(circle)}")
    return rows


def find_circle(rows, order):
    """The first circle of modules the rows allow, as [a, b, ..., a], in table order; or None."""
    done, path = set(), []

    def visit(module):
        if module in path:
            return path[path.index(module):] + [module]
        if module in done:
            return None
        path.append(module)
        for other in sorted(rows[module], key=order.index):
            circle = visit(other)
            if circle:
                return circle
        path.pop()
        done.add(module)
        return None

    for module in order:
        circle = visit(module)
        if circle:
            return circle
    return None


def module_of(rel):
    """The module folder of a project path: engine/ui/Text.h -> engine/ui,
    engine/backend/sdl/GlShader.cpp -> engine/backend/sdl, game/GameComponents.cpp -> game."""
    parts = rel.split("/")
    if parts[0] not in SOURCE_TOPS:
        return None
    if parts[0] == "app":
        return "app"
    if parts[0] == "engine" and len(parts) > 2 and parts[1] == "backend":
        return "/".join(parts[:3]) if len(parts) > 3 else None
    if len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if parts[0] == "game" else None


def is_internal(rel):
    return rel.startswith("engine/") and "/internal/" in rel


def game_can_include(rel):
    """An engine header that game code may include."""
    return (rel.startswith("engine/") and rel.endswith(HEADER_ENDINGS)
            and not rel.startswith("engine/backend/") and not is_internal(rel))


def source_files(root):
    for top in SOURCE_TOPS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def included_path(root, rel, target):
    """The project path a quoted include names, or None when it is not one of ours."""
    if target.split("/")[0] in SOURCE_TOPS:
        return target
    beside = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
    return beside if os.path.exists(os.path.join(root, beside)) else None


def check_file(root, rel, rows):
    module = module_of(rel)
    if module is None:
        return []
    if module not in rows:
        return [f"{rel}:1: {module} has no row in {TABLE}"]
    problems = []
    for number, line in enumerate(open(os.path.join(root, rel), encoding="utf-8", errors="replace"), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, target = match.groups()
        where = f"{rel}:{number}"
        if game_can_include(rel) and THIRD_PARTY.match(target):
            problems.append(f"{where}: third-party header <{target}> in an engine header that game code can include")
            continue
        path = included_path(root, rel, target) if quote == '"' else (
            target if target.split("/")[0] in SOURCE_TOPS else None)
        if path is None:
            continue
        if is_internal(path) and not is_internal(rel) and (
                not rel.startswith("engine/") or rel.endswith(HEADER_ENDINGS)):
            problems.append(f"{where}: includes {path}, an engine-internal header (only engine .cpp files may)")
            continue
        other = module_of(path)
        if other and other != module and other not in rows[module]:
            problems.append(f"{where}: {module} includes {other} ({path}); its row in {TABLE} does not allow it")
    return problems


def check_readme_graph(root):
    """The README's copy of the table must say what the table says."""
    path = os.path.join(root, README)
    if not os.path.exists(path):
        return [f"{README}:1: missing; it shows the module graph of {TABLE}"]
    lines = open(path, encoding="utf-8").read().split("\n")
    try:
        begin, end = lines.index(GRAPH_BEGIN), lines.index(GRAPH_END)
    except ValueError:
        return [f"{README}:1: no module graph between {GRAPH_BEGIN} and {GRAPH_END}"]
    shown = [(begin + 1 + i + 1, line.split()) for i, line in enumerate(lines[begin + 1:end])]
    shown = [(n, words) for n, words in shown if words and not words[0].startswith("```")]
    table = [words for _, words in table_rows(root)]
    for index, words in enumerate(table):
        if index >= len(shown) or shown[index][1] != words:
            at = shown[index][0] if index < len(shown) else end + 1
            return [f"{README}:{at}: the module graph differs from {TABLE} at row {words[0]}"]
    if len(shown) > len(table):
        return [f"{README}:{shown[len(table)][0]}: the module graph has a row {TABLE} does not have"]
    return []


def has_sources(root, module):
    folder = os.path.join(root, module)
    return os.path.isdir(folder) and any(name.endswith(SOURCE_ENDINGS) for name in os.listdir(folder))


def check_top_readme(root, modules):
    """Every module with sources has a README that the top README links; every tool is named."""
    path = os.path.join(root, TOP_README)
    if not os.path.exists(path):
        return []
    text = open(path, encoding="utf-8").read()
    problems = []
    for module in modules:
        if module == "app" or not has_sources(root, module):
            continue
        readme = module + "/README.md"
        if not os.path.exists(os.path.join(root, readme)):
            problems.append(f"{readme}:1: missing; each module says what it holds and may include")
        elif "(" + readme + ")" not in text:
            problems.append(f"{TOP_README}:1: the module list does not link {readme}")
    tools = os.path.join(root, "tools")
    for name in sorted(os.listdir(tools)) if os.path.isdir(tools) else []:
        if not name.startswith(".") and name != "__pycache__" and name not in text:
            problems.append(f"{TOP_README}:1: the tools list does not name tools/{name}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        rows = read_table(root)
    except (OSError, ValueError) as error:
        print(error)
        return 1
    problems = [p for rel in source_files(root) for p in check_file(root, rel, rows)]
    problems += check_readme_graph(root)
    problems += check_top_readme(root, list(rows))
    for problem in problems:
        print(problem)
    print(f"module edges: {len(problems)} problem(s)" if problems else "module edges: every include is allowed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
