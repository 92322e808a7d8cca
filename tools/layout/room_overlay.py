"""The room overlay's bars: the top bar with the profile and level-up sheets, the shortcut row and
the five bottom tabs with their panels. The dialogs are in room_dialogs.py."""

from kit import (INK, SOFT, WHITE, assigned, box, button, fill, horizontal, image, listener, obj, strip,
                 text, toggle, toggle_group, sound, vertical)
import tab_charge
import tab_inventory
import tab_job
import tab_manage
import tab_shop
from parts import (DIM, amount_pair, closer, gauge, icon, label, row, scroll_list, sheet, text_button,
                   touch_area, value)

TOP_H = 268
TABS_H = 120
SHORTCUT_H = 92
SHEET_TOP = 280  # screen y of the sheets' top edge, just below the top bar


# -- top bar -----------------------------------------------------------------------------------
def currency(name, sprite, x):
    return obj(name, box(x, -18, 200, 64, "tl"), [image("currency_plate")], [
        obj("icon", box(-8, 0, 76, 76, "ml", "ml"), [image(sprite, aspect=True)]),
        value("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [27.0, 0.0],
                       "sizeDelta": [-90, -8]}, 28, INK, "MiddleRight", initial="0"),
    ])


def room_info():
    # the room number plate, the cat's name plate (wide enough for a 16-byte name at a fixed
    # size) and the profile sheet they open
    return obj("tpnl_roominfo", box(16, -96, 688, 72, "tl"), touch_area(
        listener("onClick", "pnl_profile", "SetActive", True),
        listener("onClick", "../tpnl_progress/pnl_catinfo", "SetActive", False)), [
        obj("pnl_room_number", box(0, 0, 150, 64, "ml", "ml"), [image("nametag", "#ffd9a8ff")],
            [value("txt_roomnumber", fill(10, 2, 10, 2), 24, INK, fit=(12, 24))]),
        obj("pnl_catname", box(160, 0, 468, 64, "ml", "ml"), [image("nametag")],
            [value("txt_catname", fill(20, 2, 20, 2), 26, INK)]),
        icon("img_profile", "icon_profile", box(0, 0, 56, 56, "mr", "mr")),
        profile(),
    ])


GAUGE_Y = -10  # the gauges sit low in the bar, their names above them


def gauge_name(name, key, x, w):
    """A gauge's name, small above its left end."""
    return label(name, key, box(x + 6, 24, w - 12, 24, "ml", "ml"), 16, SOFT, "MiddleLeft", fit=(11, 16))


def progress():
    return obj("tpnl_progress", box(16, -180, 688, 76, "tl"), touch_area(
        listener("onClick", "pnl_catinfo", "SetActive", True),
        listener("onClick", "../tpnl_roominfo/pnl_profile", "SetActive", False)), [
        obj("pnl_hunger", box(0, 0, 330, 76, "ml", "ml"), [], [
            icon("icon", "icon_hunger", box(0, 0, 60, 60, "ml", "ml")),
            gauge_name("txt_name", "UI/ROOM/GAUGE_FULLNESS", 66, 256),
            gauge("gage_hunger", box(66, GAUGE_Y, 256, 36, "ml", "ml"), "gauge_fill_green"),
        ]),
        obj("pnl_catlevel", box(0, 0, 344, 76, "mr", "mr"), [], [
            # the halo of a cat whose growth is full: its level-up is ready
            obj("img_glow", box(-22, 0, 128, 128, "ml", "ml"), [image("glow_gold", aspect=True)], active=False),
            gauge_name("txt_name", "UI/ROOM/GAUGE_GROWTH", 96, 248),
            obj("pnl_text", box(0, 0, 84, 76, "ml", "ml"), [image("badge_dot", "#f3a3a0ff")], [
                obj("Text", box(0, 14, 84, 26), [text("Lv.", 18, WHITE)], [
                    value("txt_level", box(0, -26, 84, 36), 30, WHITE, initial="1"),
                ]),
            ]),
            gauge("gage_level", box(0, GAUGE_Y, 248, 36, "mr", "mr"), "gauge_fill_pink"),
        ]),
        icon("img_levelup", "icon_levelup", box(0, 30, 36, 36, "mr", "mr")),
        level_up(),
    ])


def top_bar():
    return obj("TopPnl", strip("top", TOP_H), [{"kind": "Image", "color": "#fff6ebe0", "raycastTarget": False}], [
        obj("pnl_currency", strip("top", 90), [], [
            currency("pnl_gem", "icon_gem", 260), currency("pnl_gold", "icon_gold", 30),
            currency("pnl_heart", "icon_heart", 490)]),
        progress(),
        room_info(),
    ])


# -- profile sheet (placed from its parent, the room-info bar at screen y 96) -------------------
PROFILE_ROWS = [
    ("UI/PROFILE/PERSONALITY"), ("UI/PROFILE/BEST_FURNITURE"), ("UI/PROFILE/HEALTH"), ("UI/PROFILE/HOBBY"),
    ("UI/PROFILE/BEST_FOOD"), ("UI/PROFILE/WORST_FOOD"), ("UI/PROFILE/ROOM_GRADE"), ("UI/PROFILE/BEST_FRIEND"),
    ("UI/PROFILE/WORST_FRIEND"),
]


DETAIL_ROW_H = 44  # leaves the letter lists room for two rows of two lines


ROOM_COMMENT_ROW = 6  # "About the room": the cat's sentence on its room, in two lines
ROOM_COMMENT_ROW_H = 68


def value_panel(child_name, h=DETAIL_ROW_H, size=21):
    return obj("txt_right", box(-6, 0, 412, h - 4, "mr", "mr"), [],
               [value(child_name, fill(8, 0, 8, 0), size, INK, "MiddleLeft", fit=(12, size))])


def detail_rows():
    """The nine rows of the profile's details; the room comment's row holds two lines."""
    rows = []
    for i, key in enumerate(PROFILE_ROWS):
        h, size = (ROOM_COMMENT_ROW_H, 19) if i == ROOM_COMMENT_ROW else (DETAIL_ROW_H, 21)
        rows.append(row("pnl_list (%d)" % (i + 1), key, box(0, 0, 648, h, "tl"), value_panel("Text", h, size)))
    return rows


def head_row(name, key, child, y, h=46, value_w=250, size=22):
    return row(name, key, box(0, y, 410, h, "tl"), obj("txt_right", box(-6, 0, value_w, h - 4, "mr", "mr"), [], [
        value(child, fill(8, 0, 8, 0), size, INK, "MiddleLeft", fit=(12, size))]), label_w=410 - 6 - value_w, size=20)


def letter_slot():
    # every letter opens alike ("Dear Robin,"), so a row shows its first two lines, cut at the bottom
    return obj("slot_letter", box(0, 0, 300, 64), [image("slot_bg", hit=True), button(), *sound("sfx_click", "Click")], [
        icon("img_icon", "icon_letter", box(6, -8, 36, 36, "tl", "tl")),
        value("txt_letter", fill(46, 5, 8, 5), 16, INK, "UpperLeft"),
    ])


def food_slot():
    return obj("slot_food", box(0, 0, 300, 118), [], [
        obj("img_border", fill(), [image("slot_bg")], [
            icon("img_foodicon", "icon_food_chicken", box(8, -8, 52, 52, "tl")),
            value("txt_foodname", box(66, -6, 226, 28, "tl"), 19, INK, "MiddleLeft", fit=(12, 19)),
            value("txt_count", box(66, -34, 226, 24, "tl"), 16, SOFT, "MiddleLeft", fit=(10, 16)),
            obj("Fill Area", box(10, 10, 170, 30, "bl"), [image("gauge_frame")], [
                obj("Fill", fill(), [{"kind": "Image", "sprite": "gauge_fill_gold", "type": "filled",
                                      "fillMethod": "horizontal", "fillAmount": 1, "raycastTarget": False}]),
                value("txt_score", fill(), 18, INK, initial="0.0"),
            ]),
            text_button("btn_replay", "RESERVE/FOOD_SLOT_BUTTON", box(-8, 8, 104, 48, "br", "br"), "btn_secondary",
                        size=18),
        ]),
    ])


LISTS_SHIFT = ROOM_COMMENT_ROW_H - DETAIL_ROW_H  # the room comment's taller row pushes the lists down


def lists_block():
    letters = obj("pnl_letterlist", box(20, -604 - LISTS_SHIFT, 648, 196, "tl"), [], [
        label("txt_letters", "UI/PROFILE/LETTERS", box(8, 0, 316, 28, "tl"), 20, SOFT, "MiddleLeft"),
        label("txt_memories", "UI/PROFILE/MEMORIES", box(336, 0, 312, 28, "tl"), 20, SOFT, "MiddleLeft"),
        obj("img_bg", box(0, 0, 648, 166, "bl", "bl"), [image("panel_inset")], [
            scroll_list("Scroll View_1", box(4, 0, 318, 158, "ml", "ml"), letter_slot(), spacing=6, padding=(6, 6, 6, 6)),
            scroll_list("Scroll View_2", box(-4, 0, 318, 158, "mr", "mr"), letter_slot(), spacing=6, padding=(6, 6, 6, 6)),
        ]),
    ])
    foods = obj("pnl_foodlist", box(20, -808 - LISTS_SHIFT, 648, 158, "tl"), [], [
        label("txt_foods", "UI/PROFILE/FOODS", box(8, 0, 640, 28, "tl"), 20, SOFT, "MiddleLeft"),
        obj("img_bg", box(0, 0, 648, 130, "bl", "bl"), [image("panel_inset")], [
            scroll_list("Scroll View", fill(4, 2, 4, 2), food_slot(), horizontal_axis=True, padding=(4, 4, 4, 4)),
        ]),
    ])
    return [letters, foods]


def profile():
    head = obj("pnl_head", box(20, -16, 648, 160, "tl"), [], [
        obj("img_frame", box(0, 0, 156, 156, "ml", "ml"), [image("slot_bg")]),
        obj("img_cat", box(8, 0, 140, 140, "ml", "ml"), [image("cat1_face", aspect=True)]),
        obj("info_cat", box(-66, 0, 410, 160, "mr", "mr"), [], [
            # the name row holds a 16-byte name in two lines
            head_row("pbl_catname", "UI/PROFILE/NAME", "txt_catname", 0, h=62, value_w=274, size=17),
            head_row("pbl_gender", "UI/PROFILE/GENDER", "txt_gender", -66),
            head_row("pbl_catlevel", "UI/PROFILE/LEVEL", "txt_catlv", -114),
        ]),
    ])
    detail_h = 8 * DETAIL_ROW_H + ROOM_COMMENT_ROW_H + 8 * 2
    detail = obj("pnl_detail", box(20, -184, 648, detail_h, "tl"), [vertical(2)], detail_rows())
    # The sheet runs past the screen's bottom edge, over the bottom tabs, so none shows cut below it.
    rect = box(0, -(SHEET_TOP - 96), 688, 1280 + 24 - SHEET_TOP, "tl")
    return sheet("pnl_profile", rect, [head, detail] + lists_block())


# -- level-up sheet (placed from its parent, the progress bar at screen y 180) -------------------
def need_row(name, key, sprite, y):
    return obj(name, box(0, y, 648, 50, "tl"), [image("panel_inset")], [
        icon("icon", sprite, box(10, 0, 40, 40, "ml", "ml")),
        label("txt_label", key, box(58, 0, 270, 44, "ml", "ml"), 21, INK, "MiddleLeft", fit=(12, 21)),
        amount_pair(box(-150, 0, 40, 44, "mr"), "txt_slash"),
    ])


def currency_need(name, sprite, at):
    return obj(name, box(0, -34, 318, 56, at, at), [image("panel_inset")], [
        icon("icon", sprite, box(8, 0, 44, 44, "ml", "ml")),
        value("txt_current", box(60, 0, 120, 44, "ml", "ml"), 24, INK, "MiddleRight", initial="0"),
        obj("txt_sep", box(180, 0, 24, 44, "ml", "ml"), [text("/", 24, SOFT)]),
        value("txt_need", box(204, 0, 108, 44, "ml", "ml"), 24, INK, "MiddleLeft", initial="0"),
    ])


def finished(y=0):
    return obj("pnl_title_finish", box(-8, y, 170, 34, "tr", "tr"), [image("panel_mint")], [
        icon("icon", "icon_check", box(6, 0, 28, 28, "ml", "ml")),
        label("Text", "UI/LEVELUP/FINISHED", fill(36, 0, 6, 0), 18, INK, fit=(10, 18)),
    ], active=False)


def section_title(key):
    return label("txt_title", key, box(4, 0, 440, 34, "tl"), 22, SOFT, "MiddleLeft", fit=(12, 22))


def need_item_slot():
    return obj("slot_needitem", box(0, 0, 648, 64), [image("slot_bg")], [
        icon("img_icon", "icon_food_chicken", box(8, 0, 52, 52, "ml", "ml")),
        value("txt_itemname", box(68, 0, 260, 52, "ml", "ml"), 21, INK, "MiddleLeft", fit=(12, 21)),
        amount_pair(box(-150, 0, 40, 44, "mr"), "txt_slash"),
    ])


def level_up():
    title = obj("pnl_lvinfo_title", box(20, -16, 648, 96, "tl"), [], [
        label("txt_title", "UI/LEVELUP/TITLE", box(4, -4, 340, 40, "tl"), 28, INK, "MiddleLeft", fit=(14, 28)),
        value("txt_catexp_tltle", box(4, 6, 340, 40, "bl"), 22, SOFT, "MiddleLeft", fit=(12, 22)),
        text_button("btn_levelup", "UI/LEVELUP/BUTTON", box(-64, 0, 228, 76, "mr", "mr"), "btn_primary",
                    [], size=24, icon_sprite="icon_levelup"),
        icon("levelup_aleart", "badge_dot", box(-60, -2, 30, 30, "tr", "tr")),
    ])
    currency = obj("pnl_needcurrency", box(20, -124, 648, 92, "tl"), [], [
        section_title("UI/LEVELUP/NEED_CURRENCY"),
        currency_need("pnl_needgold", "icon_gold", "tl"),
        currency_need("pnl_needgem", "icon_gem", "tr"),
    ])
    actions = obj("pnl_needaction", box(20, -228, 648, 252, "tl"), [], [
        section_title("UI/LEVELUP/NEED_ACTION"),
        finished(),
        obj("pnl_list", box(0, -38, 648, 212, "tl"), [], [
            need_row("pnl_gainheart", "UI/LEVELUP/GAIN_HEART", "icon_heart", 0),
            need_row("pnl_talkcount", "UI/LEVELUP/TALK", "icon_talk", -54),
            need_row("pnl_walkcount", "UI/LEVELUP/WALK", "icon_walk", -108),
            need_row("pnl_feedcount", "UI/LEVELUP/FEED", "icon_feed", -162),
        ]),
    ])
    items = obj("pnl_needitem", box(20, -492, 648, 180, "tl"), [], [
        section_title("UI/LEVELUP/NEED_ITEM"),
        finished(),
        obj("pnl_list", box(0, -38, 648, 140, "tl"), [vertical(8)], [need_item_slot()]),
    ])
    top_level = obj("pnl_maxlevel", box(20, -124, 648, 548, "tl"), [image("panel_mint"), assigned("maxLevelObj")], [
        icon("icon", "star_full", box(0, 60, 120, 120)),
        label("Text", "UI/LEVELUP/MAX", box(0, -50, 560, 80), 32, INK, fit=(16, 32)),
    ], active=False)
    rect = box(0, -(SHEET_TOP - 180), 688, 700, "tl")
    return sheet("pnl_catinfo", rect, [title, currency, actions, items, top_level])


# -- shortcut row --------------------------------------------------------------------------------
SHORTCUTS = [("tbtn_memo", "icon_letter"), ("tbtn_memory", "icon_memory"), ("tbtn_peddler", "npc_peddler"),
             ("tbtn_ad", "icon_ad"), ("tbtn_catgod", "npc_catgod"), ("tbtn_job", "icon_tab_job"),
             ("tbtn_achiev", "icon_achieve")]


def shortcut(name, sprite):
    return obj(name, box(0, 0, 70, 70), [image("panel_popup", hit=True), button(), *sound("sfx_click", "Click")],
               [icon("icon", sprite, fill(8, 8, 8, 8))])


def shortcut_row():
    lobby = obj("tbtn_toLobby", box(0, 0, 160, 70), [image("btn_primary", hit=True), button(),
                                                     *sound("sfx_click", "Click")], [
        icon("icon", "arrow_left", box(6, 0, 48, 48, "ml", "ml")),
        label("Text", "UI/ROOM/TO_LOBBY", fill(54, 4, 8, 4), 22, WHITE, fit=(12, 22)),
    ])
    lobby["components"][0]["raycastTarget"] = True
    return obj("SubBotPnl", strip("bottom", SHORTCUT_H, TABS_H), [horizontal(6, (16, 16, 11, 11))],
               [lobby] + [shortcut(n, s) for n, s in SHORTCUTS])


# -- bottom tabs ---------------------------------------------------------------------------------
TABS = [("tbtn_inventory", "pnl_inventory", "icon_tab_inven", "UI/ROOM/TAB_INVENTORY"),
        ("tbtn_job", "pnl_job", "icon_tab_job", "UI/ROOM/TAB_JOB"),
        ("tbtn_shop", "pnl_shop", "icon_tab_shop", "UI/ROOM/TAB_SHOP"),
        ("tbtn_charging", "pnl_charging", "icon_tab_charge", "UI/ROOM/TAB_CHARGE"),
        ("tbtn_managing", "pnl_managing", "icon_tab_manage", "UI/ROOM/TAB_MANAGE")]
TAB_W = 144
DOTTED_TABS = ("tbtn_job", "tbtn_managing")  # a dot while something waits to be collected there
TAB_CONTENTS = {"pnl_inventory": tab_inventory.content, "pnl_job": tab_job.content, "pnl_shop": tab_shop.content,
                "pnl_charging": tab_charge.content, "pnl_managing": tab_manage.content}
PANEL_H = 640

MANAGE = [("btn_achiv", "pnl_achiv_popout", "icon_achieve", "UI/MANAGE/ACHIEVE"),
          # the language choice has a pop-out of its own under its button (the name is the one its panel finds)
          ("btn_language", "pnl_naming_popout", "icon_language", "UI/MANAGE/LANGUAGE"),
          ("btn_naming", "pnl_naming_popout", "icon_profile", "UI/MANAGE/PLAYER_NAME"),
          ("btn_sound", "pnl_sound_popout", "icon_sound", "UI/MANAGE/SOUND_TAB"),
          ("btn_tutorial_clear", None, "icon_refresh", "UI/MANAGE/TUTORIAL_RESET"),
          # last, so that its pop-out, which covers the row of buttons, lies above them
          ("btn_cloud", "pnl_cloud_popout", "icon_cloud", "UI/MANAGE/CLOUD")]
MANAGE_X, MANAGE_STEP, MANAGE_W = 18, 116, 108
MANAGE_BOTTOM = PANEL_H - 80 - 124  # the buttons' bottom edge in the tab panel


def manage_button(i, name, popout, sprite, key):
    """One button of the menu tab: a toggle that shows its pop-out (its contents from tab_manage)."""
    calls = [listener("onValueChanged", popout, "SetActive")] if popout else []
    kids = [obj("img_on", fill(), [image("slot_selected")]),
            icon("icon", sprite, box(0, -10, 64, 64, "tc", "tc")),
            label("Text", key, box(0, 6, MANAGE_W - 14, 48, "bc", "bc"), 14, INK, line=False)]
    x = MANAGE_X + i * MANAGE_STEP
    if popout:
        w, h, bottom = tab_manage.popout_frame(name)
        kids.append(obj(popout, box(16 - x, bottom - MANAGE_BOTTOM, w, h, "bl", "bl"),
                        [image("panel_popup", hit=True), button(tint=False)] + tab_manage.popout_components(name),
                        tab_manage.popout(name), active=False))
    return obj(name, box(x, -80, MANAGE_W, 124, "tl"),
               [image("slot_bg", hit=True), toggle(".." if popout else None, "img_on", *calls),
                *sound("sfx_click", "Click")], kids)


def replay_ask():
    """The question before the tutorial replays: over the menu tab, a tap on its veil stops there;
    No, the close control and the back input close it."""
    frame = obj("img_frame", box(0, -24, 600, 420), [image("panel_popup", hit=True)], [
        obj("img_title", box(0, 206, 440, 72), [image("ribbon")],
            [label("txt_title", "UI/MANAGE/TUTORIAL_RESET", fill(56, 10, 56, 12), 26, WHITE, fit=(14, 26))]),
        closer("../..", box(-14, -14, 72, 72, "tr", "tr")),
        icon("img_icon", "icon_refresh", box(0, 90, 90, 90)),
        label("txt_ask", "UI/MANAGE/REPLAY_ASK", box(0, -20, 540, 110), 23, INK, line=False),
        text_button("btn_yes", "UI/COMMON/YES", box(-130, -140, 230, 84), confirm=True),
        text_button("btn_no", "UI/COMMON/NO", box(130, -140, 230, 84), "btn_secondary",
                    [listener("onClick", "../..", "SetActive", False)]),
    ])
    return obj("pnl_replay_ask", fill(), [image("dim", DIM, hit=True), button(tint=False)], [frame], active=False)


def tab_panel(name, title_key, i):
    """A tab's panel above the tab bar: a frame with its title and a close control that switches the
    tab off. The contents come with the tab's own screen."""
    kids = [obj("img_title", box(0, 4, 440, 72, "tc", "tc"), [image("ribbon")],
                [label("txt_title", title_key, fill(56, 10, 56, 12), 28, WHITE, fit=(16, 28))]),
            obj("btn_close", box(-12, -12, 72, 72, "tr", "tr"),
                [image("btn_close", hit=True), button(listener("onClick", "../..", "Toggle.SetIsOn", False)),
                 {"kind": "BackButton"}, *sound("sfx_close", "Click")])]
    if name == "pnl_managing":
        kids.append(obj("pnl_manage_btns", fill(), [toggle_group(keep=True)],
                        [manage_button(j, *m) for j, m in enumerate(MANAGE)]))
        kids.append(replay_ask())
    kids += TAB_CONTENTS.get(name, list)()
    return obj(name, box(-i * TAB_W, TABS_H, 720, PANEL_H, "bl", "bl"),
               [image("panel_bg", hit=True), button(tint=False)], kids, active=False)


# The menu tab opens on its first button, never on an empty panel.
FIRST_OF_TAB = {"pnl_managing": "pnl_manage_btns/" + MANAGE[0][0]}


def tab(i, name, panel, sprite, key):
    calls = [listener("onValueChanged", panel, "SetActive")]
    if panel in FIRST_OF_TAB:
        calls.append(listener("onValueChanged", panel + "/" + FIRST_OF_TAB[panel], "Toggle.SetIsOn", True))
    return obj(name, box(i * TAB_W, 0, TAB_W, TABS_H, "bl"), [
        image("tab_off", hit=True),
        toggle("../..", "img_on", *calls),
        *sound("sfx_click", "Click"),
    ], [
        obj("img_on", fill(), [image("tab_on")]),
        icon("icon", sprite, box(0, -12, 60, 60, "tc", "tc")),
        label("Text", key, box(0, 10, 132, 36, "bc", "bc"), 20, INK, fit=(11, 20)),
    ] + ([dict(icon("img_dot", "badge_dot", box(-14, -8, 30, 30, "tr", "tr")), active=False)]
         if name in DOTTED_TABS else []) + [
        tab_panel(panel, key, i),
    ])


def tab_bar():
    return obj("BotPnl", strip("bottom", TABS_H), [{"kind": "Image", "color": "#fff6ebff", "raycastTarget": False}],
               [tab(i, *t) for i, t in enumerate(TABS)])


def overlay_root(dialogs):
    """"Root": the tabs' toggle group; the bars in drawing order (the top bar's sheets over the
    bottom ones), then the dialogs."""
    return obj("Root", fill(), [toggle_group()], [
        shortcut_row(), tab_bar(), top_bar(), obj("CenPnl", fill(), [], dialogs)])
