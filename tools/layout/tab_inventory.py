"""The contents of the inventory tab: its filter tabs, scrolling item slots and the item detail panel."""

from kit import INK, SOFT, WHITE, box, fill, fitter, horizontal, image, invisible_hit, obj, scroll, sound, text, toggle, toggle_group
from parts import closer, icon, label, text_button, value

SLOT_W, SLOT_H = 124, 156
FILTER_W, FILTER_H = 132, 56


def _filter_slot():
    """One filter tab: a toggle of the filters' group, its name filled by code."""
    return obj("filter", box(0, 0, FILTER_W, FILTER_H), [image("tab_off", hit=True), toggle("..", "img_on"),
                                                         *sound("sfx_click", "Click")], [
        obj("img_on", fill(), [image("tab_on")]),
        value("Text", fill(8, 4, 8, 4), 18, INK, fit=(10, 18)),
    ])


def _filters():
    content = obj("Content", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [0, 0]},
                  [horizontal(6, (4, 4, 4, 4)), fitter(True, False), toggle_group(allow_off=False)], [_filter_slot()])
    return obj("pnl_filter", box(0, -84, 692, FILTER_H + 8, "tc", "tc"),
               [invisible_hit(), scroll("Viewport/Content", horizontal_axis=True)],
               [obj("Viewport", fill(), [{"kind": "RectMask2D"}], [content])])


def _item_slot():
    """One owned item: a toggle of the list's group; the stack count or the placed mark on its icon."""
    return obj("slot_item", box(0, 0, SLOT_W, SLOT_H), [image("slot_bg", hit=True), toggle("..", "img_selected"),
                                                       *sound("sfx_click", "Click")], [
        obj("img_selected", fill(), [image("slot_selected")]),
        obj("img_itembg", box(0, -6, 82, 82, "tc", "tc"), [image("panel_inset")], [
            icon("ItemIcon", "icon_food_chicken", fill(8, 8, 8, 8)),
            icon("img_equipmark", "icon_check", box(-2, -2, 34, 34, "tr", "tr")),
            obj("stacks", box(-2, 2, 52, 28, "br", "br"), [image("panel_inset", "#5a3a22cc")],
                [value("txt_stack", fill(2, 0, 2, 0), 17, WHITE, initial="1")]),
        ]),
        # three lines: the longest item names (the colourways) in every language
        obj("ItemName", box(0, 2, SLOT_W - 8, 66, "bc", "bc"), [text("", 14, INK, fit=(8, 14))]),
    ])


def _items():
    grid = {"kind": "GridLayoutGroup", "padding": [10, 10, 8, 8], "cellSize": [SLOT_W, SLOT_H], "spacing": [10, 10],
            "constraint": "fixedColumnCount", "constraintCount": 5}
    content = obj("menu_inventory", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                  [grid, fitter(), toggle_group()], [_item_slot()])
    view = obj("Scroll View", fill(), [invisible_hit(), scroll("Viewport/menu_inventory")],
               [obj("Viewport", fill(), [{"kind": "RectMask2D"}], [content])])
    return obj("pnl_main_inven", fill(14, 14, 14, 158), [image("panel_inset")], [view])


def _detail_buttons():
    keys = (("btn_equip", "UI/INVEN/EQUIP", "btn_primary"), ("btn_use", "UI/INVEN/USE", "btn_primary"),
            ("btn_takeoff", "UI/INVEN/TAKEOFF", "btn_secondary"), ("btn_resell", "UI/INVEN/RESELL", "btn_gold"))
    return obj("btn_group", box(-20, 14, 300, 70, "br", "br"), [horizontal(10, align="MiddleRight")],
               [text_button(n, k, box(0, 0, 140, 70), s, size=24) for n, k, s in keys])


def _detail():
    """The selected item: its picture, name, kind, price and text, and what can be done with it."""
    info = obj("pnl_iteminfo", box(164, -16, 440, 110, "tl", "tl"), [], [
        obj("item_name", box(0, 0, 440, 42, "tl", "tl"), [],
            [value("txt_itemname", fill(), 26, INK, "MiddleLeft", fit=(14, 26))]),
        obj("item_type", box(0, -42, 440, 30, "tl", "tl"), [],
            [value("txt_itemtype", fill(), 19, SOFT, "MiddleLeft", fit=(11, 19))]),
        obj("item_resellprice", box(0, -74, 440, 34, "tl", "tl"), [], [
            label("txt_label", "UI/INVEN/RESELL_PRICE", box(0, 0, 150, 34, "ml", "ml"), 19, SOFT, "MiddleLeft", fit=(11, 19)),
            icon("icon", "icon_gold", box(154, 0, 30, 30, "ml", "ml")),
            value("txt_price", box(190, 0, 200, 34, "ml", "ml"), 21, INK, "MiddleLeft", initial="0"),
        ]),
    ])
    slot = obj("slot_item", box(24, -18, 124, 124, "tl", "tl"), [image("slot_bg")], [
        obj("img_item", fill(12, 12, 12, 12), [image("icon_food_chicken", aspect=True)], [
            obj("img_stack", box(8, -8, 56, 30, "br", "br"), [image("panel_inset", "#5a3a22cc")],
                [value("txt_stack", fill(2, 0, 2, 0), 18, WHITE, initial="1")]),
        ]),
    ])
    desc = obj("item_desc", box(24, -150, 632, 62, "tl", "tl"), [image("panel_inset")],
               [value("txt_itemdesc", fill(14, 5, 14, 5), 17, INK, "UpperLeft", fit=(11, 17))])
    guide = obj("pnl_use_guide", box(24, 14, 330, 70, "bl", "bl"), [image("panel_pink")],
                [value("txt_guide", fill(16, 5, 16, 5), 17, INK, fit=(10, 17))])
    # Low enough that the grid's first row stays above it: choosing another item switches the detail.
    return obj("pnl_ItemInfo_forBag", box(0, 14, 680, 300, "bc", "bc"), [image("panel_popup", hit=True)],
               [slot, info, desc, _detail_buttons(), guide, closer("..", box(-8, -8, 60, 60, "tr", "tr"))],
               active=False)


def content():
    """The children added to the tab's panel object, after its title and close control."""
    return [_filters(), _items(), _detail()]
