"""The eight cats. One skeleton per pose, one coat per cat: a pose is a list of body parts, a coat
says how each part is coloured and marked. Markings are clipped to their part in Python, so they
never spill over an outline."""

import math

import geom
import palette as P
from svg import Svg, mix, shade, transform

SIZE = 256          # every cat sprite is a 256 x 256 square
GROUND = 246        # where the paws touch the ground in every full-body pose


class Coat:
    def __init__(self, ref, pattern, base, light, dark, eyes, dark2=None, points=None, line=None,
                 girth=1.0, headw=1.0, fluffy=False, nose=P.PINK, ear_in=P.PINK, ink=P.INK):
        self.ref, self.pattern = ref, pattern
        self.base, self.light, self.dark = base, light, dark
        self.dark2 = dark2 or dark
        self.points = points
        self.eyes = eyes                   # (left, right) iris colours
        self.girth, self.headw, self.fluffy = girth, headw, fluffy
        self.nose, self.ear_in, self.ink = nose, ear_in, ink
        self.line = line or ink            # lines drawn on the face (closed eyes, mouth)


COATS = [
    Coat("cat1", "bicolor", "#f7dfb6", "#fffaf1", "#e9c48f", ("#7a5a3c", "#7a5a3c"), headw=1.08, girth=1.04),
    Coat("cat2", "tabby", "#b4b2bc", "#e6e4ea", "#6d6a78", ("#8fc27a", "#8fc27a")),
    Coat("cat3", "tuxedo", "#35313b", "#fbf8f3", "#35313b", ("#d6d86a", "#d6d86a"), ink="#211d24",
         line="#a79fae", ear_in="#8c6471", nose="#e9949e"),
    Coat("cat4", "calico", "#fffaf2", "#fffaf2", "#f0a05a", ("#d8ae4e", "#d8ae4e"), dark2="#3d373c"),
    Coat("cat5", "tabby", "#f3a95f", "#fde3c4", "#d47a35", ("#9ccc6c", "#9ccc6c"), girth=1.16, headw=1.06),
    Coat("cat6", "point", "#f5e8d2", "#fbf4e8", "#6e4c3b", ("#6db7ea", "#6db7ea"), points="#6e4c3b",
         ear_in="#a8786a", nose="#8a5e55"),
    Coat("cat7", "solid", "#302b37", "#4a4454", "#302b37", ("#f3c24a", "#f3c24a"), ink="#1c1820",
         line="#8e8799", ear_in="#7a5666", nose="#b07c88"),
    Coat("cat8", "solid", "#fffdf9", "#ffffff", "#ece5f0", ("#72bdf0", "#f1b040"), fluffy=True,
         ear_in="#f7b9c3"),
]


def coat(ref):
    return next(c for c in COATS if c.ref == ref)


# ----------------------------------------------------------------------------------------------
# Part frames: marking shapes are written in (u, v) in -1..1 over a part's box and mapped to it.
class Frame:
    def __init__(self, cx, cy, hw, hh, rot=0.0):
        self.cx, self.cy, self.hw, self.hh = cx, cy, hw, hh
        self.c, self.s = math.cos(rot), math.sin(rot)

    def pt(self, u, v):
        x, y = u * self.hw, v * self.hh
        return (self.cx + x * self.c - y * self.s, self.cy + x * self.s + y * self.c)

    def pts(self, uv):
        return [self.pt(u, v) for u, v in uv]

    def blob(self, u, v, ru, rv, n=48):
        return self.pts(geom.ellipse(u, v, ru, rv, n))

    def stripe(self, uv, w):
        """A tapered stripe along a centre line given in (u, v); w is its root width in pixels."""
        return geom.band(geom.smooth(self.pts(uv), 6), w, 0.6)

    def bar(self, uv, w):
        return geom.band(geom.smooth(self.pts(uv), 6), w, w)


def flip(uv, side):
    return [(-u, v) for u, v in uv] if side == "r" else uv


# Base colour of a part (before markings), by pattern.
def base_of(c, kind, side):
    if c.pattern == "tuxedo":
        return c.dark
    if c.pattern == "point" and kind in ("ear", "tail", "leg", "hindleg"):
        return mix(c.base, c.points, 0.82)
    if c.pattern == "calico" and kind == "ear":
        return c.dark if side == "l" else c.dark2
    return c.base


def marks(c, kind, f, side="l"):
    """Markings of one part: a list of (colour, polygon, opacity)."""
    m = []
    p = c.pattern
    L, D, D2 = c.light, c.dark, c.dark2
    sw = min(f.hw, f.hh)
    if kind == "body_front":
        if p in ("bicolor", "tabby"):
            m.append((L, f.blob(0, 0.42, 0.52, 0.72), 1))
        if p == "tabby":
            for v in (-0.62, -0.22, 0.18, 0.58):
                for s in "lr":
                    m.append((D, f.stripe(flip([(-1.15, v), (-0.78, v + 0.1), (-0.5, v + 0.18)], s),
                                          sw * 0.2), 1))
        if p == "tuxedo":
            m.append((L, f.blob(0, 0.34, 0.46, 0.78), 1))
        if p == "calico":
            m.append((D, f.blob(-0.85, -0.45, 0.55, 0.55), 1))
            m.append((D2, f.blob(0.9, 0.25, 0.45, 0.6), 1))
            m.append((D, f.blob(0.55, -0.95, 0.35, 0.3), 1))
        if p == "point":
            m.append((mix(c.base, c.points, 0.22), f.blob(0, -1.0, 1.1, 0.55), 0.7))
        if p == "solid":
            m.append((D if c.fluffy else L, f.blob(0, -0.95, 0.75, 0.3), 0.8 if c.fluffy else 0.5))
            if c.fluffy:
                for s in "lr":
                    m.append((D, f.blob(*flip([(-1.0, 0.5)], s)[0], 0.4, 0.7), 0.9))
    elif kind == "body_back":
        if p == "tabby":
            m.append((D, f.bar([(0, -1.1), (0, 1.1)], sw * 0.16), 1))
            for v in (-0.6, -0.2, 0.2, 0.6):
                for s in "lr":
                    m.append((D, f.stripe(flip([(-1.2, v + 0.15), (-0.6, v), (-0.12, v - 0.08)], s),
                                          sw * 0.2), 1))
        if p == "calico":
            m.append((D, f.blob(-0.55, -0.4, 0.65, 0.6), 1))
            m.append((D2, f.blob(0.55, 0.45, 0.55, 0.5), 1))
        if p == "point":
            m.append((mix(c.base, c.points, 0.25), f.blob(0, -1.0, 1.0, 0.45), 0.6))
        if p == "bicolor":
            m.append((c.dark, f.blob(0, -0.6, 0.5, 0.7), 0.35))
    elif kind == "body_side":          # u runs tail (-1) to head (+1)
        if p in ("bicolor", "tabby"):
            m.append((L, f.blob(0.1, 1.0, 0.95, 0.5), 1))
        if p == "tabby":
            for u in (-0.65, -0.3, 0.05, 0.4):
                m.append((D, f.stripe([(u, -1.15), (u + 0.08, -0.6), (u + 0.14, -0.1)], sw * 0.32), 1))
        if p == "tuxedo":
            m.append((L, f.blob(0.35, 1.0, 0.65, 0.5), 1))
            m.append((L, f.blob(1.0, 0.35, 0.3, 0.7), 1))
        if p == "calico":
            m.append((D, f.blob(-0.5, -0.55, 0.5, 0.55), 1))
            m.append((D2, f.blob(0.35, -0.75, 0.4, 0.45), 1))
            m.append((D, f.blob(0.75, 0.4, 0.25, 0.3), 1))
        if p == "point":
            m.append((mix(c.base, c.points, 0.25), f.blob(-0.2, -1.0, 1.0, 0.5), 0.7))
    elif kind == "head_front":
        if p in ("bicolor", "tabby"):
            m.append((L, f.blob(0, 0.55, 0.5, 0.45), 1))
        if p == "bicolor":
            m.append((L, f.blob(0, -0.05, 0.12, 0.62), 1))
        if p == "tabby":
            m.append((D, f.stripe([(0, -1.1), (0, -0.82), (0, -0.52)], sw * 0.16), 1))
            for s in "lr":
                m.append((D, f.stripe(flip([(-0.34, -1.05), (-0.3, -0.8), (-0.24, -0.58)], s), sw * 0.14), 1))
                m.append((D, f.stripe(flip([(-1.15, 0.02), (-0.92, 0.06), (-0.72, 0.12)], s), sw * 0.14), 1))
                m.append((D, f.stripe(flip([(-1.15, 0.3), (-0.94, 0.31), (-0.76, 0.34)], s), sw * 0.12), 1))
        if p == "tuxedo":
            m.append((L, f.blob(0, 0.62, 0.55, 0.42), 1))
            m.append((L, f.pts(geom.rounded([(-0.28, 0.45), (0, -0.62), (0.28, 0.45)], 0.1)), 1))
        if p == "calico":
            m.append((D, f.blob(-0.9, -0.7, 0.72, 0.62), 1))
            m.append((D2, f.blob(0.95, -0.75, 0.55, 0.52), 1))
        if p == "point":
            m.append((c.points, f.blob(0, 0.42, 0.6, 0.58), 0.4))
            m.append((c.points, f.blob(0, 0.5, 0.4, 0.4), 0.75))
    elif kind == "head_back":
        if p == "tabby":
            for u in (-0.4, 0, 0.4):
                m.append((D, f.stripe([(u * 1.1, -1.1), (u, -0.5), (u * 0.9, 0.1)], sw * 0.16), 1))
        if p == "calico":
            m.append((D, f.blob(-0.75, -0.4, 0.7, 0.8), 1))
            m.append((D2, f.blob(0.85, -0.7, 0.45, 0.45), 1))
        if p == "point":
            m.append((mix(c.base, c.points, 0.25), f.blob(0, 0.9, 0.9, 0.4), 0.6))
        if p == "solid":
            m.append((D if c.fluffy else L, f.blob(0, 1.0, 0.9, 0.35), 0.8 if c.fluffy else 0.5))
    elif kind in ("leg", "hindleg"):   # v runs from the hip (-1) to the paw (+1)
        if p == "bicolor":
            m.append((L, f.blob(0, 1.0, 1.3, 0.75), 1))
        if p == "tabby":
            for v in (-0.35, 0.15):
                m.append((D, f.bar([(-1.3, v), (1.3, v + 0.06)], sw * 0.55), 1))
            m.append((L, f.blob(0, 1.05, 1.3, 0.35), 1))
        if p == "tuxedo":
            m.append((L, f.blob(0, 1.0, 1.4, 0.5), 1))
        if p == "point":
            m.append((c.base, f.blob(0, -1.05, 1.4, 0.55), 0.7))
        if p == "calico" and kind == "hindleg" and side == "l":
            m.append((D, f.blob(0, -0.9, 1.2, 0.5), 1))
    elif kind == "haunch":
        if p == "tabby":
            for k in (0.0, 0.45):
                m.append((D, f.stripe(flip([(-1.1, -0.3 + k), (-0.4, -0.55 + k), (0.3, -0.35 + k)], side),
                                      sw * 0.28), 1))
        if p == "calico":
            m.append((D if side == "l" else D2, f.blob(0, -0.2, 0.85, 0.75), 1))
        if p == "point":
            m.append((mix(c.base, c.points, 0.2), f.blob(0, 0.6, 1, 0.6), 0.6))
    return m


def tail_marks(c):
    """Tail bands: (t0, t1, colour) along the tail's length."""
    p = c.pattern
    if p == "tabby":
        return [(t, t + 0.09, c.dark) for t in (0.18, 0.38, 0.58, 0.78)] + [(0.9, 1.0, c.dark)]
    if p == "calico":
        return [(0.0, 0.55, c.dark), (0.72, 1.0, c.dark2)]
    if p == "bicolor":
        return [(0.82, 1.0, c.light)]
    if p == "point":
        return [(0.0, 0.2, mix(c.base, c.points, 0.5))]
    return []


# ----------------------------------------------------------------------------------------------
class Painter:
    """Draws parts in colour or, for the locked-cat sprite, as one flat silhouette."""

    def __init__(self, svg, c, silhouette=False):
        self.svg, self.c, self.sil = svg, c, silhouette
        self.ow = 3.6

    def col(self, colour):
        return P.NIGHT if self.sil else colour

    @property
    def ink(self):
        return P.NIGHT if self.sil else self.c.ink

    def part(self, pts, kind, frame, side="l", fill=None):
        c = self.c
        outline = geom.wavy(pts, 2.0, 15) if c.fluffy and kind.startswith(("body", "haunch")) else pts
        self.svg.poly(outline, fill=self.col(fill or base_of(c, kind, side)))
        if not self.sil:
            for colour, shape, op in marks(c, kind, frame, side):
                clipped = geom.clip(shape, pts)
                if len(clipped) > 2:
                    self.svg.poly(clipped, fill=colour, opacity=op)
        self.svg.poly(outline, stroke=self.ink, sw=self.ow)

    def ellipse_part(self, cx, cy, rx, ry, kind, side="l", rot=0.0, fill=None):
        pts = geom.ellipse(cx, cy, rx, ry, 72, math.radians(rot))
        self.part(pts, kind, Frame(cx, cy, rx, ry, math.radians(rot)), side, fill)

    def egg_part(self, cx, cy, rxt, rxb, ryt, ryb, kind, side="l"):
        pts = geom.egg(cx, cy, rxt, rxb, ryt, ryb)
        self.part(pts, kind, Frame(cx, cy, max(rxt, rxb), (ryt + ryb) / 2), side)

    def leg(self, p0, p1, r0, r1=None, kind="leg", side="l", toes=True):
        r1 = r1 or r0
        pts = geom.capsule(p0, p1, r0, r1)
        ang = math.atan2(p1[1] - p0[1], p1[0] - p0[0]) - math.pi / 2
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        half = math.hypot(p1[0] - p0[0], p1[1] - p0[1]) / 2 + r1
        self.part(pts, kind, Frame(mid[0], mid[1], max(r0, r1), half, ang), side)
        if toes and not self.sil:
            # two little toe lines at the paw end
            ux, uy = math.cos(ang), math.sin(ang)          # across the leg
            vx, vy = -uy, ux                                # along the leg, toward the paw
            for k in (-0.33, 0.33):
                bx, by = p1[0] + ux * r1 * k + vx * r1 * 0.95, p1[1] + uy * r1 * k + vy * r1 * 0.95
                self.svg.line(bx, by, bx - vx * r1 * 0.42, by - vy * r1 * 0.42, self.ink, 2.0)

    def tail(self, pts, w):
        c = self.c
        line = geom.smooth(pts, 12)
        if c.fluffy:
            w *= 1.35
        self.svg.poly(line, stroke=self.ink, sw=w + 2 * self.ow, close=False)
        self.svg.poly(line, stroke=self.col(base_of(c, "tail", "l")), sw=w, close=False)
        if self.sil:
            return
        n = len(line) - 1
        for t0, t1, colour in tail_marks(c):
            seg = line[int(t0 * n):int(t1 * n) + 1]
            if len(seg) > 1:
                cap = "round" if t1 >= 1.0 else "butt"
                self.svg.poly(seg, stroke=colour, sw=w, close=False, cap=cap)

    def shadow(self, cx=128, cy=GROUND, rx=72, ry=8):
        if not self.sil:
            self.svg.ellipse(cx, cy, rx, ry, fill=P.SHADOW, opacity=0.14)

    # -- the head, drawn in its own frame: origin at its centre, 1 unit = 1 px at scale 1 ------
    def head(self, x, y, tilt=0.0, s=1.0, eyes="open", mouth="w", ears=0.0, blush=True, look=(0, 0),
             back=False):
        c, svg = self.c, self.svg
        svg.open_group(transform(x, y, tilt, s))
        hw = c.headw
        for side in "lr":
            sgn = -1 if side == "l" else 1
            tri = [(-54 * hw, -14), (-47 * hw, -64), (-13 * hw, -42)]
            tri = geom.rotate(tri, -40 * hw, -30, math.radians(-ears))
            tri = [(x_ * (1 if side == "l" else -1), y_) for x_, y_ in tri]
            ear = geom.rounded(tri if side == "l" else tri[::-1], 7)
            self.part(ear, "ear", Frame(sgn * 38 * hw, -42, 22, 24), side)
            if not self.sil and not back:
                cxy = (sum(p[0] for p in tri) / 3, sum(p[1] for p in tri) / 3 + 4)
                inner = geom.scale(geom.rounded(tri if side == "l" else tri[::-1], 6), cxy[0], cxy[1], 0.5)
                svg.poly(inner, fill=c.ear_in)
        pts = geom.egg(0, 0, 56 * hw, 64 * hw, 48, 45)
        self.part(pts, "head_back" if back else "head_front", Frame(0, 0, 60 * hw, 47))
        if not self.sil and not back:
            self.face(eyes, mouth, blush, look)
        svg.close_group()

    def face(self, eyes, mouth, blush, look):
        c, svg = self.c, self.svg
        hw = c.headw
        ex = 23 * hw
        if blush:
            for sgn in (-1, 1):
                svg.ellipse(sgn * 37 * hw, 19, 8.5, 5, fill=P.BLUSH, opacity=0.55)
        for i, sgn in enumerate((-1, 1)):
            self.eye(sgn * ex, 1, eyes, c.eyes[i], look, sgn)
        # nose and mouth
        svg.poly(geom.rounded([(-5.5, 13), (5.5, 13), (0, 19.5)], 2.2), fill=c.nose, stroke=self.ink, sw=1.6)
        ln = c.line
        if mouth in ("w", "tongue", "open"):
            svg.path("M0 19.5L0 22.5M-8 21.5Q-4 27.5 0 22.5Q4 27.5 8 21.5", stroke=ln, sw=2.4, cap="round")
        if mouth == "open":
            svg.path("M-6 25Q0 38 6 25Q0 28 -6 25Z", fill="#9b4650", stroke=ln, sw=2)
            svg.ellipse(0, 31, 3.4, 2.4, fill="#f08c98")
        elif mouth == "tongue":
            svg.path("M-3.5 24Q-4 31 0 31.5Q4 31 3.5 24Z", fill="#f08c98", stroke=ln, sw=1.6)
        elif mouth == "o":
            svg.ellipse(0, 27, 4.2, 5, fill="#9b4650", stroke=ln, sw=2)
        elif mouth == "yawn":
            svg.ellipse(0, 29, 7.5, 9, fill="#9b4650", stroke=ln, sw=2.2)
            svg.ellipse(0, 34, 4.5, 3, fill="#f08c98")
        elif mouth == "wavy":
            svg.path("M-7 25Q-3.5 21 0 25Q3.5 29 7 25", stroke=ln, sw=2.2, cap="round")
        elif mouth == "small":
            svg.path("M-4 22Q0 26 4 22", stroke=ln, sw=2.2, cap="round")
        # whiskers
        wc = "#efe4d8" if c.pattern in ("solid", "tuxedo") and c.base < "#888888" else c.ink
        for sgn in (-1, 1):
            for k in range(3):
                x0 = sgn * 33 * hw
                svg.line(x0, 15 + k * 5, sgn * (62 * hw), 8 + k * 9, wc, 1.5, opacity=0.7)

    def eye(self, x, y, kind, iris, look, sgn):
        svg, ln = self.svg, self.c.line
        if kind == "happy":
            svg.path("M%s %sQ%s %s %s %s" % (x - 8.5, y + 4, x, y - 7, x + 8.5, y + 4), stroke=ln, sw=3.2, cap="round")
            return
        if kind == "closed":
            svg.path("M%s %sQ%s %s %s %s" % (x - 8.5, y - 1, x, y + 7, x + 8.5, y - 1), stroke=ln, sw=3.2, cap="round")
            return
        big = kind == "big"
        rx, ry = (10.5, 12.5) if big else (8.6, 10.4)
        lx, ly = look
        iris_pts = geom.ellipse(x, y, rx, ry, 40)
        if kind == "droopy":
            iris_pts = geom.clip(iris_pts, [(x - 20, y - 2), (x + 20, y - 2), (x + 20, y + 20), (x - 20, y + 20)])
        svg.poly(iris_pts, fill=iris)
        pupil = geom.ellipse(x + lx * 2.5, y + ly * 2.5 + (1 if kind == "droopy" else 0),
                             6.8 if big else 4.4, 8.6 if big else 7.6, 32)
        pupil = geom.clip(pupil, iris_pts)
        svg.poly(pupil, fill="#2a2026")
        svg.poly(iris_pts, stroke=self.c.ink, sw=2.0)
        if kind == "droopy":
            svg.line(x - 10.5, y - 2, x + 10.5, y - 2, ln, 2.8)
            return
        svg.circle(x + lx * 2 - 3, y + ly * 2 - 4.5, 3.3 if big else 2.9, fill=P.WHITE)
        svg.circle(x + lx * 2 + 2.8, y + ly * 2 + 3.2, 1.8 if big else 1.3, fill=P.WHITE)
        if big:
            svg.circle(x + 4, y - 6, 1.3, fill=P.WHITE)


# ----------------------------------------------------------------------------------------------
# Poses. Each takes a painter and draws on the 256 square; the cat faces the viewer or, in side
# poses, walks to the right with its face turned to the viewer.

def sit_body(pn, right_leg=None, left_leg=None):
    g = pn.c.girth
    pn.tail([(148, 238), (190, 240), (216, 224), (224, 198), (214, 176)], 17)
    for side, x in (("l", 128 - 34 * g), ("r", 128 + 34 * g)):
        pn.ellipse_part(x, 214, 36 * g, 30, "haunch", side)
    pn.egg_part(128, 182, 42 * g, 57 * g, 62, 58, "body_front")
    if pn.c.fluffy and not pn.sil:
        ruff = geom.wavy(geom.ellipse(128, 146, 38, 22, 64), 2.5, 12)
        pn.svg.poly(ruff, fill=pn.c.light)
    lx, rx = 128 - 16 * g, 128 + 16 * g
    pn.leg(*(left_leg or ((lx, 176), (lx - 1, 234))), 11, 12.5, side="l")
    pn.leg(*(right_leg or ((rx, 176), (rx + 1, 234))), 11, 12.5, side="r")


def pose_idle(pn):
    pn.shadow()
    sit_body(pn)
    pn.head(128, 100)


def pose_talk(pn):
    pn.shadow()
    sit_body(pn, right_leg=((146, 172), (176, 124)))
    pn.head(126, 100, tilt=-6, mouth="open", eyes="open", look=(0.4, -0.2))


def pose_hungry(pn):
    pn.shadow()
    sit_body(pn)
    pn.head(128, 104, tilt=7, eyes="big", mouth="o", ears=14, look=(0, -0.5))


def pose_grooming(pn):
    pn.shadow()
    sit_body(pn, right_leg=((146, 174), (140, 134)))
    pn.head(124, 98, tilt=-12, eyes="happy", mouth="tongue")
    # the raised paw sits over the chin
    pn.leg((146, 174), (141, 134), 11, 12.5, side="r")


def pose_special1(pn):
    """Playing: batting a ball of yarn."""
    pn.shadow()
    yarn(pn.svg, 206, 150, trail=True)
    sit_body(pn, right_leg=((146, 172), (186, 152)))
    pn.head(122, 100, tilt=-8, eyes="big", mouth="open", look=(0.8, 0.1))


def yarn(svg, x, y, trail=False, r=20):
    if trail:
        svg.path("M%s %sC%s %s %s %s %s %s" % (x - 4, y + r - 2, x + 26, y + 60, x - 20, y + 80, x + 18, y + 92),
                 stroke=P.ROSE, sw=3, cap="round")
    svg.circle(x, y, r, fill=P.PINK, stroke=P.INK, sw=3.2)
    for k in (-0.5, 0, 0.5):
        svg.path("M%s %sQ%s %s %s %s" % (x - r * 0.8, y + k * r * 1.2 - 4, x, y + k * r * 1.2 + 6, x + r * 0.8,
                                         y + k * r * 1.2 - 4), stroke=P.ROSE, sw=2.2, cap="round")
    svg.path("M%s %sQ%s %s %s %s" % (x - r * 0.4, y - r * 0.85, x + r * 0.35, y, x - r * 0.2, y + r * 0.9),
             stroke=P.ROSE, sw=2.2, cap="round")


def pose_back(pn, looking_up=False):
    g = pn.c.girth
    pn.shadow()
    for side, x in (("l", 128 - 34 * g), ("r", 128 + 34 * g)):
        pn.ellipse_part(x, 216, 34 * g, 28, "haunch", side)
    pn.egg_part(128, 182, 44 * g, 60 * g, 62, 58, "body_back")
    if looking_up:
        pn.tail([(146, 232), (178, 214), (186, 176), (174, 140), (184, 112), (204, 106)], 17)
        pn.head(122, 94, tilt=-8, s=1.0, back=True)
    else:
        pn.tail([(140, 238), (182, 242), (214, 230), (228, 208)], 17)
        pn.head(132, 104, tilt=10, back=True)


def pose_back_view(pn):
    pose_back(pn)


def pose_special2(pn):
    """At the window: seen from behind, head up, tail swaying."""
    pose_back(pn, looking_up=True)


def loaf_body(pn, cx, cy, rx, ry):
    pn.egg_part(cx, cy, rx * 0.9, rx, ry, ry * 0.8, "body_front")


def pose_sleep(pn):
    g = pn.c.girth
    pn.shadow(rx=92)
    pn.ellipse_part(140, 206, 86 * g, 40, "body_side")
    pn.ellipse_part(100, 226, 22, 13, "leg", fill=None)
    pn.tail([(220, 212), (214, 236), (176, 244), (128, 244), (96, 240)], 18)
    pn.head(92, 186, tilt=-14, s=0.92, eyes="closed", mouth="small", blush=True)
    pn.ellipse_part(116, 228, 16, 11, "leg")


def pose_sick(pn):
    g = pn.c.girth
    pn.shadow(rx=88)
    pn.tail([(196, 230), (220, 238), (236, 226)], 16)
    loaf_body(pn, 128, 204, 80 * g, 40)
    for x in (104, 152):
        pn.ellipse_part(x, 236, 15, 10, "leg")
    pn.head(128, 164, tilt=6, s=0.98, eyes="droopy", mouth="wavy", ears=22)
    if not pn.sil:
        svg = pn.svg
        # an ice bag on the head
        svg.open_group(transform(112, 116, -18))
        svg.path("M-30 6Q-32 -14 -8 -18Q0 -26 8 -18Q32 -14 30 6Q0 16 -30 6Z", fill="#bfe3f5", stroke=P.INK, sw=3.2)
        svg.path("M-20 -4Q0 2 20 -4", stroke="#ffffff", sw=3, cap="round", opacity=0.8)
        svg.rect(-6, -28, 12, 9, r=3, fill=P.CORAL, stroke=P.INK, sw=2.6)
        svg.close_group()
        # sweat drop
        svg.path("M186 130Q178 144 186 148Q194 144 186 130Z", fill="#9fd3f2", stroke=P.INK, sw=2.4)


def side_body(pn, cx, cy, rx, ry, rot=0.0):
    pn.ellipse_part(cx, cy, rx * pn.c.girth, ry * (1 + (pn.c.girth - 1) * 0.6), "body_side", rot=rot)


def pose_walk(pn):
    pn.shadow(rx=86)
    pn.tail([(62, 176), (40, 150), (40, 112), (58, 92), (70, 100)], 16)
    pn.leg((84, 196), (70, 236), 12, 11, kind="hindleg", side="l")
    pn.leg((160, 196), (172, 236), 11, 11, side="l")
    side_body(pn, 122, 180, 70, 36)
    pn.ellipse_part(88, 194, 26, 26, "haunch", "l")
    pn.leg((96, 200), (108, 238), 12, 11, kind="hindleg", side="r")
    pn.leg((170, 196), (156, 238), 11, 11, side="r")
    pn.head(186, 138, tilt=6, s=0.9, eyes="open", look=(0.6, 0))


def pose_stretching(pn):
    """A long play-bow stretch: chest down, rear up, front paws forward."""
    pn.shadow(rx=96)
    pn.tail([(58, 150), (42, 116), (50, 80), (68, 64)], 16)
    pn.leg((72, 168), (62, 236), 12, 11, kind="hindleg", side="l")
    pn.leg((170, 212), (222, 234), 11, 11, side="l")
    side_body(pn, 118, 182, 72, 34, rot=22)
    pn.ellipse_part(78, 160, 26, 28, "haunch", "l")
    pn.leg((88, 172), (86, 238), 12, 11, kind="hindleg", side="r")
    pn.leg((160, 214), (210, 238), 11, 11, side="r")
    pn.head(190, 204, tilt=-8, s=0.82, eyes="happy", mouth="yawn")


def pose_scratch(pn):
    """Up on the hind legs, front paws reaching up to the right (to a scratching post)."""
    pn.shadow(rx=64)
    pn.tail([(96, 214), (66, 230), (44, 222), (36, 200)], 16)
    pn.leg((104, 200), (96, 236), 13, 12, kind="hindleg", side="l")
    pn.ellipse_part(118, 166, 44 * pn.c.girth, 62, "body_front", rot=18)
    pn.leg((140, 140), (186, 86), 11, 12, side="l")
    pn.leg((132, 206), (130, 238), 13, 12, kind="hindleg", side="r")
    pn.leg((150, 150), (196, 110), 11, 12, side="r")
    pn.head(118, 96, tilt=10, s=0.86, eyes="happy", mouth="w")


def pose_eat(pn):
    """Crouched over a bowl (the bowl is the room's), head down to the right."""
    pn.shadow(rx=90)
    pn.tail([(64, 206), (36, 192), (24, 160), (36, 134)], 16)
    side_body(pn, 116, 206, 66, 34)
    pn.ellipse_part(78, 214, 30, 28, "haunch", "l")
    pn.leg((156, 212), (150, 238), 11, 11, side="l")
    pn.leg((170, 212), (176, 238), 11, 11, side="r")
    pn.head(190, 198, tilt=16, s=0.84, eyes="happy", mouth="small")


def pose_eat_sprite(pn):
    """The feeding dialog: face to the viewer, munching from a full bowl."""
    g = pn.c.girth
    pn.shadow(rx=90)
    pn.tail([(176, 232), (210, 236), (230, 214), (232, 190)], 17)
    loaf_body(pn, 128, 196, 74 * g, 48)
    pn.head(128, 140, tilt=0, s=1.0, eyes="happy", mouth="small")
    if not pn.sil:
        bowl(pn.svg, 128, 214, 74)
        # crumbs of joy
        for x, y in ((58, 118), (200, 112), (212, 140)):
            sparkle(pn.svg, x, y, 6)


def bowl(svg, cx, top, w, food="#e88f6a"):
    h = w * 0.42
    svg.ellipse(cx, top + 2, w * 0.46, h * 0.26, fill=food, stroke=P.INK, sw=3)
    for dx, dy in ((-18, -3), (0, -6), (16, -2), (-6, 2)):
        svg.circle(cx + dx * w / 74, top + dy, 7 * w / 74, fill=shade(food, -0.2), stroke=P.INK, sw=1.8)
    svg.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        cx - w / 2, top + 4, cx - w / 2 + 4, top + h, cx - w * 0.28, top + h,
        cx + w * 0.28, top + h, cx + w / 2 - 4, top + h, cx + w / 2, top + 4),
        fill=P.CORAL, stroke=P.INK, sw=3.4)
    svg.path("M%s %sQ%s %s %s %s" % (cx - w * 0.36, top + h * 0.45, cx, top + h * 0.62, cx + w * 0.36,
                                     top + h * 0.45), stroke=P.WHITE, sw=3, cap="round", opacity=0.7)


def sparkle(svg, x, y, r, colour=P.GOLD):
    svg.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        x, y - r, x + r * 0.18, y - r * 0.18, x + r, y, x + r * 0.18, y + r * 0.18, x, y + r,
        x - r * 0.18, y + r * 0.18, x - r, y, x - r * 0.18, y - r * 0.18, x, y - r), fill=colour)


POSES = {
    "idle": pose_idle, "talk": pose_talk, "hungry": pose_hungry, "sick": pose_sick,
    "walk": pose_walk, "back": pose_back_view, "sleep": pose_sleep, "scratch": pose_scratch,
    "stretching": pose_stretching, "eat": pose_eat, "grooming": pose_grooming,
    "special1": pose_special1, "special2": pose_special2,
}


def sprite(c, pose, silhouette=False):
    svg = Svg(SIZE, SIZE)
    POSES[pose](Painter(svg, c, silhouette))
    return svg.text()


def face_sprite(c):
    """Portrait: the idle cat seen close, head and shoulders, on a clear square."""
    svg = Svg(SIZE, SIZE)
    k = 1.55
    svg.open_group(transform(128 - 128 * k, 142 - 100 * k, 0, k))
    pn = Painter(svg, c)
    pn.ow = 3.0
    g = c.girth
    pn.egg_part(128, 182, 42 * g, 57 * g, 62, 58, "body_front")
    if c.fluffy:
        svg.poly(geom.wavy(geom.ellipse(128, 146, 38, 22, 64), 2.5, 12), fill=c.light)
    pn.head(128, 100)
    svg.close_group()
    return svg.text()


def eat_sprite(c):
    svg = Svg(SIZE, SIZE)
    pose_eat_sprite(Painter(svg, c))
    return svg.text()


def hide_sprite(c):
    return sprite(c, "idle", silhouette=True)


def build(out):
    """All cat sprites into the Character atlas: {name: svg text}."""
    for c in COATS:
        out[c.ref + "_idle"] = sprite(c, "idle")
        out[c.ref + "_face"] = face_sprite(c)
        out[c.ref + "_hide"] = hide_sprite(c)
        for pose in POSES:           # the eat pose is also the feeding dialog's eatSpriteName
            out[c.ref + "_" + pose] = sprite(c, pose)
    return out
