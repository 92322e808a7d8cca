#!/usr/bin/env python3
"""Checks that the includes of src/ follow the layers' arrows (DESIGN.md, "Layers").

Every `#include "folder/..."` of a file under src/ names the folder it reaches; a folder may reach
itself and the folders listed for it below, nothing else. The engine's subfolders count one by
one, so that `engine/io` may not reach `engine/render`. The registry header `core/Global.h` is the
one door into the core for the rules and the screens.

    tools/layers/check.py [SRC_DIR]      exit 1 listing every include that climbs
    tools/layers/check.py --self-test    proves that a climbing include is found
"""
import os
import re
import sys
import tempfile

ENGINE = {"engine/" + d for d in ("platform", "audio", "scene", "io", "input", "render", "sandbox", "driver")}
LOW = {"data", "engine/platform"}
GLOBAL = "core/Global.h"

# What each folder may include besides itself.
ALLOWED = {
    "engine/platform": set(),
    "data": {"engine/platform"},
    "state": LOW,
    "messages": LOW | {"state"},
    "rules": LOW | {"state", "messages", GLOBAL},
    "sim": LOW | {"state", "messages", "rules", GLOBAL},
    "ui": LOW | ENGINE | {"state"},
    "room": LOW | ENGINE | {"state", "messages", "rules", "ui", GLOBAL},
    "lobby": LOW | ENGINE | {"state", "messages", "rules", "ui", "room", GLOBAL},
    "services": LOW | ENGINE | {"state", "messages", "rules", "ui", GLOBAL},
}
for sub in ENGINE - {"engine/platform"}:
    ALLOWED[sub] = ENGINE - {sub}
ALLOWED["engine/io"] = ALLOWED["engine/io"] - {"engine/render"}

LAYERS = set(ALLOWED) | ENGINE | {"core"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The layer a path below src/ (a file or an include) belongs to."""
    parts = path.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    return parts[0]


def climbs(src):
    """Every include under `src` that its folder may not reach, as 'file: include' lines."""
    found = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            own = folder_of(rel)
            if own not in ALLOWED:
                continue  # the core and the app see everything
            with open(path, encoding="utf-8") as f:
                for inc in INCLUDE.findall(f.read()):
                    target = inc if inc == GLOBAL else folder_of(inc)
                    if target not in LAYERS and inc != GLOBAL:
                        continue  # a file beside it or a library, not a layer
                    if target != own and target not in ALLOWED[own]:
                        found.append(f"{rel}: {inc} ({own} may not include {target})")
    return sorted(found)


def self_test():
    with tempfile.TemporaryDirectory() as src:
        def write(rel, text):
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                f.write(text)
        write("ui/Panel.cpp", '#include "ui/Panel.h"\n#include "state/AccountInfo.h"\n#include "core/Global.h"\n')
        write("engine/io/Reader.cpp", '#include "engine/scene/World.h"\n#include "engine/render/Engine.h"\n')
        write("room/Door.cpp", '#include "core/Global.h"\n#include "rules/ModelMgr.h"\n')
        write("state/Clock.cpp", '#include "rules/SecondMath.h"\n')
        got = climbs(src)
        want = [
            "engine/io/Reader.cpp: engine/render/Engine.h (engine/io may not include engine/render)",
            "state/Clock.cpp: rules/SecondMath.h (state may not include rules)",
            "ui/Panel.cpp: core/Global.h (ui may not include core/Global.h)",
        ]
        if got != want:
            print("self-test failed:\n  got  " + "\n       ".join(got) + "\n  want " + "\n       ".join(want))
            return 1
    print("self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    found = climbs(src)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) climb against the layers' arrows (DESIGN.md, Layers)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
