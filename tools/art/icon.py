#!/usr/bin/env python3
"""The application icon: the orange tabby's face on a rounded mint tile, in the sprites' style.
Writes packaging/icons/lindenmoor.svg and one PNG per hicolor size (drawn by tools/art/raster,
the game's own nanosvg) as packaging/icons/<n>x<n>/lindenmoor.png.

    python3 tools/art/icon.py           # write the SVG and the PNGs
    python3 tools/art/icon.py --check   # exit 1 when the SVG differs from its generator or a PNG
                                        # is missing"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)

import cats  # noqa: E402
import palette as P  # noqa: E402
from svg import Svg, transform  # noqa: E402

SIZE = 256


def icon_svg():
    svg = Svg(SIZE)
    tile = svg.linear([(0, P.MINT), (1, P.SAGE)])
    svg.rect(12, 12, 232, 232, r=54, fill=tile, stroke=P.INK, sw=6)
    svg.rect(26, 22, 204, 60, r=30, fill=P.WHITE, opacity=0.35)   # the shine along the top
    svg.ellipse(128, 212, 70, 11, fill=P.SHADOW, opacity=0.18)    # the head's shadow
    pn = cats.Painter(svg, cats.coat("cat5"))
    pn.ow = 4.2
    svg.open_group(transform(128, 142, 0, 1.48))
    pn.head(0, 0)
    svg.close_group()
    return svg.text()


def png_path(n):
    return os.path.join(OUT, "%dx%d" % (n, n), "lindenmoor.png")


def main(argv):
    text = icon_svg()
    scalable = os.path.join(OUT, "lindenmoor.svg")
    if "--check" in argv:
        old = open(scalable).read() if os.path.exists(scalable) else None
        missing = [png_path(n) for n in SIZES if not os.path.exists(png_path(n))]
        if old != text or missing:
            print("icon: differs from its generator: %s" % ", ".join(([scalable] if old != text else []) + missing))
            return 1
        return 0
    os.makedirs(OUT, exist_ok=True)
    with open(scalable, "w") as f:
        f.write(text)
    for n in SIZES:
        os.makedirs(os.path.dirname(png_path(n)), exist_ok=True)
        subprocess.run([os.path.join(HERE, "raster"), "png", scalable, png_path(n), str(n), str(n)], check=True)
    print("icon: %s and %d PNG sizes" % (os.path.relpath(scalable, ROOT), len(SIZES)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
