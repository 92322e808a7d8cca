#!/usr/bin/env python3
"""Writes every generated asset of Lindenmoor: sprites (SVG) into assets/Atlas/<folder>/ and
templates (JSON) into assets/Prefabs/<folder>/, from the item and cat-state tables.

    python3 tools/art/build.py           # write (files no generator makes any more are removed)
    python3 tools/art/build.py --check   # only compare; exit 1 when the committed files differ

The title images (tools/art/titles.py) and the sounds (tools/audio/synth.py) have their own tools."""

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
import furniture_sets  # noqa: E402,F401  (adds the grown house's pieces to furniture.PIECES)
import gem_packs  # noqa: E402
import goods  # noqa: E402
import lobby  # noqa: E402
import npcs  # noqa: E402
import places  # noqa: E402
import prefabs  # noqa: E402
import ui  # noqa: E402


def table(name):
    with open(os.path.join(ASSETS, "Data", name + ".json")) as f:
        return json.load(f)["stockz"]


def sprite_folders(items):
    """{atlas folder: {sprite name: svg text}}"""
    builders = {
        "Furniture": [lambda out: furniture.build(out, items)],
        "Character": [cats.build, npcs.build],
        "Use": [lambda out: goods.build(out, items)],
        "Common": [ui.build, lobby.build, places.build, badges.build, gem_packs.build],
    }
    folders = {}
    for folder, steps in builders.items():
        sprites = {}
        for step in steps:
            step(sprites)
        folders[folder] = sprites
    return folders


def compact_json(value):
    """Indented JSON with short arrays of numbers kept on one line."""
    text = json.dumps(value, indent=1, ensure_ascii=False)
    return re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text) + "\n"


def sync(path, ext, files, check):
    """Makes the folder hold exactly these files of its kind; returns the names that differ."""
    os.makedirs(path, exist_ok=True)
    stale = {f for f in os.listdir(path) if f.endswith(ext)}
    differ = []
    for name, text in sorted(files.items()):
        full = os.path.join(path, name + ext)
        stale.discard(name + ext)
        old = open(full).read() if os.path.exists(full) else None
        if old != text:
            differ.append(name)
            if not check:
                with open(full, "w") as f:
                    f.write(text)
    differ += sorted(stale)
    if not check:
        for fn in stale:
            os.remove(os.path.join(path, fn))
    return differ


def main(argv):
    check = "--check" in argv
    items = table("Item")
    differ = []
    for folder, sprites in sprite_folders(items).items():
        changed = sync(os.path.join(ASSETS, "Atlas", folder), ".svg", sprites, check)
        differ += ["Atlas/%s/%s" % (folder, n) for n in changed]
        print("Atlas/%s: %d sprites" % (folder, len(sprites)))
    for folder, templates in prefabs.build(items, table("CatState")).items():
        texts = {name: compact_json(t) for name, t in templates.items()}
        changed = sync(os.path.join(ASSETS, "Prefabs", folder), ".json", texts, check)
        differ += ["Prefabs/%s/%s" % (folder, n) for n in changed]
    if check and differ:
        print("art: %d file(s) differ from their generator: %s" % (len(differ), ", ".join(differ[:10])))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
