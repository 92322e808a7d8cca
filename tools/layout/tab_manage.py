"""The contents of the management tab's pop-outs: achievements, language, player name, sound.

The pop-outs hang under their buttons (room_overlay.MANAGE); `popout(button)` gives the children of
the pop-out a button opens. The tab's panel itself gains nothing past the buttons."""

from kit import INK, SOFT, WHITE, box, fill, filled, image, obj, sound, text, toggle, vertical
from parts import icon, label, scroll_list, text_button, value
import tab_cloud

POPOUT_W, POPOUT_H = 688, 400
SLOT_W, SLOT_H = 648, 96


def content():
    """The children added to the tab's panel object, after its title and close control."""
    return []


def heading(key):
    return label("txt_heading", key, box(0, -8, 600, 44, "tc", "tc"), 26, INK, fit=(14, 26))


def reward_marks():
    """The three reward marks of a slot's button; code shows one."""
    return [obj("img_gold", box(8, 0, 40, 40, "ml", "ml"), [image("icon_gold", aspect=True)],
                [value("txt_gold_reward", box(42, 0, 60, 36, "ml", "ml"), 20, WHITE, "MiddleLeft", fit=(10, 20))]),
            obj("img_gem", box(8, 0, 40, 40, "ml", "ml"), [image("icon_gem", aspect=True)],
                [value("txt_gem_reward", box(42, 0, 60, 36, "ml", "ml"), 20, WHITE, "MiddleLeft", fit=(10, 20))]),
            obj("img_item", box(8, 0, 40, 40, "ml", "ml"), [image("icon_plus", aspect=True)])]


def slot_button(name, sprite, key, active):
    return obj(name, fill(), [image(sprite, hit=True), {"kind": "Button"}, *sound("sfx_click", "Click")],
               reward_marks() + [label("Text", key, box(-6, 0, 88, 60, "mr", "mr"), 18, WHITE, fit=(10, 18), line=False)],
               active=active)


def achieve_slot():
    return obj("slot_achiv", box(0, 0, SLOT_W, SLOT_H), [image("slot_bg")], [
        obj("slot_icon", box(10, 0, 80, 80, "ml", "ml"), [image("panel_inset")],
            [icon("img_achivicon", "achieve_star", fill(6, 6, 6, 6))]),
        obj("pnl_achiv_name", box(100, 0, 320, 84, "ml", "ml"), [], [
            value("Text", box(0, 0, 320, 44, "tl", "tl"), 18, INK, "MiddleLeft", fit=(11, 18)),
            obj("pnl_progressbar", box(0, 4, 320, 30, "bl", "bl"), [image("gauge_frame")], [
                obj("Fill", fill(), [filled("gauge_fill_gold")]),
                value("txt_count", fill(), 18, INK, initial="0 / 0"),
            ]),
        ]),
        obj("pnl_right", box(-10, 0, 204, 72, "mr", "mr"), [], [
            slot_button("pnl_normal", "btn_secondary", "UI/ACHIEVE/IN_PROGRESS", True),
            slot_button("pnl_finish", "btn_primary", "UI/ACHIEVE/COLLECT", False),
        ]),
    ])


def achievements():
    return [heading("UI/MANAGE/ACHIEVE"),
            obj("pnl_achiv", fill(12, 12, 12, 60), [image("panel_inset")], [
                scroll_list("Scroll View", fill(4, 4, 4, 4), achieve_slot(), spacing=6, padding=(6, 6, 6, 6),
                            content="main_achiv")])]


LANGUAGES = ["UI/LANG/KOREAN", "UI/LANG/ENGLISH", "UI/LANG/JAPANESE", "UI/LANG/T_CHINESE", "UI/LANG/S_CHINESE"]


def language_button(i, key):
    name = "Button" if i == 0 else "Button (%d)" % i
    return text_button(name, key, box(0, 0, 300, 56), "btn_secondary", size=24)


def languages():
    return [heading("UI/MANAGE/LANGUAGE"),
            obj("pnl_language", fill(12, 12, 12, 60), [vertical(6, (184, 184, 4, 4), "UpperCenter")],
                [language_button(i, k) for i, k in enumerate(LANGUAGES)])]


def naming():
    # one line for a 16-byte name, the OK below it
    field = obj("InputField", box(0, 40, 560, 84), [
        image("panel_inset", hit=True),
        {"kind": "InputField", "characterLimit": 16, "byteLimit": 16, "textComponent": "Text", "placeholder": "Placeholder",
         "focusOnOpen": True},
    ], [
        obj("Text", fill(18, 4, 18, 4), [text("", 26, INK, "MiddleLeft", line=True)]),
        label("Placeholder", "UI/DIALOG/RENAME_PLACEHOLDER", fill(18, 4, 18, 4), 26, SOFT, "MiddleLeft", fit=(12, 26)),
        text_button("btn_enter", "UI/COMMON/OK", box(0, -24, 240, 84, "bc", "tc"), confirm=True),
    ])
    return [heading("UI/MANAGE/PLAYER_NAME"), obj("pnl_naming", fill(12, 12, 12, 60), [], [field])]


def switch(name, key, sprite, y):
    return obj(name, box(0, y, 560, 96), [image("slot_bg", hit=True), toggle(None, "img_on", on=True),
                                          *sound("sfx_click", "Click")], [
        icon("icon", sprite, box(14, 0, 64, 64, "ml", "ml")),
        label("Text", key, box(92, 0, 300, 60, "ml", "ml"), 24, INK, "MiddleLeft", fit=(12, 24)),
        obj("img_off", box(-14, 0, 120, 60, "mr", "mr"), [image("toggle_off", aspect=True)]),
        obj("img_on", box(-14, 0, 120, 60, "mr", "mr"), [image("toggle_on", aspect=True)]),
    ])


def sounds():
    return [heading("UI/MANAGE/SETTINGS"),
            obj("pnl_soundsetting", fill(12, 12, 12, 60), [], [
                switch("SFX_Toggle", "UI/MANAGE/SOUND", "icon_sound", 60),
                switch("BGM_Toggle", "UI/MANAGE/MUSIC", "icon_music", -60)])]


POPOUTS = {"btn_achiv": achievements, "btn_language": languages, "btn_naming": naming, "btn_sound": sounds,
           "btn_cloud": tab_cloud.content}


def popout(button):
    """The children of the pop-out under manage button `button`."""
    return POPOUTS[button]()


def popout_frame(button):
    """Width, height and bottom edge (above the tab panel's) of the pop-out under `button`."""
    return (tab_cloud.W, tab_cloud.H, tab_cloud.BOTTOM) if button == "btn_cloud" else (POPOUT_W, POPOUT_H, 20)


def popout_components(button):
    """Components of the pop-out's own object past its frame."""
    return [tab_cloud.manager()] if button == "btn_cloud" else []


_SLOT = "pnl_manage_btns/btn_achiv/pnl_achiv_popout/pnl_achiv/Scroll View/Viewport/main_achiv/slot_achiv/"
_MARKS = ["img_gold", "img_gold/txt_gold_reward", "img_gem", "img_gem/txt_gem_reward", "img_item"]

# Paths the tab's panels find, relative to the tab's panel object.
CONTRACT = (["pnl_manage_btns/btn_tutorial_clear", "pnl_replay_ask", "pnl_replay_ask/img_frame/btn_yes",
             "pnl_manage_btns/btn_achiv/pnl_achiv_popout/pnl_achiv/Scroll View"]
            + [_SLOT + p for p in ["slot_icon/img_achivicon", "pnl_achiv_name/pnl_progressbar/Fill",
                                   "pnl_achiv_name/pnl_progressbar/txt_count", "pnl_achiv_name/Text"]]
            + [_SLOT + "pnl_right/" + b + "/" + m for b in ("pnl_normal", "pnl_finish") for m in _MARKS]
            + ["pnl_manage_btns/btn_language/pnl_naming_popout/pnl_language/" + n
               for n in ["Button", "Button (1)", "Button (2)", "Button (3)", "Button (4)"]]
            + ["pnl_manage_btns/btn_naming/pnl_naming_popout/pnl_naming/InputField",
               "pnl_manage_btns/btn_naming/pnl_naming_popout/pnl_naming/InputField/btn_enter",
               "pnl_manage_btns/btn_sound/pnl_sound_popout/pnl_soundsetting/SFX_Toggle",
               "pnl_manage_btns/btn_sound/pnl_sound_popout/pnl_soundsetting/BGM_Toggle"]
            + ["pnl_manage_btns/btn_cloud/pnl_cloud_popout/" + p for p in tab_cloud.CONTRACT])
