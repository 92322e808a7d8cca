"""A small SVG writer limited to what SDL_image's nanosvg draws: hex colours, paths, basic shapes,
groups with transforms, linear and radial gradients and opacity. No text, CSS, filters or masks."""

import math
import re

HEX = re.compile(r"^#[0-9a-f]{6}$")
NUM = re.compile(r"-?\d+\.\d+")


def tidy(d, digits=1):
    """Path or transform text with every number rounded (one decimal is plenty for paths)."""
    if digits == 1:
        return NUM.sub(lambda m: fmt(float(m.group())), d)
    return NUM.sub(lambda m: ("%%.%df" % digits % float(m.group())).rstrip("0").rstrip("."), d)


def fmt(v):
    """Shortest fixed-point text of a number (one decimal is plenty at sprite size)."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a, 1 gives b)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def shade(c, t):
    """Darker (t > 0) or lighter (t < 0) version of a colour."""
    return mix(c, "#2a1c18", t) if t >= 0 else mix(c, "#ffffff", -t)


def path_d(pts, close=True):
    if not pts:
        return ""
    out = ["M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    out += ["L%s %s" % (fmt(x), fmt(y)) for x, y in pts[1:]]
    if close:
        out.append("Z")
    return "".join(out)


class Svg:
    """An SVG document assembled from element strings."""

    def __init__(self, w, h=None):
        self.w, self.h = w, (w if h is None else h)
        self.defs = []
        self.body = []
        self._ids = 0

    # -- attributes ---------------------------------------------------------------------------
    @staticmethod
    def _paint(fill=None, stroke=None, sw=None, opacity=None, cap=None, join="round"):
        a = []
        for c in (fill, stroke):
            if c is not None and not c.startswith("url(") and c != "none":
                assert HEX.match(c), "colour must be #rrggbb: %r" % c
        a.append('fill="%s"' % (fill if fill else "none"))
        if stroke:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="%s"' % (stroke, fmt(sw or 1), join))
            if cap:
                a.append('stroke-linecap="%s"' % cap)
        if opacity is not None and opacity < 1:
            a.append('opacity="%s"' % ("%.2f" % opacity))
        return " ".join(a)

    def add(self, s):
        self.body.append(s)

    # -- gradients ----------------------------------------------------------------------------
    def _gid(self):
        self._ids += 1
        return "g%d" % self._ids

    # Gradient coordinates: fractions of the shape's box. nanosvg reads plain numbers in
    # objectBoundingBox units as pixels, so they are written as percentages.
    @staticmethod
    def _frac(v):
        return "%s%%" % fmt(v * 100)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over the shape's box; stops are (offset, colour[, opacity])."""
        gid = self._gid()
        f = self._frac
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._gid()
        f = self._frac
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
            gid, f(cx), f(cy), f(r), self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            op = ' stop-opacity="%.2f"' % s[2] if len(s) > 2 else ""
            assert HEX.match(s[1]), s
            out.append('<stop offset="%.3f" stop-color="%s"%s/>' % (s[0], s[1], op))
        return "".join(out)

    # -- shapes -------------------------------------------------------------------------------
    def poly(self, pts, fill=None, stroke=None, sw=None, opacity=None, close=True, cap="round"):
        if len(pts) < 2:
            return
        self.add('<path d="%s" %s/>' % (path_d(pts, close), self._paint(fill, stroke, sw, opacity,
                                                                         cap if not close else None)))

    def path(self, d, fill=None, stroke=None, sw=None, opacity=None, cap=None):
        self.add('<path d="%s" %s/>' % (tidy(d), self._paint(fill, stroke, sw, opacity, cap)))

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, opacity=None):
        self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r),
                                                          self._paint(fill, stroke, sw, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._paint(fill, stroke, sw, opacity)))

    def rect(self, x, y, w, h, r=0, fill=None, stroke=None, sw=None, opacity=None):
        rr = ' rx="%s" ry="%s"' % (fmt(r), fmt(r)) if r else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), rr, self._paint(fill, stroke, sw, opacity)))

    def line(self, x1, y1, x2, y2, stroke, sw, opacity=None, cap="round"):
        self.add('<path d="M%s %sL%s %s" %s/>' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2),
                                                 self._paint(None, stroke, sw, opacity, cap)))

    def open_group(self, transform=None, opacity=None):
        a = ""
        if transform:
            a += ' transform="%s"' % tidy(transform, 3)
        if opacity is not None and opacity < 1:
            a += ' opacity="%.2f"' % opacity
        self.add("<g%s>" % a)

    def close_group(self):
        self.add("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '%s%s\n</svg>\n' % (self.w, self.h, self.w, self.h,
                                    ("<defs>" + "".join(self.defs) + "</defs>\n") if self.defs else "",
                                    "\n".join(self.body)))


def transform(tx=0, ty=0, rot=0, sx=1, sy=None):
    """Text of a translate / rotate / scale transform (applied scale first)."""
    sy = sx if sy is None else sy
    parts = []
    if tx or ty:
        parts.append("translate(%s %s)" % (fmt(tx), fmt(ty)))
    if rot:
        parts.append("rotate(%s)" % fmt(rot))
    if sx != 1 or sy != 1:
        parts.append("scale(%s %s)" % ("%.3f" % sx, "%.3f" % sy))
    return " ".join(parts) if parts else None


def deg(a):
    return a * math.pi / 180.0
