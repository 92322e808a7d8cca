"""Plane geometry for the generators: smooth outlines as point lists and convex clipping, so that
coat markings stay inside a body part without SVG clip paths (nanosvg has none)."""

import math


def ellipse(cx, cy, rx, ry, n=72, rot=0.0):
    c, s = math.cos(rot), math.sin(rot)
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def egg(cx, cy, rx_top, rx_bot, ry_top, ry_bot, n=80):
    """A rounded shape whose width and height differ above and below its centre (convex while the
    two widths are not too far apart)."""
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        st = math.sin(t)
        k = (st + 1) / 2
        rx = rx_top + (rx_bot - rx_top) * k
        ry = ry_bot if st > 0 else ry_top
        out.append((cx + rx * math.cos(t), cy + ry * st))
    return out


def capsule(p0, p1, r0, r1=None, n=20):
    """A stadium from p0 to p1 with end radii r0 and r1 (convex)."""
    r1 = r0 if r1 is None else r1
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    a = math.atan2(dy, dx)
    out = []
    for i in range(n + 1):
        t = a + math.pi / 2 + math.pi * i / n
        out.append((p0[0] + r0 * math.cos(t), p0[1] + r0 * math.sin(t)))
    for i in range(n + 1):
        t = a - math.pi / 2 + math.pi * i / n
        out.append((p1[0] + r1 * math.cos(t), p1[1] + r1 * math.sin(t)))
    return out


def rounded(pts, r, n=8):
    """A convex polygon with its corners rounded by radius r."""
    out = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        v1 = _unit(p0[0] - p1[0], p0[1] - p1[1])
        v2 = _unit(p2[0] - p1[0], p2[1] - p1[1])
        ang = math.acos(max(-1.0, min(1.0, v1[0] * v2[0] + v1[1] * v2[1])))
        d = r / math.tan(ang / 2) if ang > 1e-6 else 0
        a = (p1[0] + v1[0] * d, p1[1] + v1[1] * d)
        b = (p1[0] + v2[0] * d, p1[1] + v2[1] * d)
        for j in range(n + 1):
            t = j / n
            # quadratic curve through the corner: close enough to an arc, stays convex
            x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0]
            y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]
            out.append((x, y))
    return out


def _unit(x, y):
    d = math.hypot(x, y) or 1.0
    return x / d, y / d


def smooth(points, per=10, closed=False):
    """Catmull-Rom curve through the points."""
    pts = list(points)
    if len(pts) < 3:
        return pts
    out = []
    m = len(pts)
    rng = range(m) if closed else range(m - 1)
    for i in rng:
        p0 = pts[(i - 1) % m] if closed else pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        p3 = pts[(i + 2) % m] if closed else pts[min(i + 2, m - 1)]
        for j in range(per):
            t = j / per
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    if not closed:
        out.append(pts[-1])
    return out


def band(center, w0, w1=None):
    """A band along a centre line whose width goes from w0 to w1 (0 gives a tapered stripe)."""
    w1 = w0 if w1 is None else w1
    n = len(center)
    left, right = [], []
    for i, (x, y) in enumerate(center):
        a = center[max(i - 1, 0)]
        b = center[min(i + 1, n - 1)]
        nx, ny = _unit(-(b[1] - a[1]), b[0] - a[0])
        w = (w0 + (w1 - w0) * (i / (n - 1 if n > 1 else 1))) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def _area(poly):
    return sum(poly[i - 1][0] * poly[i][1] - poly[i][0] * poly[i - 1][1] for i in range(len(poly))) / 2


def clip(subject, convex):
    """Sutherland-Hodgman: the part of subject inside the convex polygon."""
    if _area(convex) < 0:
        convex = convex[::-1]
    out = list(subject)
    m = len(convex)
    for i in range(m):
        if not out:
            break
        a, b = convex[i], convex[(i + 1) % m]
        inp, out = out, []

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def cross(p, q):
            dx1, dy1 = q[0] - p[0], q[1] - p[1]
            dx2, dy2 = b[0] - a[0], b[1] - a[1]
            den = dx1 * dy2 - dy1 * dx2
            if abs(den) < 1e-12:
                return p
            t = ((a[0] - p[0]) * dy2 - (a[1] - p[1]) * dx2) / den
            return (p[0] + dx1 * t, p[1] + dy1 * t)

        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            if inside(q):
                if not inside(p):
                    out.append(cross(p, q))
                out.append(q)
            elif inside(p):
                out.append(cross(p, q))
    return out


def mirror(pts, cx):
    return [(2 * cx - x, y) for x, y in pts][::-1]


def move(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def scale(pts, cx, cy, sx, sy=None):
    sy = sx if sy is None else sy
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in pts]


def rotate(pts, cx, cy, a):
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def wavy(pts, amp, waves):
    """Outline pushed in and out along its normal: a fluffy fur edge."""
    n = len(pts)
    cx = sum(p[0] for p in pts) / n
    cy = sum(p[1] for p in pts) / n
    out = []
    for i, (x, y) in enumerate(pts):
        k = 1 + amp * math.sin(2 * math.pi * waves * i / n) / max(math.hypot(x - cx, y - cy), 1)
        out.append((cx + (x - cx) * k, cy + (y - cy) * k))
    return out
