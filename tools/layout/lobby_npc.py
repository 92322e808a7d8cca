"""The lobby's visitor area, "Root/pnl_npczone": a band along the bottom of the screen with one
toggle per visitor (one toggle group on the band) and, in each toggle, the visitor's panel, which
opens above the band over the house front while the toggle is on.

The three newsboys share one place in the row: only one of them visits at a time."""

import tab_shop
from kit import INK, SOFT, WHITE, box, button, fill, filled, image, listener, obj, sound, strip, text, toggle, toggle_group
from parts import icon, label, text_button, value

BAND_H = 170
ZONE_H = BAND_H        # the house front ends above the band
SPOT_W = 180            # one place in the row per visitor (the newsboys share the last)
PLATE = 156             # a visitor's toggle
PANEL_W, TITLE_H = 720, 76
TALK_W = 688
PLATE_Y = (BAND_H - PLATE) // 2
PANEL_SPEAK_SIZE = 24

# (toggle, panel, sprite, name key, place in the row, panel kind)
VISITORS = [
    ("btn_butler", "pnl_buttler", "npc_butler", "UI/NPC/BUTLER", 0, "butler"),
    ("btn_catgod", "pnl_catgod", "npc_catgod", "UI/NPC/CATGOD", 1, "catgod"),
    ("btn_peddler", "pnl_peddler", "npc_peddler", "UI/NPC/PEDDLER", 2, "peddler"),
    ("btn_newsboy_gem", "pnl_newboy_gem", "npc_gemboy", "UI/NPC/GEMBOY", 3, "newsboy"),
    ("btn_newsboy_gold", "pnl_newboy_gold", "npc_goldboy", "UI/NPC/GOLDBOY", 3, "newsboy"),
    ("btn_newsboy_heart", "pnl_newboy_heart", "npc_heartboy", "UI/NPC/HEARTBOY", 3, "newsboy"),
]


def timer_row(x, y, name="txt_RemainTime"):
    """The time left before the visitor leaves: clock, "leaves in" and the time, left edge at `x`,
    its middle `y` below the top of the parent."""
    return [
        icon("img_clock", "icon_clock", box(x, -y, 36, 36, "tl", "ml")),
        label("txt_leaves", "UI/NPC/LEAVES_IN", box(x + 42, -y, 190, 40, "tl", "ml"), 20, SOFT, "MiddleLeft",
              fit=(11, 20)),
        value(name, box(x + 236, -y, 96, 40, "tl", "ml"), 24, INK, "MiddleLeft", initial="00:00"),
    ]


def talk(sprite, height, timed):
    """Portrait and spoken line; a timed visitor shows the time left under the line."""
    speak_h = height - (52 if timed else 16)
    kids = [
        obj("slot_potrait", box(8, 0, 190, height - 16, "ml", "ml"), [image("slot_bg")],
            [obj("img_face", fill(8, 8, 8, 8), [image(sprite, aspect=True)])]),
        obj("img_speech", box(208, -8, 472, speak_h, "tl", "tl"), [image("panel_speech")]),
        obj("txt_speak", box(230, -22, 428, speak_h - 28, "tl", "tl"),
            [text("", PANEL_SPEAK_SIZE, INK, "MiddleLeft", (13, PANEL_SPEAK_SIZE))]),
    ]
    if timed:
        kids += timer_row(230, height - 24)
    return obj("pnl_talk", box(0, -TITLE_H, TALK_W, height, "tc", "tc"), [], kids)


def mileage():
    """The cat god's offering bar and the button that pays its step."""
    bar = obj("fill_area", box(20, 18, 420, 48, "bl", "bl"), [image("gauge_frame")], [
        obj("fill", fill(4, 4, 4, 4), [filled("gauge_fill_gold")],
            [value("Text", fill(), 22, INK, initial="0 / 0")]),
    ])
    return obj("pnl_milage", box(0, -(TITLE_H + 240), TALK_W, 132, "tc", "tc"), [image("panel_inset")], [
        icon("img_mileage", "icon_mileage", box(16, -12, 40, 40, "tl", "tl")),
        label("txt_mileage", "UI/NPC/MILEAGE", box(62, -12, 360, 40, "tl", "tl"), 22, SOFT, "MiddleLeft", fit=(12, 22)),
        bar,
        text_button("btn_reward", "UI/NPC/MILEAGE_REWARD", box(-16, 0, 216, 84, "mr", "mr"), "btn_gold", size=22),
    ])


def goods(top):
    """The peddler's nine goods: the shop's goods slot, cloned into a 3 × 3 grid."""
    slots = []
    for i in range(9):
        s = tab_shop.slot(i)
        x = 16 + (i % 3) * (tab_shop.SLOT_W + tab_shop.GAP)
        s["rect"] = box(x, -(i // 3) * (tab_shop.SLOT_H + tab_shop.GAP), tab_shop.SLOT_W, tab_shop.SLOT_H, "tl", "tl")
        slots.append(s)
    height = 3 * tab_shop.SLOT_H + 2 * tab_shop.GAP
    return obj("menu_goods", box(0, -top, PANEL_W, height, "tc", "tc"), [toggle_group()], slots), height


def _named(o, name):
    return next(c for c in o["children"] if c["name"] == name)


def detail():
    """The chosen good over the peddler's line: the shop's detail panel with its buy button alone
    (the peddler neither keeps goods nor previews them)."""
    d = tab_shop.selection()
    d["rect"] = box(0, -(TITLE_H - 4), 696, 168, "tc", "tc")
    group = _named(d, "btn_group")
    group["children"] = [c for c in group["children"] if c["name"] != "btn_previews"]
    _named(group, "btn_keep")["active"] = False
    _named(group, "btn_buy")["rect"] = box(0, 0, 210, 72)
    group["rect"] = box(-16, -8, 210, 136, "mr", "mr")
    return d


def panel(name, x, title_key, kids, height):
    """A visitor's panel, above the band whatever the toggle's place (`x`): a paper frame that keeps
    taps from reaching the house, the visitor's name on a ribbon, a close control that switches the
    toggle off."""
    frame = [
        obj("img_title", box(0, 4, 440, 72, "tc", "tc"), [image("ribbon")],
            [label("txt_title", title_key, fill(56, 10, 56, 12), 28, WHITE, fit=(16, 28))]),
        obj("btn_close", box(-12, -12, 64, 64, "tr", "tr"), [
            image("btn_close", hit=True), button(listener("onClick", "../..", "Toggle.SetIsOn", False)),
            {"kind": "BackButton"}, *sound("sfx_close", "Click")]),
    ]
    return obj(name, box(-x, BAND_H - PLATE_Y, PANEL_W, height, "bl", "bl"),
               [image("panel_paper", hit=True), button(tint=False), *sound("sfx_open", "Open")],
               frame + kids, active=False)


def contents(kind, sprite):
    """The children of a visitor's panel after its frame, and the panel's height."""
    if kind == "butler":
        return [talk(sprite, 200, False)], TITLE_H + 200 + 16
    if kind == "catgod":
        return [talk(sprite, 230, True), mileage()], TITLE_H + 240 + 132 + 16
    if kind == "newsboy":
        ad = text_button("btn_ad", "UI/NPC/ADS_BUTTON", box(0, 20, 340, 88, "bc", "bc"), "btn_primary", size=26,
                         icon_sprite="icon_ad")
        pay = value("txt_pay", box(0, 20 + 88 + 6, 400, 30, "bc", "bc"), 20, INK)
        return [talk(sprite, 230, True), pay, ad], TITLE_H + 230 + 16 + 30 + 6 + 88 + 20
    talk_h = 168
    grid, grid_h = goods(TITLE_H + talk_h + 8)
    bottom = TITLE_H + talk_h + 8 + grid_h
    timer = timer_row(24, bottom + 28)
    return [talk(sprite, talk_h, False), grid] + timer + [detail()], bottom + 52


def visitor(toggle_name, panel_name, sprite, key, place, kind):
    x = place * SPOT_W + (SPOT_W - PLATE) // 2
    kids, height = contents(kind, sprite)
    return obj(toggle_name, box(x, 0, PLATE, PLATE, "ml", "ml"), [
        image("npc_plate", hit=True),
        toggle("..", "img_on", listener("onValueChanged", panel_name, "SetActive")),
        *sound("sfx_click", "Click"),
    ], [
        obj("img_on", fill(), [image("npc_plate_on")]),
        obj("img_face", box(0, 10, 124, 124, "tc", "tc"), [image(sprite, aspect=True)]),
        obj("img_nametag", box(0, 4, 170, 44, "bc", "bc"), [image("nametag")],
            [label("Text", key, fill(8, 2, 8, 2), 18, INK, fit=(10, 18))]),
        panel(panel_name, x, key, kids, height),
    ], active=(kind == "butler"))


def npc_zone():
    """The complete "pnl_npczone" object, a child of the lobby overlay's "Root"."""
    return obj("pnl_npczone", strip("bottom", BAND_H), [image("panel_bg", hit=True), toggle_group()],
               [visitor(*v) for v in VISITORS])
