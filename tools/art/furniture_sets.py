"""The grown house's furniture: each cat's set of four pieces, drawn on its motif (Mochi's quilt and
warm milk, Pepper's map and mast, Domino's bow tie and four o'clock tea, Clover's four leaves,
Biscuit's sardine, menu and loaf, Luna's moon, Soot's lantern and star, Yuki's paint), the dawn
colourway of the twelve themed pieces, the silver colourway of the sets and the cat god's four pieces
of cloud and gold. Importing
this module adds them to furniture.PIECES; they are drawn with the same outline, palette and
standing points as the rest of the room."""

import math
import random

import furniture as F
import palette as P
import symbols as S
from furniture import FULL, INK, RUG_SPOTS, SW, Piece, frame_box, panel_top, platform, pot, sill, sisal, wainscot, wall_base
from svg import shade


# ==== Mochi: patchwork, warm milk, the sunny bench ===============================================
def bed_quilt(s, w, h):
    s.rect(8, 30, w - 16, h - 36, r=26, fill="#e9c9a0", stroke=INK, sw=SW)
    colours = ("#fbe3c4", "#f6c0b0", "#fff3dc", "#e8d3a6")
    for i in range(4):
        for j in range(2):
            s.rect(26 + i * (w - 52) / 4, 40 + j * 26, (w - 52) / 4 - 4, 22, r=4, fill=colours[(i + j) % 4],
                   stroke="#c9a27a", sw=2)
    s.ellipse(w / 2, 36, w / 2 - 28, 12, fill="#fff6e9", stroke=INK, sw=3)
    S.heart(s, w - 34, h - 20, 7, fill=P.CORAL, shine=False)


def rug_milk(s, w, h):
    cx, cy = w / 2, h / 2 - 4
    s.ellipse(cx, cy, w / 2 - 8, h / 2 - 10, fill="#fffaf0", stroke=INK, sw=SW)
    for k in (0.8, 0.58):
        s.ellipse(cx, cy, (w / 2 - 8) * k, (h / 2 - 10) * k, stroke="#efe1c8", sw=4)
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (cx - 16, cy - 4, cx, cy - 20, cx + 16, cy - 4, cx, cy + 18, cx - 16,
                                              cy - 4), fill=P.HONEY, stroke=INK, sw=3)
    s.circle(cx - 4, cy - 6, 3, fill=P.WHITE, opacity=0.8)


def chair_bench(s, w, h):
    for x in (26, w - 26):
        s.line(x, h * 0.55, x, h - 6, INK, 14)
        s.line(x, h * 0.55, x, h - 6, P.WOOD_DARK, 8)
    for k in range(3):
        s.rect(12, 14 + k * 22, w - 24, 16, r=6, fill=P.WOOD_LIGHT, stroke=INK, sw=3)
    s.rect(6, h * 0.55, w - 12, 22, r=8, fill=P.WOOD, stroke=INK, sw=SW)
    s.path("M%s %sQ%s %s %s %sL%s %sZ" % (w * 0.45, h * 0.55, w * 0.62, h * 0.48, w - 20, h * 0.55, w - 24,
                                        h * 0.55 + 40), fill="#f2a7a0", stroke=INK, sw=3)
    S.sparkle(s, 30, 10, 9, fill=P.GOLD)


def bowl_milk(s, w, h):
    s.ellipse(w / 2, h - 16, w / 2 - 4, 12, fill="#f6d9b8", stroke=INK, sw=SW)
    s.ellipse(w / 2, h - 22, w / 2 - 14, 9, fill="#fffaf0", stroke=INK, sw=3)
    for dx in (-12, 10):
        s.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (w / 2 + dx, h - 34, w / 2 + dx - 8, h - 44, w / 2 + dx,
                                                 h - 52, w / 2 + dx + 8, h - 60, w / 2 + dx, h - 68),
               stroke="#e7d9c7", sw=4, cap="round")
    S.heart(s, w / 2 + 34, h - 14, 5, fill=P.CORAL, shine=False)


# ==== Pepper: the lookout, the map, the porthole =================================================
def tower_mast(s, w, h):
    x = w / 2
    sisal(s, x, 70, h - 30, 16)
    platform(s, x, 170, 150, fill=P.WOOD, pad="#9fd0e6")
    platform(s, x, 300, 120, fill=P.WOOD, pad=P.BUTTER)
    s.line(x, 10, x, 70, INK, 6)
    s.poly([(x + 2, 12), (x + 62, 28), (x + 2, 44)], fill=P.CORAL, stroke=INK, sw=3)
    s.ellipse(x, 70, 44, 12, fill=P.WOOD_DARK, stroke=INK, sw=3)
    s.rect(6, h - 34, w - 12, 30, r=10, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)


def rug_map(s, w, h):
    s.poly([(14, 18), (w - 20, 10), (w - 12, h - 22), (22, h - 14)], fill="#f3e2bb", stroke=INK, sw=SW)
    s.path("M60 %sQ%s %s %s %sT%s %s" % (h - 40, w * 0.3, 20, w * 0.5, h / 2, w - 90, 40), stroke="#b98a5a", sw=4,
           cap="round")
    for x, y in ((w * 0.2, h * 0.35), (w * 0.7, h * 0.7)):
        s.ellipse(x, y, 26, 12, fill="#bfe0b5", stroke="#8fb58a", sw=2)
    s.line(w - 100, 28, w - 80, 48, P.CORAL_DEEP, 5)
    s.line(w - 80, 28, w - 100, 48, P.CORAL_DEEP, 5)


def win_porthole(s, w, h):
    cx, cy, r = w / 2, (h - 30) / 2, min(w, h - 30) / 2 - 10
    s.circle(cx, cy, r + 6, fill=P.GOLD_DEEP, stroke=INK, sw=SW)
    s.circle(cx, cy, r - 8, fill=P.SKY, stroke=INK, sw=3)
    s.path("M%s %sQ%s %s %s %sL%s %sL%s %sZ" % (cx - r + 8, cy + 10, cx, cy - 4, cx + r - 8, cy + 12, cx + r - 20,
                                             cy + r - 20, cx - r + 20, cy + r - 20), fill=P.BLUE, opacity=0.8)
    s.circle(cx - 18, cy - 22, 10, fill=P.WHITE, opacity=0.8)
    for k in range(8):
        a = k * math.pi / 4
        s.circle(cx + math.cos(a) * (r - 1), cy + math.sin(a) * (r - 1), 4, fill=P.BUTTER, stroke=INK, sw=1.5)
    sill(s, w, h, fill=P.WOOD_LIGHT)


def deco_globe(s, w, h):
    cx, cy, r = w / 2, 70, 48
    s.path("M%s %sA%s %s 0 0 1 %s %s" % (cx - r - 10, cy + 24, r + 12, r + 12, cx + r + 4, cy - 36), stroke=P.GOLD_DEEP,
           sw=6)
    s.circle(cx, cy, r, fill=P.SKY_DEEP, stroke=INK, sw=SW)
    for x, y, rx, ry in ((cx - 16, cy - 18, 18, 12), (cx + 18, cy + 10, 14, 20), (cx - 20, cy + 22, 10, 8)):
        s.ellipse(x, y, rx, ry, fill="#a9d3a0", stroke=INK, sw=2)
    s.path("M%s %sL%s %s" % (cx - 28, cy - 4, cx + 8, cy + 16), stroke=P.CORAL_DEEP, sw=3, cap="round")
    s.rect(cx - 5, cy + r, 10, h - cy - r - 24, fill=P.WOOD_DARK, stroke=INK, sw=3)
    s.ellipse(cx, h - 14, 36, 10, fill=P.WOOD, stroke=INK, sw=SW)


# ==== Domino: the bow tie, four o'clock, Sir Bartholomew =========================================
def bowtie(s, x, y, r, fill=P.CORAL_DEEP):
    s.poly([(x, y), (x - r, y - r * 0.6), (x - r, y + r * 0.6)], fill=fill, stroke=INK, sw=2.5)
    s.poly([(x, y), (x + r, y - r * 0.6), (x + r, y + r * 0.6)], fill=fill, stroke=INK, sw=2.5)
    s.circle(x, y, r * 0.28, fill=shade(fill, -0.2), stroke=INK, sw=2)


def chair_bowtie(s, w, h):
    for x in (22, w - 22):
        s.line(x, h - 40, x, h - 6, INK, 10)
    s.rect(18, 8, w - 36, h * 0.55, r=30, fill="#3f3a48", stroke=INK, sw=SW)
    s.rect(32, 22, w - 64, h * 0.45, r=22, fill="#57506a")
    s.rect(6, h * 0.5, 30, h * 0.3, r=12, fill="#3f3a48", stroke=INK, sw=SW)
    s.rect(w - 36, h * 0.5, 30, h * 0.3, r=12, fill="#3f3a48", stroke=INK, sw=SW)
    s.rect(24, h * 0.58, w - 48, 30, r=10, fill="#57506a", stroke=INK, sw=SW)
    bowtie(s, w / 2, 40, 18)


def table_teatime(s, w, h):
    for x in (30, w - 30):
        s.path("M%s 40Q%s %s %s %s" % (x, x + (10 if x < w / 2 else -10), h / 2, x, h - 6), stroke=INK, sw=10,
               cap="round")
        s.path("M%s 40Q%s %s %s %s" % (x, x + (10 if x < w / 2 else -10), h / 2, x, h - 6), stroke=P.WOOD_DARK,
               sw=5, cap="round")
    s.rect(6, 32, w - 12, 18, r=6, fill=P.WOOD, stroke=INK, sw=SW)
    s.path("M14 50L%s 50L%s 70L%s 58L%s 74L%s 58L20 70Z" % (w - 14, w - 20, w * 0.66, w / 2, w * 0.34),
           fill=P.WHITE, stroke=INK, sw=2.5)
    for x in (w / 2 - 44, w / 2 + 24):
        s.rect(x, 8, 24, 22, r=5, fill=P.WHITE, stroke=INK, sw=3)
        s.path("M%s 14Q%s 18 %s 24" % (x + 24, x + 32, x + 24), stroke=INK, sw=2.5)
    s.rect(w / 2 - 12, 18, 16, 12, r=2, fill=P.WHITE, stroke=INK, sw=2)


def pic_gentleman(s, w, h):
    frame_box(s, w, h, P.GOLD, "#5a6b7f")
    cx, cy = w / 2, h / 2 + 6
    s.path("M%s %sQ%s %s %s %s" % (cx - 40, h - 22, cx, cy - 10, cx + 40, h - 22), fill="#3f3a48")
    s.circle(cx, cy - 10, 26, fill="#3f3a48", stroke=INK, sw=3)
    s.poly([(cx - 24, cy - 22), (cx - 20, cy - 48), (cx - 6, cy - 32)], fill="#3f3a48", stroke=INK, sw=3)
    s.poly([(cx + 24, cy - 22), (cx + 20, cy - 48), (cx + 6, cy - 32)], fill="#3f3a48", stroke=INK, sw=3)
    s.circle(cx - 9, cy - 12, 4, fill=P.BUTTER)
    s.circle(cx + 9, cy - 12, 7, stroke=P.GOLD, sw=2.5)
    s.circle(cx + 9, cy - 12, 4, fill=P.BUTTER)
    s.line(cx + 15, cy - 8, cx + 20, cy + 14, P.GOLD, 1.5)
    bowtie(s, cx, cy + 20, 12, fill=P.WHITE)


def toilet_tophat(s, w, h):
    s.ellipse(w / 2, h - 14, w / 2 - 4, 12, fill="#3f3a48", stroke=INK, sw=SW)
    s.rect(24, 14, w - 48, h - 30, r=8, fill="#3f3a48", stroke=INK, sw=SW)
    s.rect(24, h - 52, w - 48, 14, fill=P.CORAL_DEEP, stroke=INK, sw=3)
    s.path(F.arch_path(w / 2 - 22, h - 84, 44, 46), fill="#2b2730", stroke=INK, sw=3)
    s.ellipse(w / 2, 16, w / 2 - 22, 8, fill="#57506a", stroke=INK, sw=3)
    bowtie(s, w / 2, h - 45, 10, fill=P.WHITE)


# ==== Clover: four leaves and a ribbon ===========================================================
def clover(s, x, y, r, fill=P.LEAF, leaves=4):
    for k in range(leaves):
        a = k * 2 * math.pi / leaves + math.pi / 4
        s.circle(x + math.cos(a) * r * 0.5, y + math.sin(a) * r * 0.5, r * 0.5, fill=fill, stroke=INK, sw=2)
    s.circle(x, y, r * 0.18, fill=shade(fill, -0.2))


def rug_clover(s, w, h):
    cx, cy = w / 2, h / 2 - 4
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        s.ellipse(cx + dx * w * 0.2, cy + dy * h * 0.16, w * 0.22, h * 0.24, fill="#a9d69b", stroke=INK, sw=SW)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        s.ellipse(cx + dx * w * 0.2, cy + dy * h * 0.16, w * 0.22 - 10, h * 0.24 - 10, fill="#c6e6b4")
        s.line(cx, cy, cx + dx * w * 0.3, cy + dy * h * 0.22, "#8cc27e", 3)
    s.circle(cx, cy, 12, fill=P.LEAF, stroke=INK, sw=3)


def deco_clover(s, w, h):
    rnd = random.Random(4)
    for k in range(7):
        x, y = w / 2 + (k - 3) * 12, h - 74 - rnd.uniform(10, 70)
        s.line(x, h - 70, x, y, "#5f9a63", 3)
        clover(s, x, y, 18, fill=P.LEAF if k != 4 else "#82c46e", leaves=3 if k != 4 else 4)
    pot(s, w, h, h - 66, fill=P.WHITE)
    s.rect(w / 2 - 38, h - 44, 76, 10, fill=P.LEAF)
    S.heart(s, w / 2, h - 40, 6, fill=P.LEAF, shine=False)


def wall_clover(s, w, h):
    wall_base(s, w, h, "#eef6df", "#dde9c8")
    for j, y in enumerate(range(50, panel_top(h) - 20, 110)):
        for x in range(60 + (j % 2) * 60, w - 30, 120):
            clover(s, x, y, 26, fill="#bfe0a8" if (x + y) % 3 else "#a9d69b", leaves=3 if (x * 7 + y) % 5 else 4)
    wainscot(s, w, h, panel_top(h), "#cfe4b8", "#b3d39a")


def win_garland(s, w, h):
    F.win_plain(s, w, h)
    s.path("M18 26Q%s 70 %s 26" % (w / 2, w - 18), stroke=INK, sw=3)
    for k in range(7):
        t = (k + 0.5) / 7
        x = 18 + t * (w - 36)
        y = 26 + 4 * t * (1 - t) * 44 * 0.98
        s.poly([(x - 10, y), (x + 10, y), (x, y + 22)], fill=SPLASH[k % len(SPLASH)], stroke=INK, sw=2)


# ==== Biscuit: the sardine, the picnic, the menu =================================================
def bowl_sardine(s, w, h):
    s.path("M10 %sQ%s 4 %s %sL%s 10L%s %sL%s %sQ%s %s 10 %sZ" % (
        h / 2, w / 2 - 10, w - 30, h / 2 - 8, w - 6, w - 18, h / 2, w - 6, h - 8, w / 2 - 10, h + 2, h / 2),
        fill=P.SKY_DEEP, stroke=INK, sw=SW)
    s.ellipse(w / 2 - 12, h / 2, w / 2 - 34, h / 2 - 16, fill="#d79a6a", stroke=INK, sw=3)
    for dx in (-18, 0, 14):
        s.circle(w / 2 - 12 + dx, h / 2 - 2, 5, fill="#b57a4c", stroke=INK, sw=1.6)
    s.circle(20, h / 2 - 4, 3, fill=INK)


def table_picnic(s, w, h):
    for x in (24, w - 24):
        s.line(x, 40, x, h - 6, INK, 12)
        s.line(x, 40, x, h - 6, P.WOOD, 6)
    s.rect(6, 32, w - 12, 16, r=4, fill=P.WOOD_LIGHT, stroke=INK, sw=SW)
    s.path("M10 46L%s 46L%s 76L16 76Z" % (w - 10, w - 16), fill=P.WHITE, stroke=INK, sw=3)
    for k in range(7):
        x = 18 + k * (w - 36) / 7
        s.rect(x, 46, (w - 36) / 14, 30, fill=P.CORAL, opacity=0.85)
    s.path("M%s 32Q%s 6 %s 32" % (w / 2 - 26, w / 2, w / 2 + 26), stroke=INK, sw=4)
    s.rect(w / 2 - 32, 14, 64, 20, r=5, fill=P.HONEY, stroke=INK, sw=3)
    S.fish(s, w / 2 + 50, 22, 10)


def pic_menu(s, w, h):
    frame_box(s, w, h, P.WOOD, "#3f5a4c")
    for k, width in enumerate((0.6, 0.45, 0.5)):
        y = 40 + k * 26
        s.circle(34, y, 6, fill=(P.GOLD, P.GREY, P.WOOD_LIGHT)[k])
        s.line(48, y, 48 + (w - 90) * width, y, "#e9efe9", 4)
    S.fish(s, w - 44, h - 36, 12, fill=P.WHITE, belly="#e9efe9")


def bed_loaf(s, w, h):
    s.path("M14 %sL14 %sQ14 14 %s 14Q%s 14 %s %sL%s %sZ" % (h - 8, h * 0.45, w / 2, w - 14, w - 14, h * 0.45,
                                                           w - 14, h - 8), fill="#e0a064", stroke=INK, sw=SW)
    s.path("M30 %sL30 %sQ30 32 %s 32Q%s 32 %s %sL%s %sZ" % (h - 14, h * 0.5, w / 2, w - 30, w - 30, h * 0.5,
                                                           w - 30, h - 14), fill="#fbe7c6", stroke=INK, sw=3)
    for x in (w / 2 - 30, w / 2, w / 2 + 30):
        s.path("M%s 20Q%s 14 %s 20" % (x - 10, x, x + 10), stroke="#b9773f", sw=3, cap="round")


# ==== Luna: the moon road, the phases, a slow cup ================================================
def crescent(s, x, y, r, fill=P.BUTTER):
    s.path("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ" % (x, y - r, r, r, x + r, y + r * 0.3, r * 0.78, r * 0.78, x,
                                                        y - r), fill=fill)


def win_moonroad(s, w, h):
    s.rect(16, 10, w - 32, h - 44, r=30, fill=P.WHITE, stroke=INK, sw=SW)
    x, y, vw, vh = 30, 24, w - 60, h - 72
    s.rect(x, y, vw, vh, r=20, fill=s.linear([(0, "#2f3a6e"), (1, "#5d6aa6")]))
    s.rect(x, y + vh * 0.6, vw, vh * 0.4, fill="#2b4a72")
    s.circle(x + vw / 2, y + vh * 0.3, 22, fill=P.BUTTER)
    for k in range(5):
        yy = y + vh * 0.64 + k * 10
        s.line(x + vw / 2 - 6 - k * 6, yy, x + vw / 2 + 6 + k * 6, yy, P.BUTTER, 4, opacity=0.8 - k * 0.12)
    s.rect(x, y, vw, vh, r=20, stroke=INK, sw=3)
    sill(s, w, h)


def pic_phases(s, w, h):
    frame_box(s, w, h, "#c9ced8", "#3d4678")
    for k, x in enumerate((36, w / 2 - 18, w / 2 + 18, w - 36)):
        y = h / 2
        if k in (1, 2):
            s.circle(x, y, 12, fill=P.BUTTER if k == 2 else "#e9dca6")
        else:
            crescent(s, x, y, 12) if k == 0 else crescent(s, x, y, 10, fill="#e9dca6")
    S.star(s, w / 2, 34, 6, fill=P.WHITE, ink=P.WHITE, shine=False)


def table_moonlit(s, w, h):
    s.rect(w / 2 - 8, 40, 16, h - 56, fill="#9aa3b8", stroke=INK, sw=SW)
    s.ellipse(w / 2, h - 12, 50, 10, fill="#7b84a0", stroke=INK, sw=SW)
    s.ellipse(w / 2, 36, w / 2 - 8, 18, fill="#5d6aa6", stroke=INK, sw=SW)
    s.ellipse(w / 2, 32, w / 2 - 30, 12, fill="#d8dde8", stroke=INK, sw=3)
    s.rect(w / 2 - 12, 8, 24, 20, r=5, fill=P.WHITE, stroke=INK, sw=3)
    crescent(s, w / 2 - 50, 20, 10)


def rug_tidepool(s, w, h):
    s.path("M20 %sQ%s 4 %s 14Q%s 20 %s %sQ%s %s %s %sQ%s %s 20 %sZ" % (
        h / 2, w * 0.25, w * 0.55, w - 10, w - 16, h * 0.55, w - 40, h - 6, w * 0.5, h - 12, w * 0.2, h - 4, h / 2),
        fill="#bca88e", stroke=INK, sw=SW)
    s.ellipse(w / 2, h / 2 - 2, w / 2 - 50, h / 2 - 26, fill="#8cc5e6", stroke="#5d9bd5", sw=3)
    s.ellipse(w / 2 - 60, h / 2 - 10, 30, 6, fill=P.WHITE, opacity=0.5)
    s.ellipse(w / 2 + 70, h / 2 + 6, 12, 8, fill=P.CORAL, stroke=INK, sw=2)
    for dx in (-10, 10):
        s.line(w / 2 + 70 + dx, h / 2, w / 2 + 70 + dx * 1.6, h / 2 - 8, INK, 2)
    S.star(s, w / 2 - 110, h / 2 + 12, 8, fill=P.GOLD, shine=False)


# ==== Soot: the lantern, the star tent, the North Star ===========================================
def deco_lantern(s, w, h):
    cx = w / 2
    s.ellipse(cx, h - 70, 46, 60, fill=P.BUTTER, opacity=0.35)
    s.rect(cx - 30, h - 20, 60, 16, r=5, fill="#3f3a48", stroke=INK, sw=SW)
    s.ellipse(cx, h - 74, 34, 52, fill="#f6a45c", stroke=INK, sw=SW)
    for dx in (-18, 0, 18):
        s.path("M%s %sQ%s %s %s %s" % (cx + dx * 0.4, h - 124, cx + dx * 1.2, h - 74, cx + dx * 0.4, h - 24),
               stroke="#d9783a", sw=2.5)
    s.circle(cx, h - 74, 10, fill=P.BUTTER)
    s.rect(cx - 18, h - 132, 36, 10, r=3, fill="#3f3a48", stroke=INK, sw=3)
    s.path("M%s %sQ%s %s %s %s" % (cx - 8, h - 132, cx, h - 160, cx + 8, h - 132), stroke=INK, sw=3)


def bed_hideaway(s, w, h):
    s.poly([(12, h - 12), (w / 2, 6), (w - 12, h - 12)], fill="#414c7d", stroke=INK, sw=SW)
    s.path("M%s %sQ%s %s %s %sL%s %sZ" % (w / 2 - 34, h - 12, w / 2, h * 0.3, w / 2 + 34, h - 12, w / 2, h - 12),
           fill="#2b2f4d", stroke=INK, sw=3)
    for x, y, r in ((w * 0.3, h * 0.55, 7), (w * 0.68, h * 0.5, 6), (w * 0.5, h * 0.28, 8), (w * 0.76, h * 0.78, 5)):
        S.star(s, x, y, r, fill=P.BUTTER, ink=P.BUTTER, shine=False)
    s.rect(6, h - 16, w - 12, 12, r=6, fill="#6b76a8", stroke=INK, sw=3)


def tower_northstar(s, w, h):
    sisal(s, 70, 80, h - 30)
    sisal(s, 170, 200, h - 30)
    platform(s, 100, 80, 150, fill="#6b76a8", pad="#414c7d")
    platform(s, 150, 200, 140, fill="#6b76a8", pad=P.LAVENDER)
    s.line(100, 30, 100, 70, INK, 4)
    S.star(s, 100, 26, 20, fill=P.BUTTER)
    s.rect(40, 310, 100, 70, r=14, fill="#414c7d", stroke=INK, sw=SW)
    s.ellipse(90, 348, 26, 22, fill="#2b2f4d", stroke=INK, sw=3)
    s.rect(6, h - 34, w - 12, 30, r=10, fill="#6b76a8", stroke=INK, sw=SW)


def bowl_saucer(s, w, h):
    s.ellipse(w / 2, h - 14, w / 2 - 4, 11, fill="#f2e2c6", stroke=INK, sw=SW)
    s.ellipse(w / 2, h - 18, w / 2 - 18, 7, fill="#fff6e9", stroke="#d9c3a0", sw=2)
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (w / 2 - 22, h - 20, w / 2 - 22, h - 40, w / 2, h - 40, w / 2 + 22,
                                             h - 40, w / 2 + 22, h - 20), fill="#e0a064", stroke=INK, sw=3)
    s.path("M%s %sQ%s %s %s %s" % (w / 2 - 10, h - 34, w / 2, h - 38, w / 2 + 10, h - 34), stroke="#b9773f", sw=2.5)
    crescent(s, w - 20, 14, 9)


# ==== Yuki: paint ================================================================================
SPLASH = ("#f0806a", "#ffe29a", "#8cc5e6", "#b9a2e0", "#9cc9a6", "#f4a6b4", "#f2b441")


def wall_splash(s, w, h):
    wall_base(s, w, h, "#fbf6ef", "#ece2d4")
    rnd = random.Random(8)
    for _ in range(int(w * h / 14000)):
        x, y, r = rnd.uniform(20, w - 20), rnd.uniform(16, panel_top(h) - 16), rnd.uniform(6, 16)
        c = rnd.choice(SPLASH)
        s.circle(x, y, r, fill=c, opacity=0.85)
        s.circle(x + r * 1.3, y + r * 0.6, r * 0.3, fill=c, opacity=0.85)
    wainscot(s, w, h, panel_top(h), "#e7dccd", "#d2c3ad")


def pic_eyes(s, w, h):
    frame_box(s, w, h, P.WHITE, "#fdf0dc")
    cx, cy = w / 2, h / 2 + 6
    s.circle(cx, cy, 34, fill=P.WHITE, stroke=INK, sw=3)
    s.poly([(cx - 30, cy - 14), (cx - 24, cy - 44), (cx - 8, cy - 30)], fill=P.WHITE, stroke=INK, sw=3)
    s.poly([(cx + 30, cy - 14), (cx + 24, cy - 44), (cx + 8, cy - 30)], fill=P.WHITE, stroke=INK, sw=3)
    s.circle(cx - 12, cy - 2, 7, fill=P.SKY_DEEP, stroke=INK, sw=2)
    s.circle(cx + 12, cy - 2, 7, fill=P.HONEY, stroke=INK, sw=2)
    s.path("M%s %sQ%s %s %s %s" % (cx - 4, cy + 12, cx, cy + 16, cx + 4, cy + 12), stroke=INK, sw=2)
    s.circle(w - 30, 32, 6, fill=P.CORAL, opacity=0.85)
    s.circle(30, h - 30, 5, fill=P.LILAC, opacity=0.85)


def deco_easel(s, w, h):
    s.line(w / 2 - 34, h - 4, w / 2, 20, INK, 10)
    s.line(w / 2 + 34, h - 4, w / 2, 20, INK, 10)
    s.line(w / 2 - 34, h - 4, w / 2, 20, P.WOOD, 5)
    s.line(w / 2 + 34, h - 4, w / 2, 20, P.WOOD, 5)
    s.rect(10, 34, w - 20, h * 0.5, r=4, fill=P.WHITE, stroke=INK, sw=SW)
    s.path("M20 %sQ%s %s %s %s" % (34 + h * 0.36, w / 2, 40, w - 20, 34 + h * 0.3), stroke=P.SKY_DEEP, sw=8,
           cap="round")
    s.circle(w / 2 + 10, 34 + h * 0.18, 10, fill=P.HONEY)
    s.rect(16, 34 + h * 0.5, w - 32, 10, r=3, fill=P.WOOD_LIGHT, stroke=INK, sw=3)
    s.line(w - 24, 34 + h * 0.5 - 20, w - 12, 34 + h * 0.5 + 6, P.CORAL, 4)



def rug_palette(s, w, h):
    s.path("M30 %sQ20 10 %s 14Q%s 8 %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s 30 %sZ" % (
        h * 0.6, w * 0.45, w - 20, w - 16, h * 0.5, w - 10, h - 6, w * 0.62, h - 10, w * 0.55, h * 0.6, w * 0.42,
        h - 8, w * 0.2, h - 2, h * 0.6), fill="#e8c89a", stroke=INK, sw=SW)
    s.ellipse(w * 0.5, h * 0.75, 20, 10, fill="#f6e2c4", stroke=INK, sw=3)
    for k, (x, y) in enumerate(((0.18, 0.45), (0.3, 0.28), (0.46, 0.3), (0.62, 0.26), (0.78, 0.36), (0.84, 0.62))):
        s.ellipse(w * x, h * y, 18, 10, fill=SPLASH[k], stroke=INK, sw=2)



# ==== the cat god's pieces: clouds, a halo, gold ==================================================
def cloud(s, x, y, r, fill="#f5f3ff"):
    for dx, dy, k in ((-0.9, 0.2, 0.6), (0, 0, 0.85), (0.9, 0.2, 0.6)):
        s.circle(x + dx * r, y + dy * r, r * k + 3, fill=INK)
    for dx, dy, k in ((-0.9, 0.2, 0.6), (0, 0, 0.85), (0.9, 0.2, 0.6)):
        s.circle(x + dx * r, y + dy * r, r * k, fill=fill)


def deco_halo(s, w, h):
    cx = w / 2
    s.ellipse(cx, 52, 40, 14, stroke=INK, sw=12)
    s.ellipse(cx, 52, 40, 14, stroke=P.GOLD, sw=7)
    s.ellipse(cx, 50, 30, 8, stroke=P.BUTTER, sw=2, opacity=0.8)
    s.rect(cx - 5, 70, 10, h - 96, fill=P.GOLD_DEEP, stroke=INK, sw=3)
    cloud(s, cx, h - 22, 24)
    S.sparkle(s, cx + 40, 24, 8, fill=P.GOLD)


def rug_cloud(s, w, h):
    cx, cy = w / 2, h / 2 - 4
    for dx, k in ((-0.3, 0.3), (0, 0.36), (0.3, 0.3)):
        s.ellipse(cx + dx * w, cy, w * k + 4, h / 2 - 6, fill=INK)
    for dx, k in ((-0.3, 0.3), (0, 0.36), (0.3, 0.3)):
        s.ellipse(cx + dx * w, cy, w * k, h / 2 - 10, fill="#f5f3ff")
    s.path("M%s %sQ%s %s %s %s" % (cx - w * 0.3, cy + 10, cx, cy + 26, cx + w * 0.3, cy + 10), stroke="#dcd6f7",
           sw=5, cap="round")
    S.star(s, cx + w * 0.36, cy - 16, 7, fill=P.GOLD, shine=False)


def win_cloud(s, w, h):
    s.rect(16, 10, w - 32, h - 44, r=8, fill=P.BUTTER, stroke=INK, sw=SW)
    x, y, vw, vh = 30, 24, w - 60, h - 72
    s.rect(x, y, vw, vh, fill=s.linear([(0, "#f7c9a9"), (1, "#bfe0f2")]))
    s.circle(x + vw * 0.7, y + vh * 0.28, 16, fill=P.BUTTER)
    for cx, cy, r in ((x + 30, y + vh - 26, 24), (x + vw / 2, y + vh - 16, 30), (x + vw - 30, y + vh - 28, 22)):
        for dx, dy, k in ((-0.9, 0.2, 0.6), (0, 0, 0.85), (0.9, 0.2, 0.6)):
            s.circle(cx + dx * r, cy + dy * r, r * k, fill="#f5f3ff")
    s.rect(x, y, vw, vh, stroke=INK, sw=3)
    s.line(w / 2, 24, w / 2, h - 48, P.BUTTER, 8)
    sill(s, w, h, fill=P.BUTTER)


def pic_catgod(s, w, h):
    frame_box(s, w, h, P.GOLD, "#bfe0f2")
    cx, cy = w / 2, h / 2 + 14
    s.ellipse(cx, cy - 42, 22, 6, stroke=P.GOLD, sw=4)
    s.circle(cx, cy, 28, fill=P.WHITE, stroke=INK, sw=3)
    s.poly([(cx - 26, cy - 10), (cx - 22, cy - 38), (cx - 6, cy - 26)], fill=P.WHITE, stroke=INK, sw=3)
    s.poly([(cx + 26, cy - 10), (cx + 22, cy - 38), (cx + 6, cy - 26)], fill=P.WHITE, stroke=INK, sw=3)
    for dx in (-10, 10):
        s.path("M%s %sQ%s %s %s %s" % (cx + dx - 6, cy - 2, cx + dx, cy + 4, cx + dx + 6, cy - 2), stroke=INK, sw=2.5)
    s.path("M%s %sQ%s %s %s %s" % (cx - 5, cy + 12, cx, cy + 16, cx + 5, cy + 12), stroke=INK, sw=2)
    s.circle(cx - 18, cy + 8, 4, fill=P.BLUSH, opacity=0.7)
    s.circle(cx + 18, cy + 8, 4, fill=P.BLUSH, opacity=0.7)
    cloud(s, cx, h - 30, 14)


SPOT = {p: F.PIECES[p].spots for p in ("catbed_cosy", "window_plain", "table_cosy", "chair_fine")}

PIECES = {
    "catbed_quilt": Piece(210, 110, bed_quilt, SPOT["catbed_cosy"]),
    "rug_milk": Piece(440, 130, rug_milk, RUG_SPOTS),
    "feedbowl_milk": Piece(110, 80, bowl_milk, [("spot_eat", -54, 0)]),
    "chair_bench": Piece(200, 150, chair_bench, [("spot_sit_chair", -20, 72), ("spot_sleep_chair", -20, 72)]),
    "cattower_mast": Piece(200, 470, tower_mast, [("spot_sit_top", 0, 306), ("spot_scratch_post", 0, 0),
                                                  ("spot_sleep_shelf", 0, 176), ("spot_play_top", 0, 306)]),
    "rug_map": Piece(440, 126, rug_map, RUG_SPOTS),
    "window_porthole": Piece(230, 250, win_porthole, SPOT["window_plain"]),
    "floordeco_globe": Piece(120, 190, deco_globe),
    "chair_bowtie": Piece(150, 190, chair_bowtie, SPOT["chair_fine"]),
    "table_teatime": Piece(210, 150, table_teatime, [("spot_sit_table", 60, 130), ("spot_groom_table", 60, 130)]),
    "picture_gentleman": Piece(140, 170, pic_gentleman),
    "cattoilet_tophat": Piece(150, 150, toilet_tophat),
    "rug_clover": Piece(440, 136, rug_clover, RUG_SPOTS),
    "floordeco_clover": Piece(120, 190, deco_clover),
    "wallpaper_clover": Piece(*FULL, wall_clover),
    "window_garland": Piece(230, 250, win_garland, SPOT["window_plain"]),
    "feedbowl_sardine": Piece(130, 64, bowl_sardine, [("spot_eat", -56, 0)]),
    "table_picnic": Piece(210, 150, table_picnic, [("spot_sit_table", -60, 130), ("spot_groom_table", -60, 130)]),
    "picture_menu": Piece(170, 130, pic_menu),
    "catbed_loaf": Piece(210, 120, bed_loaf, [("spot_sleep_cushion", 0, 24), ("spot_groom_cushion", 0, 24)]),
    "window_moonroad": Piece(230, 260, win_moonroad, SPOT["window_plain"]),
    "picture_phases": Piece(180, 120, pic_phases),
    "table_moonlit": Piece(190, 150, table_moonlit, SPOT["table_cosy"]),
    "rug_tidepool": Piece(440, 130, rug_tidepool, RUG_SPOTS),
    "floordeco_lantern": Piece(110, 200, deco_lantern),
    "catbed_hideaway": Piece(210, 150, bed_hideaway, [("spot_sleep_cushion", 0, 24), ("spot_groom_cushion", 0, 24)]),
    "cattower_northstar": Piece(230, 470, tower_northstar, [("spot_sit_top", -28, 390), ("spot_scratch_post", -8, 0),
                                                            ("spot_sleep_shelf", 35, 270), ("spot_play_top", -28, 390)]),
    "feedbowl_saucer": Piece(110, 70, bowl_saucer, [("spot_eat", -54, 0)]),
    "wallpaper_splash": Piece(*FULL, wall_splash),
    "picture_eyes": Piece(150, 150, pic_eyes),
    "floordeco_easel": Piece(120, 200, deco_easel),
    "rug_palette": Piece(440, 130, rug_palette, RUG_SPOTS),
    "floordeco_halo": Piece(110, 200, deco_halo),
    "rug_cloud": Piece(450, 136, rug_cloud, RUG_SPOTS),
    "window_cloud": Piece(230, 250, win_cloud, SPOT["window_plain"]),
    "picture_catgod": Piece(140, 170, pic_catgod),
}

SET_PIECES = set(PIECES) - {"floordeco_halo", "rug_cloud", "window_cloud", "picture_catgod"}

# The dawn colourway repaints each themed piece pink gold, as the other colourways repaint theirs.
DAWN = (0.02, 0.95, 1.08)      # hue, saturation x, lightness x
THEMED = ("wallpaper_starry", "floortile_meadow", "rug_rainbow", "picture_fish", "window_moon", "cattower_forest",
          "table_tea", "chair_basket", "catbed_cloud", "floordeco_fishbowl", "cattoilet_hidden",
          "feedbowl_fountain")
for _themed in THEMED:
    _base = F.PIECES[_themed]
    PIECES["%s_dawn" % _themed.split("_")[0]] = Piece(_base.w, _base.h, _base.draw, _base.spots, F.repaint(*DAWN))

# The silver colourway repaints each set piece in a pale, cool silver.
SILVER = (0.6, 0.3, 1.08)
for _piece in [k for k in PIECES if k in SET_PIECES]:
    _base = PIECES[_piece]
    PIECES[_piece + "_silver"] = Piece(_base.w, _base.h, _base.draw, _base.spots, F.repaint(*SILVER))

F.PIECES.update(PIECES)
