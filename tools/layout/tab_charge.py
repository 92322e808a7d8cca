"""The contents of the gem store tab: the repeatable gem packs in a grid and, below them, the
one-time packs in an area of their own. Each list holds one slot, which the tab clones per pack."""

from kit import INK, WHITE, box, button, fill, image, obj, sound, text
from parts import icon, label, value

SLOT_W, SLOT_H, GAP = 336, 144, 12
BONUS = "#d0455cff"
LOOP_TOP = -92  # below the title ribbon
ONCE_H = 212


def _grid(columns=2):
    return {"kind": "GridLayoutGroup", "cellSize": [SLOT_W, SLOT_H], "spacing": [GAP, GAP],
            "constraint": "fixedColumnCount", "constraintCount": columns, "childAlignment": "UpperCenter"}


def slot(pile):
    """One pack: the whole slot is its buy button; the gems beside their pile, the bonus below
    them, and the store's price on a button picture."""
    gems = obj("img_gems", box(12, 0, 112, 112, "ml", "ml"), [image(pile, aspect=True)], [
        value("txt_gems_body", box(10, 36, 190, 48, "mr", "ml"), 34, INK, "MiddleLeft", fit=(16, 34), initial="0"),
        value("txt_bonus_body", box(10, -2, 196, 32, "mr", "ml"), 17, BONUS, "MiddleLeft", initial=""),
    ])
    price = obj("charging_price", box(-12, 10, 190, 46, "br", "br"), [image("btn_gold")],
                [value("txt_cash", fill(10, 4, 10, 4), 22, WHITE, fit=(12, 22))])
    return obj("slot_charging", box(0, 0, SLOT_W, SLOT_H),
               [image("slot_bg", hit=True), button(), *sound("sfx_click", "Click")], [gems, price])


def content():
    """The children added to the tab's panel object, after its title and close control."""
    loop = obj("menu_charging", box(0, LOOP_TOP, 2 * SLOT_W + GAP, 2 * SLOT_H + GAP, "tc", "tc"), [_grid()],
               [slot("icon_gem_pack_1")])
    once = obj("pnl_bonus", box(0, 14, 696, ONCE_H, "bc", "bc"), [image("panel_pink")], [
        icon("img_ribbon", "icon_gem_pack_once", box(14, -4, 44, 44, "tl", "tl")),
        label("txt_once", "UI/CHARGE/ONCE", box(64, -4, 600, 44, "tl", "tl"), 22, INK, "MiddleLeft", fit=(12, 22)),
        obj("menu_charging", box(0, 12, 2 * SLOT_W + GAP, SLOT_H, "bc", "bc"), [_grid()],
            [slot("icon_gem_pack_once")]),
    ])
    unavailable = label("txt_unavailable", "UI/CHARGE/UNAVAILABLE", box(0, LOOP_TOP - 150, 600, 120, "tc", "tc"), 24,
                        INK, line=False)
    unavailable["active"] = False
    return [loop, once, unavailable]
