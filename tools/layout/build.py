#!/usr/bin/env python3
"""Writes the room screen's layout, assets/Scenes/Room.json, and the lobby screen's,
assets/Scenes/Lobby.json, from the generator in this folder.

    python3 tools/layout/build.py            writes the files
    python3 tools/layout/build.py --check    writes nothing; exit 1 when a committed file differs
    ... --paths FILE                         also checks the layouts against the widget paths the
                                             panels declare (FILE: written by the build,
                                             build/<dir>/widget-paths.txt)
    python3 tools/layout/build.py --out F --show PATH[,PATH...]
                                             writes F with those objects (paths from a root, e.g.
                                             RoomOverlay/Root/CenPnl/popup_food, or
                                             LobbyOverlay/Root/pnl_cat_unlock) switched on, to
                                             look at a dialog in a headless screenshot

Before anything is written the layouts are checked: every object the room and lobby panels find
by path exists (with --paths; contract.py), and every locale key, sprite and sound they name exists
in assets/.
Exit status 1 and a list of problems otherwise.
"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import contract  # noqa: E402
import kit  # noqa: E402
from lobby import lobby_scene  # noqa: E402
from room_dialogs import all_dialogs  # noqa: E402
from room_field import room_field  # noqa: E402
from room_overlay import overlay_root  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
ROOM = os.path.join(ASSETS, "Scenes", "Room.json")
LOBBY = os.path.join(ASSETS, "Scenes", "Lobby.json")


def room_scene():
    overlay = kit.obj("RoomOverlay", {"sizeDelta": [720, 1280]},
                      [{"kind": "Canvas", "sortingOrder": 5}, {"kind": "RoomOverlay"}],
                      [overlay_root(all_dialogs())])
    return {"roots": [room_field(), overlay]}


def to_text(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def _walk(o):
    yield o
    for c in o.get("children", []):
        yield from _walk(c)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def problems_of(scenes, declared):
    """The problems of the layouts; `declared` maps a root object's name to its panels' paths
    (none: the paths are not checked)."""
    roots = [r for scene in scenes for r in scene["roots"]]
    out = []
    if declared is not None:
        for name in sorted(set(declared) - {r["name"] for r in roots}):
            out.append("no root object %s, which the panels bind" % name)
        out += ["%s: no object at %s" % (r["name"], p) for r in roots for p in contract.missing(r, declared.get(r["name"], []))]
    with open(os.path.join(ASSETS, "Data", "Locale.json"), encoding="utf-8") as f:
        keys = {r["id"] for r in json.load(f)["stockz"]}
    out += ["locale key %s is not in the locale table" % k for k in sorted(kit.USED_KEYS - keys)]
    sprites = {os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ASSETS, "Atlas", "*", "*.svg"))}
    clips = {"Audio/" + os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ASSETS, "Audio", "*"))}
    for r in roots:
        for o in _walk(r):
            for c in o.get("components", []):
                if c.get("sprite") and c["sprite"] not in sprites:
                    out.append("%s: no sprite %s" % (o["name"], c["sprite"]))
                if c.get("clip") and c["clip"] not in clips:
                    out.append("%s: no clip %s" % (o["name"], c["clip"]))
    return out


def show(scenes, paths):
    """Switches on each object of `paths` and its ancestors."""
    roots = {r["name"]: r for scene in scenes for r in scene["roots"]}
    for path in paths:
        first, *steps = path.split("/")
        node = roots[first]
        for step in steps:
            node = next(c for c in node.get("children", []) if c["name"] == step)
            node.pop("active", None)


def main(argv):
    scene = room_scene()
    lobby = lobby_scene()
    declared = contract.load(argv[argv.index("--paths") + 1]) if "--paths" in argv else None
    problems = problems_of((scene, lobby), declared)
    text = to_text(scene)
    lobby_text = to_text(lobby)
    if "--out" in argv:
        out = argv[argv.index("--out") + 1]
        if "--show" in argv:
            show((scene, lobby), argv[argv.index("--show") + 1].split(","))
        # the scene of the first path shown (the room's by default)
        first = argv[argv.index("--show") + 1] if "--show" in argv else ""
        with open(out, "w", encoding="utf-8") as f:
            f.write(to_text(lobby if first.startswith("LobbyOverlay") else scene))
    elif "--check" in argv:
        for path, want in ((ROOM, text), (LOBBY, lobby_text)):
            if read(path) != want:
                problems.append("assets/Scenes/%s is not what tools/layout gives: run tools/layout/build.py"
                                % os.path.basename(path))
    elif not problems:
        for path, want in ((ROOM, text), (LOBBY, lobby_text)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(want)
    for p in problems:
        print("layout: " + p, file=sys.stderr)
    print("layout: Room.json, %d objects; Lobby.json, %d objects%s"
          % (sum(1 for r in scene["roots"] for _ in _walk(r)), sum(1 for r in lobby["roots"] for _ in _walk(r)),
             ", %d problems" % len(problems) if problems else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
