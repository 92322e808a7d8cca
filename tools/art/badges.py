"""Job icons (job_1 .. job_10, one per office job) and achievement medallions (achieve_<theme>)."""

import math

import geom
import palette as P
import symbols as S
from svg import Svg, shade

INK = P.INK


def disc(svg, fill, ring):
    svg.circle(64, 68, 56, fill=shade(fill, 0.18), stroke=INK, sw=4)
    svg.circle(64, 62, 56, fill=fill, stroke=INK, sw=4)
    svg.circle(64, 62, 46, stroke=ring, sw=4, opacity=0.8)


# -- jobs ----------------------------------------------------------------------------------------
def job_post(s):        # sort post at the post office
    disc(s, P.SKY, P.WHITE)
    s.rect(30, 56, 68, 34, r=6, fill=P.CORAL, stroke=INK, sw=3.5)
    S.letter(s, 54, 50, 20)
    S.letter(s, 76, 42, 18, fill=P.BUTTER, seal=P.TEAL)


def job_garden(s):      # water the garden
    disc(s, P.MINT, P.WHITE)
    s.path("M34 58L80 58L76 96L38 96Z", fill=P.TEAL, stroke=INK, sw=3.5)
    s.path("M80 66L102 48", stroke=INK, sw=9, cap="round")
    s.path("M80 66L102 48", stroke=P.TEAL, sw=4, cap="round")
    s.path("M42 58Q57 36 72 58", stroke=INK, sw=4)
    for x, y in ((104, 60), (110, 70), (100, 72)):
        S.drop(s, x, y, 4)
    S.leaf(s, 30, 40, 10, rot=-30)


def job_bakery(s):
    disc(s, P.BUTTER, P.WHITE)
    s.path("M26 84Q20 52 64 46Q108 52 102 84Q64 96 26 84Z", fill=P.HONEY, stroke=INK, sw=4)
    for x in (46, 64, 82):
        s.path("M%d 58Q%d 66 %d 78" % (x - 6, x, x + 2), stroke=P.GOLD_DEEP, sw=4, cap="round")
    s.ellipse(50, 56, 10, 4, fill=P.WHITE, opacity=0.6)


def job_dog(s):
    disc(s, P.PEACH, P.WHITE)
    s.circle(64, 66, 28, fill=P.WOOD_LIGHT, stroke=INK, sw=3.5)
    for sgn in (-1, 1):
        s.ellipse(64 + sgn * 28, 66, 10, 18, fill=P.WOOD, stroke=INK, sw=3.5)
    for x in (54, 74):
        s.circle(x, 62, 4, fill=INK)
    s.ellipse(64, 74, 6, 4.5, fill=INK)
    s.path("M96 30Q110 60 88 86", stroke=P.CORAL, sw=4, cap="round")
    s.rect(48, 90, 32, 8, r=4, fill=P.CORAL, stroke=INK, sw=2.5)


def job_library(s):
    disc(s, P.LAVENDER, P.WHITE)
    for k, (c, h) in enumerate(((P.CORAL, 56), (P.TEAL, 62), (P.GOLD, 50), (P.SAGE, 58))):
        s.rect(32 + k * 16, 92 - h, 14, h, r=3, fill=c, stroke=INK, sw=3)
    s.rect(26, 90, 76, 8, r=3, fill=P.WOOD, stroke=INK, sw=3)


def job_knit(s):
    disc(s, P.PINK, P.WHITE)
    s.path("M30 50Q64 62 98 50L96 66Q64 78 32 66Z", fill=P.CORAL, stroke=INK, sw=3.5)
    s.path("M78 64L84 100L70 100L66 68", fill=P.CORAL, stroke=INK, sw=3.5)
    for x in (72, 78):
        s.line(x, 100, x, 108, INK, 2.5)
    s.line(36, 28, 58, 58, P.WOOD_DARK, 4)
    s.line(52, 24, 46, 60, P.WOOD_DARK, 4)


def job_sign(s):
    disc(s, P.MINT, P.WHITE)
    s.rect(26, 40, 60, 40, r=6, fill=P.WOOD_LIGHT, stroke=INK, sw=3.5)
    S.paw(s, 56, 60, 12, fill=P.CORAL)
    s.path("M86 96L106 40", stroke=INK, sw=9, cap="round")
    s.path("M86 96L106 40", stroke=P.GOLD, sw=5, cap="round")
    s.path("M104 44L112 24L100 36Z", fill=P.TEAL, stroke=INK, sw=2.5)


def job_nets(s):
    disc(s, P.SKY, P.WHITE)
    for k in range(5):
        s.line(30 + k * 16, 34, 38 + k * 14, 98, P.WOOD_DARK, 2.5)
        s.line(28, 40 + k * 14, 100, 36 + k * 15, P.WOOD_DARK, 2.5)
    S.fish(s, 66, 70, 18, fill=P.CORAL, belly=P.PEACH)


def job_lighthouse(s):
    disc(s, "#5f6fa3", "#8b97c6")
    for k in range(3):
        a = -0.3 + k * 0.3
        s.poly([(64, 40), (112, 28 + k * 14), (112, 38 + k * 14)], fill=P.BUTTER, opacity=0.4)
    s.path("M50 100L56 46L72 46L78 100Z", fill=P.WHITE, stroke=INK, sw=3.5)
    s.path("M52 82L76 82L77 90L51 90ZM54 62L74 62L75 70L53 70Z", fill=P.CORAL)
    s.rect(52, 34, 24, 14, r=3, fill=P.BUTTER, stroke=INK, sw=3)
    s.path("M50 34L64 22L78 34Z", fill=P.CORAL, stroke=INK, sw=3)
    s.path("M30 100Q64 92 98 100", stroke=P.SKY, sw=5, cap="round")


def job_orchard(s):
    disc(s, P.MINT, P.WHITE)
    s.path("M32 66L96 66L88 100L40 100Z", fill=P.WOOD, stroke=INK, sw=3.5)
    s.line(36, 80, 92, 80, P.WOOD_DARK, 3)
    for x, y in ((46, 58), (64, 52), (82, 58), (56, 42), (74, 42)):
        s.circle(x, y, 11, fill=P.CORAL, stroke=INK, sw=3)
        s.ellipse(x - 3, y - 4, 3, 2, fill=P.WHITE, opacity=0.7)
    S.leaf(s, 80, 30, 8, rot=40)


JOBS = [job_post, job_garden, job_bakery, job_dog, job_library, job_knit, job_sign, job_nets, job_lighthouse,
        job_orchard]


# -- achievements ------------------------------------------------------------------------------------
def medallion(s, fill, ribbon):
    for sgn, c in ((-1, ribbon[0]), (1, ribbon[1])):
        s.poly([(64 + sgn * 14, 90), (64 + sgn * 40, 90), (64 + sgn * 36, 124), (64 + sgn * 26, 114),
                (64 + sgn * 16, 124)], fill=c, stroke=INK, sw=3.5)
    pts = []
    for i in range(24):
        a = i * math.pi / 12
        r = 52 if i % 2 == 0 else 47
        pts.append((64 + r * math.cos(a), 58 + r * math.sin(a)))
    s.poly(pts, fill=shade(fill, 0.15), stroke=INK, sw=3.5)
    s.circle(64, 58, 40, fill=fill, stroke=INK, sw=3.5)
    s.path("M36 42Q50 24 72 22", stroke=P.WHITE, sw=4, cap="round", opacity=0.6)


ACHIEVE = {
    "coin": (P.BUTTER, lambda s: S.coin(s, 64, 58, 24)),
    "gem": (P.SKY, lambda s: S.gem(s, 64, 60, 26)),
    "heart": (P.PINK, lambda s: S.heart(s, 64, 60, 24)),
    "paw": (P.PEACH, lambda s: S.paw(s, 64, 60, 24, fill=P.WOOD_LIGHT)),
    "star": (P.LAVENDER, lambda s: S.star(s, 64, 58, 28)),
    "fish": (P.SKY, lambda s: S.fish(s, 64, 58, 26, fill=P.CORAL, belly=P.PEACH)),
    "ball": (P.MINT, lambda s: S.ball(s, 64, 58, 24)),
    "letter": (P.PEACH, lambda s: S.letter(s, 64, 58, 22)),
    "crown": (P.LAVENDER, lambda s: S.crown(s, 64, 58, 26)),
    "house": (P.MINT, lambda s: S.house(s, 64, 60, 26)),
    "medal": (P.BUTTER, lambda s: S.medal(s, 64, 58, 26)),
    "cup": (P.PINK, lambda s: S.cup(s, 64, 58, 24)),
}


def build(out):
    for i, fn in enumerate(JOBS, 1):
        s = Svg(128)
        fn(s)
        out["job_%d" % i] = s.text()
    ribbons = [(P.CORAL, P.CORAL_DEEP), (P.TEAL, shade(P.TEAL, 0.2)), (P.BLUE, shade(P.BLUE, 0.2))]
    for i, (theme, (fill, draw)) in enumerate(ACHIEVE.items()):
        s = Svg(128)
        medallion(s, fill, ribbons[i % 3])
        draw(s)
        out["achieve_" + theme] = s.text()
    return out
