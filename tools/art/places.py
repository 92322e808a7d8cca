"""Pictures of the walk places (480 x 320 cards) and the four letter papers (480 x 600)."""

import math
import random

import geom
import palette as P
import symbols as S
from svg import Svg, shade, mix

INK = P.INK
W, H = 480, 320


def card(top=None, bottom=None, sun_at=None, clouds=()):
    """A new card with its sky, sun (x, y[, r, colour]) and clouds (x, y[, scale, colour])."""
    s = Svg(W, H)
    if top:
        sky(s, top, bottom)
    if sun_at:
        sun(s, *sun_at)
    for c in clouds:
        cloud(s, *c)
    return s


def sky(svg, top, bottom, h=H):
    svg.rect(0, 0, W, h, fill=svg.linear([(0, top), (1, bottom)]))


def cloud(svg, x, y, s=1.0, colour=P.WHITE, op=0.95):
    for dx, dy, r in ((-26, 6, 17), (-6, -8, 22), (18, 0, 18), (34, 8, 12)):
        svg.circle(x + dx * s, y + dy * s, r * s, fill=colour, opacity=op)
    svg.rect(x - 40 * s, y + 6 * s, 84 * s, 16 * s, r=8 * s, fill=colour, opacity=op)


def sun(svg, x, y, r=26, colour="#fff1b8"):
    svg.circle(x, y, r * 1.6, fill=P.BUTTER, opacity=0.35)
    svg.circle(x, y, r, fill=colour)


def specks(svg, seed, n, bottom, r0, r1, op=0.9):
    """n white dots (stars or snowflakes) strewn across the card down to y = bottom; the seed keeps them in place."""
    rnd = random.Random(seed)
    for _ in range(n):
        svg.circle(rnd.uniform(10, 470), rnd.uniform(10, bottom), rnd.uniform(r0, r1), fill=P.WHITE, opacity=op)


def ground(svg, y, fill, wave=14):
    svg.path("M0 %dQ120 %d 240 %dQ360 %d 480 %dL480 320L0 320Z" % (y, y - wave, y, y + wave, y - 4), fill=fill,
             stroke=INK, sw=3)


def tree(svg, x, y, r=34, leaf=P.LEAF, trunk=P.WOOD_DARK):
    svg.rect(x - 6, y - 6, 12, r + 14, r=4, fill=trunk, stroke=INK, sw=3)
    svg.circle(x, y - r * 0.6, r, fill=leaf, stroke=INK, sw=3)
    svg.circle(x - r * 0.35, y - r * 0.95, r * 0.3, fill=shade(leaf, -0.25), opacity=0.8)


def pine(svg, x, y, h=90, leaf="#5f9e74", snow=False):
    svg.rect(x - 5, y - 10, 10, 18, fill=P.WOOD_DARK, stroke=INK, sw=3)
    for k in range(3):
        w = h * (0.42 - k * 0.1)
        top = y - h * (0.45 + k * 0.25)
        base = y - h * (0.05 + k * 0.25)
        svg.poly(geom.rounded([(x - w, base), (x, top), (x + w, base)], 4), fill=leaf, stroke=INK, sw=3)
        if snow:
            svg.path("M%s %sQ%s %s %s %s" % (x - w * 0.6, base - h * 0.07, x, top + h * 0.18, x + w * 0.6,
                                             base - h * 0.07), stroke=P.WHITE, sw=5, cap="round")


def bush(svg, x, y, r=18, fill=P.SAGE):
    for dx in (-r * 0.8, 0, r * 0.8):
        svg.circle(x + dx, y - (r * 0.3 if dx == 0 else 0), r, fill=fill, stroke=INK, sw=3)
    svg.rect(x - r * 1.6, y, r * 3.2, r * 0.8, fill=fill)


def flower(svg, x, y, r, c):
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        svg.circle(x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8, r * 0.55, fill=c, stroke=INK, sw=1.6)
    svg.circle(x, y, r * 0.4, fill=P.GOLD, stroke=INK, sw=1.6)


def bunting(svg, x0, x1, y, sag=18, colours=(P.CORAL, P.BUTTER, P.MINT, P.SKY, P.PINK)):
    svg.path("M%s %sQ%s %s %s %s" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y), stroke=INK, sw=2)
    n = int((x1 - x0) / 28)
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        svg.poly([(x - 9, yy), (x + 9, yy), (x, yy + 18)], fill=colours[i % len(colours)], stroke=INK, sw=2)


def frame(svg):
    svg.rect(1.5, 1.5, W - 3, H - 3, r=18, stroke=INK, sw=3)


# -- the places -------------------------------------------------------------------------------
def park():
    s = card("#aedcf2", "#e4f3f4", sun_at=(400, 60), clouds=((110, 60), (300, 90, 0.7)))
    s.path("M0 190Q140 140 280 180Q380 150 480 170L480 320L0 320Z", fill="#b7dca5")
    ground(s, 220, "#9fcf8f")
    s.path("M200 320Q230 260 300 226Q320 218 340 222Q280 250 270 320Z", fill="#efdcc2", stroke=INK, sw=3)
    for x, y, r in ((60, 210, 38), (130, 196, 30), (420, 206, 40)):
        tree(s, x, y, r)
    # a bench
    s.rect(330, 236, 96, 12, r=4, fill=P.WOOD, stroke=INK, sw=3)
    s.rect(330, 214, 96, 12, r=4, fill=P.WOOD, stroke=INK, sw=3)
    for x in (340, 414):
        s.rect(x - 3, 246, 6, 26, fill=P.WOOD_DARK, stroke=INK, sw=2)
    # lamp post
    s.rect(176, 170, 8, 96, fill="#5f6b70", stroke=INK, sw=2.5)
    s.rect(168, 152, 24, 22, r=6, fill=P.BUTTER, stroke=INK, sw=3)
    for x, c in ((40, P.PINK), (90, P.BUTTER), (150, P.PINK), (380, P.WHITE), (450, P.PINK)):
        flower(s, x, 282 + (x % 3) * 6, 7, c)
    frame(s)
    return s.text()


def river():
    s = card("#b5def3", "#eaf5f4", clouds=((90, 70, 0.9), (360, 50, 0.7)))
    s.path("M0 170Q120 140 240 160Q360 140 480 165L480 320L0 320Z", fill="#a9d3a0", stroke=INK, sw=3)
    s.path("M220 160Q250 160 262 160Q300 220 420 320L60 320Q180 230 220 160Z", fill="#8cc8e6", stroke=INK, sw=3)
    for y, w in ((200, 30), (240, 60), (285, 90)):
        s.path("M%d %dQ%d %d %d %d" % (240 - w, y, 240, y - 6, 240 + w, y), stroke=P.WHITE, sw=3, cap="round",
               opacity=0.8)
    # a little arched bridge
    s.path("M150 214Q240 150 330 214", stroke=INK, sw=16, cap="round")
    s.path("M150 214Q240 150 330 214", stroke=P.WOOD, sw=10, cap="round")
    for x in (180, 210, 240, 270, 300):
        y = 214 - (1 - ((x - 240) / 90) ** 2) * 32
        s.line(x, y, x, y - 22, INK, 3)
    s.path("M160 196Q240 134 320 196", stroke=P.WOOD_DARK, sw=4, cap="round")
    for x in (40, 60, 420, 446):
        s.path("M%d 300Q%d 250 %d 232" % (x, x - 4, x + 2), stroke=P.LEAF, sw=4, cap="round")
        s.ellipse(x + 2, 236, 4, 12, fill=P.WOOD_DARK)
    S.fish(s, 320, 270, 16, fill=P.CORAL, belly=P.PEACH)
    frame(s)
    return s.text()


def market():
    s = card("#bfe3f3", "#fdebd8")
    bunting(s, 0, 480, 24, 10)
    s.rect(0, 250, 480, 70, fill="#e7d2b6", stroke=INK, sw=3)
    for i, (x, c) in enumerate(((20, P.CORAL), (170, P.TEAL), (320, P.GOLD))):
        s.rect(x + 6, 120, 128, 130, fill=P.CREAM, stroke=INK, sw=3)
        for k in range(4):
            col = c if k % 2 == 0 else P.WHITE
            s.path("M%d 86L%d 86L%d 126Q%d 140 %d 126Z" % (x + k * 35, x + k * 35 + 35, x + k * 35 + 35,
                                                         x + k * 35 + 17, x + k * 35), fill=col, stroke=INK, sw=3)
        s.rect(x - 2, 78, 144, 12, r=6, fill=shade(c, 0.2), stroke=INK, sw=3)
        s.rect(x + 14, 200, 112, 50, r=6, fill=P.WOOD, stroke=INK, sw=3)
        fruit = (P.CORAL, P.LEAF, P.GOLD)[i]
        for k in range(5):
            s.circle(x + 30 + k * 20, 196, 10, fill=fruit, stroke=INK, sw=2.5)
        s.line(x + 30, 210, x + 126, 210, P.WOOD_DARK, 3)
    for x in (90, 400):
        s.rect(x, 262, 44, 36, r=4, fill=P.WOOD_LIGHT, stroke=INK, sw=3)
        s.circle(x + 14, 262, 9, fill=P.CORAL, stroke=INK, sw=2)
        s.circle(x + 30, 260, 9, fill=P.GOLD, stroke=INK, sw=2)
    frame(s)
    return s.text()


def garden():
    s = card("#bfe6f0", "#f2f8ea", sun_at=(70, 60), clouds=((330, 60),))
    ground(s, 180, "#a9d79a", 8)
    # picket fence
    for x in range(10, 480, 34):
        s.path("M%d 220L%d 160L%d 148L%d 160L%d 220Z" % (x, x, x + 11, x + 22, x + 22), fill=P.WHITE, stroke=INK,
               sw=2.5)
    s.rect(0, 176, 480, 10, fill=P.WHITE, stroke=INK, sw=2.5)
    s.rect(0, 204, 480, 10, fill=P.WHITE, stroke=INK, sw=2.5)
    s.rect(0, 228, 480, 92, fill="#b58a64", stroke=INK, sw=3)
    for row, y in enumerate((252, 290)):
        for k in range(9):
            x = 30 + k * 54 + row * 24
            s.path("M%d %dL%d %d" % (x, y + 10, x, y - 16), stroke=P.LEAF, sw=3)
            flower(s, x, y - 18, 9, (P.PINK, P.BUTTER, P.CORAL, P.LAVENDER)[(k + row) % 4])
    # sunflowers
    for x in (420, 456):
        s.path("M%d 230L%d 120" % (x, x), stroke=P.LEAF, sw=5)
        for k in range(10):
            a = k * math.pi / 5
            s.ellipse(x + math.cos(a) * 16, 112 + math.sin(a) * 16, 8, 8, fill=P.GOLD, stroke=INK, sw=2)
        s.circle(x, 112, 12, fill=P.WOOD_DARK, stroke=INK, sw=2.5)
    # butterfly
    for dx in (-8, 8):
        s.ellipse(200 + dx, 96, 8, 11, fill=P.LILAC, stroke=INK, sw=2)
    s.line(200, 88, 200, 104, INK, 3)
    frame(s)
    return s.text()


def rooftop():
    s = card("#f6b79c", "#fde5c8", sun_at=(380, 170, 34, "#ffd98a"), clouds=((110, 70, 0.8, "#fff1e6"),))
    for x, w, h, c in ((0, 90, 150, "#d9a48f"), (80, 70, 190, "#c98f7c"), (140, 110, 130, "#e2b49e"),
                       (240, 80, 170, "#c98f7c"), (310, 90, 120, "#d9a48f"), (400, 80, 160, "#c98f7c")):
        s.rect(x, 320 - h - 60, w, h, fill=c, opacity=0.8)
        for wy in range(320 - h - 44, 240, 30):
            for wx in range(x + 12, x + w - 14, 24):
                s.rect(wx, wy, 10, 14, r=2, fill="#ffe6a8", opacity=0.8)
    # the roof we sit on
    s.path("M0 250L480 226L480 320L0 320Z", fill=P.CORAL, stroke=INK, sw=3)
    for k in range(1, 4):
        y = 250 + k * 24
        s.path("M0 %dL480 %d" % (y, y - 24 + k * 0), stroke=P.CORAL_DEEP, sw=3)
    s.rect(60, 200, 40, 60, r=4, fill="#b0685a", stroke=INK, sw=3)
    s.rect(54, 194, 52, 12, r=4, fill="#9a5a4e", stroke=INK, sw=3)
    # washing line
    s.path("M140 150Q260 180 380 140", stroke=INK, sw=2)
    for x, c in ((190, P.SKY), (250, P.PINK), (320, P.BUTTER)):
        y = 150 + 30 * (1 - ((x - 260) / 120) ** 2) * 0.7
        s.rect(x - 14, y, 28, 30, r=4, fill=c, stroke=INK, sw=2.5)
    s.line(440, 226, 440, 160, INK, 3)
    s.path("M424 170L456 170M428 182L452 182", stroke=INK, sw=3)
    frame(s)
    return s.text()


def library():
    s = card()
    s.rect(0, 0, W, H, fill="#f3dfc2")
    # arched window with a sunbeam
    s.path("M190 200L190 90A50 50 0 0 1 290 90L290 200Z", fill="#cfe9f5", stroke=INK, sw=4)
    s.line(240, 40, 240, 200, P.WOOD, 5)
    s.line(190, 120, 290, 120, P.WOOD, 5)
    s.poly([(190, 200), (290, 200), (340, 320), (150, 320)], fill=P.BUTTER, opacity=0.35)
    for x0 in (10, 310):
        s.rect(x0, 30, 160, 262, r=6, fill=P.WOOD, stroke=INK, sw=4)
        for shelf in range(4):
            y = 50 + shelf * 62
            s.rect(x0 + 10, y, 140, 52, fill=P.WOOD_DARK)
            x = x0 + 14
            k = 0
            while x < x0 + 140:
                w = 12 + (k * 7) % 9
                h = 36 + (k * 11) % 14
                c = (P.CORAL, P.TEAL, P.GOLD, P.LILAC, P.SAGE, P.PINK)[(k + shelf) % 6]
                if x + w > x0 + 146:
                    break
                s.rect(x, y + 52 - h, w, h, r=2, fill=c, stroke=INK, sw=2)
                x += w + 2
                k += 1
            s.rect(x0 + 6, y + 50, 148, 8, fill=P.WOOD_LIGHT, stroke=INK, sw=2)
    s.rect(0, 292, 480, 28, fill=P.WOOD_DARK, stroke=INK, sw=3)
    # a reading lamp and a book pile
    s.rect(200, 250, 80, 42, r=6, fill=P.WOOD_LIGHT, stroke=INK, sw=3)
    for k, c in enumerate((P.CORAL, P.SKY, P.BUTTER)):
        s.rect(206 + k * 2, 238 - k * 12, 50 - k * 4, 12, r=3, fill=c, stroke=INK, sw=2)
    s.line(266, 250, 266, 214, INK, 3)
    s.path("M252 214L280 214L274 198L258 198Z", fill=P.GOLD, stroke=INK, sw=3)
    frame(s)
    return s.text()


def beach():
    s = card("#9fd6f0", "#e3f4f7", sun_at=(96, 70), clouds=((330, 60),))
    s.rect(0, 150, 480, 80, fill="#6fbfe0", stroke=INK, sw=3)
    for y in (170, 196):
        for x in range(20, 480, 80):
            s.path("M%d %dQ%d %d %d %d" % (x, y, x + 15, y - 6, x + 30, y), stroke=P.WHITE, sw=3, cap="round")
    s.path("M0 230Q120 206 240 220Q360 234 480 212L480 320L0 320Z", fill="#f6dfae", stroke=INK, sw=3)
    s.path("M0 230Q120 206 240 220Q360 234 480 212", stroke=P.WHITE, sw=6, opacity=0.8)
    # parasol
    s.line(330, 300, 352, 150, INK, 6)
    s.line(330, 300, 352, 150, P.WOOD_LIGHT, 3)
    for k in range(4):
        c = P.CORAL if k % 2 == 0 else P.WHITE
        x0, x1 = 262 + k * 45, 262 + (k + 1) * 45
        s.path("M352 140L%d 196Q%d 186 %d 196Z" % (x0, (x0 + x1) / 2, x1), fill=c, stroke=INK, sw=3)
    s.circle(352, 138, 5, fill=P.CORAL, stroke=INK, sw=2)
    # sandcastle, shell and a starfish
    s.rect(120, 256, 70, 40, fill="#e9c98d", stroke=INK, sw=3)
    for x in (120, 150, 176):
        s.rect(x, 238, 14, 20, fill="#e9c98d", stroke=INK, sw=3)
    s.path("M150 238L150 214L166 222L150 228", fill=P.CORAL, stroke=INK, sw=2)
    S.star(s, 420, 280, 16, fill=P.CORAL, shine=False, inner=0.45)
    s.path("M60 290Q70 270 80 290Z", fill=P.PINK, stroke=INK, sw=2.5)
    frame(s)
    return s.text()


def forest():
    s = card("#cfe9d8", "#f3f7e6")
    for x, h, c in ((30, 200, "#9cc9a6"), (110, 240, "#8fc19b"), (200, 210, "#9cc9a6"), (300, 250, "#8fc19b"),
                    (390, 220, "#9cc9a6"), (460, 190, "#8fc19b")):
        pine(s, x, 250, h, c)
    s.path("M0 240Q240 220 480 244L480 320L0 320Z", fill="#a8d19a", stroke=INK, sw=3)
    s.path("M210 320Q236 280 250 244Q262 244 268 246Q262 280 290 320Z", fill="#dcc6a4", stroke=INK, sw=3)
    for x, y in ((80, 270), (380, 280), (420, 262)):
        s.rect(x - 4, y, 8, 14, fill=P.CREAM, stroke=INK, sw=2)
        s.path("M%d %dQ%d %d %d %dZ" % (x - 14, y + 2, x, y - 18, x + 14, y + 2), fill=P.CORAL, stroke=INK, sw=2.5)
        s.circle(x - 4, y - 6, 2.5, fill=P.WHITE)
    for x, y in ((150, 80), (250, 60), (340, 110), (60, 130)):
        s.circle(x, y, 16, fill=P.BUTTER, opacity=0.35)
    frame(s)
    return s.text()


def cafe():
    s = card("#c7e6f2", "#fbeedd")
    s.rect(60, 40, 360, 230, fill="#fbe4cf", stroke=INK, sw=4)
    s.rect(100, 110, 130, 110, r=8, fill="#cfe9f5", stroke=INK, sw=4)
    s.line(165, 110, 165, 220, P.WOOD, 4)
    s.rect(270, 120, 90, 150, r=8, fill=P.WOOD, stroke=INK, sw=4)
    s.circle(344, 196, 5, fill=P.GOLD, stroke=INK, sw=2)
    s.rect(290, 140, 50, 40, r=5, fill="#cfe9f5", stroke=INK, sw=3)
    for k in range(6):
        c = P.TEAL if k % 2 == 0 else P.WHITE
        s.path("M%d 62L%d 62L%d 98Q%d 110 %d 98Z" % (60 + k * 60, 120 + k * 60, 120 + k * 60, 90 + k * 60, 60 + k * 60),
               fill=c, stroke=INK, sw=3)
    s.rect(50, 52, 380, 14, r=7, fill=shade(P.TEAL, 0.2), stroke=INK, sw=3)
    s.rect(0, 270, 480, 50, fill="#e7d2b6", stroke=INK, sw=3)
    # a table with two cups and a slice of cake
    s.ellipse(150, 264, 60, 12, fill=P.WHITE, stroke=INK, sw=3)
    s.rect(146, 264, 8, 40, fill="#7c6a64", stroke=INK, sw=2)
    for x in (124, 176):
        s.rect(x - 10, 244, 20, 18, r=4, fill=P.CREAM, stroke=INK, sw=2.5)
        s.path("M%d 240Q%d 230 %d 222" % (x, x + 6, x), stroke=P.GREY_DEEP, sw=2, cap="round", opacity=0.7)
    # chalkboard stand with a drawn cup
    s.path("M420 300L440 200L460 300", stroke=P.WOOD_DARK, sw=5, cap="round")
    s.rect(410, 210, 60, 60, r=6, fill="#4e5a52", stroke=INK, sw=3)
    s.path("M428 236L452 236L450 254Q440 260 430 254Z", stroke=P.WHITE, sw=2.5)
    s.circle(20, 250, 22, fill=P.LEAF, stroke=INK, sw=3)
    s.rect(8, 262, 24, 30, r=4, fill=P.CORAL, stroke=INK, sw=3)
    frame(s)
    return s.text()


def festival():
    s = card("#3d3a6b", "#8a6fa8")
    specks(s, 7, 30, 160, 1, 2.4, 0.8)
    for x, y, c in ((120, 80, P.PINK), (360, 60, P.BUTTER)):
        for k in range(12):
            a = k * math.pi / 6
            s.line(x + math.cos(a) * 10, y + math.sin(a) * 10, x + math.cos(a) * 34, y + math.sin(a) * 34, c, 3.5)
    s.rect(0, 230, 480, 90, fill="#5d4a6e", stroke=INK, sw=3)
    for x, c in ((30, P.CORAL), (250, P.TEAL)):
        s.rect(x, 150, 190, 100, fill=P.CREAM, stroke=INK, sw=3)
        for k in range(5):
            col = c if k % 2 == 0 else P.WHITE
            s.path("M%d 130L%d 130L%d 160Q%d 170 %d 160Z" % (x + k * 38, x + k * 38 + 38, x + k * 38 + 38,
                                                           x + k * 38 + 19, x + k * 38), fill=col, stroke=INK, sw=2.5)
        s.rect(x + 20, 200, 150, 50, fill=P.WOOD, stroke=INK, sw=3)
    s.path("M0 110Q240 170 480 110", stroke=INK, sw=2)
    for k in range(1, 10):
        t = k / 10
        x = 480 * t
        y = 110 + 60 * 4 * t * (1 - t) * 0.5 + 4
        s.circle(x, y + 10, 16, fill=P.GOLD, opacity=0.3)
        s.ellipse(x, y + 10, 11, 14, fill=(P.CORAL, P.GOLD)[k % 2], stroke=INK, sw=2.5)
        s.line(x - 9, y + 10, x + 9, y + 10, shade((P.CORAL, P.GOLD)[k % 2], 0.2), 2)
    frame(s)
    return s.text()


def snow():
    s = card("#c9def0", "#eef4fa")
    s.path("M0 200Q140 150 300 190Q400 160 480 180L480 320L0 320Z", fill="#e6eff7")
    for x, h in ((60, 140), (120, 110), (400, 150), (450, 120)):
        pine(s, x, 230, h, "#6f9e86", snow=True)
    ground(s, 236, P.WHITE, 10)
    # a snowman with a scarf
    s.circle(260, 262, 40, fill=P.WHITE, stroke=INK, sw=3)
    s.circle(260, 200, 28, fill=P.WHITE, stroke=INK, sw=3)
    s.rect(236, 220, 48, 12, r=6, fill=P.CORAL, stroke=INK, sw=2.5)
    s.rect(266, 226, 12, 28, r=5, fill=P.CORAL, stroke=INK, sw=2.5)
    for x in (250, 270):
        s.circle(x, 194, 3.5, fill=INK)
    s.path("M260 202L280 206L260 208Z", fill=P.CORAL, stroke=INK, sw=1.6)
    s.rect(240, 160, 40, 16, r=3, fill="#4a4454", stroke=INK, sw=2.5)
    s.rect(234, 172, 52, 6, r=3, fill="#4a4454", stroke=INK, sw=2.5)
    specks(s, 3, 36, 300, 2, 4.5)
    frame(s)
    return s.text()


def station():
    s = card("#bfe2f2", "#f4efe3", clouds=((370, 50, 0.8),))
    # platform roof on posts, with a round clock
    s.rect(0, 40, 250, 20, r=4, fill=P.TEAL, stroke=INK, sw=3)
    for x in (30, 220):
        s.rect(x - 5, 60, 10, 170, fill="#7c8b90", stroke=INK, sw=2.5)
    S.clock(s, 125, 96, 26)
    s.line(125, 60, 125, 70, INK, 3)
    # rails
    s.rect(0, 270, 480, 50, fill="#c9b8a8", stroke=INK, sw=3)
    for x in range(0, 480, 30):
        s.rect(x, 282, 18, 30, fill=P.WOOD_DARK)
    s.line(0, 290, 480, 290, "#7c8b90", 5)
    s.line(0, 306, 480, 306, "#7c8b90", 5)
    s.rect(0, 228, 250, 42, fill="#e7d2b6", stroke=INK, sw=3)
    s.line(0, 236, 250, 236, P.BUTTER, 5)
    # a little train
    s.rect(270, 170, 200, 104, r=22, fill=P.CORAL, stroke=INK, sw=4)
    s.rect(270, 240, 200, 18, fill=P.CREAM, stroke=INK, sw=3)
    for x in (290, 350, 410):
        s.rect(x, 188, 44, 38, r=8, fill="#cfe9f5", stroke=INK, sw=3)
    for x in (300, 440):
        s.circle(x, 276, 14, fill="#4a4454", stroke=INK, sw=3)
        s.circle(x, 276, 5, fill=P.GREY)
    s.rect(300, 156, 60, 14, r=6, fill=P.CORAL_DEEP, stroke=INK, sw=3)
    frame(s)
    return s.text()


def pond():
    s = card("#cbdcef", "#f1f3f8", sun_at=(392, 64, 22, "#fff6dc"))
    s.path("M0 180Q120 140 250 170Q370 140 480 172L480 320L0 320Z", fill="#e4edf6")
    for x, h in ((40, 130), (96, 100), (440, 120)):
        pine(s, x, 214, h, "#6f9e86", snow=True)
    ground(s, 214, P.WHITE, 8)
    # the frozen pond, with skate tracks curling over it
    s.ellipse(250, 262, 190, 44, fill="#bfe0f2", stroke=INK, sw=3)
    s.ellipse(250, 254, 150, 28, fill="#d8eef8", opacity=0.8)
    for d in ("M110 262Q170 236 240 258Q300 278 350 254", "M150 276Q230 290 300 270Q340 258 380 268"):
        s.path(d, stroke=P.WHITE, sw=3, cap="round", opacity=0.9)
    for x, y in ((190, 248), (320, 266)):
        s.line(x - 10, y - 4, x + 10, y + 4, P.WHITE, 2.5)
    # a wooden sign and a bench with a red mitten left on it
    s.rect(392, 196, 8, 60, fill=P.WOOD_DARK, stroke=INK, sw=2.5)
    s.rect(368, 178, 58, 28, r=5, fill=P.WOOD, stroke=INK, sw=3)
    s.path("M378 192L416 192", stroke=P.CREAM, sw=3, cap="round")
    s.rect(20, 278, 84, 10, r=4, fill=P.WOOD, stroke=INK, sw=3)
    for x in (30, 94):
        s.rect(x - 3, 286, 6, 22, fill=P.WOOD_DARK, stroke=INK, sw=2)
    s.rect(20, 272, 84, 6, r=3, fill=P.WHITE)
    s.path("M58 270Q56 256 66 256Q76 256 74 270Z", fill=P.CORAL, stroke=INK, sw=2)
    specks(s, 11, 28, 200, 1.8, 4)
    frame(s)
    return s.text()


def lake():
    s = card("#a8dcf2", "#eef8f2", sun_at=(380, 62), clouds=((110, 56, 0.8), (250, 86, 0.55)))
    # far hills and the lake
    s.path("M0 150Q90 112 190 140Q300 104 400 136Q450 124 480 132L480 190L0 190Z", fill="#9ccf98", stroke=INK,
           sw=3)
    s.rect(0, 170, 480, 150, fill="#7cc4e2", stroke=INK, sw=3)
    for y, xs in ((196, (40, 300)), (226, (150, 390)), (262, (60, 330))):
        for x in xs:
            s.path("M%d %dQ%d %d %d %d" % (x, y, x + 16, y - 6, x + 32, y), stroke=P.WHITE, sw=3, cap="round",
                   opacity=0.85)
    # a wooden jetty running out into the water, with a rowing boat tied to it
    s.poly([(150, 320), (230, 200), (262, 200), (250, 320)], fill=P.WOOD_LIGHT, stroke=INK, sw=3)
    for k in range(1, 6):
        t = k / 6
        y = 320 - 120 * t
        s.line(150 + 80 * t, y, 250 + 12 * t, y, P.WOOD, 2.5)
    for x, y in ((232, 204), (258, 204)):
        s.rect(x - 4, y, 8, 24, fill=P.WOOD_DARK, stroke=INK, sw=2)
    s.path("M300 240Q340 262 400 240L392 226L308 226Z", fill=P.CORAL, stroke=INK, sw=3)
    s.line(308, 226, 392, 226, P.CREAM, 3)
    s.path("M262 216Q282 230 306 230", stroke=INK, sw=2)
    # reeds and a dragonfly on the shore
    s.path("M0 262Q40 250 90 268L90 320L0 320Z", fill="#a9d3a0", stroke=INK, sw=3)
    for x in (14, 34, 58, 76):
        s.path("M%d 300Q%d 260 %d 236" % (x, x - 4, x + 2), stroke=P.LEAF, sw=4, cap="round")
        s.ellipse(x + 2, 242, 4, 12, fill=P.WOOD_DARK)
    for dx in (-9, 9):
        s.ellipse(430 + dx, 120, 9, 4, fill=P.WHITE, stroke=INK, sw=1.6, opacity=0.9)
    s.line(430, 112, 430, 132, P.TEAL, 3)
    S.fish(s, 420, 290, 14, fill=P.GOLD, belly=P.BUTTER)
    frame(s)
    return s.text()


PLACES = {"park": park, "river": river, "market": market, "garden": garden, "rooftop": rooftop,
          "library": library, "beach": beach, "forest": forest, "cafe": cafe, "festival": festival,
          "snow": snow, "station": station, "pond": pond, "lake": lake}


# -- letter papers -------------------------------------------------------------------------------------
def letter(kind):
    s = Svg(480, 600)
    bg, deep, accent = {1: (P.PAPER, P.PAPER_DEEP, P.WOOD), 2: ("#fdeef1", P.PINK, P.ROSE),
                        3: ("#edf4fb", P.SKY, P.BLUE), 4: ("#eef7ef", P.MINT, P.LEAF)}[kind]
    s.rect(8, 12, 464, 580, r=24, fill=deep, stroke=INK, sw=4)
    s.rect(8, 6, 464, 580, r=24, fill=bg, stroke=INK, sw=4)
    # no ruled lines: the letter's text draws them under its own baselines
    if kind == 1:
        for x, y in ((60, 60), (420, 540)):
            S.paw(s, x, y, 18, fill=deep, ink=deep)
        s.path("M40 96L440 96", stroke=accent, sw=3, cap="round", opacity=0.6)
    elif kind == 2:
        for x in range(40, 460, 48):
            S.heart(s, x, 44, 9, fill=P.PINK, shine=False, ink=P.ROSE)
            S.heart(s, x + 24, 560, 9, fill=P.PINK, shine=False, ink=P.ROSE)
    elif kind == 3:
        for x, y in ((70, 50), (160, 40), (330, 48), (420, 60)):
            cloud(s, x, y, 0.5, P.WHITE, 1)
        for x, y in ((420, 520), (380, 556), (60, 548)):
            S.star(s, x, y, 12, fill=P.BUTTER, shine=False, ink=P.GOLD_DEEP)
    else:
        for k in range(8):
            S.leaf(s, 40 + k * 56, 46, 12, fill=P.SAGE, ink=P.LEAF, rot=30 if k % 2 else -30)
        for x, c in ((70, P.PINK), (410, P.BUTTER)):
            flower(s, x, 548, 11, c)
    return s.text()


def build(out):
    for name, fn in PLACES.items():
        out["walk_" + name] = fn()
    for k in range(1, 5):
        out["letter_%d" % k] = letter(k)
    return out
