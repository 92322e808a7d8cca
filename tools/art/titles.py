#!/usr/bin/env python3
"""Title images of the loading screen, one per language (assets/Locale/Title/load_*.png): the
game's name in the game's own fonts on a cream plaque, with Mochi and Pepper peeking over it.
The illustration is an SVG drawn by nanosvg; the letters are set with SDL_ttf (tools/art/raster).

    python3 tools/art/titles.py           # write the titles
    python3 tools/art/titles.py --check   # exit 1 when a committed title differs from its generator
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))

import cats  # noqa: E402
import palette as P  # noqa: E402
import symbols as S  # noqa: E402
from svg import Svg, transform  # noqa: E402

W, H = 640, 400
NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
NANUM = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"
NOTO_FACE = {"jp": 0, "kr": 1, "cn": 2, "tw": 3, "en": 0}

# (file stem, title, font, face, size, latin subtitle)
TITLES = [
    ("load_kr", "린덴무어", NANUM, 0, 104, True),
    ("load_en", "Lindenmoor", NOTO, NOTO_FACE["en"], 84, False),
    ("load_jp", "リンデンムーア", NOTO, NOTO_FACE["jp"], 76, True),
    ("load_tw", "林登沐爾", NOTO, NOTO_FACE["tw"], 100, True),
    ("load_cn", "林登沐尔", NOTO, NOTO_FACE["cn"], 100, True),
]


def background(subtitle):
    svg = Svg(W, H)
    # the plaque, with a soft shadow and a scalloped trim
    svg.rect(36, 154, 568, 200, r=60, fill=P.SHADOW, opacity=0.18)
    svg.rect(30, 140, 580, 200, r=60, fill=P.CORAL_DEEP, stroke=P.INK, sw=6)
    svg.rect(30, 132, 580, 196, r=60, fill=P.CREAM, stroke=P.INK, sw=6)
    svg.rect(48, 148, 544, 164, r=46, stroke=P.PEACH, sw=4)
    if subtitle:
        svg.rect(230, 296, 180, 34, r=17, fill=P.CORAL, stroke=P.INK, sw=4)
    # Mochi on the left and Pepper on the right, paws over the edge
    for ref, x, tilt in (("cat1", 150, -8), ("cat2", 490, 8)):
        pn = cats.Painter(svg, cats.coat(ref))
        pn.head(x, 92, tilt=tilt, s=1.05, eyes="open" if ref == "cat2" else "happy", look=(0, 0.3))
        for dx in (-26, 26):
            pn.ellipse_part(x + dx, 136, 17, 12, "leg", "l")
            svg.line(x + dx - 5, 138, x + dx - 5, 145, pn.c.ink, 2.2)
            svg.line(x + dx + 5, 138, x + dx + 5, 145, pn.c.ink, 2.2)
    S.heart(svg, 320, 110, 16)
    for x, y, r in ((284, 84, 9), (360, 70, 12), (70, 330, 10), (586, 312, 11), (44, 96, 8), (606, 104, 9)):
        S.sparkle(svg, x, y, r, P.GOLD)
    return svg.text()


def build(out_dir, tmp):
    """Writes every title into out_dir (the illustrations' SVGs go to tmp)."""
    raster = os.path.join(HERE, "raster")
    for stem, title, font, face, size, sub in TITLES:
        bg = os.path.join(tmp, stem + "_bg.svg")
        with open(bg, "w") as f:
            f.write(background(sub))
        top = 236 - int(size * 0.74) - (14 if sub else 0) + (14 if font == NANUM else 0)
        texts = [font, str(face), str(size), "320", str(top), "5b4036", "11", "5b4036", title,
                 font, str(face), str(size), "320", str(top), "f0806a", "5", "ffffff", title]
        if sub:
            texts += [NOTO, "0", "20", "320", "298", "ffffff", "0", "000000", "LINDENMOOR"]
        subprocess.check_call([raster, "title", os.path.join(out_dir, stem + ".png"), str(W), str(H), bg] + texts)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check(out_dir):
    """Renders the titles afresh and names those that differ from the committed files."""
    with tempfile.TemporaryDirectory() as tmp:
        build(tmp, tmp)
        return [stem for stem, *_ in TITLES
                if not os.path.exists(os.path.join(out_dir, stem + ".png"))
                or read(os.path.join(out_dir, stem + ".png")) != read(os.path.join(tmp, stem + ".png"))]


def main(argv):
    out_dir = os.path.join(ROOT, "assets", "Locale", "Title")
    if "--check" in argv:
        differ = check(out_dir)
        if differ:
            print("titles: %d file(s) differ from their generator: %s" % (len(differ), ", ".join(differ)))
            return 1
        return 0
    tmp = os.path.join(ROOT, "build", "art")
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(tmp, exist_ok=True)
    build(out_dir, tmp)
    for stem, *_ in TITLES:
        print(stem)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
