"""The house front of the lobby: sky, roof, storeys that hold three doors each, the ground floor,
the doors in their three looks and the name-tag markers. A storey is 720 x 340; doors are
180 x 240 and stand centred at x = 130, 360 and 590 with their sills on the storey's floor beam."""

import geom
import palette as P
import symbols as S
from svg import Svg, shade, path_d

INK = P.INK
WALL = "#f9dcc0"
WALL_DEEP = "#efc7a3"
BEAM = P.WOOD_DARK
ROOF = "#e88b76"
ROOF_DEEP = "#c9685a"


def sky():
    svg = Svg(720, 1280)
    g = svg.linear([(0, "#a9d8f0"), (0.55, "#d7ecf3"), (1, "#fde7d2")])
    svg.rect(0, 0, 720, 1280, fill=g)
    svg.circle(590, 170, 70, fill=P.BUTTER, opacity=0.5)
    svg.circle(590, 170, 48, fill="#fff1c2")
    for x, y, s in ((110, 150, 1.0), (420, 260, 0.8), (640, 420, 0.7), (70, 520, 0.9), (300, 90, 0.6)):
        cloud(svg, x, y, s)
    hills(svg, 1020, "#bfe0c4", "#a9d3b2")
    hills(svg, 1110, "#a7d1ae", "#8fc39a")
    svg.rect(0, 1180, 720, 100, fill="#8fc39a")
    return svg.text()


def cloud(svg, x, y, s):
    for dx, dy, r in ((-40, 8, 26), (-10, -10, 34), (28, 0, 28), (52, 12, 20)):
        svg.circle(x + dx * s, y + dy * s, r * s, fill=P.WHITE, opacity=0.9)
    svg.rect(x - 62 * s, y + 8 * s, 130 * s, 26 * s, r=13 * s, fill=P.WHITE, opacity=0.9)


def hills(svg, y, fill, deep, x0=0):
    svg.path("M%d %dQ%d %d %d %dQ%d %d %d %dQ%d %d %d %dL%d 1280L%d 1280Z" % (
        x0, y, x0 + 120, y - 90, x0 + 260, y - 20, x0 + 400, y + 50, x0 + 520, y - 40, x0 + 640, y - 110,
        x0 + 720, y - 30, x0 + 720, x0), fill=fill)
    for x in (80, 300, 560):
        svg.circle(x0 + x, y + 40, 6, fill=deep)


# The house's surroundings, drawn beside the 9:16 picture where a wide window leaves room: the
# lobby's sky, clouds and hills carried on to both sides at the same heights (the picture spans
# x = 920 ... 1640 at full height), with a garden of trees, bushes, flowers and a fence.
SURROUND_W = 2560
PICTURE_X = (SURROUND_W - 720) // 2


def surroundings():
    svg = Svg(SURROUND_W, 1280)
    g = svg.linear([(0, "#a9d8f0"), (0.55, "#d7ecf3"), (1, "#fde7d2")])
    svg.rect(0, 0, SURROUND_W, 1280, fill=g)
    for x, y, s in ((160, 200, 1.1), (520, 120, 0.8), (760, 380, 0.9), (300, 560, 0.7), (640, 700, 0.6),
                    (1860, 140, 0.9), (2120, 300, 1.1), (2420, 110, 0.7), (1960, 560, 0.8), (2330, 660, 0.6)):
        cloud(svg, x, y, s)
    far_hills(svg, 960, "#cfe6d2")
    # the lobby's hill line repeated, so that it meets the picture's at both of its edges
    repeats = range(PICTURE_X - 2 * 720, SURROUND_W, 720)
    for x0 in repeats:
        hills(svg, 1020, "#bfe0c4", "#a9d3b2", x0)
    for x, h in ((120, 300), (420, 380), (700, 260), (1800, 340), (2080, 280), (2400, 360)):
        tree(svg, x, 1130, h)
    for x0 in repeats:
        hills(svg, 1110, "#a7d1ae", "#8fc39a", x0)
    svg.rect(0, 1180, SURROUND_W, 100, fill="#8fc39a")
    fence(svg, 0, PICTURE_X)
    fence(svg, PICTURE_X + 720, SURROUND_W)
    for x in (60, 260, 560, 820, 1700, 1960, 2240, 2500):
        bush(svg, x, 1200)
    for i, x in enumerate(range(30, SURROUND_W, 90)):
        if PICTURE_X - 20 < x < PICTURE_X + 740:
            continue
        y = 1236 + (i % 2) * 22
        svg.line(x + (i % 3) * 14, y, x + (i % 3) * 14, y + 20, P.LEAF, 3)
        flower(svg, x + (i % 3) * 14, y, 9, (P.PINK, P.BUTTER, P.WHITE, P.LILAC)[i % 4])
    return svg.text()


def far_hills(svg, y, fill):
    d = "M0 %d" % y
    for x in range(0, SURROUND_W, 320):
        d += "Q%d %d %d %d" % (x + 160, y - 70 - (x // 320 % 2) * 30, x + 320, y)
    svg.path(d + "L%d 1280L0 1280Z" % SURROUND_W, fill=fill)


def tree(svg, x, ground, h):
    svg.rect(x - 12, ground - h * 0.45, 24, h * 0.45, r=8, fill=P.WOOD, stroke=INK, sw=4)
    top = ground - h
    for dx, dy, r in ((0, 0.28, 0.30), (-0.22, 0.45, 0.22), (0.22, 0.45, 0.22)):
        svg.circle(x + dx * h, top + dy * h, r * h, fill=P.LEAF, stroke=INK, sw=4)
    svg.circle(x - 0.08 * h, top + 0.2 * h, 0.1 * h, fill=P.SAGE, opacity=0.8)


def fence(svg, x0, x1):
    svg.rect(x0, 1150, x1 - x0, 12, fill=P.CREAM, stroke=INK, sw=3)
    for x in range(x0 + 24, x1 - 10, 56):
        svg.path("M%d 1190L%d 1128L%d 1116L%d 1128L%d 1190Z" % (x - 11, x - 11, x, x + 11, x + 11),
                 fill=P.CREAM, stroke=INK, sw=3)


def bush(svg, x, y):
    for dx, dy, r in ((-34, 6, 30), (0, -12, 38), (36, 4, 30)):
        svg.circle(x + dx, y + dy, r, fill="#7fbf8a", stroke=INK, sw=3.5)
    svg.circle(x - 8, y - 24, 10, fill=P.MINT, opacity=0.9)


def roof():
    svg = Svg(720, 300)
    # chimney
    svg.rect(520, 20, 64, 120, r=6, fill="#d98e7a", stroke=INK, sw=4)
    svg.rect(510, 14, 84, 24, r=8, fill="#c97a67", stroke=INK, sw=4)
    # the roof slope with rows of rounded tiles
    slope = [(8, 290), (360, 30), (712, 290)]
    svg.poly(geom.rounded(slope, 16), fill=ROOF, stroke=INK, sw=5)
    for row in range(1, 6):
        y = 30 + row * 46
        half = (y - 30) / 260 * 352
        xs = 360 - half + 24
        x = xs
        while x < 360 + half - 24:
            svg.path("M%s %sQ%s %s %s %s" % (x - 20, y, x, y + 18, x + 20, y), stroke=ROOF_DEEP, sw=3.5, cap="round")
            x += 44
    svg.rect(0, 272, 720, 28, r=10, fill=ROOF_DEEP, stroke=INK, sw=5)
    # round attic window with a cat peeking
    svg.circle(360, 170, 52, fill=P.WOOD, stroke=INK, sw=5)
    svg.circle(360, 170, 40, fill="#fff1c2", stroke=INK, sw=4)
    svg.path("M330 210Q330 168 346 160L344 140L356 152L364 152L376 140L374 160Q390 168 390 210Z", fill=P.NIGHT)
    svg.line(320, 170, 400, 170, P.WOOD, 5)
    svg.line(360, 130, 360, 210, P.WOOD, 5)
    svg.circle(360, 170, 40, stroke=INK, sw=4)
    return svg.text()


def storey():
    svg = Svg(720, 340)
    svg.rect(0, 0, 720, 340, fill=WALL)
    # plaster texture, timber frame and the floor beam
    for x, y in ((60, 60), (250, 40), (470, 80), (660, 50), (140, 200), (560, 220)):
        svg.ellipse(x, y, 22, 9, fill=WALL_DEEP, opacity=0.6)
    for x in (0, 245, 475, 720):
        svg.rect(x - 9, 0, 18, 340, fill=P.WOOD, stroke=INK, sw=3)
    svg.rect(0, 306, 720, 34, fill=BEAM, stroke=INK, sw=4)
    svg.path("M0 314L720 314", stroke=P.WOOD, sw=3)
    svg.rect(0, -4, 720, 14, fill=P.WOOD, stroke=INK, sw=3)
    # lamps between the doors
    for x in (245, 475):
        svg.path("M%d 44L%d 70" % (x, x), stroke=INK, sw=3)
        svg.path("M%d 70L%d 70L%d 104L%d 104Z" % (x - 14, x + 14, x + 10, x - 10), fill=P.BUTTER, stroke=INK, sw=3.5)
        svg.circle(x, 88, 20, fill=P.BUTTER, opacity=0.35)
    return svg.text()


def ground():
    svg = Svg(720, 260)
    svg.rect(0, 0, 720, 120, fill=WALL)
    svg.rect(0, 0, 720, 14, fill=P.WOOD, stroke=INK, sw=3)
    svg.rect(0, 100, 720, 40, fill="#c9b8a8", stroke=INK, sw=4)
    for x in range(0, 720, 60):
        svg.line(x, 104, x, 138, "#a8978a", 3)
    svg.rect(0, 136, 720, 124, fill="#9fcf8f")
    svg.path("M300 260L330 140L390 140L420 260Z", fill="#efdcc2", stroke=INK, sw=3.5)
    for x, y, r in ((60, 150, 46), (130, 164, 40), (610, 156, 48), (670, 170, 36)):
        svg.circle(x, y, r, fill=P.LEAF, stroke=INK, sw=4)
    for x, y, c in ((50, 132, P.PINK), (96, 150, P.BUTTER), (128, 140, P.PINK), (600, 130, P.BUTTER),
                    (640, 150, P.PINK), (676, 142, P.WHITE)):
        flower(svg, x, y, 9, c)
    # a mailbox
    svg.rect(500, 150, 12, 70, fill=P.WOOD_DARK, stroke=INK, sw=3)
    svg.path("M470 150L470 120Q470 100 506 100Q542 100 542 120L542 150Z", fill=P.CORAL, stroke=INK, sw=4)
    svg.rect(540, 104, 6, 26, fill=P.GOLD, stroke=INK, sw=2)
    S.heart(svg, 506, 128, 9, fill=P.WHITE, shine=False)
    return svg.text()


def flower(svg, x, y, r, c):
    for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)):
        svg.circle(x + dx * r * 0.8, y + dy * r * 0.8, r * 0.55, fill=c, stroke=INK, sw=2)
    svg.circle(x, y, r * 0.4, fill=P.GOLD, stroke=INK, sw=2)


# -- doors -----------------------------------------------------------------------------------------
DW, DH = 180, 240


def arch(x, y, w, h):
    r = w / 2
    return "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % (x, y + h, x, y + r, r, r, x + w, y + r, x + w, y + h)


def door_base(svg, inside):
    svg.path(arch(6, 4, 168, 232), fill=P.WOOD_DARK, stroke=INK, sw=5)
    svg.path(arch(22, 20, 136, 216), fill=inside, stroke=INK, sw=4)


def door_frame_top(svg):
    svg.rect(0, 222, 180, 18, r=6, fill="#d9c3ae", stroke=INK, sw=4)
    svg.path("M60 12Q90 2 120 12", stroke=shade(P.WOOD_DARK, -0.3), sw=4, cap="round")


def door_open():
    svg = Svg(DW, DH)
    glow = svg.linear([(0, "#fff3cf"), (1, "#ffd9a0")])
    door_base(svg, glow)
    svg.ellipse(90, 200, 58, 12, fill="#e9b77c", opacity=0.7)
    # the door leaf swung in against the jamb
    svg.path("M22 88L46 100L46 236L22 236Z", fill=P.WOOD, stroke=INK, sw=3.5)
    door_frame_top(svg)
    return svg.text()


def door_locked():
    svg = Svg(DW, DH)
    moon = svg.linear([(0, "#e9e3f7"), (1, "#cfc6ea")])
    door_base(svg, moon)
    svg.ellipse(90, 200, 58, 12, fill="#b9aedb", opacity=0.6)
    door_frame_top(svg)
    # a small padlock hanging at the top of the frame
    svg.path("M90 8L90 26", stroke=INK, sw=3)
    S.lock(svg, 90, 40, 14)
    return svg.text()


def door_closed():
    svg = Svg(DW, DH)
    door_base(svg, P.WOOD)
    for x in (56, 90, 124):
        svg.line(x, 40 if x == 90 else 52, x, 228, shade(P.WOOD, 0.15), 3)
    svg.circle(90, 86, 22, fill="#fff1c2", stroke=INK, sw=3.5)
    svg.line(68, 86, 112, 86, P.WOOD, 4)
    svg.line(90, 64, 90, 108, P.WOOD, 4)
    svg.circle(90, 86, 22, stroke=INK, sw=3.5)
    svg.circle(136, 150, 7, fill=P.GOLD, stroke=INK, sw=3)
    door_frame_top(svg)
    return svg.text()


def door_frame():
    svg = Svg(DW, DH)
    d = arch(6, 4, 168, 232) + arch(22, 20, 136, 216)
    svg.add('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="4"/>' % (d, P.WOOD_DARK, INK))
    door_frame_top(svg)
    return svg.text()


def markers(out):
    svg = Svg(64)
    svg.path("M32 6C48 6 58 16 58 28C58 40 48 48 36 48L24 58L26 46C14 42 6 36 6 28C6 16 16 6 32 6Z",
             fill=P.CORAL, stroke=INK, sw=3.5)
    svg.rect(29, 14, 6, 18, r=3, fill=P.WHITE)
    svg.circle(32, 38, 3.6, fill=P.WHITE)
    out["mark_event"] = svg.text()
    svg = Svg(64)
    S.lock(svg, 32, 34, 22, fill=P.LILAC)
    S.heart(svg, 32, 42, 6, fill=P.WHITE, shine=False)
    out["mark_empty"] = svg.text()
    svg = Svg(96, 72)
    svg.path("M26 18L48 3L70 18", stroke=INK, sw=3)
    svg.rect(6, 14, 84, 52, r=10, fill=P.WOOD_LIGHT, stroke=INK, sw=3.5)
    svg.path("M40 24A16 16 0 1 0 56 48A12 12 0 1 1 40 24Z", fill=P.BUTTER, stroke=INK, sw=3)
    S.zzz(svg, 70, 38, 12)
    out["mark_closed"] = svg.text()


def build(out):
    out["lobby_bg"] = sky()
    out["surroundings"] = surroundings()
    out["house_roof"] = roof()
    out["house_storey"] = storey()
    out["house_ground"] = ground()
    out["door_open"] = door_open()
    out["door_locked"] = door_locked()
    out["door_closed"] = door_closed()
    out["door_frame"] = door_frame()
    markers(out)
    return out
