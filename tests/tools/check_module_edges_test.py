#!/usr/bin/env python3
"""The module-edge check on small project trees: each case writes a few files and expects the
check's verdict and the file:line it names."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-module-edges.py")

TABLE = """\
engine/math
engine/core    engine/math
engine/scene   engine/core engine/math
engine/ui      engine/core engine/scene
engine/backend/headless engine
game/ads       engine
game/startup   engine game/ads
minigames/trail engine game/ads
app            engine backends games
"""

CLEAN = {
    "engine/core/Log.h": '#pragma once\n#include "engine/math/Vector2.h"\n',
    "engine/math/Vector2.h": "#pragma once\n#include <glm/vec2.hpp>\n",
    "engine/scene/Scene.cpp": '#include "engine/core/Log.h"\n#include <nlohmann/json.hpp>\n',
    "engine/scene/internal/SceneJson.h": "#pragma once\n#include <nlohmann/json.hpp>\n",
    "engine/ui/Text.cpp": '#include "engine/scene/internal/SceneJson.h"\n',
    "engine/backend/headless/Null.h": "#pragma once\n#include <SDL2/SDL.h>\n",
    "game/startup/Start.cpp": '#include "game/ads/Ads.h"\n#include "engine/ui/Text.h"\n',
    "game/ads/Ads.h": '#pragma once\n#include "engine/scene/Scene.h"\n',
    "minigames/trail/Flock.cpp": '#include "game/ads/Ads.h"\n',
    "app/main.cpp": '#include "engine/backend/headless/Null.h"\n#include "game/startup/Start.h"\n',
}

README = "# engine\n\nThe graph:\n\n<!-- module-edges -->\n```\n" + TABLE + "```\n<!-- /module-edges -->\n"
CLEAN["engine/README.md"] = README

MODULE_READMES = {m + "/README.md": "# " + m + "\n" for m in
                  ("engine/core", "engine/math", "engine/scene", "engine/ui", "engine/backend/headless",
                   "game/ads", "game/startup", "minigames/trail")}
TOP = "# project\n\n" + ", ".join("[%s](%s)" % (p.split("/")[-2], p) for p in MODULE_READMES) + "\n"

# (what the case adds, the file:line the check must name; None: the tree is clean)
CASES = [
    ({}, None),
    ({"engine/core/Clock.cpp": '// the clock\n#include "engine/scene/Scene.h"\n'}, "engine/core/Clock.cpp:2"),
    ({"engine/scene/Thing.h": '#pragma once\n#include "game/ads/Ads.h"\n'}, "engine/scene/Thing.h:2"),
    ({"engine/scene/Bad.h": "#pragma once\n\n#include <nlohmann/json.hpp>\n"}, "engine/scene/Bad.h:3"),
    ({"engine/ui/Leak.h": '#pragma once\n#include "engine/scene/internal/SceneJson.h"\n'}, "engine/ui/Leak.h:2"),
    ({"game/ads/Peek.cpp": '#include "engine/scene/internal/SceneJson.h"\n'}, "game/ads/Peek.cpp:1"),
    ({"minigames/trail/Coins.cpp": '#include "game/startup/Start.h"\n'}, "minigames/trail/Coins.cpp:1"),
    ({"game/ads/Back.cpp": '#include "game/startup/Start.h"\n'}, "game/ads/Back.cpp:1"),
    ({"game/ads/Window.cpp": '#include "engine/backend/headless/Null.h"\n'}, "game/ads/Window.cpp:1"),
    ({"engine/render/Camera.h": "#pragma once\n"}, "engine/render/Camera.h:1"),
    ({"engine/scene/Near.cpp": '#include "../ui/Text.h"\n'}, "engine/scene/Near.cpp:1"),
    ({"engine/README.md": README.replace("engine/ui      engine/core engine/scene", "engine/ui      engine/core")},
     "engine/README.md:10"),
    ({"engine/README.md": README.replace("```\n<!--", "engine/extra\n```\n<!--")}, "engine/README.md:16"),
    ({"engine/README.md": "# engine\n"}, "engine/README.md:1"),
    # With a top README, every module with sources has its own README and the top one links it,
    # and the tools list names every tool.
    ({**MODULE_READMES, "README.md": TOP}, None),
    ({**MODULE_READMES, "README.md": TOP.replace("[ads](game/ads/README.md)", "ads")},
     "README.md:1"),
    ({**MODULE_READMES, "README.md": TOP, "tools/make-thing.py": ""}, "README.md:1"),
    ({**{k: v for k, v in MODULE_READMES.items() if k != "minigames/trail/README.md"}, "README.md": TOP},
     "minigames/trail/README.md:1"),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "engine"))
        with open(os.path.join(root, "engine", "ModuleEdges.txt"), "w") as f:
            f.write(TABLE)
        for rel, text in {**CLEAN, **files}.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        open(os.path.join(root, "engine/ui/Text.h"), "a").close()
        open(os.path.join(root, "game/startup/Start.h"), "a").close()
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckModuleEdgesTest(unittest.TestCase):
    def test_cases(self):
        for files, named in CASES:
            with self.subTest(files=list(files)):
                result = run_check(files)
                if named is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    problems = [line for line in result.stdout.splitlines() if ": " in line and not line.startswith("module edges")]
                    self.assertEqual(len(problems), 1, result.stdout)
                    self.assertTrue(problems[0].startswith(named + ": "), result.stdout)

    def test_a_row_naming_an_unknown_module_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "engine"))
            with open(os.path.join(root, "engine", "ModuleEdges.txt"), "w") as f:
                f.write("engine/core engine/maths\n")
            result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("ModuleEdges.txt:1: row engine/core names engine/maths", result.stdout)

    def test_rows_that_allow_a_circle_are_refused(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "engine"))
            with open(os.path.join(root, "engine", "ModuleEdges.txt"), "w") as f:
                f.write(TABLE.replace("game/ads       engine\n", "game/ads       engine game/startup\n"))
            result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("ModuleEdges.txt:6: the rows allow a circle: game/ads -> game/startup -> game/ads", result.stdout)


if __name__ == "__main__":
    unittest.main()
