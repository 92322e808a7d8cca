"""The lobby's visitors as portraits (head and shoulders on a clear 256 square): a penguin butler,
the cat god on a cloud, a tanuki peddler and three puppy newsboys in caps of their currency's
colour, and the round plate each visitor stands on in the lobby's visitor row (plain, and ringed in
gold while his panel is open)."""

import cats
import geom
import palette as P
import symbols as S
from svg import Svg, shade, transform

INK = P.INK


def eyes(svg, xs, y, r=8, look=(0, 0)):
    for x in xs:
        svg.ellipse(x + look[0], y + look[1], r * 0.85, r, fill="#2a2026")
        svg.circle(x + look[0] - r * 0.3, y + look[1] - r * 0.4, r * 0.35, fill=P.WHITE)
        svg.circle(x + look[0] + r * 0.3, y + look[1] + r * 0.35, r * 0.16, fill=P.WHITE)


def blush(svg, xs, y, rx=11, ry=6):
    for x in xs:
        svg.ellipse(x, y, rx, ry, fill=P.BLUSH, opacity=0.55)


def butler():
    svg = Svg(256, 256)
    # tailcoat shoulders, shirt front and bow tie
    svg.path("M30 256Q34 186 128 180Q222 186 226 256Z", fill="#2f2b36", stroke=INK, sw=4)
    svg.path("M92 184L128 256L164 184Q128 178 92 184Z", fill=P.WHITE, stroke=INK, sw=3.5)
    svg.path("M92 184L110 226L100 256M164 184L146 226L156 256", stroke="#4a4454", sw=3, cap="round")
    for cx in (128,):
        svg.path("M128 200L100 186Q94 200 100 214Z", fill=P.CORAL, stroke=INK, sw=3.5)
        svg.path("M128 200L156 186Q162 200 156 214Z", fill=P.CORAL, stroke=INK, sw=3.5)
        svg.circle(cx, 200, 8, fill=P.CORAL_DEEP, stroke=INK, sw=3.5)
    svg.circle(128, 236, 4.5, fill=P.GOLD, stroke=INK, sw=2)
    # head
    svg.ellipse(128, 110, 80, 74, fill="#2f2b36", stroke=INK, sw=4)
    svg.path("M128 78Q100 52 76 74Q56 96 70 132Q86 168 128 172Q170 168 186 132Q200 96 180 74Q156 52 128 78Z",
             fill="#fffaf3")
    svg.path("M86 56Q128 40 170 56", stroke="#4a4454", sw=4, cap="round", opacity=0.8)
    blush(svg, (86, 170), 138)
    eyes(svg, (104, 152), 112, 9)
    # monocle with its chain
    svg.circle(152, 112, 19, fill=P.SKY, opacity=0.35)
    svg.circle(152, 112, 19, stroke=INK, sw=6)
    svg.circle(152, 112, 19, stroke=P.GOLD, sw=3)
    svg.path("M166 126Q190 170 176 196", stroke=P.GOLD, sw=2.5, cap="round")
    # beak
    svg.path("M112 134Q128 126 144 134Q136 150 128 152Q120 150 112 134Z", fill=P.HONEY, stroke=INK, sw=3.5)
    svg.path("M116 138Q128 142 140 138", stroke=P.GOLD_DEEP, sw=2.5, cap="round")
    # a tidy little tuft
    svg.path("M120 40Q128 22 140 34Q130 32 128 44Z", fill="#2f2b36", stroke=INK, sw=3)
    return svg.text()


GOD = cats.Coat("god", "solid", "#fff7e6", "#ffffff", "#f6e3bd", ("#c9a6f0", "#c9a6f0"), fluffy=True,
                ear_in="#f7b9c3")


def catgod():
    svg = Svg(256, 256)
    glow = svg.radial([(0, P.BUTTER, 0.9), (0.6, P.BUTTER, 0.35), (1, P.BUTTER, 0)])
    svg.circle(128, 118, 124, fill=glow)
    # halo behind the head
    svg.ellipse(128, 30, 56, 15, stroke=INK, sw=10)
    svg.ellipse(128, 30, 56, 15, stroke=P.GOLD, sw=5)
    k = 1.3
    svg.open_group(transform(128 - 128 * k, 120 - 100 * k, 0, k))
    pn = cats.Painter(svg, GOD)
    pn.ow = 3.0
    cats.sit_body(pn)
    pn.head(128, 100, eyes="closed", mouth="w")
    # a gold mark on the brow
    svg.path("M128 64Q120 72 128 80Q136 72 128 64Z", fill=P.GOLD, stroke=INK, sw=1.8)
    svg.close_group()
    # the cloud he rides on
    for x, y, r in ((44, 236, 34), (88, 222, 36), (132, 232, 40), (176, 220, 36), (218, 236, 34)):
        svg.circle(x, y, r + 4, fill=INK)
    for x, y, r in ((44, 236, 34), (88, 222, 36), (132, 232, 40), (176, 220, 36), (218, 236, 34)):
        svg.circle(x, y, r, fill="#f7f1ff")
    svg.path("M60 226Q88 206 116 222", stroke=P.WHITE, sw=5, cap="round")
    for x, y, r in ((34, 60, 10), (222, 70, 12), (210, 150, 7), (44, 150, 6)):
        S.sparkle(svg, x, y, r, P.GOLD)
    return svg.text()


def peddler():
    svg = Svg(256, 256)
    fur, light, patch = "#a68c74", "#f1e3cf", "#5a463c"
    # travel cloak and the bundle strap
    svg.path("M28 256Q32 188 128 182Q224 188 228 256Z", fill="#7fae8a", stroke=INK, sw=4)
    svg.path("M70 196L186 256L160 256L60 206Z", fill=P.PLUM, stroke=INK, sw=3.5)
    for x, y in ((92, 212), (122, 228), (152, 244)):
        svg.circle(x, y, 4, fill=P.LAVENDER)
    svg.circle(184, 212, 12, fill=P.GOLD, stroke=INK, sw=3)
    svg.path("M178 214L190 214", stroke=INK, sw=2.5, cap="round")
    # ears, head, muzzle and mask
    for sgn in (-1, 1):
        svg.circle(128 + sgn * 62, 66, 22, fill=patch, stroke=INK, sw=4)
        svg.circle(128 + sgn * 62, 68, 11, fill="#c6a98e")
    svg.path(geom_d(geom.egg(128, 118, 74, 84, 66, 62)), fill=fur, stroke=INK, sw=4)
    svg.path("M128 96Q82 92 84 150Q100 182 128 182Q156 182 172 150Q174 92 128 96Z", fill=light)
    for sgn in (-1, 1):
        svg.ellipse(128 + sgn * 30, 120, 26, 18, fill=patch, opacity=1)
    eyes(svg, (100, 156), 118, 8.5)
    svg.ellipse(128, 144, 11, 8, fill="#2f2b36")
    svg.circle(124, 141, 3, fill=P.WHITE, opacity=0.7)
    svg.path("M112 156Q120 166 128 156Q136 166 144 156", stroke=INK, sw=3, cap="round")
    blush(svg, (80, 176), 150)
    # straw hat, tipped back
    svg.open_group(transform(128, 58, -6))
    svg.path("M-104 14Q0 -74 104 14Q0 34 -104 14Z", fill="#ecc97b", stroke=INK, sw=4)
    for x in (-66, -33, 0, 33, 66):
        svg.path("M%d 14L%s -24" % (x, x * 0.25), stroke="#c9a154", sw=2.5, cap="round")
    svg.path("M-84 12Q0 30 84 12", stroke=P.CORAL, sw=6, cap="round")
    svg.close_group()
    return svg.text()


def geom_d(pts):
    from svg import path_d
    return path_d(pts)


def puppy(fur, ear, light, cap, badge, spot=None):
    svg = Svg(256, 256)
    # shirt and satchel strap
    svg.path("M32 256Q36 192 128 186Q220 192 224 256Z", fill=P.CREAM, stroke=INK, sw=4)
    svg.path("M96 188L128 214L160 188", fill=P.WHITE, stroke=INK, sw=3.5)
    svg.path("M160 192L96 256", stroke=P.WOOD_DARK, sw=14, cap="butt")
    svg.path("M160 192L96 256", stroke=P.WOOD, sw=8, cap="butt")
    # a rolled newspaper peeking over the shoulder
    svg.rect(180, 176, 40, 18, r=6, fill=P.WHITE, stroke=INK, sw=3, opacity=1)
    svg.path("M190 182L210 182M190 188L206 188", stroke=P.GREY_DEEP, sw=2, cap="round")
    # floppy ears behind and over the head
    head = geom.egg(128, 124, 70, 76, 64, 60)
    svg.path(geom_d(head), fill=fur, stroke=INK, sw=4)
    if spot:
        svg.path(geom_d(geom.clip(geom.ellipse(160, 112, 30, 28), head)), fill=spot)
    svg.path("M128 132Q92 132 92 160Q96 186 128 186Q160 186 164 160Q164 132 128 132Z", fill=light)
    for sgn in (-1, 1):
        svg.open_group(transform(128 + sgn * 66, 104, sgn * -14))
        svg.path("M-18 -20Q0 -34 18 -20Q26 30 8 52Q0 58 -8 52Q-26 30 -18 -20Z", fill=ear, stroke=INK, sw=4)
        svg.close_group()
    eyes(svg, (102, 154), 122, 9)
    blush(svg, (84, 172), 152)
    svg.ellipse(128, 146, 12, 9, fill="#2f2b36")
    svg.circle(124, 143, 3.2, fill=P.WHITE, opacity=0.7)
    svg.path("M128 155L128 162M114 160Q121 170 128 162Q135 170 142 160", stroke=INK, sw=3, cap="round")
    svg.path("M122 166Q128 180 134 166Z", fill="#f08c98", stroke=INK, sw=2.4)
    # newsboy cap with its badge
    svg.path("M52 78Q56 22 128 20Q200 22 204 78Q128 62 52 78Z", fill=cap, stroke=INK, sw=4)
    svg.path("M128 22L128 68", stroke=shade(cap, 0.2), sw=3)
    svg.path("M76 46Q128 34 180 46", stroke=P.WHITE, sw=4, cap="round", opacity=0.35)
    svg.path("M60 76Q128 60 196 76Q200 92 186 94Q128 80 70 94Q56 92 60 76Z", fill=shade(cap, 0.15), stroke=INK,
             sw=4)
    svg.circle(128, 20, 8, fill=shade(cap, 0.15), stroke=INK, sw=3)
    badge(svg, 160, 50, 14)
    return svg.text()


def plate(on):
    """The visitor button: a cream medallion with a darker lip; the open one is ringed in gold."""
    svg = Svg(160, 160)
    svg.circle(80, 86, 72, fill=shade(P.PAPER_DEEP, 0.12), stroke=INK, sw=4)
    svg.circle(80, 80, 72, fill=P.BUTTER if on else P.CREAM, stroke=INK, sw=4)
    svg.circle(80, 80, 60, fill=P.PAPER, opacity=0.9)
    svg.path("M42 30Q80 10 118 30", stroke=P.WHITE, sw=5, cap="round", opacity=0.6)
    if on:
        svg.circle(80, 80, 72, stroke=P.GOLD_DEEP, sw=7)
        for x, y, r in ((22, 26, 9), (140, 34, 7), (146, 128, 8)):
            S.sparkle(svg, x, y, r, P.GOLD)
    return svg.text()


def build(out):
    out["npc_plate"] = plate(False)
    out["npc_plate_on"] = plate(True)
    out["npc_butler"] = butler()
    out["npc_catgod"] = catgod()
    out["npc_peddler"] = peddler()
    out["npc_gemboy"] = puppy("#f3efeb", "#b7aca6", P.WHITE, P.BLUE, S.gem)
    out["npc_goldboy"] = puppy("#d9a066", "#a8703f", "#f6dcb8", P.GOLD, S.coin)
    out["npc_heartboy"] = puppy("#fff6ea", "#8c6450", P.WHITE, P.PINK, S.heart, spot="#c99a7c")
    return out
