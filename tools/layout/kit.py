"""Layout primitives: scene objects, rectangles and the components the layouts use.

Every function returns plain dicts in the layout file format (docs/layout-format.md); nothing
here knows about a particular screen. Coordinates are reference pixels, y up, as in the files.
"""

FONT = "NotoSansCJKkr-Black"
INK = "#5a3a22ff"
WHITE = "#ffffffff"
SOFT = "#8a6a52ff"
USED_KEYS = set()  # every LocaleText key written, checked against the locale table

_ANCHORS = {
    "tl": (0, 1), "tc": (0.5, 1), "tr": (1, 1),
    "ml": (0, 0.5), "mc": (0.5, 0.5), "mr": (1, 0.5),
    "bl": (0, 0), "bc": (0.5, 0), "br": (1, 0),
}


def obj(name, rect=None, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if rect:
        o["rect"] = rect
    if components:
        o["components"] = [c for c in components if c]
    if children:
        o["children"] = [c for c in children if c]
    return o


# -- rectangles --------------------------------------------------------------------------------
def box(x, y, w, h, at="mc", pivot=None):
    """A fixed-size box whose `pivot` (default: the anchor point itself) sits at (x, y) from the
    anchor point `at` of the parent."""
    a = list(_ANCHORS[at])
    p = list(_ANCHORS[pivot]) if pivot else a
    r = {"anchorMin": a, "anchorMax": a}
    if p != [0.5, 0.5]:
        r["pivot"] = p
    if (x, y) != (0, 0):
        r["anchoredPosition"] = [x, y]
    r["sizeDelta"] = [w, h]
    return r


def fill(left=0, bottom=0, right=0, top=0):
    """Stretched over the parent, inset by the four margins."""
    r = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
    if (left, right, bottom, top) != (0, 0, 0, 0):
        r["anchoredPosition"] = [(left - right) / 2, (bottom - top) / 2]
    r["sizeDelta"] = [-(left + right), -(bottom + top)]
    return r


def strip(edge, size, inset=0):
    """A full-width strip along the top or bottom edge (`size` tall), or a full-height one along
    the left or right edge (`size` wide), `inset` away from that edge."""
    if edge in ("top", "bottom"):
        y = 1 if edge == "top" else 0
        r = {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y]}
        if inset:
            r["anchoredPosition"] = [0, -inset if y else inset]
        r["sizeDelta"] = [0, size]
    else:
        x = 0 if edge == "left" else 1
        r = {"anchorMin": [x, 0], "anchorMax": [x, 1], "pivot": [x, 0.5]}
        if inset:
            r["anchoredPosition"] = [inset if x == 0 else -inset, 0]
        r["sizeDelta"] = [size, 0]
    return r


def scaled(rect, scale):
    r = dict(rect)
    r["localScale"] = [scale, scale, 1]
    return r


# -- graphics ----------------------------------------------------------------------------------
SLICES = {
    "panel_bg": 32, "panel_paper": 32, "panel_popup": 32, "panel_mint": 32, "panel_sky": 32,
    "panel_pink": 32, "panel_inset": 26, "panel_speech": 30, "slot_bg": 24, "slot_selected": 24,
    "slot_disabled": 24, "btn_primary": 28, "btn_secondary": 28, "btn_gold": 28, "btn_pink": 28,
    "btn_disabled": 28, "btn_pressed": 28, "currency_plate": None, "nametag": 20, "ribbon": None,
    "preview_frame": 24, "gauge_frame": None, "tab_on": None, "tab_off": None,
}
_BORDERS = {"currency_plate": [26, 24, 26, 24], "ribbon": [60, 20, 60, 20],
            "gauge_frame": [20, 18, 20, 18], "tab_on": [30, 10, 30, 34], "tab_off": [30, 10, 30, 34]}


def image(sprite="", color=None, hit=False, aspect=False):
    c = {"kind": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if sprite in SLICES:
        c["type"] = "sliced"
        b = SLICES[sprite]
        c["border"] = _BORDERS[sprite] if b is None else [b, b, b, b]
    if aspect:
        c["preserveAspect"] = True
    if not hit:
        c["raycastTarget"] = False
    return c


def filled(sprite, origin=0):
    return {"kind": "Image", "sprite": sprite, "type": "filled", "fillMethod": "horizontal",
            "fillOrigin": origin, "fillAmount": 1, "raycastTarget": False}


def text(value="", size=26, color=INK, align="MiddleCenter", fit=None, overflow=False, line=False):
    """A text; `fit` = (min, max) turns on best fit; `overflow` lets lines run past the bottom; a
    `line` never wraps (best fit then shrinks it to the width)."""
    c = {"kind": "Text", "text": value, "font": FONT, "fontSize": size, "color": color,
         "alignment": align, "raycastTarget": False}
    if line:
        c["horizontalOverflow"] = "overflow"
    if fit:
        c.update(bestFit=True, minSize=fit[0], maxSize=fit[1])
    if overflow:
        c["verticalOverflow"] = "overflow"
    return c


def locale(key):
    USED_KEYS.add(key)
    return {"kind": "LocaleText", "key": key}


def invisible_hit():
    return {"kind": "NonDrawingGraphic"}


# -- widgets and game components ----------------------------------------------------------------
def listener(event, target, call, arg=None):
    entry = {"event": event, "target": target, "call": call}
    if arg is not None:
        entry["arg"] = arg
    return entry


def assigned(field):
    """Marks the object as the one a panel's hand-assigned field `field` takes."""
    return {"kind": "AssignedRef", "field": field}


def button(*listeners, tint=True):
    c = {"kind": "Button"}
    if not tint:  # a touch blocker or a whole-dialog confirm: no press flash over a large area
        c["pressedColor"] = WHITE
    if listeners:
        c["listeners"] = list(listeners)
    return c


def toggle(group=None, graphic=None, *listeners, on=False):
    c = {"kind": "Toggle"}
    if on:
        c["isOn"] = True
    if group:
        c["group"] = group
    if graphic:
        c["graphic"] = graphic
    if listeners:
        c["listeners"] = list(listeners)
    return c


def toggle_group(allow_off=True, keep=False):
    """A group of toggles; `keep`: a press leaves the selected one on (its page has a close control)."""
    c = {"kind": "ToggleGroup", "allowSwitchOff": allow_off}
    if keep:
        c["keepSelection"] = True
    return c


def back_button():
    return {"kind": "BackButton"}


def confirm_marker():
    """Marks the control Enter presses in its dialog (the engine's ConfirmButton)."""
    return {"kind": "ConfirmButton"}


def sound(clip, trigger):
    """An audio source with its sound-effect trigger ("Open" or "Click")."""
    return [{"kind": "AudioSource", "clip": "Audio/" + clip},
            {"kind": "SfxComponent", "triggerType": trigger}]


def vertical(spacing=0, padding=(0, 0, 0, 0), align="UpperLeft", control_width=False):
    c = {"kind": "VerticalLayoutGroup", "spacing": spacing, "padding": list(padding),
         "childAlignment": align}
    if control_width:
        c["childControlWidth"] = True
    return c


def horizontal(spacing=0, padding=(0, 0, 0, 0), align="UpperLeft"):
    return {"kind": "HorizontalLayoutGroup", "spacing": spacing, "padding": list(padding),
            "childAlignment": align}


def fitter(horizontal_fit=False, vertical_fit=True):
    c = {"kind": "ContentSizeFitter"}
    if horizontal_fit:
        c["horizontalFit"] = "preferred"
    if vertical_fit:
        c["verticalFit"] = "preferred"
    return c


def scroll(content, horizontal_axis=False):
    return {"kind": "ScrollRect", "content": content, "viewport": "Viewport",
            "horizontal": horizontal_axis, "vertical": not horizontal_axis,
            "movementType": "clamped"}
