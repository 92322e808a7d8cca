"""Scene-object templates of the room: one per furniture item (Prefabs/<EquipType>/<itemId>), the
twelve defaults of empty slots (Prefabs/def/def_<slot>) and one per cat (Prefabs/Cat/<refName>).

A furniture template is placed in a room layer that fills the room, anchored at the room's centre:
its pivot is the bottom centre of its box, at the slot's place. Its direct children are standing
points (their names carry the spot texts of the cat states), anchored at the box's bottom centre.
A cat template's pivot is where its paws touch the ground, so a cat moved onto a standing point
stands on it; its children are the poses, each showing the pose sprite over the whole box."""

import cats
import furniture as F

CAT_SIZE = 200          # world units of a cat sprite's square
SLOTS = ["Wallpaper", "Floortile", "Rug", "Picture", "Window", "Cattower", "Table", "Chair", "Catbed",
         "Floordeco", "Cattoilet", "Feedbowl"]


def spot(name, x, y):
    return {"name": name, "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [x, y],
                                   "sizeDelta": [10, 10]}}


def furniture_template(piece, slot, sprite):
    x, y = F.PLACE[slot]
    t = {"rect": {"pivot": [0.5, 0], "anchoredPosition": [x, y], "sizeDelta": [piece.w, piece.h]}}
    if sprite:
        t["components"] = [{"kind": "Image", "sprite": sprite, "raycastTarget": False}]
    if piece.spots:
        t["children"] = [spot(*s) for s in piece.spots]
    return t


def empty_template(slot):
    x, y = F.PLACE[slot]
    return {"rect": {"pivot": [0.5, 0], "anchoredPosition": [x, y], "sizeDelta": [10, 10]}}


def cat_template(ref, poses):
    pivot_y = round((cats.SIZE - cats.GROUND) / float(cats.SIZE), 4)
    return {
        "rect": {"pivot": [0.5, pivot_y], "sizeDelta": [CAT_SIZE, CAT_SIZE]},
        "children": [{"name": pose,
                      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "components": [{"kind": "Image", "sprite": "%s_%s" % (ref, pose), "raycastTarget": False}]}
                     for pose in poses],
    }


def build(items, states):
    """{folder: {name: template}} for every template the room needs."""
    out = {slot: {} for slot in SLOTS}
    out["def"] = {}
    out["Cat"] = {}
    for item in items:
        if item["type"] not in ("Furniture", 3):
            continue
        slot = F.slot_of(item["id"])
        out[slot][item["refName"]] = furniture_template(F.PIECES[item["id"]], slot, item["refName"])
    for slot in SLOTS:
        name = "def_" + slot.lower()
        piece = F.DEFAULTS.get(name)
        out["def"][name] = (furniture_template(piece, slot, F.DEFAULT_SPRITES[name]) if piece
                            else empty_template(slot))
    poses = []
    for s in states:
        if s["sprite"] and s["sprite"] not in poses:
            poses.append(s["sprite"])
    if "idle" not in poses:
        poses.insert(0, "idle")
    for c in cats.COATS:
        out["Cat"][c.ref] = cat_template(c.ref, poses)
    return out
