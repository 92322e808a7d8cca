#!/usr/bin/env python3
"""Writes every generated asset of Lindenmoor: sprites (SVG) into assets/Atlas/<folder>/ and
templates (JSON) into assets/Prefabs/. Run from anywhere: python3 tools/art/build.py"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

import badges  # noqa: E402
import cats  # noqa: E402
import furniture  # noqa: E402
import goods  # noqa: E402
import lobby  # noqa: E402
import npcs  # noqa: E402
import places  # noqa: E402
import prefabs  # noqa: E402
import ui  # noqa: E402


def write_folder(folder, sprites):
    path = os.path.join(ASSETS, "Atlas", folder)
    os.makedirs(path, exist_ok=True)
    stale = {f for f in os.listdir(path) if f.endswith(".svg")}
    for name, text in sorted(sprites.items()):
        fn = name + ".svg"
        stale.discard(fn)
        full = os.path.join(path, fn)
        old = open(full).read() if os.path.exists(full) else None
        if old != text:
            with open(full, "w") as f:
                f.write(text)
    for fn in stale:                      # sprites no generator makes any more
        os.remove(os.path.join(path, fn))
    return len(sprites)


def items():
    with open(os.path.join(ASSETS, "Data", "Item.json")) as f:
        return json.load(f)["stockz"]


FOLDERS = {
    "Furniture": [lambda out: furniture.build(out, items())],
    "Character": [cats.build, npcs.build],
    "Use": [lambda out: goods.build(out, items())],
    "Common": [ui.build, lobby.build, places.build, badges.build],
}


def states():
    with open(os.path.join(ASSETS, "Data", "CatState.json")) as f:
        return json.load(f)["stockz"]


def compact_json(value):
    """Indented JSON with short arrays of numbers kept on one line."""
    text = json.dumps(value, indent=1, ensure_ascii=False)
    return re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text)


def write_templates(folders):
    n = 0
    for folder, templates in folders.items():
        path = os.path.join(ASSETS, "Prefabs", folder)
        os.makedirs(path, exist_ok=True)
        stale = {f for f in os.listdir(path) if f.endswith(".json")}
        for name, t in sorted(templates.items()):
            fn = name + ".json"
            stale.discard(fn)
            text = compact_json(t) + "\n"
            full = os.path.join(path, fn)
            if not os.path.exists(full) or open(full).read() != text:
                with open(full, "w") as f:
                    f.write(text)
            n += 1
        for fn in stale:
            os.remove(os.path.join(path, fn))
    return n


def main():
    for folder, builders in FOLDERS.items():
        sprites = {}
        for b in builders:
            b(sprites)
        print("%s: %d sprites" % (folder, write_folder(folder, sprites)))
    print("Prefabs: %d templates" % write_templates(prefabs.build(items(), states())))


if __name__ == "__main__":
    main()
