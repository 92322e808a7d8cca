"""Room furniture: the art each furniture item shows in a room (Atlas/Furniture/<itemId>), its
shop icon (icon_<itemId>) and where it stands. A room is 700 wide and 1280 tall, y up, its centre
at 0: the wall meets the floor at y = -40. Every piece is drawn at 1 sprite pixel per world unit
and placed by the bottom centre of its box (PLACE), so the twelve layers compose one room."""

import colorsys
import math
import random
import re

import cats
import geom
import palette as P
import symbols as S
from svg import Svg, mix, shade, transform

INK = P.INK
SW = 4

# bottom-centre of each slot's box in room coordinates (y up)
PLACE = {
    "Wallpaper": (0, -640), "Floortile": (0, -640), "Rug": (-20, -312), "Picture": (-30, 226),
    "Window": (190, 92), "Cattower": (-205, -112), "Table": (212, -118), "Chair": (40, -112),
    "Catbed": (-186, -338), "Floordeco": (-62, -100), "Cattoilet": (262, -332), "Feedbowl": (96, -352),
}
FLOOR_TOP = 600          # the floor sprite's height: from the room's bottom up to the wall


class Piece:
    """One furniture drawing: its box size, a draw function and its standing points (name, x, y)
    measured from the bottom centre of the box, y up. A colourway repaints its drawing's colours
    (`paint` maps one #rrggbb to another)."""

    def __init__(self, w, h, draw, spots=(), paint=None):
        self.w, self.h, self.draw, self.spots, self.paint = w, h, draw, list(spots), paint

    def finish(self, text):
        return COLOUR.sub(lambda m: self.paint(m.group(0)), text) if self.paint else text


COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")


# ==== wallpaper ==================================================================================
def wall_base(s, w, h, fill, trim):
    s.rect(0, 0, w, h, fill=fill)
    s.rect(0, 0, 10, h, fill=trim)
    s.rect(w - 10, 0, 10, h, fill=trim)


def wainscot(s, w, h, top, fill, line):
    """The lower wall panel and its chair rail (top is measured in the sprite, y down)."""
    s.rect(0, top, w, h - top, fill=fill)
    for x in range(40, w - 40, 110):
        s.rect(x, top + 24, 80, 70, r=6, stroke=line, sw=3, opacity=0.8)
    s.rect(0, top - 6, w, 16, fill=shade(fill, 0.12), stroke=INK, sw=3)


def panel_top(h):
    return h - 130 if h > 600 else h - 46


def wall_plain(s, w, h):
    wall_base(s, w, h, "#f6e6d0", "#e8d2b4")
    for x in range(60, w, 120):
        s.rect(x, 0, 50, h, fill="#f9ecda", opacity=0.8)
    wainscot(s, w, h, panel_top(h), "#ecd6b8", "#dcc2a0")


def wall_cream(s, w, h):
    """Cream paper with a small sprig print in a half-drop lattice, over a pale wainscot: the first
    wallpaper a player buys, plainly not the bare wall."""
    wall_base(s, w, h, "#fbf0dc", "#ecd9bb")
    top = panel_top(h)
    for row, y in enumerate(range(34, top - 20, 68)):
        for x in range(44 + (row % 2) * 45, w - 20, 90):
            s.path("M%d %dL%d %d" % (x, y + 10, x, y - 8), stroke="#d9c29b", sw=3, cap="round")
            S.leaf(s, x - 7, y - 2, 7, fill="#e6d3ae", ink="#d2b98e", rot=-50)
            S.leaf(s, x + 7, y - 6, 7, fill="#e6d3ae", ink="#d2b98e", rot=50)
            s.circle(x, y - 11, 3.5, fill="#efb7a4")
    wainscot(s, w, h, top, "#f1e2c8", "#e0c9a6")


def wall_knit(s, w, h):
    wall_base(s, w, h, "#f3ead9", "#dccdb4")
    for i, x in enumerate(range(10, w - 10, 70)):
        c = "#c9e1cc" if i % 2 == 0 else "#f3ead9"
        s.rect(x, 0, 70, h, fill=c)
        if i % 2 == 0:
            for y in range(10, h, 26):
                s.path("M%d %dL%d %dL%d %d" % (x + 14, y, x + 35, y + 12, x + 56, y), stroke="#b3d3b8", sw=4,
                       cap="round")
    wainscot(s, w, h, panel_top(h), "#d8c3a5", "#c4ad8c")


def damask(s, x, y, k, c):
    s.ellipse(x, y, 9 * k, 16 * k, fill=c)
    for sgn in (-1, 1):
        s.path("M%s %sQ%s %s %s %s" % (x, y + 12 * k, x + sgn * 26 * k, y + 4 * k, x + sgn * 16 * k, y - 18 * k),
               stroke=c, sw=4 * k, cap="round")
        s.circle(x + sgn * 16 * k, y - 20 * k, 4 * k, fill=c)
    s.circle(x, y - 24 * k, 5 * k, fill=c)


def wall_damask(s, w, h):
    wall_base(s, w, h, "#edd0cb", "#d9b3ad")
    for row, y in enumerate(range(40, h, 110)):
        for x in range(40 + (row % 2) * 60, w, 120):
            damask(s, x, y, 1.1, "#f5e1dc")
    wainscot(s, w, h, panel_top(h), "#c99c96", "#b78882")


def wall_gilded(s, w, h):
    wall_base(s, w, h, "#5e8f88", "#4d7a74")
    for x in range(60, w, 140):
        pts = [(x + 20 * math.sin(y / 60.0), y) for y in range(0, h + 40, 20)]
        s.poly(pts, stroke=P.GOLD, sw=4, close=False)
        for y in range(30, h, 80):
            dx = 20 * math.sin(y / 60.0)
            S.leaf(s, x + dx + 14, y, 11, fill=P.HONEY, ink=P.GOLD_DEEP, rot=60)
            S.leaf(s, x + dx - 14, y + 40, 11, fill=P.HONEY, ink=P.GOLD_DEEP, rot=-60)
    wainscot(s, w, h, panel_top(h), "#4d7a74", P.GOLD)


def wall_starry(s, w, h):
    wall_base(s, w, h, "#414c7d", "#353f6b")
    rnd = random.Random(11)
    for _ in range(int(w * h / 9000)):
        x, y = rnd.uniform(16, w - 16), rnd.uniform(10, panel_top(h) - 10)
        if rnd.random() < 0.3:
            S.star(s, x, y, rnd.uniform(6, 10), fill=P.BUTTER, ink=P.BUTTER, shine=False)
        else:
            s.circle(x, y, rnd.uniform(1.5, 3), fill=P.WHITE, opacity=0.85)
    for x, y in ((120, 180), (520, 420), (300, 760))[:3 if h > 600 else 1]:
        s.path("M%d %dA22 22 0 1 0 %d %dA17 17 0 1 1 %d %dZ" % (x, y - 22, x + 22, y + 6, x, y - 22),
               fill=P.BUTTER)
    wainscot(s, w, h, panel_top(h), "#353f6b", "#6b76a8")


# ==== floor ======================================================================================
ROWS = [0, 40, 84, 134, 190, 254, 326, 406, 494, 600]      # plank rows, growing toward the viewer


def skirting(s, w, fill=P.WOOD_DARK):
    s.rect(0, 0, w, 26, fill=fill, stroke=INK, sw=SW)
    s.rect(0, 4, w, 6, fill=shade(fill, -0.25))


def boards(s, w, h, fill, seam, step):
    s.rect(0, 0, w, h, fill=fill)
    for i in range(len(ROWS) - 1):
        y0, y1 = ROWS[i] + 26, ROWS[i + 1] + 26
        if y0 >= h:
            break
        s.line(0, y0, w, y0, seam, 3)
        off = (i * 97) % step
        x = off
        while x < w:
            s.line(x, y0, x, min(y1, h), seam, 3)
            x += step
    skirting(s, w)


def floor_pine(s, w, h):
    boards(s, w, h, "#efd2a6", "#d7b386", 210)


def floor_pine_boards(s, w, h):
    """Pale, narrow pine planks with a soft grain and a few small knots: the bought boards, plainly
    not the bare floor."""
    boards(s, w, h, "#f5deb4", "#cfa36c", 130)
    rnd = random.Random(7)
    for i in range(len(ROWS) - 1):
        y0, y1 = ROWS[i] + 26, ROWS[i + 1] + 26
        if y0 >= h:
            break
        y1 = min(y1, h)
        for k in (0.33, 0.66):
            y = y0 + (y1 - y0) * k
            s.path("M0 %.1fQ%.1f %.1f %.1f %.1f" % (y, w / 2, y + (y1 - y0) * 0.08, w, y),
                   stroke="#ebcf9f", sw=2)
        if i % 2 == 1:
            x, r = rnd.uniform(40, w - 40), (y1 - y0) * 0.08
            s.ellipse(x, (y0 + y1) / 2, r * 1.5, r, fill="#dcb07a", stroke="#b98650", sw=2)
            s.circle(x, (y0 + y1) / 2, r * 0.35, fill="#a87444")


def floor_oak(s, w, h):
    boards(s, w, h, "#dca46a", "#b98250", 170)
    for i in range(0, len(ROWS) - 1, 2):
        s.rect(0, ROWS[i] + 30, w, 8, fill=P.WHITE, opacity=0.12)


def floor_herringbone(s, w, h):
    s.rect(0, 0, w, h, fill="#d8a877")
    for i in range(len(ROWS) - 1):
        y0, y1 = ROWS[i] + 26, ROWS[i + 1] + 26
        hh = y1 - y0
        x = -hh
        k = 0
        while x < w + hh:
            c = "#e3b787" if k % 2 == 0 else "#c99565"
            s.poly([(x, y1), (x + hh * 0.7, y0), (x + hh * 1.4, y0), (x + hh * 0.7, y1)], fill=c, stroke="#b07f52",
                   sw=2)
            x += hh * 0.7
            k += 1
    skirting(s, w)


def floor_marble(s, w, h):
    s.rect(0, 0, w, h, fill="#f4f1f2")
    rnd = random.Random(5)
    for i in range(len(ROWS) - 1):
        y0, y1 = ROWS[i] + 26, ROWS[i + 1] + 26
        tw = (y1 - y0) * 2.2
        x = -((i % 2) * tw / 2)
        k = i
        while x < w:
            c = "#ffffff" if k % 2 == 0 else "#e6e1e8"
            s.rect(x, y0, tw, y1 - y0, fill=c, stroke="#d2cbd4", sw=2)
            vx = x + rnd.uniform(0, tw)
            s.path("M%s %sQ%s %s %s %s" % (vx, y0, vx + rnd.uniform(-30, 30), (y0 + y1) / 2, vx + rnd.uniform(-40, 40),
                                           y1), stroke="#cfc6d3", sw=2)
            x += tw
            k += 1
    skirting(s, w, "#c7bfcb")


def floor_meadow(s, w, h):
    s.rect(0, 0, w, h, fill="#a9d49a")
    rnd = random.Random(9)
    for _ in range(int(w * h / 3500)):
        x, y = rnd.uniform(0, w), rnd.uniform(30, h)
        k = 0.5 + y / h
        s.path("M%s %sL%s %sM%s %sL%s %s" % (x, y, x - 4 * k, y - 12 * k, x, y, x + 4 * k, y - 12 * k),
               stroke="#86bf78", sw=2.5, cap="round")
    for _ in range(int(w * h / 22000)):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(40, h - 10)
        S.star(s, x, y, 5 + y / h * 5, fill=rnd.choice((P.WHITE, P.BUTTER, P.PINK)), ink=INK, shine=False,
               inner=0.6)
    skirting(s, w, "#8a6a4c")


# ==== rugs =======================================================================================
def rug_cotton(s, w, h):
    for x in range(24, w - 20, 12):
        s.line(x, h - 18, x, h - 4, "#e5d6bf", 3)
        s.line(x, 18, x, 4, "#e5d6bf", 3)
    s.rect(14, 14, w - 28, h - 30, r=14, fill="#efe3cf", stroke=INK, sw=SW)
    s.rect(32, 28, w - 64, h - 58, r=8, stroke="#d4c1a2", sw=4)
    s.line(40, h / 2 - 8, w - 40, h / 2 - 8, "#e0cfb3", 6)


def rug_knit(s, w, h):
    cx, cy = w / 2, h / 2 - 4
    for i, c in enumerate(("#f4b7c0", "#fdf3ea", "#f4b7c0", "#fdf3ea", "#f4b7c0")):
        k = 1 - i * 0.18
        s.ellipse(cx, cy, (w / 2 - 8) * k, (h / 2 - 10) * k, fill=c, stroke=INK if i == 0 else "#e79eaa",
                  sw=SW if i == 0 else 2.5)


def rug_wool(s, w, h):
    s.rect(10, 10, w - 20, h - 24, r=10, fill="#4fa3a5", stroke=INK, sw=SW)
    s.rect(26, 22, w - 52, h - 48, r=6, fill="#f6e7cf", stroke="#2f7f82", sw=3)
    for i in range(7):
        x = 60 + i * (w - 120) / 6
        s.poly([(x, h / 2 - 22), (x + 18, h / 2 - 6), (x, h / 2 + 10), (x - 18, h / 2 - 6)], fill=P.CORAL,
               stroke="#c96a59", sw=2.5)
    for x in range(20, w - 16, 14):
        s.line(x, h - 14, x, h - 2, "#e2cba6", 3)


def rug_velvet(s, w, h):
    outline = geom.wavy(geom.ellipse(w / 2, h / 2 - 4, w / 2 - 10, h / 2 - 12, 120), 4, 30)
    s.poly(outline, fill="#cbb6e6", stroke=INK, sw=SW)
    s.ellipse(w / 2, h / 2 - 10, w / 2 - 50, h / 2 - 34, fill="#dccbf0")
    s.path("M%s %sQ%s %s %s %s" % (w * 0.25, h * 0.36, w / 2, h * 0.24, w * 0.75, h * 0.36), stroke=P.WHITE, sw=5,
           cap="round", opacity=0.6)


def rug_rainbow(s, w, h):
    cx, cy = w / 2, h / 2 - 4
    for i, c in enumerate(("#f08a7a", "#f6b26b", "#f8dc7c", "#a9d49a", "#8cc8e6", "#a99ee0", "#fdf3ea")):
        k = 1 - i * 0.13
        s.ellipse(cx, cy, (w / 2 - 8) * k, (h / 2 - 10) * k, fill=c, stroke=INK if i == 0 else None, sw=SW)


# ==== pictures ===================================================================================
def frame_box(s, w, h, wood, mat, r=6):
    s.rect(6, 6, w - 12, h - 12, r=r, fill=wood, stroke=INK, sw=SW)
    s.rect(20, 20, w - 40, h - 40, r=3, fill=mat, stroke=INK, sw=3)
    s.line(12, 14, w - 14, 14, shade(wood, -0.3), 3)


def pic_leaf(s, w, h):
    frame_box(s, w, h, P.WOOD_LIGHT, "#fbf3e4")
    S.leaf(s, w / 2 - 14, h / 2, 22, fill=P.SAGE, rot=-25)
    S.leaf(s, w / 2 + 18, h / 2 + 6, 16, fill=P.GOLD, rot=30)


def pic_photo(s, w, h):
    frame_box(s, w, h, P.WOOD, "#cfe9f5")
    s.rect(20, h - 52, w - 40, 32, fill="#bfe0b5")
    for x, ref in ((w / 2 - 26, "cat1"), (w / 2 + 26, "cat2")):
        pn = cats.Painter(s, cats.coat(ref))
        pn.ow = 2.4
        pn.head(x, h / 2 + 10, s=0.36, eyes="happy")
    S.heart(s, w / 2, 36, 8)


def pic_landscape(s, w, h):
    frame_box(s, w, h, P.GOLD, "#f8c99c")
    s.rect(20, 20, w - 40, (h - 40) * 0.55, fill="#f7b99e")
    s.circle(w / 2 + 20, h / 2 - 4, 14, fill="#fff1b8")
    s.path("M20 %sQ%s %s %s %sQ%s %s %s %sL%s %sL20 %sZ" % (h * 0.62, w * 0.3, h * 0.42, w / 2, h * 0.58, w * 0.7,
                                                            h * 0.46, w - 20, h * 0.56, w - 20, h - 20, h - 20),
           fill="#9cc9a6")
    s.path("M20 %sQ%s %s %s %sL%s %sL20 %sZ" % (h * 0.72, w / 2, h * 0.6, w - 20, h * 0.74, w - 20, h - 20, h - 20),
           fill="#7fb58c")
    s.rect(20, 20, w - 40, h - 40, r=3, stroke=INK, sw=3)


def pic_portrait(s, w, h):
    s.rect(2, 2, w - 4, h - 4, r=16, fill=P.GOLD, stroke=INK, sw=SW)
    for x, y in ((12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)):
        s.circle(x, y, 8, fill=P.HONEY, stroke=INK, sw=2.5)
    s.rect(20, 20, w - 40, h - 40, r=10, fill="#6f5a8e", stroke=INK, sw=3)
    pn = cats.Painter(s, cats.coat("cat3"))
    pn.ow = 2.6
    pn.head(w / 2, h / 2 + 14, s=0.6, eyes="closed", mouth="small")
    S.crown(s, w / 2, h / 2 - 28, 16)


def pic_fish(s, w, h):
    frame_box(s, w, h, P.WOOD_DARK, "#fdf0dc")
    s.ellipse(w / 2, h / 2 + 14, (w - 60) / 2, 14, fill=P.WHITE, stroke=INK, sw=3)
    S.fish(s, w / 2 - 10, h / 2 + 2, 24, fill=P.SKY_DEEP)
    S.fish(s, w / 2 + 14, h / 2 - 16, 18, fill=P.CORAL, belly=P.PEACH)


# ==== windows ====================================================================================
def view(s, x, y, w, h, night=False):
    top, bottom = ("#34407a", "#6a6aa8") if night else ("#a9d8f0", "#e5f3f3")
    s.rect(x, y, w, h, fill=s.linear([(0, top), (1, bottom)]))
    if night:
        for k in range(9):
            s.circle(x + (k * 37) % w, y + (k * 53) % (h * 0.7), 2, fill=P.WHITE, opacity=0.8)
    else:
        s.circle(x + w * 0.28, y + h * 0.3, 12, fill=P.WHITE, opacity=0.9)
        s.circle(x + w * 0.38, y + h * 0.27, 16, fill=P.WHITE, opacity=0.9)
        s.circle(x + w * 0.48, y + h * 0.31, 11, fill=P.WHITE, opacity=0.9)
    s.path("M%s %sQ%s %s %s %sL%s %sL%s %sZ" % (x, y + h * 0.8, x + w * 0.5, y + h * 0.62, x + w, y + h * 0.78,
                                              x + w, y + h, x, y + h), fill="#6f8f86" if night else "#a9d3a0")


def sill(s, w, h, fill=P.WHITE):
    s.rect(4, h - 30, w - 8, 26, r=8, fill=fill, stroke=INK, sw=SW)
    s.line(16, h - 22, w - 16, h - 22, P.WHITE, 3, opacity=0.7)


def win_plain(s, w, h):
    s.rect(16, 10, w - 32, h - 44, r=8, fill=P.WHITE, stroke=INK, sw=SW)
    view(s, 30, 24, w - 60, h - 72)
    s.rect(30, 24, w - 60, h - 72, stroke=INK, sw=3)
    s.line(w / 2, 24, w / 2, h - 48, P.WHITE, 10)
    s.line(30, (h - 24) / 2, w - 30, (h - 24) / 2, P.WHITE, 10)
    sill(s, w, h)


def win_flowerbox(s, w, h):
    win_plain(s, w, h)
    s.rect(16, h - 34, w - 32, 30, r=6, fill=P.CORAL, stroke=INK, sw=SW)
    for k in range(6):
        x = 34 + k * (w - 68) / 5
        s.circle(x, h - 38, 10, fill=P.LEAF, stroke=INK, sw=2.5)
        S.star(s, x + 4, h - 46, 8, fill=(P.PINK, P.BUTTER, P.WHITE)[k % 3], shine=False, inner=0.6)


def arch_path(x, y, w, h):
    r = w / 2
    return "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % (x, y + h, x, y + r, r, r, x + w, y + r, x + w, y + h)


def arch_pts(x, y, w, h, n=24):
    r = w / 2
    top = [(x + r - r * math.cos(math.pi * k / n), y + r - r * math.sin(math.pi * k / n)) for k in range(n + 1)]
    return top + [(x + w, y + h), (x, y + h)]


def win_arched(s, w, h):
    s.path(arch_path(14, 6, w - 28, h - 34), fill=P.WHITE, stroke=INK, sw=SW)
    inner = arch_pts(30, 22, w - 60, h - 62)
    s.poly(inner, fill=s.linear([(0, "#a9d8f0"), (1, "#e5f3f3")]))
    for dx, dy, r in ((-22, 0, 12), (-8, -4, 16), (8, 1, 11)):
        s.circle(w / 2 + dx, h * 0.36 + dy, r, fill=P.WHITE, opacity=0.9)
    hill = [(30, h - 40 - (h - 62) * 0.2)] + [(30 + (w - 60) * t / 10, h - 40 - (h - 62) * (0.2 + 0.12 * math.sin(
        math.pi * t / 10))) for t in range(11)] + [(w - 30, h - 40), (30, h - 40)]
    s.poly(geom.clip(hill, inner), fill="#a9d3a0")
    s.poly(inner, stroke=INK, sw=3)
    s.line(w / 2, 22, w / 2, h - 40, P.WHITE, 9)
    s.line(30, h * 0.55, w - 30, h * 0.55, P.WHITE, 9)
    sill(s, w, h)


def win_stained(s, w, h):
    s.path(arch_path(14, 6, w - 28, h - 34), fill=P.WOOD_DARK, stroke=INK, sw=SW)
    x0, y0, ww = 30, 22, w - 60
    r = ww / 2
    colours = (P.CORAL, P.BUTTER, P.SKY_DEEP, P.MINT, P.LILAC, P.PINK)
    rows = 5
    hh = (h - 62 - r) / rows
    for i in range(rows):
        for j in range(3):
            s.rect(x0 + j * ww / 3, y0 + r + i * hh, ww / 3, hh, fill=colours[(i + j * 2) % 6], stroke=INK, sw=3)
    for k in range(6):
        a0, a1 = math.pi - k * math.pi / 6, math.pi - (k + 1) * math.pi / 6
        pts = [(x0 + r, y0 + r)] + [(x0 + r + r * math.cos(a0 + (a1 - a0) * t / 6),
                                     y0 + r - r * math.sin(a0 + (a1 - a0) * t / 6)) for t in range(7)]
        s.poly(pts, fill=colours[k], stroke=INK, sw=3)
    s.circle(x0 + r, y0 + r, 14, fill=P.GOLD, stroke=INK, sw=3)
    sill(s, w, h, P.WOOD_LIGHT)


def win_moon(s, w, h):
    cx, cy, r = w / 2, (h - 30) / 2, min(w, h - 30) / 2 - 8
    s.circle(cx, cy, r, fill=P.WOOD, stroke=INK, sw=SW)
    night = s.linear([(0, "#34407a"), (1, "#6a6aa8")])
    s.circle(cx, cy, r - 16, fill=night, stroke=INK, sw=3)
    for k in range(8):
        a = k * 0.8
        s.circle(cx + math.cos(a) * (r - 40), cy + math.sin(a) * (r - 50) * 0.8, 2.2, fill=P.WHITE)
    s.circle(cx + 16, cy - 14, 30, fill="#fff1b8")
    s.circle(cx + 8, cy - 20, 6, fill="#f3dd96")
    s.circle(cx + 26, cy - 4, 4, fill="#f3dd96")
    sill(s, w, h, P.WOOD_LIGHT)


# ==== cat towers =================================================================================
def sisal(s, x, y0, y1, r=14):
    s.rect(x - r, y0, 2 * r, y1 - y0, fill="#e2c591", stroke=INK, sw=SW)
    for y in range(int(y0) + 8, int(y1), 9):
        s.line(x - r + 2, y, x + r - 2, y + 4, "#c9a66a", 2.5)


def platform(s, x, y, w, fill=P.WOOD_LIGHT, pad=P.PINK):
    s.rect(x - w / 2, y, w, 22, r=8, fill=shade(fill, 0.15), stroke=INK, sw=SW)
    s.rect(x - w / 2 + 4, y - 10, w - 8, 16, r=8, fill=pad, stroke=INK, sw=3)


def tower_post(s, w, h):
    x = w - 44
    sisal(s, x, 40, h - 30, 18)
    platform(s, x, 40, 84)
    s.rect(6, h - 34, w - 12, 30, r=10, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)
    S.ball(s, x - 40, 96, 11)
    s.line(x - 40, 50, x - 40, 86, INK, 2)


def tower_tree(s, w, h):
    sisal(s, 70, 60, h - 30)
    sisal(s, 170, 220, h - 30)
    platform(s, 100, 60, 150)
    platform(s, 150, 220, 150, pad=P.MINT)
    s.rect(40, 300, 100, 74, r=14, fill=P.WOOD, stroke=INK, sw=SW)
    s.ellipse(90, 340, 26, 22, fill="#6b4a35", stroke=INK, sw=3)
    s.rect(6, h - 34, w - 12, 30, r=10, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)


def tower_hammock(s, w, h):
    sisal(s, 40, 40, h - 30)
    sisal(s, w - 40, 40, h - 30)
    s.rect(20, 30, w - 40, 18, r=8, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)
    s.path("M40 60Q%s 130 %s 60Z" % (w / 2, w - 40), fill=P.SKY, stroke=INK, sw=SW)
    s.path("M56 74Q%s 120 %s 74" % (w / 2, w - 56), stroke=P.WHITE, sw=4, opacity=0.6)
    platform(s, w / 2, 250, w - 50, pad=P.BUTTER)
    s.rect(6, h - 34, w - 12, 30, r=10, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)


def tower_castle(s, w, h):
    wall, deep = "#e8ddd2", "#cfc0b2"
    s.rect(30, 120, w - 60, h - 150, fill=wall, stroke=INK, sw=SW)
    for x in range(30, w - 40, 34):
        s.rect(x, 100, 22, 26, fill=wall, stroke=INK, sw=3)
    s.rect(w / 2 - 34, 40, 68, 90, fill=wall, stroke=INK, sw=SW)
    s.poly([(w / 2 - 44, 44), (w / 2, -0 + 4), (w / 2 + 44, 44)], fill=P.CORAL, stroke=INK, sw=SW)
    s.line(w / 2, 6, w / 2, -20 + 26, INK, 3)
    s.path("M%s 6L%s 14L%s 20Z" % (w / 2, w / 2 + 26, w / 2), fill=P.GOLD, stroke=INK, sw=2.5)
    s.path(arch_path(w / 2 - 40, h - 150, 80, 120), fill="#6b4a35", stroke=INK, sw=SW)
    for x, y in ((70, 180), (w - 70, 180), (w / 2, 80)):
        s.path(arch_path(x - 14, y, 28, 40), fill="#6b4a35", stroke=INK, sw=3)
    for y in (240, 300):
        s.line(34, y, w - 34, y, deep, 3)
    platform(s, w / 2, 126, w - 40, fill=P.WOOD_LIGHT, pad=P.LILAC)
    s.rect(6, h - 34, w - 12, 30, r=10, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)


def tower_forest(s, w, h):
    trunk = "#a8764f"
    s.path("M%s %sQ%s %s %s 40L%s 40Q%s %s %s %sZ" % (w / 2 - 26, h - 30, w / 2 - 40, h / 2, w / 2 - 16,
                                                   w / 2 + 16, w / 2 + 40, h / 2, w / 2 + 26, h - 30),
           fill=trunk, stroke=INK, sw=SW)
    for x0, y0, x1, y1 in ((w / 2, 200, 30, 150), (w / 2, 120, w - 30, 70), (w / 2, 300, w - 24, 250)):
        s.line(x0, y0, x1, y1, INK, 22)
        s.line(x0, y0, x1, y1, trunk, 14)
    for x, y, r in ((46, 140, 36), (w - 40, 60, 38), (w - 34, 240, 32), (w / 2, 30, 44)):
        s.ellipse(x, y, r * 1.2, r * 0.7, fill=P.LEAF, stroke=INK, sw=SW)
        s.ellipse(x - r * 0.3, y - r * 0.2, r * 0.5, r * 0.2, fill=P.MINT, opacity=0.7)
    s.ellipse(w / 2, h - 150, 16, 20, fill="#6b4a35", stroke=INK, sw=3)
    s.rect(6, h - 34, w - 12, 30, r=10, fill="#8fc38a", stroke=INK, sw=SW)


# ==== tables =====================================================================================
def table_crate(s, w, h):
    s.rect(10, 20, w - 20, h - 24, r=6, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)
    for y in (20 + (h - 24) / 3, 20 + 2 * (h - 24) / 3):
        s.line(14, y, w - 14, y, P.WOOD, 4)
    s.rect(w / 2 - 26, 38, 52, 20, r=4, fill=P.WOOD, stroke=INK, sw=3)
    s.circle(w / 2 - 40, 12, 12, fill=P.CORAL, stroke=INK, sw=3)
    S.leaf(s, w / 2 - 36, 0 + 4, 5, rot=40)


def table_round(s, w, h):
    s.rect(w / 2 - 10, 40, 20, h - 60, fill=P.WOOD, stroke=INK, sw=SW)
    s.ellipse(w / 2, h - 14, 60, 12, fill=P.WOOD_DARK, stroke=INK, sw=SW)
    s.ellipse(w / 2, 36, w / 2 - 6, 20, fill=shade(P.WOOD_LIGHT, 0.1), stroke=INK, sw=SW)
    s.ellipse(w / 2, 30, w / 2 - 10, 16, fill=P.WOOD_LIGHT)
    s.rect(w / 2 + 24, 0 + 6, 26, 22, r=5, fill=P.WHITE, stroke=INK, sw=3)
    s.path("M%s 12Q%s 16 %s 22" % (w / 2 + 50, w / 2 + 60, w / 2 + 50), stroke=INK, sw=3)


def table_desk(s, w, h):
    s.rect(6, 20, w - 12, 20, r=6, fill="#8e5f40", stroke=INK, sw=SW)
    for x in (14, w - 34):
        s.rect(x, 38, 20, h - 42, fill="#7a5035", stroke=INK, sw=SW)
    s.rect(w / 2 - 50, 40, 100, 34, r=4, fill="#8e5f40", stroke=INK, sw=SW)
    s.circle(w / 2, 57, 5, fill=P.GOLD, stroke=INK, sw=2)
    S.letter(s, 40, 12, 12)
    s.line(w - 50, 16, w - 30, -0 + 2, P.TEAL, 4)


def table_marble(s, w, h):
    for x in (30, w - 30):
        s.path("M%s 40Q%s %s %s %s" % (x, x - (10 if x < w / 2 else -10), h / 2, x, h - 6), stroke=INK, sw=14,
               cap="round")
        s.path("M%s 40Q%s %s %s %s" % (x, x - (10 if x < w / 2 else -10), h / 2, x, h - 6), stroke=P.GOLD, sw=8,
               cap="round")
    s.rect(4, 22, w - 8, 24, r=10, fill="#f4f1f2", stroke=INK, sw=SW)
    s.path("M30 30Q70 40 110 28T190 34", stroke="#cfc6d3", sw=2.5)
    s.rect(w / 2 - 14, 0, 28, 24, r=6, fill=P.SKY, stroke=INK, sw=3)
    S.star(s, w / 2, 0 + 2, 8, fill=P.PINK, shine=False)


def table_tea(s, w, h):
    s.rect(8, h - 54, w - 16, 20, r=8, fill="#b9784f", stroke=INK, sw=SW)
    for x in (20, w - 40):
        s.rect(x, h - 36, 20, 32, r=4, fill="#9b6a45", stroke=INK, sw=SW)
    # teapot and cups
    s.ellipse(w / 2, h - 80, 30, 24, fill=P.MINT, stroke=INK, sw=SW)
    s.path("M%s %sQ%s %s %s %s" % (w / 2 + 26, h - 84, w / 2 + 46, h - 92, w / 2 + 48, h - 104), stroke=INK, sw=5,
           cap="round")
    s.rect(w / 2 - 8, h - 110, 16, 10, r=4, fill=P.SAGE, stroke=INK, sw=3)
    for x in (40, w - 40):
        s.rect(x - 12, h - 72, 24, 18, r=5, fill=P.WHITE, stroke=INK, sw=3)


# ==== chairs =====================================================================================
def chair_stool(s, w, h):
    for x0, x1 in ((26, 14), (w - 26, w - 14)):
        s.line(x0, 30, x1, h - 4, INK, 14)
        s.line(x0, 30, x1, h - 4, P.WOOD, 8)
    s.line(22, h * 0.66, w - 22, h * 0.66, P.WOOD_DARK, 6)
    s.ellipse(w / 2, 26, w / 2 - 6, 16, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)


def chair_rocking(s, w, h):
    s.path("M6 %sQ%s %s %s %s" % (h - 26, w / 2, h + 2, w - 6, h - 34), stroke=INK, sw=14, cap="round")
    s.path("M6 %sQ%s %s %s %s" % (h - 26, w / 2, h + 2, w - 6, h - 34), stroke=P.WOOD_DARK, sw=8, cap="round")
    for x in (24, w - 30):
        s.line(x, h * 0.55, x, h - 16, INK, 12)
        s.line(x, h * 0.55, x, h - 16, P.WOOD, 6)
    s.rect(14, 10, w - 50, h * 0.5, r=14, fill=P.WOOD, stroke=INK, sw=SW)
    for x in (34, 54, 74):
        s.line(x, 26, x, h * 0.5, P.WOOD_DARK, 4)
    s.rect(10, h * 0.5, w - 20, 22, r=8, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)
    s.rect(16, h * 0.5 - 12, w - 40, 16, r=8, fill=P.CORAL, stroke=INK, sw=3)


def chair_wingback(s, w, h):
    c, d = "#8fb7c9", "#6f9bb0"
    s.path("M16 %sL16 30Q16 6 %s 6Q%s 6 %s 30L%s %sZ" % (h * 0.6, w / 2, w - 16, w - 16, w - 16, h * 0.6), fill=c,
           stroke=INK, sw=SW)
    for x in (6, w - 32):
        s.rect(x, h * 0.38, 26, h * 0.34, r=12, fill=d, stroke=INK, sw=SW)
    s.rect(26, h * 0.56, w - 52, 30, r=10, fill=shade(c, -0.2), stroke=INK, sw=SW)
    s.rect(12, h * 0.7, w - 24, h * 0.22, r=8, fill=d, stroke=INK, sw=SW)
    for x in (20, w - 30):
        s.rect(x, h - 14, 10, 14, r=3, fill=P.WOOD_DARK, stroke=INK, sw=3)
    for x, y in ((w / 2 - 18, 50), (w / 2 + 18, 50), (w / 2, 80)):
        s.circle(x, y, 3.5, fill=d)


def chair_chaise(s, w, h):
    c = "#b98fcf"
    s.path("M10 %sQ6 20 40 16Q70 16 70 %sL%s %sL%s %sZ" % (h - 30, h * 0.5, w - 10, h * 0.5, w - 10, h - 30),
           fill=shade(c, 0.1), stroke=INK, sw=SW)
    s.rect(10, h * 0.5, w - 20, h * 0.3, r=14, fill=c, stroke=INK, sw=SW)
    s.path("M70 %sQ%s %s %s %s" % (h * 0.55, w / 2, h * 0.5, w - 20, h * 0.55), stroke=P.WHITE, sw=4, opacity=0.5)
    for x in (20, w - 30):
        s.path("M%s %sL%s %s" % (x + 5, h - 32, x, h - 2), stroke=INK, sw=10, cap="round")
        s.path("M%s %sL%s %s" % (x + 5, h - 32, x, h - 2), stroke=P.GOLD, sw=5, cap="round")
    s.circle(40, 40, 14, fill=P.PINK, stroke=INK, sw=3)


def chair_basket(s, w, h):
    s.line(w / 2, h * 0.7, w / 2, h - 12, INK, 14)
    s.line(w / 2, h * 0.7, w / 2, h - 12, "#7c6a64", 8)
    s.ellipse(w / 2, h - 10, 40, 8, fill="#7c6a64", stroke=INK, sw=SW)
    s.ellipse(w / 2, h * 0.4, w / 2 - 6, h * 0.36, fill="#e0b77c", stroke=INK, sw=SW)
    for k in range(1, 6):
        s.ellipse(w / 2, h * 0.4, (w / 2 - 6) * k / 6, h * 0.36 * k / 6, stroke="#c99a5c", sw=2.5)
    s.ellipse(w / 2, h * 0.46, w / 2 - 26, h * 0.2, fill="#f4b7c0", stroke=INK, sw=3)


# ==== cat beds ===================================================================================
def bed_box(s, w, h):
    s.poly([(10, 34), (w - 10, 34), (w - 18, h - 6), (18, h - 6)], fill="#d9a873", stroke=INK, sw=SW)
    s.poly([(10, 34), (36, 6), (64, 34)], fill="#e9bd88", stroke=INK, sw=3)
    s.poly([(w - 10, 34), (w - 40, 8), (w - 70, 34)], fill="#c99560", stroke=INK, sw=3)
    s.rect(w / 2 - 30, h / 2 + 4, 60, 8, r=2, fill="#c99560")
    S.heart(s, w / 2, h / 2 - 8, 8, fill=P.CORAL, shine=False)


def bed_knit(s, w, h):
    s.ellipse(w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 10, fill="#f6b6bf", stroke=INK, sw=SW)
    for k in range(14):
        a = k * 2 * math.pi / 14
        s.circle(w / 2 + math.cos(a) * (w / 2 - 22), h / 2 + 6 + math.sin(a) * (h / 2 - 22), 8, fill="#fbd3d9")
    s.ellipse(w / 2, h / 2 + 4, w / 2 - 40, h / 2 - 30, fill="#fdf3ea", stroke=INK, sw=3)


def bed_canopy(s, w, h):
    s.path("M%s 10L30 %sL%s %sZ" % (w / 2, h - 70, w - 30, h - 70), fill="#fdf3ea", opacity=0.75)
    s.path("M%s 10L30 %sM%s 10L%s %s" % (w / 2, h - 70, w / 2, w - 30, h - 70), stroke=INK, sw=3)
    s.path("M%s 6Q%s 20 %s 36Q%s 20 %s 6" % (w / 2 - 30, w / 2 - 12, w / 2, w / 2 + 12, w / 2 + 30), fill=P.PINK,
           stroke=INK, sw=3)
    s.circle(w / 2, 6, 6, fill=P.GOLD, stroke=INK, sw=2.5)
    s.rect(12, h - 70, w - 24, 62, r=20, fill=P.LAVENDER, stroke=INK, sw=SW)
    s.rect(30, h - 64, w - 60, 30, r=14, fill="#f3ecfb", stroke=INK, sw=3)


def bed_royal(s, w, h):
    s.rect(14, 20, w - 28, h - 30, r=24, fill=P.CORAL_DEEP, stroke=INK, sw=SW)
    s.rect(26, 30, w - 52, h - 54, r=18, fill=P.CORAL)
    s.path("M40 44Q%s 30 %s 44" % (w / 2, w - 40), stroke=P.WHITE, sw=4, cap="round", opacity=0.5)
    for x, y in ((16, 24), (w - 16, 24), (16, h - 12), (w - 16, h - 12)):
        s.path("M%s %sL%s %sL%s %sZ" % (x, y, x - 8, y + 18, x + 8, y + 18), fill=P.GOLD, stroke=INK, sw=2.5)
        s.circle(x, y, 6, fill=P.GOLD, stroke=INK, sw=2.5)
    S.crown(s, w / 2, h / 2 + 4, 14)


def bed_cloud(s, w, h):
    for x, y, r in ((40, h - 40, 34), (w / 2 - 30, h - 56, 42), (w / 2 + 30, h - 54, 40), (w - 40, h - 40, 34)):
        s.circle(x, y, r + 3, fill=INK)
    s.rect(10, h - 50, w - 20, 44, r=22, fill=INK)
    for x, y, r in ((40, h - 40, 34), (w / 2 - 30, h - 56, 42), (w / 2 + 30, h - 54, 40), (w - 40, h - 40, 34)):
        s.circle(x, y, r, fill="#f5f3ff")
    s.rect(14, h - 48, w - 28, 38, r=19, fill="#f5f3ff")
    s.path("M56 %sQ%s %s %s %s" % (h - 72, w / 2, h - 90, w - 60, h - 70), stroke="#dcd6f7", sw=5, cap="round")


def bed_moon(s, w, h):
    s.path("M14 %sQ%s %s %s %sQ%s %s 14 %sZ" % (h * 0.35, w / 2, h * 1.4, w - 14, h * 0.35, w / 2, h * 0.8, h * 0.35),
           fill=P.BUTTER, stroke=INK, sw=SW)
    s.circle(60, h * 0.62, 6, fill="#f3dd96")
    s.circle(w - 70, h * 0.66, 5, fill="#f3dd96")
    s.ellipse(w / 2, h * 0.6, w / 2 - 50, 12, fill="#c9b8ee", stroke=INK, sw=3)
    S.star(s, w - 24, 18, 10, fill=P.BUTTER, shine=False)
    S.star(s, 22, 24, 7, fill=P.BUTTER, shine=False)


# ==== floor decorations ==========================================================================
def pot(s, w, h, top, fill=P.CORAL):
    s.path("M%s %sL%s %sL%s %sL%s %sZ" % (w / 2 - 34, top, w / 2 + 34, top, w / 2 + 24, h - 4, w / 2 - 24, h - 4),
           fill=fill, stroke=INK, sw=SW)
    s.rect(w / 2 - 40, top - 6, 80, 16, r=6, fill=shade(fill, 0.12), stroke=INK, sw=SW)


def deco_fern(s, w, h):
    for a, l in ((-60, 90), (-30, 110), (0, 120), (30, 110), (60, 90), (-80, 70), (80, 70)):
        s.open_group(transform(w / 2, h - 64, a))
        s.path("M0 0Q-10 %s 0 %s" % (-l / 2, -l), stroke=INK, sw=7, cap="round")
        s.path("M0 0Q-10 %s 0 %s" % (-l / 2, -l), stroke=P.LEAF, sw=3, cap="round")
        for k in range(1, 6):
            y = -l * k / 6
            for sgn in (-1, 1):
                s.ellipse(sgn * 8, y, 8, 4, fill=P.LEAF, stroke=INK, sw=1.8)
        s.close_group()
    pot(s, w, h, h - 64)


def deco_yarn(s, w, h):
    for x, y, c in ((w / 2 - 22, h - 64, P.PINK), (w / 2 + 20, h - 66, P.SKY_DEEP), (w / 2, h - 82, P.BUTTER)):
        s.circle(x, y, 20, fill=c, stroke=INK, sw=3)
        s.path("M%s %sQ%s %s %s %s" % (x - 14, y - 4, x, y + 8, x + 14, y - 6), stroke=shade(c, 0.2), sw=2.5)
    s.line(w / 2 + 12, h - 100, w / 2 + 34, h - 130, P.WOOD_DARK, 4)
    s.line(w / 2 + 22, h - 100, w / 2 + 44, h - 126, P.WOOD_DARK, 4)
    s.path("M10 %sL%s %sL%s %sL%s %sZ" % (h - 58, w - 10, h - 58, w - 22, h - 4, 22, h - 4), fill="#e0b77c",
           stroke=INK, sw=SW)
    for y in (h - 44, h - 28):
        s.line(16, y, w - 16, y, "#c99a5c", 3)


def deco_bookshelf(s, w, h):
    s.rect(8, 10, w - 16, h - 14, r=6, fill=P.WOOD, stroke=INK, sw=SW)
    for k in range(3):
        y0 = 20 + k * (h - 34) / 3
        hh = (h - 34) / 3 - 8
        s.rect(18, y0, w - 36, hh, fill=P.WOOD_DARK)
        x = 20
        i = 0
        while x < w - 30:
            bw = 10 + (i * 5 + k * 3) % 8
            c = (P.CORAL, P.TEAL, P.GOLD, P.LILAC, P.SAGE)[(i + k) % 5]
            bh = hh - 4 - (i * 7) % 10
            s.rect(x, y0 + hh - bh, bw, bh, r=2, fill=c, stroke=INK, sw=2)
            x += bw + 2
            i += 1
        s.line(14, y0 + hh + 2, w - 14, y0 + hh + 2, P.WOOD_LIGHT, 5)


def deco_lamp(s, w, h):
    s.line(w / 2, 70, w / 2, h - 16, INK, 10)
    s.line(w / 2, 70, w / 2, h - 16, P.GOLD, 5)
    s.ellipse(w / 2, h - 12, 34, 9, fill=P.GOLD, stroke=INK, sw=SW)
    s.circle(w / 2, 50, 70, fill=P.BUTTER, opacity=0.25)
    s.path("M%s 70L%s 70L%s 10L%s 10Z" % (w / 2 - 42, w / 2 + 42, w / 2 + 26, w / 2 - 26), fill="#fff3d6", stroke=INK,
           sw=SW)
    for k in range(5):
        x = w / 2 - 32 + k * 16
        s.line(x, 70, x, 84 + (k % 2) * 8, INK, 1.5)
        S.gem(s, x, 90 + (k % 2) * 8, 5, fill="#d7f0f7")


def deco_fishbowl(s, w, h):
    s.rect(w / 2 - 28, h - 70, 56, 66, r=6, fill=P.WOOD, stroke=INK, sw=SW)
    s.circle(w / 2, h - 112, 46, fill="#cdeaf6", stroke=INK, sw=SW)
    s.path("M%s %sQ%s %s %s %s" % (w / 2 - 42, h - 120, w / 2, h - 112, w / 2 + 42, h - 120), stroke="#8cc8e6", sw=3)
    s.path("M%s %sA46 46 0 0 0 %s %sZ" % (w / 2 - 42, h - 118, w / 2 + 42, h - 118), fill="#a9dcf0", opacity=0.6)
    S.fish(s, w / 2 + 4, h - 96, 14, fill=P.CORAL, belly=P.PEACH)
    s.ellipse(w / 2, h - 156, 24, 6, fill=P.WHITE, stroke=INK, sw=3)
    s.circle(w / 2 - 20, h - 132, 5, fill=P.WHITE, opacity=0.8)


LUCKY = cats.Coat("lucky", "calico", "#fffaf2", "#fffaf2", "#f0a05a", ("#d8ae4e", "#d8ae4e"), dark2="#3d373c")


def deco_lucky(s, w, h):
    s.rect(10, h - 30, w - 20, 26, r=8, fill=P.CORAL_DEEP, stroke=INK, sw=SW)
    k = (w - 10) / 256.0
    s.open_group(transform(5, h - 30 - 246 * k, 0, k))
    pn = cats.Painter(s, LUCKY)
    pn.ow = 4.5
    cats.sit_body(pn, right_leg=((146, 172), (168, 104)))
    pn.head(126, 100, eyes="happy", mouth="w")
    s.rect(90, 148, 76, 12, r=6, fill=P.CORAL, stroke=INK, sw=3)
    S.coin(s, 128, 166, 12)
    s.close_group()


# ==== cat toilets ================================================================================
def toilet_tray(s, w, h):
    s.path("M8 %sL%s %sL%s %sL18 %sZ" % (h - 56, w - 8, h - 56, w - 18, h - 4, h - 4), fill=P.SKY, stroke=INK, sw=SW)
    s.ellipse(w / 2, h - 56, w / 2 - 12, 10, fill="#efe1c6", stroke=INK, sw=3)
    for x in range(26, w - 20, 16):
        s.circle(x, h - 58 + (x % 3), 2.2, fill="#d4c0a0")
    s.path("M%s %sL%s %sL%s %s" % (w - 40, h - 80, w - 30, h - 60, w - 20, h - 62), stroke=INK, sw=5, cap="round")


def toilet_hooded(s, w, h):
    s.rect(8, h - 40, w - 16, 36, r=8, fill=P.SAGE, stroke=INK, sw=SW)
    s.path("M14 %sQ14 8 %s 8Q%s 8 %s %sZ" % (h - 40, w / 2, w - 14, w - 14, h - 40), fill=P.MINT, stroke=INK, sw=SW)
    s.path(arch_path(w / 2 - 26, h - 94, 52, 60), fill="#5f8f6f", stroke=INK, sw=3)
    s.rect(w / 2 - 26, h - 70, 52, 30, fill=P.MINT, opacity=0.6)
    s.path("M%s 24Q%s 16 %s 24" % (w / 2 - 20, w / 2, w / 2 + 20), stroke=INK, sw=5, cap="round")


def toilet_cabinet(s, w, h):
    s.rect(8, 14, w - 16, h - 18, r=8, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)
    s.rect(4, 6, w - 8, 16, r=6, fill=P.WOOD, stroke=INK, sw=SW)
    s.path("M%s %sQ%s %s %s %sL%s %sL%s %sQ%s %s %s %sZ" % (
        w / 2 - 22, h - 10, w / 2 - 24, h - 44, w / 2 - 14, h - 52, w / 2 - 18, h - 68, w / 2 - 4, h - 56,
        w / 2 + 22, h - 36, w / 2 + 22, h - 10), fill="#6b4a35", stroke=INK, sw=3)
    s.rect(w - 44, 40, 22, 50, r=4, stroke=P.WOOD, sw=3)
    s.circle(w - 33, 66, 4, fill=P.GOLD)


def toilet_dome(s, w, h):
    s.ellipse(w / 2, h - 12, w / 2 - 10, 10, fill="#c7d7e0", stroke=INK, sw=SW)
    s.path("M12 %sQ12 6 %s 6Q%s 6 %s %sZ" % (h - 14, w / 2, w - 12, w - 12, h - 14), fill="#f6f8fa", stroke=INK,
           sw=SW)
    s.ellipse(w / 2, h - 48, 26, 30, fill="#4a5562", stroke=INK, sw=3)
    s.circle(w / 2, 26, 6, fill="#7fd6f2", stroke=INK, sw=2.5)
    s.path("M30 40Q%s 20 %s 40" % (w / 2, w - 30), stroke=P.WHITE, sw=5, cap="round", opacity=0.8)


def toilet_planter(s, w, h):
    s.rect(8, h - 70, w - 16, 66, r=8, fill="#d9b48a", stroke=INK, sw=SW)
    for x in range(24, w - 16, 22):
        s.line(x, h - 66, x, h - 8, "#c49d72", 3)
    s.path(arch_path(w / 2 - 24, h - 56, 48, 52), fill="#6b4a35", stroke=INK, sw=3)
    for x, y, r in ((40, h - 84, 24), (w / 2, h - 100, 30), (w - 40, h - 84, 24)):
        s.circle(x, y, r, fill=P.LEAF, stroke=INK, sw=3)
    for x in (40, w - 46):
        S.star(s, x, h - 96, 7, fill=P.PINK, shine=False, inner=0.6)


# ==== feed bowls =================================================================================
def bowl_shape(s, cx, top, bw, bh, fill, food="#d79a6a"):
    s.ellipse(cx, top + 4, bw / 2 - 6, 8, fill=food, stroke=INK, sw=3)
    for dx in (-0.25, 0, 0.22):
        s.circle(cx + dx * bw, top + 2, 5, fill=shade(food, -0.2), stroke=INK, sw=1.6)
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        cx - bw / 2, top + 6, cx - bw / 2 + 4, top + bh, cx - bw * 0.28, top + bh, cx + bw * 0.28, top + bh,
        cx + bw / 2 - 4, top + bh, cx + bw / 2, top + 6), fill=fill, stroke=INK, sw=SW)


def bowl_tin(s, w, h):
    bowl_shape(s, w / 2, 14, w - 12, h - 18, "#c9d1d8")
    s.path("M%s %sQ%s %s %s %s" % (20, h * 0.55, w / 2, h * 0.7, w - 20, h * 0.55), stroke=P.WHITE, sw=3, opacity=0.8)


def bowl_paw(s, w, h):
    bowl_shape(s, w / 2, 14, w - 12, h - 18, P.WHITE)
    S.paw(s, w / 2 - 20, h - 20, 7, fill=P.PINK)
    S.paw(s, w / 2 + 18, h - 18, 7, fill=P.PINK)


def bowl_bamboo(s, w, h):
    s.rect(10, h - 40, w - 20, 14, r=6, fill="#c9d88a", stroke=INK, sw=SW)
    for x in (18, w - 28):
        s.rect(x, h - 28, 10, 26, r=3, fill="#a9bf66", stroke=INK, sw=3)
    for cx in (w / 2 - 34, w / 2 + 34):
        bowl_shape(s, cx, h - 76, 60, 38, P.WHITE, food=("#d79a6a" if cx < w / 2 else "#9fd3f2"))


def bowl_silver(s, w, h):
    bowl_shape(s, w / 2, 14, w - 12, h - 18, "#dfe3ea")
    s.path("M%s %sQ%s %s %s %s" % (22, h * 0.5, w / 2, h * 0.66, w - 22, h * 0.5), stroke=P.WHITE, sw=5, opacity=0.9)
    S.sparkle(s, w - 18, 14, 8, P.WHITE)
    S.star(s, w / 2, h - 20, 6, fill=P.GOLD, shine=False)


def bowl_fountain(s, w, h):
    s.path("M%s %sQ%s %s %s %s" % (w / 2, h - 50, w / 2 + 4, h - 96, w / 2 + 30, h - 60), stroke="#8cc8e6", sw=6,
           cap="round")
    s.path("M%s %sQ%s %s %s %s" % (w / 2, h - 50, w / 2 - 4, h - 96, w / 2 - 30, h - 60), stroke="#8cc8e6", sw=6,
           cap="round")
    s.rect(w / 2 - 8, h - 64, 16, 22, r=5, fill="#c9d1d8", stroke=INK, sw=3)
    bowl_shape(s, w / 2, h - 46, w - 12, 40, P.SKY, food="#bfe3f5")
    for x, y in ((w / 2 + 34, h - 62), (w / 2 - 36, h - 64)):
        S.drop(s, x, y, 5)


# ==== defaults (empty slots) =====================================================================
def def_bowl(s, w, h):
    bowl_shape(s, w / 2, 10, w - 12, h - 14, "#efe3cf", food="#efe3cf")


def def_blanket(s, w, h):
    s.path("M12 %sQ%s %s %s %sL%s %sL14 %sZ" % (h - 30, w / 2, h - 50, w - 12, h - 30, w - 16, h - 6, h - 6),
           fill="#d9c6e8", stroke=INK, sw=SW)
    s.path("M30 %sQ%s %s %s %s" % (h - 28, w / 2, h - 40, w - 30, h - 26), stroke=P.WHITE, sw=4, opacity=0.6)


# ==== the catalogue ==============================================================================
FULL = (700, 1280)
FLOOR = (700, FLOOR_TOP)
FLOOR_SPOTS = [("spot_sit_floor", -20, 300), ("spot_groom_floor", 150, 280), ("spot_stretch_floor", -40, 290),
               ("spot_play_floor", 40, 296)]
RUG_SPOTS = [("spot_sit_rug", -90, 58), ("spot_groom_rug", 80, 52), ("spot_stretch_rug", -10, 46),
             ("spot_play_rug", 10, 56)]

PIECES = {
    "wallpaper_plain": Piece(*FULL, wall_cream), "wallpaper_cosy": Piece(*FULL, wall_knit),
    "wallpaper_fine": Piece(*FULL, wall_damask), "wallpaper_luxury": Piece(*FULL, wall_gilded),
    "wallpaper_starry": Piece(*FULL, wall_starry),
    "floortile_plain": Piece(*FLOOR, floor_pine_boards, FLOOR_SPOTS), "floortile_cosy": Piece(*FLOOR, floor_oak, FLOOR_SPOTS),
    "floortile_fine": Piece(*FLOOR, floor_herringbone, FLOOR_SPOTS),
    "floortile_luxury": Piece(*FLOOR, floor_marble, FLOOR_SPOTS),
    "floortile_meadow": Piece(*FLOOR, floor_meadow, FLOOR_SPOTS),
    "rug_plain": Piece(420, 120, rug_cotton, RUG_SPOTS), "rug_cosy": Piece(440, 130, rug_knit, RUG_SPOTS),
    "rug_fine": Piece(440, 126, rug_wool, RUG_SPOTS), "rug_luxury": Piece(450, 136, rug_velvet, RUG_SPOTS),
    "rug_rainbow": Piece(450, 136, rug_rainbow, RUG_SPOTS),
    "picture_plain": Piece(130, 150, pic_leaf), "picture_cosy": Piece(160, 130, pic_photo),
    "picture_fine": Piece(170, 130, pic_landscape), "picture_luxury": Piece(140, 170, pic_portrait),
    "picture_fish": Piece(170, 130, pic_fish),
    "window_plain": Piece(230, 250, win_plain, [("spot_window_sill", 0, 30)]),
    "window_cosy": Piece(240, 256, win_flowerbox, [("spot_window_sill", -30, 34)]),
    "window_fine": Piece(230, 280, win_arched, [("spot_window_sill", 0, 30)]),
    "window_luxury": Piece(230, 290, win_stained, [("spot_window_sill", 0, 30)]),
    "window_moon": Piece(250, 260, win_moon, [("spot_window_sill", 0, 30)]),
    "cattower_plain": Piece(150, 330, tower_post, [("spot_sit_top", 31, 300), ("spot_scratch_post", -27, 0)]),
    "cattower_cosy": Piece(230, 470, tower_tree, [("spot_sit_top", -28, 420), ("spot_scratch_post", -8, 0),
                                                  ("spot_sleep_shelf", 35, 262), ("spot_play_top", -28, 420)]),
    "cattower_fine": Piece(230, 460, tower_hammock, [("spot_sleep_hammock", 0, 350), ("spot_sit_shelf", 0, 220),
                                                     ("spot_scratch_post", 13, 0), ("spot_groom_shelf", 0, 220)]),
    "cattower_luxury": Piece(230, 470, tower_castle, [("spot_sit_top", 0, 356), ("spot_sleep_tower", 0, 356),
                                                      ("spot_scratch_wall", -20, 0), ("spot_play_gate", 0, 10)]),
    "cattower_forest": Piece(240, 480, tower_forest, [("spot_sit_branch", -74, 354), ("spot_sleep_leaf", 80, 262),
                                                      ("spot_scratch_trunk", -60, 0), ("spot_window_top", 0, 460)]),
    "table_plain": Piece(150, 110, table_crate, [("spot_sit_table", 0, 100)]),
    "table_cosy": Piece(190, 150, table_round, [("spot_sit_table", -24, 130), ("spot_groom_table", -24, 130)]),
    "table_fine": Piece(220, 150, table_desk, [("spot_sit_desk", 0, 130), ("spot_sleep_desk", 0, 130)]),
    "table_luxury": Piece(210, 150, table_marble, [("spot_sit_table", 50, 130), ("spot_groom_table", 50, 130)]),
    "table_tea": Piece(220, 120, table_tea, [("spot_sit_tea", 0, 8), ("spot_groom_tea", 0, 8)]),
    "chair_plain": Piece(100, 110, chair_stool, [("spot_sit_stool", 0, 96)]),
    "chair_cosy": Piece(150, 190, chair_rocking, [("spot_sit_chair", -4, 96), ("spot_sleep_chair", -4, 96)]),
    "chair_fine": Piece(150, 190, chair_wingback, [("spot_sit_chair", 0, 80), ("spot_groom_chair", 0, 80)]),
    "chair_luxury": Piece(220, 130, chair_chaise, [("spot_sleep_chaise", 20, 64), ("spot_stretch_chaise", 30, 64)]),
    "chair_basket": Piece(150, 200, chair_basket, [("spot_sleep_basket", 0, 96), ("spot_sit_basket", 0, 96)]),
    "catbed_plain": Piece(200, 110, bed_box, [("spot_sleep_box", 0, 30), ("spot_sit_box", 0, 30)]),
    "catbed_cosy": Piece(210, 100, bed_knit, [("spot_sleep_cushion", 0, 24), ("spot_groom_cushion", 0, 24)]),
    "catbed_fine": Piece(220, 220, bed_canopy, [("spot_sleep_bed", 0, 24), ("spot_groom_bed", 0, 24)]),
    "catbed_luxury": Piece(220, 110, bed_royal, [("spot_sleep_royal", 0, 26), ("spot_sit_royal", 0, 26)]),
    "catbed_cloud": Piece(230, 120, bed_cloud, [("spot_sleep_cloud", 0, 36), ("spot_stretch_cloud", 0, 36)]),
    "catbed_moon": Piece(230, 120, bed_moon, [("spot_sleep_moon", 0, 30), ("spot_groom_moon", 0, 30)]),
    "floordeco_plain": Piece(110, 190, deco_fern), "floordeco_cosy": Piece(130, 140, deco_yarn,
                                                                           [("spot_play_yarn", 50, 0)]),
    "floordeco_fine": Piece(110, 180, deco_bookshelf, [("spot_sit_shelf", 0, 176)]),
    "floordeco_luxury": Piece(110, 220, deco_lamp),
    "floordeco_fishbowl": Piece(110, 200, deco_fishbowl, [("spot_play_fishbowl", 30, 0)]),
    "floordeco_lucky_cat": Piece(100, 130, deco_lucky),
    "cattoilet_plain": Piece(150, 100, toilet_tray), "cattoilet_cosy": Piece(150, 130, toilet_hooded),
    "cattoilet_fine": Piece(150, 150, toilet_cabinet, [("spot_sit_cabinet", 0, 146)]),
    "cattoilet_luxury": Piece(150, 140, toilet_dome), "cattoilet_hidden": Piece(150, 140, toilet_planter),
    "feedbowl_plain": Piece(100, 56, bowl_tin, [("spot_eat", -52, 0)]),
    "feedbowl_cosy": Piece(100, 56, bowl_paw, [("spot_eat", -52, 0)]),
    "feedbowl_fine": Piece(150, 90, bowl_bamboo, [("spot_eat", -60, 0)]),
    "feedbowl_luxury": Piece(104, 58, bowl_silver, [("spot_eat", -52, 0)]),
    "feedbowl_fountain": Piece(110, 110, bowl_fountain, [("spot_eat", -54, 0)]),
}

# ==== colourways =================================================================================
# Each slot's cosy, fine and luxurious piece comes again in three colourways: the same drawing
# with its coloured fills turned to the colourway's hue (outline, whites and greys stay).
COLOURWAYS = {"rose": ("cosy", 0.96, 1.0, 1.0), "sage": ("fine", 0.29, 0.7, 1.0),
              "midnight": ("luxury", 0.63, 0.9, 0.82)}      # (repainted tier, hue, saturation x, lightness x)


def repaint(hue, sat, light):
    def paint(colour):
        if colour.lower() == INK.lower():
            return colour
        r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
        h, l, s = colorsys.rgb_to_hls(r, g, b)
        if s < 0.15 or l > 0.94 or l < 0.12:
            return colour
        # keep a little of the old hue, so that wood and gold still read as such
        turn = (h - hue + 0.5) % 1.0 - 0.5         # the old hue's offset, the short way round
        nr, ng, nb = colorsys.hls_to_rgb((hue + 0.2 * turn) % 1.0, min(1.0, l * light), min(1.0, s * sat))
        return "#%02x%02x%02x" % tuple(round(v * 255) for v in (nr, ng, nb))
    return paint


for _slot_key in sorted({k.split("_")[0] for k in PIECES}):
    for _way, (_tier, _hue, _sat, _light) in COLOURWAYS.items():
        _base = PIECES.get("%s_%s" % (_slot_key, _tier))
        if _base:
            PIECES["%s_%s" % (_slot_key, _way)] = Piece(_base.w, _base.h, _base.draw, _base.spots,
                                                        repaint(_hue, _sat, _light))

# what an empty slot shows: a bare wall, bare boards, a plain dish and a folded blanket; the other
# empty slots show nothing
DEFAULTS = {
    "def_wallpaper": Piece(*FULL, wall_plain), "def_floortile": Piece(*FLOOR, floor_pine, FLOOR_SPOTS),
    "def_catbed": Piece(180, 70, def_blanket, [("spot_sleep_blanket", 0, 20)]),
    "def_feedbowl": Piece(90, 44, def_bowl, [("spot_eat", -50, 0)]),
}
DEFAULT_SPRITES = {"def_wallpaper": "furniture_def_wallpaper", "def_floortile": "furniture_def_floortile",
                   "def_catbed": "furniture_def_catbed", "def_feedbowl": "furniture_def_feedbowl"}


def slot_of(item_id):
    return {"wallpaper": "Wallpaper", "floortile": "Floortile", "rug": "Rug", "picture": "Picture",
            "window": "Window", "cattower": "Cattower", "table": "Table", "chair": "Chair", "catbed": "Catbed",
            "floordeco": "Floordeco", "cattoilet": "Cattoilet", "feedbowl": "Feedbowl"}[item_id.split("_")[0]]


def art(piece):
    s = Svg(piece.w, piece.h)
    piece.draw(s, piece.w, piece.h)
    return piece.finish(s.text())


def icon(piece, slot):
    """The shop icon: a swatch for walls and floors, the piece itself fitted into 128 otherwise."""
    s = Svg(128)
    if slot in ("Wallpaper", "Floortile"):
        s.open_group(transform(14, 14, 0, 0.5))
        piece.draw(BoxClip(s, 200, 200), 200, 200)
        s.close_group()
        s.rect(14, 14, 100, 100, r=4, stroke=INK, sw=5)
        return piece.finish(s.text())
    k = min(104.0 / piece.w, 104.0 / piece.h)
    w, h = piece.w * k, piece.h * k
    s.ellipse(64, 64 + h / 2 - 2, w * 0.42, 6, fill=P.SHADOW, opacity=0.12)
    s.open_group(transform(64 - w / 2, 64 - h / 2, 0, k))
    piece.draw(s, piece.w, piece.h)
    s.close_group()
    return piece.finish(s.text())


class BoxClip:
    """Stands in for an Svg while a wall or floor pattern is drawn into a swatch: rectangles and
    polygons are cut to the swatch's box (nanosvg has no clip paths)."""

    def __init__(self, svg, w, h):
        self._svg, self._box = svg, [(0, 0), (w, 0), (w, h), (0, h)]

    def __getattr__(self, name):
        return getattr(self._svg, name)

    def rect(self, x, y, w, h, r=0, **kw):
        self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], **kw)

    def poly(self, pts, close=True, **kw):
        if close:
            pts = geom.clip(pts, self._box)
        self._svg.poly(pts, close=close, **kw)


def build(out, items):
    """Room art and icons of every furniture item in the item table, plus the default pieces."""
    for item in items:
        if item["type"] not in ("Furniture", 3):
            continue
        piece = PIECES[item["id"]]
        out[item["refName"] or item["id"]] = art(piece)
        out[item["iconName"]] = icon(piece, slot_of(item["id"]))
    for name, piece in DEFAULTS.items():
        out[DEFAULT_SPRITES[name]] = art(piece)
    return out
