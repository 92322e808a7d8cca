#!/usr/bin/env python3
"""Writes the room screen's layout, assets/Scenes/Room.json, and the lobby's two dialogs in
assets/Scenes/Lobby.json ("Root/pnl_system_msg", "Root/pnl_reward_lobby"; the rest of that file is
written by hand and kept byte for byte), from the generator in this folder.

    python3 tools/layout/build.py            writes the files
    python3 tools/layout/build.py --check    writes nothing; exit 1 when a committed file differs
    python3 tools/layout/build.py --out F --show PATH[,PATH...]
                                             writes F with those objects (paths from a root, e.g.
                                             RoomOverlay/Root/CenPnl/popup_food) switched on, to
                                             look at a dialog in a headless screenshot

Before anything is written the layout is checked: every object the room panels find by path
exists (contract.py), and every locale key, sprite and sound it names exists in assets/.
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
from lobby_dialogs import with_dialogs  # noqa: E402
from lobby_npc import npc_zone  # noqa: E402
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


def with_npc_zone(lobby):
    """Puts the visitor area in place of "Root/pnl_npczone", or right after "Root/pnl_rooms"."""
    kids = next(c for c in lobby["roots"][0]["children"] if c["name"] == "Root")["children"]
    names = [c["name"] for c in kids]
    if "pnl_npczone" in names:
        kids[names.index("pnl_npczone")] = npc_zone()
    else:
        kids.insert(names.index("pnl_rooms") + 1, npc_zone())


def lobby_scene():
    """Lobby.json as committed with its generated dialogs and visitor area replaced, and the
    problems found."""
    with open(LOBBY, encoding="utf-8") as f:
        lobby = json.load(f)
    problems = with_dialogs(lobby)
    with_npc_zone(lobby)
    problems += ["LobbyOverlay: no object at " + p for p in contract.missing(lobby["roots"][0], contract.LOBBY)]
    return lobby, problems


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def problems_of(scene, lobby):
    roots = {r["name"]: r for r in scene["roots"]}
    out = ["RoomField: no object at " + p for p in contract.missing(roots["RoomField"], contract.FIELD)]
    out += ["RoomOverlay: no object at " + p for p in contract.missing(roots["RoomOverlay"], contract.OVERLAY)]
    with open(os.path.join(ASSETS, "Data", "Locale.json"), encoding="utf-8") as f:
        keys = {r["id"] for r in json.load(f)["stockz"]}
    out += ["locale key %s is not in the locale table" % k for k in sorted(kit.USED_KEYS - keys)]
    sprites = {os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ASSETS, "Atlas", "*", "*.svg"))}
    clips = {"Audio/" + os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ASSETS, "Audio", "*"))}
    for r in scene["roots"] + lobby["roots"]:
        for o in _walk(r):
            for c in o.get("components", []):
                if c.get("sprite") and c["sprite"] not in sprites:
                    out.append("%s: no sprite %s" % (o["name"], c["sprite"]))
                if c.get("clip") and c["clip"] not in clips:
                    out.append("%s: no clip %s" % (o["name"], c["clip"]))
    return out


def show(scene, paths):
    """Switches on each object of `paths` and its ancestors."""
    roots = {r["name"]: r for r in scene["roots"]}
    for path in paths:
        first, *steps = path.split("/")
        node = roots[first]
        for step in steps:
            node = next(c for c in node.get("children", []) if c["name"] == step)
            node.pop("active", None)


def main(argv):
    scene = room_scene()
    lobby, lobby_problems = lobby_scene()
    problems = problems_of(scene, lobby) + lobby_problems
    text = to_text(scene)
    lobby_text = to_text(lobby)
    if "--out" in argv:
        out = argv[argv.index("--out") + 1]
        if "--show" in argv:
            show(scene, argv[argv.index("--show") + 1].split(","))
        with open(out, "w", encoding="utf-8") as f:
            f.write(to_text(scene))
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
    print("layout: Room.json, %d objects%s" % (sum(1 for r in scene["roots"] for _ in _walk(r)),
                                                ", %d problems" % len(problems) if problems else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
