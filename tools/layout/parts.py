"""Composite widgets written once and used by every screen: labels, buttons, the dialog frame,
sheets, gauges, amount rows, the portrait-and-speech block and scroll lists."""

from kit import (INK, SOFT, WHITE, back_button, box, button, confirm_marker, fill, filled, horizontal, image,
                 invisible_hit, listener, locale, obj, scroll, sound, text, vertical, fitter)

DIM = "#2a1a1099"
FRAME_W = 600


def label(name, key, rect, size=26, color=INK, align="MiddleCenter", fit=None, line=True):
    """A static text from the locale table; one line unless `line` is off."""
    return obj(name, rect, [text("", size, color, align, fit, line=line), locale(key)])


def cut_notice():
    """The line over a name field's right end that says a name was cut at its limit (clear of
    a name tag at the left); shown by code."""
    o = label("txt_cut", "UI/COMMON/NAME_CUT", box(-8, 2, 340, 28, "tr", "br"), 20, SOFT, "MiddleRight", fit=(12, 20))
    o["active"] = False
    return o


def value(name, rect, size=26, color=INK, align="MiddleCenter", fit=None, initial="", overflow=False):
    """A text that code fills."""
    return obj(name, rect, [text(initial, size, color, align, fit, overflow)])


def icon(name, sprite, rect, aspect=True):
    return obj(name, rect, [image(sprite, aspect=aspect)])


def closer(target, rect, name="btn_close"):
    """The round close control: hides `target` (a path), answers the back input, clicks."""
    return obj(name, rect, [image("btn_close", hit=True), button(listener("onClick", target, "SetActive", False)),
                            back_button(), *sound("sfx_close", "Click")])


def text_button(name, key, rect, sprite="btn_primary", listeners=(), size=28, icon_sprite=None, children=(),
                picture=False, confirm=False):
    """A labelled button (its click wired by `listeners` or by code); a `picture` of a button has
    no button of its own, so its tap reaches the object below it (the dialog's own confirm). A
    `confirm` button is the one Enter presses in its dialog."""
    comps = [image(sprite, hit=not picture)]
    if not picture:
        comps += [button(*listeners), *sound("sfx_click", "Click")]
    if confirm:
        comps.append(confirm_marker())
    left = 0
    kids = []
    if icon_sprite:
        kids.append(icon("icon", icon_sprite, box(10, 0, 52, 52, "ml", "ml")))
        left = 54
    kids.append(label("Text", key, fill(left + 12, 6, 12, 6), size, WHITE, fit=(14, size)))
    return obj(name, rect, comps, kids + list(children))


def ok_hint(y, key="UI/COMMON/OK", name="img_ok"):
    """The visible confirm of a dialog that closes on a tap: a button picture over the dialog's
    own confirm button."""
    return text_button(name, key, box(0, y, 240, 84), picture=True)


def ribbon(key, y, width=440, name="img_title", size=28):
    return obj(name, box(0, y, width, 72), [image("ribbon")],
               [label("txt_title", key, fill(56, 10, 56, 12), size, WHITE, fit=(16, size))])


def dialog(name, title_key, height, content, confirm=True, sfx="sfx_open", width=FRAME_W, y=0, closable=True,
           title_size=28):
    """A modal dialog, inactive until opened: a dim veil over the screen (the dialog's own object,
    with the confirm button a tap anywhere presses), a paper frame with its title ribbon and a
    close control that also answers the back input. Content objects are children of the dialog
    itself so that their paths start at the dialog. Enter presses the veil's confirm, or the
    content's control made with `confirm=True` (a dialog with `confirm=False` needs one)."""
    comps = [image("dim", DIM, hit=True)]
    if confirm:
        comps.append(button(tint=False))
        if not any(_marks_confirm(c) for c in content):
            comps.append(confirm_marker())
    comps += sound(sfx, "Open")
    frame_kids = [ribbon(title_key, height / 2 - 4, size=title_size)] if title_key else []
    if closable:
        frame_kids.append(closer("../..", box(-14, -14, 72, 72, "tr", "tr")))
    frame = obj("img_frame", box(0, y, width, height), [image("panel_popup", hit=True)], frame_kids)
    return obj(name, fill(), comps, [frame] + list(content), active=False)


def _marks_confirm(o):
    return any(c.get("kind") == "ConfirmButton" for c in o.get("components", ())) or \
        any(_marks_confirm(k) for k in o.get("children", ()))


def sheet(name, rect, content, sprite="panel_paper"):
    """A pull-down sheet of the top bar: a frame that keeps taps from reaching what it covers, with
    a close control."""
    comps = [image(sprite, hit=True), button(tint=False)]
    kids = list(content) + [closer("..", box(-10, -10, 64, 64, "tr", "tr"))]
    return obj(name, rect, comps, kids, active=False)


def gauge(name, rect, fill_sprite, ratio_name="pnl_ratio"):
    """A gauge: its track "Background" with the filled "Fill" over it and the ratio text on top."""
    return obj(name, rect, [], [
        obj("Background", fill(), [image("gauge_frame")], [obj("Fill", fill(), [filled(fill_sprite)])]),
        obj(ratio_name, fill(), [], [value("txt_ratio", fill(8, 0, 8, 0), 20, INK, initial="0%")]),
    ])


def amount_pair(rect, name, size=24):
    """Current and needed amount around a slash: the object `name` holds "txt_current" and
    "txt_need"."""
    return obj(name, rect, [text("/", size, SOFT)], [
        value("txt_current", box(-14, 0, 110, 40, "ml", "mr"), size, INK, "MiddleRight", initial="0"),
        value("txt_need", box(14, 0, 110, 40, "mr", "ml"), size, INK, "MiddleLeft", initial="0"),
    ])


PORTRAIT_SIZE = (170, 250)


def portrait(rect, name="slot_potrait"):
    """A cat's face on a slot with its name tag below; the tag holds a 16-byte name in three lines."""
    return obj(name, rect, [image("slot_bg")], [
        obj("img_face", box(0, 50, 124, 124), [image("cat1_face", aspect=True)]),
        obj("img_nametag", box(0, 6, 176, 104, "bc", "bc"), [image("nametag")],
            [value("txt_name", fill(10, 4, 10, 4), 18, INK)]),
    ])


def speech(name, rect, portrait_x, speak_x, speak_size, y=0):
    """The block a cat speaks from: its portrait and name tag at `portrait_x`, a speech panel at
    `speak_x` and the spoken "txt_speak" inside it."""
    w, h = speak_size
    return obj(name, rect, [], [
        portrait(box(portrait_x, y, *PORTRAIT_SIZE)),
        obj("img_speech", box(speak_x, y, w, h), [image("panel_speech")]),
        obj("txt_speak", box(speak_x, y, w - 40, h - 36), [text("", 24, INK, "MiddleLeft", (14, 24))]),
    ])


def scroll_list(name, rect, slot, horizontal_axis=False, spacing=8, padding=(8, 8, 8, 8), content="Content"):
    """A clipped list whose "Viewport/<content>" grows with the slots cloned from `slot`."""
    group = horizontal if horizontal_axis else vertical
    content_rect = ({"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [0, 0]}
                    if horizontal_axis else
                    {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]})
    holder = obj(content, content_rect,
                 [group(spacing, padding), fitter(horizontal_axis, not horizontal_axis)], [slot])
    return obj(name, rect, [invisible_hit(), scroll("Viewport/" + content, horizontal_axis)],
               [obj("Viewport", fill(), [{"kind": "RectMask2D"}], [holder])])


def row(name, key, rect, value_obj, label_w=230, size=21):
    """A profile row: the label at the left, the value panel at the right."""
    return obj(name, rect, [image("panel_inset")], [
        label("txt_left", key, box(14, 0, label_w - 14, rect["sizeDelta"][1] - 6, "ml", "ml"), size, SOFT,
              "MiddleLeft", fit=(12, size)),
        value_obj,
    ])


def touch_area(*listeners):
    """A button without a picture of its own (its children show it)."""
    return [invisible_hit(), button(*listeners), *sound("sfx_click", "Click")]
