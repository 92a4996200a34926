#!/usr/bin/env python3
"""The layer check on small made-up trees: a clean one passes, each forbidden include or folder
cycle fails with a line naming the file. Usage: check_layers_test.py PATH/TO/check-layers"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# A tree that keeps its layers: engine alone, game on engine, platform on engine and libraries,
# app on all.
CLEAN = {
    "engine/engine.h": '#include <vector>\n#include <nlohmann/json.hpp>\n#include "engine/scene/scene.h"\n',
    "engine/scene/scene.h": '#include "engine/engine.h"\n',  # engine's parts may know each other
    "engine/store/store.cpp": "#include <sqlite3.h>\n",
    "game/game.h": "#include <string>\n",
    "game/core/keys.h": '#include "engine/engine.h"\n',
    "game/dressup/DressUp.cpp": '#include "core/keys.h"\n#include "game.h"\n#include "DressUp.h"\n',
    "game/dressup/DressUp.h": "#include <memory>\n",
    "platform/window.cpp": '#include <SDL.h>\n#include <unistd.h>\n#include "engine/engine.h"\n',
    "app/main.cpp": '#include "platform/window.h"\n#include "game.h"\n',
    "platform/window.h": "",
}


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in tree.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return r.returncode, r.stdout


class CheckLayers(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)

    def test_each_fault_fails_and_is_named(self):
        cases = [
            ("game/core/keys.h", '#include "platform/window.h"\n',
             'game/core/keys.h:1: #include "platform/window.h": game/ may not include platform/'),
            ("engine/engine.h", "#include <SDL.h>\n",
             "engine/engine.h:1: #include <SDL.h>: engine/ may not use this header"),
            ("game/dressup/DressUp.h", "#include <memory>\n#include <unistd.h>\n",
             "game/dressup/DressUp.h:2: #include <unistd.h>: game/ may not use this header"),
            ("game/dressup/DressUp.h", "#include <png.h>\n", "may not use this header"),
            ("game/dressup/DressUp.h", "#include <sqlite3.h>\n", "may not use this header"),
            ("engine/scene/scene.h", '#include "../../game/core/keys.h"\n',
             "engine/ may not include game/"),
            ("platform/window.h", '#include "app/main.cpp"\n', "platform/ may not include app/"),
            ("game/core/keys.h", '#include "nowhere.h"\n', "names no file of the tree"),
            ("game/core/keys.h", '#include "dressup/DressUp.h"\n',
             "folder cycle: game/core -> game/dressup -> game/core"),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel, text=text):
                tree = dict(CLEAN)
                tree[rel] = text
                code, out = run(tree)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
