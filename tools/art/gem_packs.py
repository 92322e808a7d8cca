"""The gem packs of the gem store tab: piles of gems that grow with the pack (one sprite per
repeatable pack in the store's order) and the one-time pack's chest."""

import palette as P
import symbols as S
from svg import Svg, shade

SIZE = 128
# rows of each pile from the bottom (gem count per row) and the gem size
PILES = [((3,), 26), ((3, 2), 22), ((4, 3, 2), 18), ((5, 4, 3, 2), 15)]


def _shadow(svg, width, y=SIZE - 14):
    svg.ellipse(SIZE / 2, y, width / 2, 8, fill=P.SHADOW, opacity=0.18)


def _base(rows, r):
    """The bottom of a pile centred in the sprite."""
    return (SIZE + (len(rows) - 1) * r * 1.25 + r * 1.4) / 2


def pile(svg, rows, r, base_y=None):
    """Gems stacked in rows, each row sitting between the gems of the row below."""
    step = r * 1.7
    base_y = _base(rows, r) if base_y is None else base_y
    for level, count in enumerate(rows):
        y = base_y - level * r * 1.25 - r * 0.4
        x0 = SIZE / 2 - (count - 1) * step / 2
        for i in range(count):
            tint = P.GEM if (i + level) % 3 else "#7fd6e6"
            S.gem(svg, x0 + i * step, y, r, fill=tint)


def chest(svg):
    """A small wooden chest brimming with gems, a gold ribbon star on its lid."""
    body_top, body_bot = 66, SIZE - 18
    pile(svg, (4, 3), 15, base_y=body_top + 6)
    svg.rect(18, body_top, SIZE - 36, body_bot - body_top, r=8, fill=P.WOOD, stroke=P.INK, sw=4)
    svg.rect(18, body_top, SIZE - 36, 14, r=6, fill=shade(P.WOOD, -0.12), stroke=P.INK, sw=4)
    for x in (34, SIZE - 34):
        svg.rect(x - 5, body_top, 10, body_bot - body_top, fill=P.GOLD, stroke=P.INK, sw=2.5)
    svg.rect(SIZE / 2 - 9, body_top + 8, 18, 20, r=4, fill=P.GOLD, stroke=P.INK, sw=2.5)
    S.star(svg, SIZE - 24, 26, 14)
    S.sparkle(svg, 22, 30, 9)


def build(out):
    for i, (rows, r) in enumerate(PILES):
        svg = Svg(SIZE, SIZE)
        _shadow(svg, 40 + 16 * i, _base(rows, r) + 4)
        pile(svg, rows, r)
        if i >= 2:
            S.sparkle(svg, SIZE - 20, 22, 8 + 2 * i)
        out["icon_gem_pack_%d" % (i + 1)] = svg.text()
    svg = Svg(SIZE, SIZE)
    _shadow(svg, 96)
    chest(svg)
    out["icon_gem_pack_once"] = svg.text()
    return out
