"""The lobby's house front: a vertical scroll of storeys under the roof and above the ground, each
storey holding doors made from one door template. There are enough doors for every cat of the cat
table and a few more, so that some doors stay closed."""

import copy
import json
import math
import os

from kit import INK, box, button, fill, fitter, image, obj, scroll, sound, text, vertical

HERE = os.path.dirname(os.path.abspath(__file__))
CAT_TABLE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Data", "Cat.json")

DOORS_PER_FLOOR = 3
SPARE_DOORS = 3  # closed doors beyond the last cat of the table
DOOR_X = (130, 360, 590)
DOOR_W, DOOR_H = 180, 240
FLOOR_H = 340
ROOF_H, GROUND_H = 300, 260

def cat_count():
    with open(CAT_TABLE, encoding="utf-8") as f:
        return len(json.load(f)["stockz"])


def floor_count(cats=None):
    return math.ceil(((cat_count() if cats is None else cats) + SPARE_DOORS) / DOORS_PER_FLOOR)


def face(name):
    return obj(name, box(0, 12, 124, 124), [image("", aspect=True)])


def marker(name, sprite, w, h, y=0):
    return obj(name, box(0, y, w, h), [image(sprite)], active=False)


def door_template():
    """One door: the door button with the cat's face and, over it, the closed door with the hidden
    cat's silhouette; below, the name plate (a 16-byte name in two lines at size 14) that shows the
    name, the event marker, the empty room's marker or the closed room's marker."""
    slot = obj("btn_catslot", fill(), [image("door_open", hit=True), button(), *sound("sfx_open", "Click")], [
        face("img_catface"),
        obj("slot_cathide", fill(), [image("door_closed")], [face("img_cathide")]),
    ])
    plate = obj("pnl_nametag", box(0, -90, 222, 56), [image("nametag")], [
        obj("Text", fill(8, 9, 8, 3), [text("", 14, INK, fit=(14, 18))]),
        marker("img_event", "mark_event", 48, 48),
        marker("img_empty", "mark_empty", 44, 44),
        marker("img_closed", "mark_closed", 80, 60, 2),
    ])
    # The cat's most pressing need, on the door's top corner; the door's button takes its taps.
    badge = obj("img_badge", box(10, 10, 64, 64, "tr", "tr"), [image("npc_plate")],
                [obj("img_icon", box(0, 2, 42, 42), [image("icon_sick", aspect=True)])], active=False)
    return obj("door", box(0, 34, DOOR_W, DOOR_H, "bl", "bc"), [], [slot, plate, badge])


def door(template, number, x):
    d = copy.deepcopy(template)
    d["name"] = "door (%d)" % number
    d["rect"]["anchoredPosition"] = [x, 34]
    return d


def storey(template, number):
    first = (number - 1) * DOORS_PER_FLOOR + 1
    doors = [door(template, first + i, x) for i, x in enumerate(DOOR_X)]
    return obj("floor (%d)" % number, box(0, 0, 720, FLOOR_H), [image("house_storey")], doors)


def house_front(cats=None):
    """"pnl_rooms": the scroll view of the house, from the roof down to the ground."""
    template = door_template()
    floors = [storey(template, n) for n in range(1, floor_count(cats) + 1)]
    content = obj("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                  [vertical(control_width=True), fitter()],
                  [obj("roof", box(0, 0, 720, ROOF_H), [image("house_roof")])] + floors
                  + [obj("ground", box(0, 0, 720, GROUND_H), [image("house_ground")])])
    view = obj("Scroll View", fill(), [{"kind": "Image", "color": "#ffffff00"}, scroll("Viewport/Content")],
               [obj("Viewport", fill(), [{"kind": "RectMask2D"}], [content])])
    return view
