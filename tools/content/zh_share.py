#!/usr/bin/env python3
"""How much of the Simplified Chinese is the Traditional text run through a converter: the share of
texts whose zh-CN equals OpenCC's Taiwan-to-mainland conversion (config tw2sp) of their zh-TW.

    python3 tools/content/zh_share.py [--all | --prefix NPC/ ...] [--cat Cat_3] [--list]

counts the story lines (talks, walks and letters: EVENT/ and MEMO/ keys) by default, every text
with --all, the texts whose keys start with a --prefix (repeatable) with --prefix; --cat keeps one
cat's stories, --list prints the keys of the identical lines. Needs
the opencc command (Debian package opencc) and says so, exiting 0, when it is missing."""

import argparse
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LOCALE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Data", "Locale.json")
DATA = os.path.dirname(LOCALE)
STORY_PREFIXES = ("EVENT/", "MEMO/")
# A line break inside a text travels through the converter as a paragraph separator, so that one
# text is one line of its input.
BREAK = "\u2029"


def convert(texts):
    """The tw2sp conversions of `texts`, in order."""
    joined = "\n".join(t.replace("\n", BREAK) for t in texts) + "\n"
    out = subprocess.run(["opencc", "-c", "tw2sp"], input=joined, capture_output=True, text=True, check=True).stdout
    lines = out.split("\n")[:len(texts)]
    if len(lines) != len(texts):
        raise RuntimeError("opencc returned %d lines for %d texts" % (len(lines), len(texts)))
    return [line.replace(BREAK, "\n") for line in lines]


def story_cats():
    """{locale key: cat id} for every text of an event or memo."""
    owner = {}
    with open(os.path.join(DATA, "Event.json"), encoding="utf-8") as f:
        for e in json.load(f)["stockz"]:
            keys = [s["page"] for s in e["scriptz"]] + [k for c in e["choisez"] for k in (c["title"], c["page"]) if k]
            owner.update({k: e["catId"] for k in keys})
    with open(os.path.join(DATA, "Memo.json"), encoding="utf-8") as f:
        owner.update({m["comment"]: m["catGroupId"] for m in json.load(f)["stockz"]})
    return owner


def chosen(records, prefixes, cat):
    """The records whose keys start with one of `prefixes` (every record for an empty one) and,
    with `cat`, belong to that cat's stories."""
    owner = story_cats() if cat else {}
    return [r for r in records
            if r["id"].startswith(tuple(prefixes)) and (not cat or owner.get(r["id"]) == cat)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--all", action="store_true", help="count every text, not only the story lines")
    ap.add_argument("--prefix", action="append", help="count the texts whose keys start with this")
    ap.add_argument("--cat", help="count one cat's stories only (e.g. Cat_3)")
    ap.add_argument("--list", action="store_true", help="print the keys of the identical lines")
    args = ap.parse_args()
    if not shutil.which("opencc"):
        print("zh_share: opencc is not installed (apt-get install opencc); nothing measured")
        return 0
    with open(LOCALE, encoding="utf-8") as f:
        prefixes = ("",) if args.all else args.prefix or STORY_PREFIXES
        records = chosen(json.load(f)["stockz"], prefixes, args.cat)
    if not records:
        print("zh_share: no texts to measure")
        return 1
    converted = convert([r["t_chinese"] for r in records])
    same = [r["id"] for r, c in zip(records, converted) if c == r["s_chinese"]]
    if args.list:
        print("\n".join(same))
    what = "texts" if args.all or args.prefix else "story lines"
    print("zh_share: %d of %d %s (%.1f %%) are the tw2sp conversion of zh-TW"
          % (len(same), len(records), what, 100.0 * len(same) / len(records)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
