#!/usr/bin/env python3
"""Review mock-ups: composes sprites into one SVG the way the screens will place them, then draws
it with tools/art/raster (nanosvg). `room` lays out the twelve templates of a room exactly as the
room field does (template rectangles, y up, pivot at the template's anchored position) with a cat
on every standing point of a state; `lobby` stacks the house front with doors in their looks.

    python3 tools/art/mockup.py room [OUT.png] [cat1] [pose] [item ...]
    python3 tools/art/mockup.py lobby [OUT.png]
"""

import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
FOLDERS = ("Furniture", "Character", "Use", "Common")
SLOTS = ["Wallpaper", "Floortile", "Rug", "Picture", "Window", "Cattower", "Table", "Chair", "Catbed",
         "Floordeco", "Cattoilet", "Feedbowl"]


class Composer:
    def __init__(self, w, h):
        self.w, self.h, self.parts, self.k = w, h, [], 0

    def sprite_file(self, name):
        for f in FOLDERS:
            p = os.path.join(ASSETS, "Atlas", f, name + ".svg")
            if os.path.exists(p):
                return p
        raise SystemExit("mockup: no sprite %s" % name)

    def place(self, name, x, y, w, h):
        """Draws a sprite stretched into the box (x, y, w, h), y down."""
        text = open(self.sprite_file(name)).read()
        sw = float(re.search(r'width="([\d.]+)"', text).group(1))
        sh = float(re.search(r'height="([\d.]+)"', text).group(1))
        body = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
        self.k += 1
        body = body.replace('id="g', 'id="m%dg' % self.k).replace("url(#g", "url(#m%dg" % self.k)
        self.parts.append('<g transform="translate(%.2f %.2f) scale(%.4f %.4f)">%s</g>' % (x, y, w / sw, h / sh, body))

    def rect(self, x, y, w, h, colour, opacity=1.0):
        self.parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="%.2f"/>' %
                          (x, y, w, h, colour, opacity))

    def render(self, out, scale=1.0):
        svg = os.path.join(ROOT, "build", "art", "mockup.svg")
        os.makedirs(os.path.dirname(svg), exist_ok=True)
        with open(svg, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' %
                    (self.w, self.h, self.w, self.h, "".join(self.parts)))
        subprocess.check_call([os.path.join(HERE, "raster"), "png", svg, out, str(int(self.w * scale)),
                               str(int(self.h * scale))])
        print(out)


def load_template(folder, name):
    with open(os.path.join(ASSETS, "Prefabs", folder, name + ".json")) as f:
        return json.load(f)


def rect_of(obj, parent):
    """World rectangle (min x, min y, w, h; y up) of an object inside its parent rectangle."""
    r = obj.get("rect", {})
    amin, amax = r.get("anchorMin", [0.5, 0.5]), r.get("anchorMax", [0.5, 0.5])
    piv, pos = r.get("pivot", [0.5, 0.5]), r.get("anchoredPosition", [0, 0])
    sd = r.get("sizeDelta", [100, 100])
    px, py, pw, ph = parent
    a0 = (px + pw * amin[0], py + ph * amin[1])
    a1 = (px + pw * amax[0], py + ph * amax[1])
    w, h = a1[0] - a0[0] + sd[0], a1[1] - a0[1] + sd[1]
    ref = (a0[0] + (a1[0] - a0[0]) * piv[0], a0[1] + (a1[1] - a0[1]) * piv[1])
    pp = (ref[0] + pos[0], ref[1] + pos[1])
    return (pp[0] - w * piv[0], pp[1] - h * piv[1], w, h), pp


def sprite_of(obj):
    for c in obj.get("components", []):
        if c.get("kind") == "Image" and c.get("sprite"):
            return c["sprite"]
    return None


def draw_tree(comp, obj, parent, to_screen, show=lambda o: True):
    box, pivot = rect_of(obj, parent)
    if obj.get("active", True) and show(obj):
        s = sprite_of(obj)
        if s:
            x, y, w, h = to_screen(box)
            comp.place(s, x, y, w, h)
        for ch in obj.get("children", []):
            draw_tree(comp, ch, box, to_screen, show)
    return box, pivot


def room(out, cat="cat1", pose="idle", items=()):
    """One room, 700 wide, camera at its centre showing 720 x 1280 units."""
    comp = Composer(720, 1280)
    comp.rect(0, 0, 720, 1280, "#3a2a24")
    room_rect = (-350, -640, 700, 1280)

    def to_screen(b):
        x, y, w, h = b
        return (x + 360, 640 - (y + h), w, h)

    chosen = {}
    for it in items:
        for slot in SLOTS:
            if it.startswith(slot.lower() + "_"):
                chosen[slot] = it
    with open(os.path.join(ASSETS, "Data", "CatState.json")) as f:
        states = json.load(f)["stockz"]
    anchor = next((s["anchor"] for s in states if s["sprite"] == pose), "spot_sit")
    spots = []
    for slot in SLOTS:
        name = chosen.get(slot, "def_" + slot.lower())
        folder = slot if name in chosen.values() else "def"
        t = load_template(folder, name)
        box, _ = draw_tree(comp, t, room_rect, to_screen)
        for ch in t.get("children", []):
            if anchor in ch.get("name", ""):
                _, p = rect_of(ch, box)
                spots.append(p)
                break
    cat_t = load_template("Cat", cat)
    for p in spots or [(0, -200)]:
        parent = (p[0], p[1], 0, 0)
        draw_tree(comp, cat_t, parent, to_screen, show=lambda o: o.get("name") in (None, cat, pose) or
                  o is cat_t)
    comp.render(out, 0.75)


def lobby(out):
    comp = Composer(720, 1280)
    comp.place("lobby_bg", 0, 0, 720, 1280)
    y = 150
    comp.place("house_roof", 0, y, 720, 300)
    y += 300
    looks = ["door_open", "door_open", "door_locked", "door_open", "door_closed", "door_closed"]
    for floor in range(2):
        comp.place("house_storey", 0, y, 720, 340)
        for i, x in enumerate((130, 360, 590)):
            n = floor * 3 + i
            comp.place(looks[n], x - 90, y + 306 - 240, 180, 240)
            if looks[n] == "door_open":
                comp.place("cat%d_face" % (n + 1), x - 62, y + 112, 124, 124)
            elif looks[n] == "door_locked":
                comp.place("cat%d_hide" % (n + 1), x - 62, y + 112, 124, 124)
            comp.place("nametag", x - 64, y + 248, 128, 56)
            if looks[n] == "door_closed":
                comp.place("mark_closed", x - 40, y + 238, 80, 60)
            if n == 1:
                comp.place("mark_event", x + 40, y + 240, 48, 48)
        y += 340
    comp.place("house_ground", 0, y, 720, 260)
    for i, icon in enumerate(("icon_gold", "icon_gem", "icon_heart")):
        comp.place("currency_plate", 30 + i * 230, 30, 200, 64)
        comp.place(icon, 22 + i * 230, 22, 76, 76)
    for i, npc in enumerate(("npc_butler", "npc_catgod", "npc_peddler", "npc_goldboy")):
        comp.place("slot_bg", 14 + i * 130, 1140, 124, 124)
        comp.place(npc, 18 + i * 130, 1142, 116, 116)
    comp.render(out, 0.75)


def main(argv):
    kind = argv[1] if len(argv) > 1 else "room"
    out = argv[2] if len(argv) > 2 else os.path.join(ROOT, "build", "art", kind + ".png")
    if kind == "room":
        room(out, *(argv[3:5] if len(argv) > 4 else argv[3:4]), items=argv[5:])
    else:
        lobby(out)


if __name__ == "__main__":
    main(sys.argv)
