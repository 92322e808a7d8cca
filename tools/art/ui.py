"""The UI kit of Atlas/Common: panels (9-slice friendly), buttons, tabs, toggles, gauges, badges,
stars, close and back buttons, currencies, speech bubbles and the small icons of the screens.
Slicing borders for every sliced sprite are listed in SLICES (and in tools/art/README.md)."""

import math

import geom
import palette as P
import symbols as S
from svg import Svg, shade

# 9-slice borders [left, bottom, right, top] in sprite pixels, for Image type "sliced".
SLICES = {}


def _doc(w, h=None):
    return Svg(w, h or w)


def plate(svg, x, y, w, h, r, fill, edge=None, ink=P.INK, depth=6, sw=4, shine=True):
    """A rounded plate with a darker lip below it: the look of every panel and button."""
    edge = edge or shade(fill, 0.18)
    if depth:
        svg.rect(x, y + depth, w, h - depth, r=r, fill=edge, stroke=ink, sw=sw)
    svg.rect(x, y, w, h - depth, r=r, fill=fill, stroke=ink, sw=sw)
    if shine:
        svg.path("M%s %sL%s %s" % (x + r * 0.9, y + sw * 1.6, x + w - r * 0.9, y + sw * 1.6),
                 stroke=P.WHITE, sw=sw * 0.9, cap="round", opacity=0.55)


def sliced(out, name, svg, border):
    out[name] = svg.text()
    SLICES[name] = border


# -- panels -------------------------------------------------------------------------------------
def panels(out):
    for name, fill, edge, depth in (("panel_bg", P.CREAM, P.PAPER_DEEP, 6),
                                    ("panel_paper", P.PAPER, "#ead2ad", 6),
                                    ("panel_popup", "#fffaf2", P.PEACH, 8),
                                    ("panel_mint", "#e6f4ea", P.MINT, 6),
                                    ("panel_sky", "#e6f2fa", P.SKY, 6),
                                    ("panel_pink", "#fdeaee", P.PINK, 6)):
        svg = _doc(96)
        plate(svg, 2, 2, 92, 92, 26, fill, edge, depth=depth)
        sliced(out, name, svg, [32, 32, 32, 32])
    # a sunken inset for lists and text areas
    svg = _doc(96)
    svg.rect(3, 3, 90, 90, r=20, fill="#f3e4cc", stroke="#d9bf9b", sw=3)
    svg.path("M18 9L78 9", stroke="#e2cdb0", sw=4, cap="round")
    sliced(out, "panel_inset", svg, [26, 26, 26, 26])
    # item slots
    for name, border, fill in (("slot_bg", P.INK, P.WHITE), ("slot_selected", P.GOLD_DEEP, "#fff6d6"),
                               ("slot_disabled", P.GREY_DEEP, "#ece6e1")):
        svg = _doc(96)
        svg.rect(3, 5, 90, 88, r=18, fill=shade(fill, 0.1), stroke=border, sw=3.5)
        svg.rect(3, 3, 90, 84, r=18, fill=fill, stroke=border, sw=3.5 if name != "slot_selected" else 5)
        sliced(out, name, svg, [24, 24, 24, 24])
    # speech box of visitors and cats
    svg = _doc(96)
    svg.rect(3, 3, 90, 88, r=26, fill=P.WHITE, stroke=P.INK, sw=3.5)
    sliced(out, "panel_speech", svg, [30, 30, 30, 30])
    svg = _doc(48)
    svg.path("M8 0Q14 26 4 44Q30 34 42 0Z", fill=P.WHITE)
    svg.path("M8 0Q14 26 4 44Q30 34 42 0", stroke=P.INK, sw=3.5, cap="round")
    out["speech_tail"] = svg.text()
    # wooden name tag
    svg = _doc(128, 56)
    svg.rect(3, 7, 122, 46, r=14, fill=P.WOOD_DARK, stroke=P.INK, sw=3.5)
    svg.rect(3, 3, 122, 44, r=14, fill=P.WOOD_LIGHT, stroke=P.INK, sw=3.5)
    svg.path("M20 16L108 16", stroke=shade(P.WOOD_LIGHT, -0.4), sw=3, cap="round", opacity=0.8)
    svg.path("M30 36Q64 32 98 37", stroke=P.WOOD, sw=2, cap="round", opacity=0.7)
    sliced(out, "nametag", svg, [20, 20, 20, 20])
    # a soft dimmer behind pop-ups (plain colour; the layout may also tint an empty image)
    svg = _doc(16)
    svg.rect(0, 0, 16, 16, fill="#3a2a24", opacity=0.55)
    out["dim"] = svg.text()
    # a title ribbon over pop-ups
    svg = _doc(256, 72)
    for sgn in (-1, 1):
        x0 = 128 + sgn * 100
        svg.poly([(x0, 18), (x0 + sgn * 26, 18), (x0 + sgn * 16, 38), (x0 + sgn * 26, 58), (x0, 58)],
                 fill=P.CORAL_DEEP, stroke=P.INK, sw=3.5)
    svg.rect(30, 8, 196, 50, r=12, fill=P.CORAL, stroke=P.INK, sw=3.5)
    svg.path("M44 18L212 18", stroke=P.WHITE, sw=3, cap="round", opacity=0.5)
    out["ribbon"] = svg.text()
    SLICES["ribbon"] = [60, 20, 60, 20]


# -- buttons ------------------------------------------------------------------------------------
def buttons(out):
    for name, fill in (("btn_primary", P.CORAL), ("btn_secondary", P.TEAL), ("btn_gold", P.HONEY),
                       ("btn_pink", P.PINK), ("btn_disabled", P.GREY)):
        svg = _doc(96, 72)
        ink = P.INK if name != "btn_disabled" else P.GREY_DEEP
        plate(svg, 2, 2, 92, 68, 24, fill, depth=8, ink=ink)
        sliced(out, name, svg, [28, 28, 28, 28])
    # pressed look: no lip
    svg = _doc(96, 72)
    plate(svg, 2, 10, 92, 60, 24, shade(P.CORAL, 0.08), depth=0, shine=False)
    sliced(out, "btn_pressed", svg, [28, 28, 28, 28])
    # round buttons
    for name, fill, glyph in (("btn_close", P.CORAL, "x"), ("btn_back", P.TEAL, "back"),
                              ("btn_ok", P.LEAF, "check"), ("btn_plus", P.GOLD, "plus"),
                              ("arrow_left", P.CREAM, "left"), ("arrow_right", P.CREAM, "right"),
                              ("btn_info", P.SKY_DEEP, "info")):
        svg = _doc(80)
        svg.circle(40, 44, 34, fill=shade(fill, 0.2), stroke=P.INK, sw=4)
        svg.circle(40, 38, 34, fill=fill, stroke=P.INK, sw=4)
        svg.path("M24 22Q40 12 56 22", stroke=P.WHITE, sw=4, cap="round", opacity=0.5)
        glyph_of(svg, glyph, 40, 38, 16, P.WHITE if fill not in (P.CREAM,) else P.INK)
        out[name] = svg.text()


def glyph_of(svg, glyph, x, y, r, colour):
    w = r * 0.42
    if glyph == "x":
        svg.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, P.INK, w + 5)
        svg.line(x + r * 0.6, y - r * 0.6, x - r * 0.6, y + r * 0.6, P.INK, w + 5)
        svg.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, colour, w)
        svg.line(x + r * 0.6, y - r * 0.6, x - r * 0.6, y + r * 0.6, colour, w)
    elif glyph in ("back", "left", "right"):
        sgn = 1 if glyph == "right" else -1
        pts = [(x - sgn * r * 0.2, y - r * 0.7), (x + sgn * r * 0.5, y), (x - sgn * r * 0.2, y + r * 0.7)]
        svg.poly(pts, stroke=P.INK, sw=w + 5, close=False)
        svg.poly(pts, stroke=colour, sw=w, close=False)
        if glyph == "back":
            svg.line(x + r * 0.6, y, x - r * 0.4, y, P.INK, w + 5)
            svg.line(x + r * 0.6, y, x - r * 0.4, y, colour, w)
            svg.poly(pts, stroke=colour, sw=w, close=False)
    elif glyph == "check":
        pts = [(x - r * 0.65, y), (x - r * 0.15, y + r * 0.5), (x + r * 0.7, y - r * 0.55)]
        svg.poly(pts, stroke=P.INK, sw=w + 5, close=False)
        svg.poly(pts, stroke=colour, sw=w, close=False)
    elif glyph == "plus":
        for a, b in (((x - r * 0.65, y), (x + r * 0.65, y)), ((x, y - r * 0.65), (x, y + r * 0.65))):
            svg.line(a[0], a[1], b[0], b[1], P.INK, w + 5)
        for a, b in (((x - r * 0.65, y), (x + r * 0.65, y)), ((x, y - r * 0.65), (x, y + r * 0.65))):
            svg.line(a[0], a[1], b[0], b[1], colour, w)
    elif glyph == "info":
        svg.circle(x, y - r * 0.62, r * 0.2, fill=colour, stroke=P.INK, sw=2.5)
        svg.rect(x - r * 0.18, y - r * 0.25, r * 0.36, r * 0.95, r=r * 0.18, fill=colour, stroke=P.INK, sw=2.5)


# -- tabs, toggles, gauges, badges, stars --------------------------------------------------------
def controls(out):
    for name, fill, lip in (("tab_on", P.CREAM, 0), ("tab_off", "#ead8bd", 6)):
        svg = _doc(112, 96)
        top = 4 + lip
        svg.path("M4 96L4 %sQ4 %s 28 %sL84 %sQ108 %s 108 %sL108 96Z" % (top + 24, top, top, top, top, top + 24),
                 fill=fill, stroke=P.INK, sw=4)
        if name == "tab_on":
            svg.rect(6, 88, 100, 10, fill=fill)
            svg.path("M26 14L86 14", stroke=P.WHITE, sw=4, cap="round", opacity=0.6)
        sliced(out, name, svg, [30, 10, 30, 34])
    # toggles: a pill switch with a knob
    for name, on in (("toggle_on", True), ("toggle_off", False)):
        svg = _doc(112, 60)
        track = P.LEAF if on else P.GREY
        svg.rect(4, 8, 104, 46, r=23, fill=shade(track, 0.15), stroke=P.INK, sw=4)
        svg.rect(4, 6, 104, 44, r=22, fill=track, stroke=P.INK, sw=4)
        kx = 82 if on else 30
        svg.circle(kx, 30, 19, fill=P.WHITE, stroke=P.INK, sw=4)
        if on:
            S.paw(svg, kx, 30, 9, fill=P.LEAF, ink=P.LEAF)
        out[name] = svg.text()
    # check boxes
    for name, on in (("check_on", True), ("check_off", False)):
        svg = _doc(64)
        svg.rect(6, 6, 52, 52, r=14, fill=P.WHITE, stroke=P.INK, sw=4)
        if on:
            glyph_of(svg, "check", 32, 32, 20, P.LEAF)
        out[name] = svg.text()
    # gauges: a frame and fills of the same size for Image type "filled"
    svg = _doc(240, 40)
    svg.rect(2, 2, 236, 36, r=18, fill="#e8d6bd", stroke=P.INK, sw=4)
    svg.rect(10, 9, 220, 8, r=4, fill="#d9c2a2", opacity=0.7)
    sliced(out, "gauge_frame", svg, [20, 18, 20, 18])
    for name, fill in (("gauge_fill", P.CORAL), ("gauge_fill_green", P.LEAF), ("gauge_fill_gold", P.GOLD),
                       ("gauge_fill_pink", P.ROSE), ("gauge_fill_blue", P.BLUE)):
        svg = _doc(240, 40)
        svg.rect(6, 6, 228, 28, r=14, fill=fill)
        svg.rect(16, 11, 208, 7, r=3.5, fill=P.WHITE, opacity=0.45)
        out[name] = svg.text()
    # badges
    svg = _doc(40)
    svg.circle(20, 20, 15, fill=P.CORAL_DEEP, stroke=P.WHITE, sw=5)
    svg.circle(15, 15, 4, fill=P.WHITE, opacity=0.6)
    out["badge_dot"] = svg.text()
    svg = _doc(72, 44)
    svg.rect(3, 5, 66, 36, r=18, fill=P.CORAL_DEEP, stroke=P.WHITE, sw=4)
    S.sparkle(svg, 24, 23, 11, P.WHITE)
    S.sparkle(svg, 44, 18, 6, P.BUTTER)
    S.sparkle(svg, 52, 29, 5, P.WHITE)
    out["badge_new"] = svg.text()
    # a soft golden halo with sparkles: the level badge when growth is full, the level-up fanfare
    svg = _doc(128)
    svg.circle(64, 64, 62, fill=svg.radial([(0, P.BUTTER, 0.95), (0.55, P.BUTTER, 0.45), (1, P.BUTTER, 0)]))
    for x, y, r in ((24, 30, 9), (104, 26, 7), (110, 92, 9), (20, 100, 6), (64, 10, 6)):
        S.sparkle(svg, x, y, r, P.WHITE)
    out["glow_gold"] = svg.text()
    # stars
    svg = _doc(64)
    S.star(svg, 32, 32, 27)
    out["star_full"] = svg.text()
    svg = _doc(64)
    S.star(svg, 32, 32, 27, fill="#e7dccd", ink=P.GREY_DEEP, shine=False)
    out["star_empty"] = svg.text()
    svg = _doc(64)
    S.star(svg, 32, 32, 27, fill="#e7dccd", ink=P.GREY_DEEP, shine=False)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = 27 if i % 2 == 0 else 13.5
        pts.append((32 + rr * math.cos(a), 32 + rr * math.sin(a) + 2.2))
    half = geom.clip(geom.rounded(pts, 2.2, 3), [(0, 0), (32, 0), (32, 64), (0, 64)])
    svg.poly(half, fill=P.GOLD)
    svg.poly(geom.rounded(pts, 2.2, 3), stroke=P.INK, sw=2.6)
    out["star_half"] = svg.text()


# -- currencies -----------------------------------------------------------------------------------
def currencies(out):
    svg = _doc(96)
    S.coin(svg, 48, 46, 38)
    out["icon_gold"] = svg.text()
    svg = _doc(96)
    S.gem(svg, 48, 50, 40)
    out["icon_gem"] = svg.text()
    svg = _doc(96)
    S.heart(svg, 48, 48, 36)
    out["icon_heart"] = svg.text()
    # small stacks used by shop and charge panels
    for n, name in ((3, "icon_gold_pile"), (3, "icon_gem_pile")):
        svg = _doc(128)
        for i, (dx, dy) in enumerate(((-22, 14), (22, 14), (0, -8))[:n]):
            if "gold" in name:
                S.coin(svg, 64 + dx, 64 + dy, 28)
            else:
                S.gem(svg, 64 + dx, 64 + dy, 30)
        out[name] = svg.text()
    # a currency bar plate for the top bars
    svg = _doc(160, 56)
    svg.rect(3, 5, 154, 46, r=23, fill="#5b4036", opacity=0.25)
    svg.rect(3, 3, 154, 44, r=22, fill=P.CREAM, stroke=P.INK, sw=3.5)
    sliced(out, "currency_plate", svg, [26, 24, 26, 24])


# -- speech bubbles over cats ---------------------------------------------------------------------
def bubbles(out):
    kinds = {
        "bubble_sick": lambda s: S.thermometer(s, 60, 50, 28),
        "bubble_hungry": lambda s: S.fish(s, 60, 50, 30),
        "bubble_talk": lambda s: S.dots(s, 60, 50, 24, P.PLUM),
        "bubble_walk": lambda s: (S.paw(s, 44, 60, 14, fill=P.LEAF), S.paw(s, 74, 38, 14, fill=P.LEAF)),
        "bubble_sleep": lambda s: S.zzz(s, 60, 50, 30),
        "bubble_heart": lambda s: S.heart(s, 60, 52, 27),
        "bubble_note": lambda s: S.note(s, 58, 50, 30),
    }
    tints = {"bubble_sick": "#e8f5fc", "bubble_hungry": "#fff3e3", "bubble_talk": "#f3ecfb",
             "bubble_walk": "#eaf6ec", "bubble_sleep": "#f0ecfb", "bubble_heart": "#fdebef",
             "bubble_note": "#f3ecfb"}
    for name, draw in kinds.items():
        svg = _doc(120)
        body = "M60 8C88 8 110 22 110 48C110 74 90 88 64 88L46 88L30 108L32 86C16 80 10 66 10 48C10 22 32 8 60 8Z"
        svg.path(body, fill=shade(tints[name], 0.12), stroke=P.INK, sw=4)
        svg.add('<path d="%s" fill="%s" transform="translate(0 -3)"/>' % (body, tints[name]))
        svg.path("M28 26Q40 16 56 16", stroke=P.WHITE, sw=5, cap="round", opacity=0.9)
        svg.path(body, stroke=P.INK, sw=4)
        draw(svg)
        out[name] = svg.text()


# -- small icons of the screens -------------------------------------------------------------------
def _icon(out, name, draw, size=96):
    svg = _doc(size)
    draw(svg)
    out[name] = svg.text()


def gear(svg, x, y, r, fill=P.GREY, ink=P.INK, teeth=8):
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        w = math.pi / teeth
        for da, rr in ((-w * 0.95, r * 0.76), (-w * 0.5, r), (w * 0.5, r), (w * 0.95, r * 0.76)):
            pts.append((x + rr * math.cos(a + da), y + rr * math.sin(a + da)))
    svg.poly(pts, fill=fill, stroke=ink, sw=max(3, r * 0.11))
    svg.circle(x, y, r * 0.32, fill=P.CREAM, stroke=ink, sw=max(3, r * 0.11))


def icons(out):
    def shop(s):
        s.rect(18, 44, 60, 38, r=6, fill=P.CREAM, stroke=P.INK, sw=4)
        s.rect(38, 56, 20, 26, r=4, fill=P.WOOD, stroke=P.INK, sw=3)
        for i in range(4):
            c = P.CORAL if i % 2 == 0 else P.WHITE
            s.path("M%d 22L%d 22L%d 44Q%d 54 %d 44Z" % (12 + i * 18, 30 + i * 18, 30 + i * 18, 21 + i * 18, 12 + i * 18),
                   fill=c, stroke=P.INK, sw=3.5)
        s.rect(10, 14, 76, 10, r=5, fill=P.CORAL_DEEP, stroke=P.INK, sw=3.5)
    _icon(out, "icon_tab_shop", shop)
    _icon(out, "icon_tab_inven", lambda s: (S.bag(s, 48, 52, 42), S.paw(s, 48, 64, 14, fill=P.WOOD, ink=P.WOOD)))

    def job(s):
        s.rect(30, 18, 36, 20, r=8, stroke=P.INK, sw=6)
        s.rect(12, 30, 72, 52, r=12, fill=P.WOOD, stroke=P.INK, sw=4)
        s.path("M14 52L82 52", stroke=P.INK, sw=3.5)
        s.rect(40, 46, 16, 12, r=3, fill=P.GOLD, stroke=P.INK, sw=3)
    _icon(out, "icon_tab_job", job)

    def manage(s):
        S.house(s, 42, 52, 32)
        gear(s, 70, 68, 16, fill=P.SAGE)
    _icon(out, "icon_tab_manage", manage)
    _icon(out, "icon_tab_charge", lambda s: (S.gem(s, 44, 50, 32), glyph_of(s, "plus", 72, 72, 14, P.GOLD)))
    _icon(out, "icon_letter", lambda s: S.letter(s, 48, 50, 34))

    def memory(s):
        s.rect(16, 14, 64, 70, r=6, fill=P.WHITE, stroke=P.INK, sw=4)
        s.rect(24, 22, 48, 42, r=3, fill=P.SKY)
        s.circle(60, 34, 6, fill=P.BUTTER)
        s.path("M24 64L40 44L52 56L58 50L72 64Z", fill=P.SAGE)
        S.heart(s, 62, 74, 9)
    _icon(out, "icon_memory", memory)

    def levelup(s):
        S.star(s, 48, 50, 38)
        s.path("M48 66L48 38M36 48L48 36L60 48", stroke=P.INK, sw=10, cap="round")
        s.path("M48 66L48 38M36 48L48 36L60 48", stroke=P.WHITE, sw=5, cap="round")
    _icon(out, "icon_levelup", levelup)
    _icon(out, "icon_settings", lambda s: gear(s, 48, 48, 34))
    _icon(out, "icon_achieve", lambda s: S.cup(s, 48, 48, 34))

    def ad(s):
        s.rect(12, 22, 72, 52, r=12, fill=P.PLUM, stroke=P.INK, sw=4)
        s.path("M40 36L60 48L40 60Z", fill=P.WHITE, stroke=P.INK, sw=3)
        for x in (22, 74):
            s.circle(x, 30, 3, fill=P.LAVENDER)
            s.circle(x, 66, 3, fill=P.LAVENDER)
    _icon(out, "icon_ad", ad)
    _icon(out, "icon_clock", lambda s: S.clock(s, 48, 48, 34))
    _icon(out, "icon_lock", lambda s: S.lock(s, 48, 52, 34))

    def hunger(s):
        s.path("M16 50Q16 80 48 80Q80 80 80 50Z", fill=P.CORAL, stroke=P.INK, sw=4)
        s.ellipse(48, 50, 32, 8, fill=P.WOOD_LIGHT, stroke=P.INK, sw=4)
        S.fish(s, 48, 34, 20)
    _icon(out, "icon_hunger", hunger)
    _icon(out, "icon_feed", hunger)

    def level(s):
        s.circle(48, 48, 36, fill=P.BUTTER, stroke=P.INK, sw=4)
        S.paw(s, 48, 50, 22, fill=P.GOLD_DEEP, ink=P.INK)
    _icon(out, "icon_level", level)

    def profile(s):
        s.circle(48, 48, 36, fill=P.PEACH, stroke=P.INK, sw=4)
        s.poly([(24, 34), (26, 10), (44, 24)], fill=P.PEACH, stroke=P.INK, sw=4)
        s.poly([(72, 34), (70, 10), (52, 24)], fill=P.PEACH, stroke=P.INK, sw=4)
        s.circle(48, 48, 30, fill=P.PEACH)
        for x in (36, 60):
            s.ellipse(x, 46, 4, 6, fill=P.INK)
        s.path("M42 58Q45 62 48 58Q51 62 54 58", stroke=P.INK, sw=3, cap="round")
    _icon(out, "icon_profile", profile)

    def music(s):
        S.note(s, 48, 48, 36, fill=P.TEAL)
    _icon(out, "icon_music", music)

    def sound(s):
        s.path("M16 38L30 38L48 22L48 74L30 58L16 58Z", fill=P.TEAL, stroke=P.INK, sw=4)
        s.path("M60 36Q68 48 60 60M68 28Q82 48 68 68", stroke=P.INK, sw=5, cap="round")
    _icon(out, "icon_sound", sound)

    def cloud(s):
        s.path("M24 70Q8 70 10 56Q12 42 28 44Q30 24 50 24Q68 24 72 42Q88 42 88 56Q88 70 72 70Z",
               fill=P.SKY, stroke=P.INK, sw=4)
        s.path("M48 62L48 42M40 50L48 42L56 50", stroke=P.INK, sw=5, cap="round")
    _icon(out, "icon_cloud", cloud)

    def cloud_down(s):
        s.path("M24 70Q8 70 10 56Q12 42 28 44Q30 24 50 24Q68 24 72 42Q88 42 88 56Q88 70 72 70Z",
               fill=P.SKY, stroke=P.INK, sw=4)
        s.path("M48 36L48 56M40 48L48 56L56 48", stroke=P.INK, sw=5, cap="round")
    _icon(out, "icon_cloud_down", cloud_down)

    def globe(s):
        s.circle(48, 48, 34, fill=P.SKY, stroke=P.INK, sw=4)
        s.path("M30 30Q40 36 36 46Q30 54 40 62L36 76", fill=None, stroke=P.LEAF, sw=8, cap="round")
        s.path("M62 22Q56 34 66 40Q76 44 72 56", stroke=P.LEAF, sw=8, cap="round")
        s.ellipse(48, 48, 14, 34, stroke=P.INK, sw=3, opacity=0.5)
        s.path("M14 48L82 48", stroke=P.INK, sw=3, opacity=0.5)
        s.circle(48, 48, 34, stroke=P.INK, sw=4)
    _icon(out, "icon_language", globe)

    def refresh(s):
        s.path("M74 44A26 26 0 1 0 66 68", stroke=P.INK, sw=12, cap="round")
        s.path("M74 44A26 26 0 1 0 66 68", stroke=P.TEAL, sw=6, cap="round")
        s.path("M62 40L78 46L82 28Z", fill=P.TEAL, stroke=P.INK, sw=3.5)
    _icon(out, "icon_refresh", refresh)

    def keep(s):
        s.path("M40 16L56 16L54 40Q68 46 68 56L28 56Q28 46 42 40Z", fill=P.CORAL, stroke=P.INK, sw=4)
        s.path("M48 56L48 84", stroke=P.INK, sw=5, cap="round")
    _icon(out, "icon_keep", keep)

    def preview(s):
        s.path("M8 48Q48 8 88 48Q48 88 8 48Z", fill=P.WHITE, stroke=P.INK, sw=4)
        s.circle(48, 48, 16, fill=P.TEAL, stroke=P.INK, sw=3.5)
        s.circle(48, 48, 7, fill=P.INK)
        s.circle(43, 43, 3.5, fill=P.WHITE)
    _icon(out, "icon_preview", preview)
    _icon(out, "icon_check", lambda s: glyph_of(s, "check", 48, 48, 32, P.LEAF))
    _icon(out, "icon_plus", lambda s: glyph_of(s, "plus", 48, 48, 32, P.GOLD))

    def talk(s):
        s.path("M48 14C72 14 88 28 88 46C88 64 70 76 50 76L34 88L36 72C18 66 8 56 8 44C8 26 24 14 48 14Z",
               fill=P.LAVENDER, stroke=P.INK, sw=4)
        S.dots(s, 48, 45, 20, P.PLUM)
    _icon(out, "icon_talk", talk)
    _icon(out, "icon_walk", lambda s: (S.paw(s, 32, 62, 16, fill=P.LEAF), S.paw(s, 64, 34, 16, fill=P.LEAF)))

    def mileage(s):
        s.path("M26 30L70 30L74 80Q48 88 22 80Z", fill=P.SKY, stroke=P.INK, sw=4, opacity=1)
        s.rect(22, 18, 52, 14, r=5, fill=P.WOOD, stroke=P.INK, sw=3.5)
        S.gem(s, 40, 66, 10)
        S.gem(s, 58, 60, 9)
        S.sparkle(s, 50, 46, 8, P.GOLD)
    _icon(out, "icon_mileage", mileage)
    _icon(out, "icon_quit", lambda s: (s.rect(22, 16, 40, 64, r=6, fill=P.WOOD, stroke=P.INK, sw=4),
                                       s.circle(52, 50, 4, fill=P.GOLD),
                                       glyph_of(s, "right", 72, 48, 18, P.CORAL)))
    _icon(out, "icon_sick", lambda s: S.thermometer(s, 48, 44, 36))
    _icon(out, "icon_event", lambda s: (s.circle(48, 48, 34, fill=P.CORAL, stroke=P.WHITE, sw=5),
                                        s.rect(43, 26, 10, 28, r=5, fill=P.WHITE),
                                        s.circle(48, 66, 6, fill=P.WHITE)))
    _icon(out, "icon_gender_male", lambda s: (s.circle(42, 54, 22, stroke=P.BLUE, sw=9),
                                              s.path("M58 38L76 20M60 20L76 20L76 36", stroke=P.BLUE, sw=9,
                                                     cap="round")))
    _icon(out, "icon_gender_female", lambda s: (s.circle(48, 38, 22, stroke=P.ROSE, sw=9),
                                                s.path("M48 60L48 86M36 74L60 74", stroke=P.ROSE, sw=9,
                                                       cap="round")))


# -- room frame and loading screen -----------------------------------------------------------------
def room_pieces(out):
    # a frame laid over one room (700 x 1280): wooden posts at the sides and a ceiling beam, open
    # in the middle, so neighbouring rooms read as rooms of one house
    svg = _doc(700, 1280)
    for x in (0, 682):
        svg.rect(x, 0, 18, 1280, fill=P.WOOD, stroke=P.INK, sw=3)
        svg.line(x + 9, 0, x + 9, 1280, shade(P.WOOD, -0.3), 2, opacity=0.6)
    svg.rect(0, 0, 700, 40, fill=P.WOOD, stroke=P.INK, sw=3)
    svg.rect(0, 34, 700, 10, fill=P.WOOD_DARK)
    for x in (180, 520):
        svg.path("M%d 44L%d 92" % (x, x), stroke=P.INK, sw=3)
        svg.path("M%d 92L%d 92L%d 120L%d 120Z" % (x - 22, x + 22, x + 14, x - 14), fill=P.BUTTER, stroke=P.INK, sw=3)
        svg.circle(x, 118, 34, fill=P.BUTTER, opacity=0.3)
    out["room_frame"] = svg.text()
    # the backdrop between and behind rooms
    svg = _doc(16)
    svg.rect(0, 0, 16, 16, fill="#4a352c")
    out["room_backdrop"] = svg.text()
    # a picture frame around the furniture preview
    svg = _doc(96)
    svg.rect(3, 3, 90, 90, r=14, fill=P.WOOD, stroke=P.INK, sw=4)
    svg.rect(15, 15, 66, 66, r=6, fill=P.PAPER, stroke=P.INK, sw=3)
    svg.path("M12 9L84 9", stroke=shade(P.WOOD, -0.35), sw=3, cap="round")
    sliced(out, "preview_frame", svg, [24, 24, 24, 24])
    # the loading screen: a soft wallpaper of paws and hearts behind the title and gauge
    svg = _doc(720, 1280)
    svg.rect(0, 0, 720, 1280, fill=svg.linear([(0, "#fdebd8"), (1, "#f8d9c4")]))
    for row in range(11):
        for col in range(5):
            x = 72 + col * 144 + (72 if row % 2 else 0)
            y = 60 + row * 120
            if row % 2 and col == 4:
                continue
            if (row + col) % 2:
                S.paw(svg, x, y, 16, fill="#f6cdb6", ink="#f6cdb6")
            else:
                S.heart(svg, x, y, 12, fill="#f6cdb6", shine=False, ink="#f6cdb6")
    out["loading_bg"] = svg.text()


def build(out):
    room_pieces(out)
    panels(out)
    buttons(out)
    controls(out)
    currencies(out)
    bubbles(out)
    icons(out)
    return out
