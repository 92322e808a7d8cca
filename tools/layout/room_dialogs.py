"""Every dialog of the room screen, under "Root/CenPnl". Each is a `parts.dialog` frame around the
objects its panel binds; positions are from the screen centre, y up."""

from kit import (INK, SOFT, WHITE, assigned, box, confirm_marker, fill, horizontal, image, listener, obj, scaled, text,
                 vertical, sound)
from parts import (cut_notice, dialog, icon, label, ok_hint, scroll_list, speech, text_button, value, closer)

TOYS = ["toy_feather", "toy_ball", "toy_mouse", "toy_yarn", "toy_fishing_rod"]
CATS = ["cat%d" % n for n in range(1, 9)]


def message_panel(name, child, y, h=110):
    return obj(name, box(0, y, 520, h), [image("panel_inset")],
               [value(child, fill(20, 10, 20, 10), 26, INK, fit=(14, 26))])


def system_msg():
    return dialog("popup_system_msg", "UI/DIALOG/SYSTEM_TITLE", 420,
                  [message_panel("Panel", "Text", 20, 200), ok_hint(-140)])


def reward_kind(name, sprite, text_name, icon_name="icon", active=False):
    return obj(name, box(0, 70, 320, 220), [], [
        icon(icon_name, sprite, box(0, 30, 140, 140)),
        value(text_name, box(0, -80, 320, 50), 30, INK, fit=(14, 30), initial="0"),
    ], active=active)


def reward():
    return dialog("popup_reward", "UI/DIALOG/REWARD_TITLE", 600, [
        reward_kind("pnl_reward_item", "icon_food_chicken", "Text", "img_item"),
        reward_kind("pnl_reward_heart", "icon_heart", "txt_heart", active=True),
        reward_kind("pnl_reward_gold", "icon_gold_pile", "txt_gold"),
        reward_kind("pnl_reward_gem", "icon_gem_pile", "txt_gem"),
        message_panel("Panel", "Text", -105),
        ok_hint(-225),
    ], sfx="sfx_reward")


def result(name, title_key, panel, sprite, msg_child="txt_toy", sfx="sfx_open"):
    """A result: a picture with a name under it, and the message below (pouches, cures, a
    purchase)."""
    return dialog(name, title_key, 500, [
        obj(panel, box(0, 80, 320, 200), [], [
            icon("icon", sprite, box(0, 30, 128, 128)),
            value("Text", box(0, -70, 320, 50), 28, INK, fit=(14, 28)),
        ]),
        message_panel("pnl_sysMsg", msg_child, -90),
        ok_hint(-190),
    ], sfx=sfx)


LETTER_RULE = "#5b403638"  # the ink, faint: it shows on every letter paper


def letter():
    # The paper's ruled lines are drawn with the text, under its baselines, whatever the language's
    # font, size and line spacing.
    words = text("", 24, INK, "UpperLeft", (14, 24))
    words["ruleColor"] = LETTER_RULE
    return dialog("popup_letter", "UI/DIALOG/LETTER_TITLE", 900, [
        obj("img_slot", box(0, 10, 500, 620), [image("slot_bg")],
            [obj("img_letter", fill(10, 10, 10, 10), [image("letter_1")])]),
        obj("pnl_letter", box(0, 0, 420, 480), [], [obj("Text", fill(), [words])]),
        ok_hint(-375),
    ])


def price_plate(name, sprite):
    """An amount with its currency's icon, on a plate."""
    return obj(name, box(0, 0, 190, 56), [image("currency_plate")], [
        icon("icon", sprite, box(-6, 0, 64, 64, "ml", "ml")),
        value("Text", fill(58, 4, 22, 4), 26, INK, "MiddleRight", initial="0"),
    ])


def level_up():
    """Asks to level up, showing the level reached and its price (the currencies it asks for)."""
    return dialog("popup_levelup", "UI/DIALOG/LEVELUP_TITLE", 560, [
        icon("img_icon", "icon_levelup", box(0, 160, 100, 100)),
        obj("pnl_levelup", box(0, 62, 260, 84), [image("nametag")], [
            label("txt_lv", "UI/COMMON/LEVEL", box(18, 0, 90, 60, "ml", "ml"), 28, SOFT),
            value("Text", fill(100, 0, 16, 0), 44, INK, initial="2"),
        ]),
        label("txt_confirm", "UI/LEVELUP/CONFIRM", box(0, -18, 520, 56), 28, INK, fit=(14, 28)),
        obj("pnl_price", box(0, -86, 520, 60), [horizontal(16, align="MiddleCenter")],
            [price_plate("pnl_gold", "icon_gold"), price_plate("pnl_gem", "icon_gem"),
             price_plate("pnl_heart", "icon_heart")]),
        text_button("img_ok", "UI/LEVELUP/BUTTON", box(-130, -190, 230, 84), picture=True),
        text_button("btn_cancel", "UI/COMMON/CANCEL", box(130, -190, 230, 84), "btn_secondary",
                    [listener("onClick", "..", "SetActive", False)]),
    ])


LEVELUP_NEWS_ROWS = 3  # the stories opened, the letters opened, the next level's needs


def level_up_done():
    """The level-up's fanfare: the cat in a golden glow that swells once, its new level and what
    changed, one row each; a tap closes it."""
    rows = [obj("line_%d" % i, box(0, 0, 540, 72), [image("panel_inset")], [
        icon("img_icon", "icon_talk", box(10, 0, 52, 52, "ml", "ml")),
        value("Text", fill(72, 4, 14, 4), 21, INK, "MiddleLeft"),
    ]) for i in range(LEVELUP_NEWS_ROWS)]
    return dialog("popup_levelup_done", "UI/LEVELUP/DONE_TITLE", 800, [
        obj("img_glow", box(0, 210, 300, 300), [image("glow_gold", aspect=True)]),
        obj("img_cat", box(0, 200, 230, 230), [image("cat1_idle", aspect=True)]),
        obj("pnl_levelup", box(0, 50, 260, 84), [image("nametag")], [
            label("txt_lv", "UI/COMMON/LEVEL", box(18, 0, 90, 60, "ml", "ml"), 28, SOFT),
            value("Text", fill(100, 0, 16, 0), 44, INK, initial="2"),
        ]),
        obj("pnl_news", box(0, -140, 540, LEVELUP_NEWS_ROWS * 72 + 16), [vertical(8)], rows),
        ok_hint(-320),
    ], sfx="sfx_levelup")


def food():
    main = obj("main_food", fill(), [], [
        obj("cat_eat", box(-60, 30, 260, 260), [image("cat1_eat", aspect=True)]),
        obj("img_food", box(90, -60, 100, 100), [image("icon_food_chicken", aspect=True)]),
        icon("img_star", "star_full", box(-200, -140, 52, 52)),
        obj("gage", box(20, -140, 360, 40), [image("gauge_frame")], [
            obj("fill", fill(), [{"kind": "Image", "sprite": "gauge_fill_gold", "type": "filled",
                                  "fillMethod": "horizontal", "fillAmount": 1, "raycastTarget": False}]),
            value("txt_score", fill(), 24, INK, initial="0.0"),
        ]),
    ])
    return dialog("popup_food", "UI/DIALOG/FOOD_TITLE", 860, [
        obj("pnl_food", box(0, 180, 540, 330), [], [main]),
        speech("pnl_foodfeedback", box(0, -160, 560, 240), -190, 95, (360, 220)),
        ok_hint(-370),
    ], sfx="sfx_eat")


def toy_slot(toy, first):
    cats = [obj(cat, box(-70, 0, 300, 300), [image(cat + "_special1", aspect=True)], active=cat == CATS[0])
            for cat in CATS]
    return obj(toy, fill(), [], [
        obj("catGroup", fill(), [], cats),
        icon("img_toy", "icon_" + toy, box(140, -80, 130, 130)),
    ], active=first)


def toy():
    return dialog("popup_toy", "UI/DIALOG/TOY_TITLE", 640, [
        obj("toyGroup", box(0, 40, 520, 400), [], [toy_slot(t, i == 0) for i, t in enumerate(TOYS)]),
        ok_hint(-240),
    ], sfx="sfx_meow")


def speak():
    # tall enough that the close control stays clear of the speech panel
    return dialog("popup_furniture_feedback", None, 460, [
        speech("pnl_for_furniture_feedback", box(0, 30, 560, 240), -190, 95, (360, 220)),
        ok_hint(-165),
    ], sfx="sfx_meow")


def next_hint(y):
    """Shows that a tap turns the page."""
    return obj("img_next", box(170, y, 200, 56), [], [
        label("Text", "UI/EVENT/NEXT", box(-50, 0, 140, 50, "mr", "mr"), 24, SOFT, "MiddleRight", fit=(12, 24)),
        icon("icon", "arrow_right", box(0, 0, 44, 44, "mr", "mr")),
    ])


def answer_slot():
    # two lines: an answer that names the player or the cat moves a long name whole to the second
    return obj("btn_selection", box(0, 0, 560, 88), [image("btn_secondary", hit=True),
                                                     {"kind": "Button"}, *sound("sfx_click", "Click")],
               [value("txt_selection", fill(24, 6, 24, 6), 24, WHITE, fit=(12, 24))])


def talk():
    content = speech("pnl_for_talk", fill(), -195, 95, (360, 240), y=200)
    content["children"].append(obj("pnl_selection", box(0, -140, 560, 284), [vertical(10, align="UpperCenter")],
                                   [answer_slot()]))
    return dialog("popup_talk", "UI/EVENT/TALK_TITLE", 820, [content, next_hint(-370)], sfx="sfx_meow")


def walk():
    bg = obj("slot_bg", box(0, 130, 500, 340), [image("slot_bg")], [
        obj("img_walkbg", fill(10, 10, 10, 10), [image("walk_park")]),
        obj("img_obj", box(-16, 16, 140, 140, "br", "br"), [image("cat1_face", aspect=True)]),
    ])
    place = obj("img_placename", box(0, 300, 320, 56), [image("nametag")],
                [value("txt_placename", fill(14, 2, 14, 2), 24, INK, fit=(12, 24))])
    comment = obj("pnl_forComment", box(0, -160, 540, 220), [image("panel_speech")],
                  [value("Text", fill(22, 18, 22, 18), 24, INK, "MiddleLeft", fit=(14, 24))])
    return dialog("popup_walk", "UI/EVENT/WALK_TITLE", 860, [
        obj("pnl_for_walk", fill(), [], [bg, place, comment]), next_hint(-380)], sfx="sfx_open")


def rename():
    # one line as wide as the frame allows, for a 16-byte name; the OK below it
    field = obj("InputField", box(0, -20, 520, 84), [
        image("panel_inset", hit=True),
        {"kind": "InputField", "characterLimit": 16, "byteLimit": 16, "textComponent": "Text", "placeholder": "Placeholder",
         "focusOnOpen": True},
    ], [
        obj("Text", fill(18, 4, 18, 4), [text("", 26, INK, "MiddleLeft", line=True)]),
        cut_notice(),
        label("Placeholder", "UI/DIALOG/RENAME_PLACEHOLDER", fill(18, 4, 18, 4), 26, SOFT, "MiddleLeft", fit=(12, 26)),
        text_button("btn_enter", "UI/COMMON/OK", box(0, -22, 240, 84, "bc", "tc"), confirm=True),
    ])
    return dialog("popup_cat_naming", "UI/DIALOG/RENAME_TITLE", 520, [
        obj("pnl_for_input", fill(), [], [
            obj("target_face", box(0, 130, 150, 150), [image("cat1_face", aspect=True)]),  # clear of the cut line
            field,
        ]),
    ], title_size=26)  # twelve full-width characters in Japanese


def preview():
    return dialog("popup_preview", "UI/DIALOG/PREVIEW_TITLE", 880, [
        obj("img_room", box(0, 30, 400, 700), [image("preview_frame")]),
        obj("equipz", scaled(box(0, 30, 700, 1280), 0.52)),
        text_button("pnl_confirm_popout", "UI/COMMON/OK", box(0, -385, 240, 84), "btn_primary",
                    [listener("onClick", "..", "SetActive", False)], confirm=True),
    ], confirm=False)


def place_now():
    """After a furniture piece is bought: place it in this room now, or later from the bag."""
    return dialog("popup_place_now", "UI/SHOP/PLACE_TITLE", 560, [
        obj("img_item", box(0, 120, 160, 160), [image("", aspect=True)]),
        value("txt_name", box(0, 10, 520, 50), 28, INK),
        label("txt_ask", "UI/SHOP/PLACE_ASK", box(0, -62, 520, 56), 24, INK, fit=(14, 24)),
        # a control of its own, so the keyboard's and the controller's ring start on it
        text_button("img_ok", "UI/SHOP/PLACE_NOW", box(-130, -180, 230, 84),
                    listeners=[listener("onClick", "..", "Button.Click")], confirm=True),
        text_button("btn_cancel", "UI/SHOP/PLACE_LATER", box(130, -180, 230, 84), "btn_secondary",
                    [listener("onClick", "..", "SetActive", False)]),
    ])


def shop_reset():
    ask = obj("pnl_confirm", box(0, 40, 520, 200), [assigned("pnlConfirm")], [
        label("txt_title", "UI/SHOP/RESET_TITLE", box(0, 40, 500, 100), 28, INK, line=False),
        icon("icon", "icon_gold", box(-50, -50, 56, 56)),
        obj("txt_cost", box(40, -50, 120, 56), [text("100", 30, INK, "MiddleLeft"), assigned("resetCost")]),
    ])
    error = obj("pnl_error", box(0, 40, 520, 200), [assigned("pnlError")], [
        icon("icon", "icon_gold", box(0, 40, 80, 80)),
        label("Text", "UI/SHOP/RESET_ERROR", box(0, -50, 500, 60), 28, INK, fit=(14, 28)),
    ], active=False)
    return dialog("pnl_shop_reset_popout", "UI/SHOP/RESET", 460, [
        ask, error,
        text_button("confirm_shop_reset", "UI/SHOP/RESET", box(-130, -150, 230, 84), "btn_gold",
                    [listener("onClick", "..", "SetActive", False)], confirm=True),
        text_button("btn_cancel", "UI/COMMON/CANCEL", box(130, -150, 230, 84), "btn_secondary",
                    [listener("onClick", "..", "SetActive", False)]),
    ], confirm=False)


def quit_panel():
    """The quit question of the back input with nothing open (the same as the lobby's)."""
    bg = obj("Popup_Bg", box(0, 0, 560, 380), [image("panel_popup", hit=True)], [
        icon("img_icon", "icon_quit", box(0, 120, 96, 96), aspect=False),
        label("txt_title", "UI/QUIT/TITLE", box(0, 30, 500, 80), 30, INK, line=False),
    ])
    quit_btn = obj("confirm_quit", box(-130, -110, 220, 88), [image("btn_primary", hit=True), {"kind": "Toggle"},
                                                              confirm_marker()],
                   [label("Text", "UI/QUIT/QUIT", fill(), 30, WHITE, fit=(14, 30))])
    stay = obj("btn_stay", box(130, -110, 220, 88), [
        image("btn_secondary", hit=True), {"kind": "Button", "listeners": [listener("onClick", "..", "SetActive", False)]},
        {"kind": "BackButton"}], [label("Text", "UI/QUIT/STAY", fill(), 30, WHITE, fit=(14, 30))])
    return obj("pnl_quit_popout", fill(), [image("dim", "#2a1a1099", hit=True)], [bg, quit_btn, stay], active=False)


def all_dialogs():
    """In drawing order: a dialog opened from another (the reward after an event, a message after
    anything) lies above it."""
    return [
        food(), result("popup_gempk", "UI/DIALOG/POCKET_TITLE", "pnl_gempk", "icon_gem_pile", sfx="sfx_reward"),
        result("popup_goldpk", "UI/DIALOG/POCKET_TITLE", "pnl_goldpk", "icon_gold_pile", sfx="sfx_reward"),
        result("popup_drug", "UI/DIALOG/HEAL_TITLE", "pnl_drug", "bubble_heart"),
        letter(), level_up(), level_up_done(), talk(), toy(), walk(), speak(), rename(), preview(),
        result("popup_gem_purchase", "UI/DIALOG/PURCHASE_TITLE", "pnl_gempk", "icon_gem_pile", "txt_msg", "sfx_buy"),
        place_now(), reward(), system_msg(), shop_reset(), quit_panel(),
    ]
