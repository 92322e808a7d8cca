"""Small pictograms shared by icons, bubbles, badges and achievements. Each draws centred on
(x, y) with size r (about half its width), outlined in the cocoa ink."""

import math

import geom
import palette as P
from svg import shade


def _ow(r):
    return max(1.8, r * 0.09)


def heart(svg, x, y, r, fill=P.ROSE, shine=True, ink=P.INK):
    d = ("M{0} {1}C{2} {3} {4} {5} {0} {6}C{7} {5} {8} {3} {0} {1}Z").format(
        x, y - r * 0.45, x - r * 0.45, y - r * 1.1, x - r * 1.25, y - r * 0.2, y + r * 0.95,
        x + r * 1.25, x + r * 0.45)
    svg.path(d, fill=fill, stroke=ink, sw=_ow(r))
    if shine:
        svg.ellipse(x - r * 0.5, y - r * 0.38, r * 0.2, r * 0.13, fill=P.WHITE, opacity=0.75)


def star(svg, x, y, r, fill=P.GOLD, ink=P.INK, shine=True, points=5, inner=0.5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a) + r * 0.08))
    svg.poly(geom.rounded(pts, r * 0.08, 3), fill=fill, stroke=ink, sw=_ow(r))
    if shine:
        svg.ellipse(x - r * 0.22, y - r * 0.18, r * 0.16, r * 0.1, fill=P.WHITE, opacity=0.7)


def paw(svg, x, y, r, fill=P.PINK, ink=P.INK):
    svg.ellipse(x, y + r * 0.3, r * 0.55, r * 0.45, fill=fill, stroke=ink, sw=_ow(r))
    for dx, dy in ((-0.62, -0.22), (-0.22, -0.62), (0.22, -0.62), (0.62, -0.22)):
        svg.ellipse(x + dx * r, y + dy * r, r * 0.2, r * 0.25, fill=fill, stroke=ink, sw=_ow(r))


def coin(svg, x, y, r, ink=P.INK, mark=True):
    svg.circle(x, y + r * 0.08, r, fill=P.GOLD_DEEP, stroke=ink, sw=_ow(r))
    svg.circle(x, y - r * 0.04, r * 0.92, fill=P.GOLD)
    svg.circle(x, y - r * 0.04, r * 0.66, fill=P.HONEY, stroke=P.GOLD_DEEP, sw=r * 0.07)
    if mark:
        paw(svg, x, y - r * 0.02, r * 0.42, fill=P.GOLD_DEEP, ink=P.GOLD_DEEP)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (x - r * 0.62, y - r * 0.35, r * 0.7, r * 0.7, x - r * 0.1, y - r * 0.75),
             stroke=P.WHITE, sw=r * 0.1, cap="round", opacity=0.8)
    svg.circle(x, y + r * 0.08, r, stroke=ink, sw=_ow(r))


def gem(svg, x, y, r, fill=P.GEM, deep=P.GEM_DEEP, ink=P.INK):
    top = y - r * 0.62
    mid = y - r * 0.18
    bot = y + r * 0.95
    outline = [(x - r * 0.55, top), (x + r * 0.55, top), (x + r, mid), (x, bot), (x - r, mid)]
    svg.poly(outline, fill=fill)
    svg.poly([(x - r, mid), (x + r, mid), (x, bot)], fill=deep, opacity=0.45)
    svg.poly([(x - r * 0.55, top), (x - r * 0.2, mid), (x - r, mid)], fill=P.WHITE, opacity=0.35)
    svg.poly([(x - r * 0.2, mid), (x + r * 0.2, top), (x + r * 0.6, mid)], fill=P.WHITE, opacity=0.3)
    for a, b in (((x - r * 0.2, mid), (x, bot)), ((x + r * 0.6, mid), (x, bot)),
                 ((x - r * 0.55, top), (x - r * 0.2, mid)), ((x + r * 0.2, top), (x - r * 0.2, mid)),
                 ((x + r * 0.2, top), (x + r * 0.6, mid)), ((x + r * 0.55, top), (x + r * 0.6, mid)),
                 ((x - r, mid), (x + r, mid))):
        svg.line(a[0], a[1], b[0], b[1], deep, r * 0.06, opacity=0.8)
    svg.poly(outline, stroke=ink, sw=_ow(r))


def fish(svg, x, y, r, fill=P.SKY_DEEP, ink=P.INK, belly=P.SKY):
    body = "M{0} {1}Q{2} {3} {4} {1}Q{2} {5} {0} {1}Z".format(x - r * 0.55, y, x + r * 0.25, y - r * 0.85,
                                                               x + r, y + r * 0.85)
    svg.path("M%s %sL%s %sL%s %sQ%s %s %s %sZ" % (x - r * 0.45, y, x - r, y - r * 0.5, x - r * 0.9, y + r * 0.5,
                                                 x - r * 0.75, y + r * 0.1, x - r * 0.45, y), fill=fill,
             stroke=ink, sw=_ow(r))
    svg.path(body, fill=fill, stroke=ink, sw=_ow(r))
    svg.path("M%s %sQ%s %s %s %s" % (x - r * 0.3, y + r * 0.12, x + r * 0.3, y + r * 0.55, x + r * 0.85, y + r * 0.1),
             stroke=belly, sw=r * 0.16, cap="round")
    svg.circle(x + r * 0.55, y - r * 0.12, r * 0.12, fill=ink)
    svg.path("M%s %sQ%s %s %s %s" % (x + r * 0.2, y - r * 0.38, x + r * 0.28, y, x + r * 0.18, y + r * 0.3),
             stroke=ink, sw=_ow(r) * 0.7, cap="round")


def ball(svg, x, y, r, fill=P.CORAL, band=P.BUTTER, ink=P.INK):
    svg.circle(x, y, r, fill=fill, stroke=ink, sw=_ow(r))
    svg.path("M%s %sQ%s %s %s %s" % (x - r * 0.95, y - r * 0.2, x, y + r * 0.45, x + r * 0.95, y - r * 0.2),
             stroke=band, sw=r * 0.28)
    svg.circle(x - r * 0.38, y - r * 0.42, r * 0.16, fill=P.WHITE, opacity=0.8)
    svg.circle(x, y, r, stroke=ink, sw=_ow(r))


def letter(svg, x, y, r, fill=P.PAPER, seal=P.ROSE, ink=P.INK):
    w, h = r * 1.9, r * 1.3
    svg.rect(x - w / 2, y - h / 2, w, h, r=r * 0.12, fill=fill, stroke=ink, sw=_ow(r))
    svg.path("M%s %sL%s %sL%s %s" % (x - w / 2 + r * 0.1, y - h / 2 + r * 0.1, x, y + r * 0.12,
                                     x + w / 2 - r * 0.1, y - h / 2 + r * 0.1), stroke=ink, sw=_ow(r) * 0.8)
    heart(svg, x, y + r * 0.1, r * 0.3, fill=seal, shine=False, ink=ink)


def crown(svg, x, y, r, fill=P.GOLD, ink=P.INK):
    pts = [(x - r, y + r * 0.55), (x - r, y - r * 0.45), (x - r * 0.5, y), (x, y - r * 0.75),
           (x + r * 0.5, y), (x + r, y - r * 0.45), (x + r, y + r * 0.55)]
    svg.poly(geom.rounded(pts, r * 0.08, 3), fill=fill, stroke=ink, sw=_ow(r))
    svg.rect(x - r, y + r * 0.35, r * 2, r * 0.3, r=r * 0.08, fill=P.GOLD_DEEP, stroke=ink, sw=_ow(r) * 0.8)
    for px, py in ((x - r, y - r * 0.45), (x, y - r * 0.75), (x + r, y - r * 0.45)):
        svg.circle(px, py - r * 0.1, r * 0.14, fill=P.CORAL, stroke=ink, sw=_ow(r) * 0.7)
    svg.circle(x, y + r * 0.12, r * 0.14, fill=P.GEM, stroke=ink, sw=_ow(r) * 0.7)


def house(svg, x, y, r, wall=P.PEACH, roof=P.CORAL, ink=P.INK):
    svg.rect(x - r * 0.7, y - r * 0.15, r * 1.4, r * 1.05, r=r * 0.1, fill=wall, stroke=ink, sw=_ow(r))
    svg.poly(geom.rounded([(x - r, y - r * 0.05), (x, y - r * 0.95), (x + r, y - r * 0.05)], r * 0.1, 3),
             fill=roof, stroke=ink, sw=_ow(r))
    svg.rect(x - r * 0.2, y + r * 0.35, r * 0.4, r * 0.55, r=r * 0.18, fill=P.WOOD, stroke=ink, sw=_ow(r) * 0.8)
    heart(svg, x, y + r * 0.02, r * 0.18, fill=P.ROSE, shine=False, ink=ink)


def medal(svg, x, y, r, fill=P.GOLD, ink=P.INK):
    svg.poly([(x - r * 0.55, y - r), (x - r * 0.15, y - r), (x + r * 0.1, y - r * 0.1), (x - r * 0.3, y - r * 0.1)],
             fill=P.BLUE, stroke=ink, sw=_ow(r) * 0.8)
    svg.poly([(x + r * 0.55, y - r), (x + r * 0.15, y - r), (x - r * 0.1, y - r * 0.1), (x + r * 0.3, y - r * 0.1)],
             fill=P.CORAL, stroke=ink, sw=_ow(r) * 0.8)
    svg.circle(x, y + r * 0.3, r * 0.62, fill=fill, stroke=ink, sw=_ow(r))
    star(svg, x, y + r * 0.3, r * 0.36, fill=P.BUTTER, shine=False, ink=P.GOLD_DEEP)


def cup(svg, x, y, r, fill=P.GOLD, ink=P.INK):
    svg.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (x - r * 0.55, y - r * 0.55, x - r * 1.05, y - r * 0.55,
                                                x - r * 0.85, y - r * 0.05, x - r * 0.65, y + r * 0.25,
                                                x - r * 0.35, y + r * 0.1), stroke=ink, sw=r * 0.24, cap="round")
    svg.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (x + r * 0.55, y - r * 0.55, x + r * 1.05, y - r * 0.55,
                                                x + r * 0.85, y - r * 0.05, x + r * 0.65, y + r * 0.25,
                                                x + r * 0.35, y + r * 0.1), stroke=ink, sw=r * 0.24, cap="round")
    svg.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (x - r * 0.7, y - r * 0.75, x - r * 0.7, y + r * 0.3, x, y + r * 0.35,
                                                x + r * 0.7, y + r * 0.3, x + r * 0.7, y - r * 0.75),
             fill=fill, stroke=ink, sw=_ow(r))
    svg.rect(x - r * 0.14, y + r * 0.3, r * 0.28, r * 0.35, fill=P.GOLD_DEEP, stroke=ink, sw=_ow(r) * 0.8)
    svg.rect(x - r * 0.5, y + r * 0.62, r, r * 0.3, r=r * 0.08, fill=P.WOOD, stroke=ink, sw=_ow(r))
    svg.ellipse(x - r * 0.3, y - r * 0.35, r * 0.1, r * 0.25, fill=P.WHITE, opacity=0.7)
    paw(svg, x + r * 0.05, y - r * 0.28, r * 0.26, fill=P.GOLD_DEEP, ink=P.GOLD_DEEP)


def note(svg, x, y, r, fill=P.PLUM, ink=P.INK):
    svg.path("M%s %sL%s %sL%s %sL%s %s" % (x - r * 0.3, y + r * 0.55, x - r * 0.3, y - r * 0.65,
                                           x + r * 0.65, y - r * 0.9, x + r * 0.65, y + r * 0.3),
             stroke=ink, sw=r * 0.14, cap="round")
    svg.ellipse(x - r * 0.5, y + r * 0.6, r * 0.32, r * 0.24, fill=fill, stroke=ink, sw=_ow(r))
    svg.ellipse(x + r * 0.45, y + r * 0.35, r * 0.32, r * 0.24, fill=fill, stroke=ink, sw=_ow(r))
    svg.poly([(x - r * 0.3, y - r * 0.65), (x + r * 0.65, y - r * 0.9), (x + r * 0.65, y - r * 0.6),
              (x - r * 0.3, y - r * 0.35)], fill=ink)


def zzz(svg, x, y, r, fill=P.LILAC, ink=P.INK):
    for k, (dx, dy, s) in enumerate(((-0.45, 0.35, 0.5), (0.15, -0.15, 0.38), (0.6, -0.6, 0.28))):
        cx, cy, h = x + dx * r, y + dy * r, s * r
        pts = [(cx - h, cy - h), (cx + h, cy - h), (cx + h, cy - h * 0.55), (cx - h * 0.25, cy + h * 0.55),
               (cx + h, cy + h * 0.55), (cx + h, cy + h), (cx - h, cy + h), (cx - h, cy + h * 0.55),
               (cx + h * 0.25, cy - h * 0.55), (cx - h, cy - h * 0.55)]
        svg.poly(pts, fill=fill, stroke=ink, sw=_ow(r) * 0.8)


def dots(svg, x, y, r, fill=P.PLUM):
    for dx in (-0.65, 0, 0.65):
        svg.circle(x + dx * r, y, r * 0.22, fill=fill)


def thermometer(svg, x, y, r, ink=P.INK):
    svg.rect(x - r * 0.22, y - r, r * 0.44, r * 1.45, r=r * 0.22, fill=P.WHITE, stroke=ink, sw=_ow(r))
    svg.rect(x - r * 0.09, y - r * 0.45, r * 0.18, r * 1.0, r=r * 0.09, fill=P.CORAL)
    svg.circle(x, y + r * 0.62, r * 0.36, fill=P.CORAL, stroke=ink, sw=_ow(r))
    for k in range(3):
        svg.line(x + r * 0.22, y - r * 0.7 + k * r * 0.28, x + r * 0.05, y - r * 0.7 + k * r * 0.28, ink, _ow(r) * 0.6)


def drop(svg, x, y, r, fill="#9fd3f2", ink=P.INK):
    svg.path("M%s %sQ%s %s %s %sA%s %s 0 1 1 %s %sQ%s %s %s %sZ" % (
        x, y - r, x + r * 0.2, y - r * 0.4, x + r * 0.6, y + r * 0.1, r * 0.6, r * 0.6, x - r * 0.6, y + r * 0.1,
        x - r * 0.2, y - r * 0.4, x, y - r), fill=fill, stroke=ink, sw=_ow(r))
    svg.ellipse(x - r * 0.25, y + r * 0.15, r * 0.12, r * 0.2, fill=P.WHITE, opacity=0.8)


def leaf(svg, x, y, r, fill=P.LEAF, ink=P.INK, rot=0):
    svg.open_group("translate(%s %s) rotate(%s)" % (x, y, rot))
    svg.path("M0 %sQ%s 0 0 %sQ%s 0 0 %sZ" % (r, r * 0.9, -r, -r * 0.9, r), fill=fill, stroke=ink, sw=_ow(r))
    svg.line(0, r * 0.8, 0, -r * 0.6, shade(fill, 0.3), _ow(r) * 0.7)
    svg.close_group()


def clock(svg, x, y, r, fill=P.CREAM, ink=P.INK):
    svg.circle(x, y, r, fill=fill, stroke=ink, sw=_ow(r) * 1.2)
    for k in range(12):
        a = k * math.pi / 6
        svg.circle(x + math.cos(a) * r * 0.76, y + math.sin(a) * r * 0.76, r * (0.07 if k % 3 else 0.1), fill=ink)
    svg.line(x, y, x, y - r * 0.55, ink, _ow(r) * 1.1)
    svg.line(x, y, x + r * 0.4, y + r * 0.1, ink, _ow(r) * 1.1)
    svg.circle(x, y, r * 0.1, fill=P.CORAL)


def lock(svg, x, y, r, fill=P.GOLD, ink=P.INK):
    svg.path("M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %s" % (x - r * 0.45, y, x - r * 0.45, y - r * 0.35, r * 0.45, r * 0.45,
                                                     x + r * 0.45, y - r * 0.35, x + r * 0.45, y),
             stroke=ink, sw=r * 0.34, cap="round")
    svg.path("M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %s" % (x - r * 0.45, y, x - r * 0.45, y - r * 0.35, r * 0.45, r * 0.45,
                                                     x + r * 0.45, y - r * 0.35, x + r * 0.45, y),
             stroke=P.GREY, sw=r * 0.16, cap="round")
    svg.rect(x - r * 0.75, y - r * 0.1, r * 1.5, r * 1.1, r=r * 0.2, fill=fill, stroke=ink, sw=_ow(r))
    svg.circle(x, y + r * 0.35, r * 0.14, fill=ink)
    svg.rect(x - r * 0.05, y + r * 0.38, r * 0.1, r * 0.3, fill=ink)


def bag(svg, x, y, r, fill=P.WOOD_LIGHT, ink=P.INK):
    svg.path("M%s %sQ%s %s %s %s" % (x - r * 0.35, y - r * 0.35, x, y - r * 1.15, x + r * 0.35, y - r * 0.35),
             stroke=ink, sw=r * 0.16, cap="round")
    svg.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        x - r * 0.6, y - r * 0.4, x - r * 1.0, y + r * 0.9, x, y + r * 0.9, x + r * 1.0, y + r * 0.9,
        x + r * 0.6, y - r * 0.4, x, y - r * 0.5, x - r * 0.6, y - r * 0.4), fill=fill, stroke=ink, sw=_ow(r))


def sparkle(svg, x, y, r, fill=P.GOLD):
    svg.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        x, y - r, x + r * 0.18, y - r * 0.18, x + r, y, x + r * 0.18, y + r * 0.18, x, y + r,
        x - r * 0.18, y + r * 0.18, x - r, y, x - r * 0.18, y - r * 0.18, x, y - r), fill=fill)
