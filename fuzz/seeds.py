#!/usr/bin/env python3
"""Seeds a fuzz target's corpus folder from the shipped files: usage seeds.py TARGET DIR."""

import glob
import hashlib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
ACCOUNTS = sorted(glob.glob(os.path.join(ROOT, "tests", "scenarios", "accounts", "*.json")))


def table_files():
    """The table files in the order of the table target's first byte: the common table, then the
    list tables as LM_FOR_EACH_LIST_TABLE in src/data/Tables.h names them."""
    with open(os.path.join(ROOT, "src", "data", "Tables.h"), encoding="utf-8") as f:
        text = f.read()
    body = text[text.index("#define LM_FOR_EACH_LIST_TABLE"):]
    body = body[:body.index("\n\n")]
    return ["Common"] + re.findall(r'X\(\w+, \w+, "(\w+)"', body)


TABLES = table_files()
CONFIG = b'{"localeType":1,"isBgm":true,"isSfx":false,"lastVersion":"0.1.0"}'


def read(path):
    with open(path, "rb") as f:
        return f.read()


def seeds(target):
    if target == "table":
        return [bytes([i]) + read(os.path.join(ASSETS, "Data", n + ".json")) for i, n in enumerate(TABLES)]
    if target == "saved_record":
        return [b"\0" + read(a) for a in ACCOUNTS] + [b"\1" + CONFIG]
    if target == "rules":
        actions = bytes(range(2, 34))  # every action once, with small arguments
        return [bytes([len(actions)]) + actions + read(a) for a in ACCOUNTS]
    if target == "cloud_text":
        return [read(a) for a in ACCOUNTS]
    if target == "layout":
        return [read(p) for p in sorted(glob.glob(os.path.join(ASSETS, "Scenes", "*.json")))]
    if target == "svg":
        return [read(p) for p in sorted(glob.glob(os.path.join(ASSETS, "Atlas", "**", "*.svg"), recursive=True))[:300]]
    if target == "script":
        return [read(p) for p in sorted(glob.glob(os.path.join(ROOT, "tests", "scenarios", "**", "*.lms"), recursive=True))]
    if target == "text":
        import json
        rows = json.loads(read(os.path.join(ASSETS, "Data", "Locale.json")))["stockz"][:400]
        return [bytes([i % 256]) + v.encode() for i, r in enumerate(rows) for k, v in r.items() if k != "id"]
    sys.exit("seeds.py: unknown target " + target)


def main():
    target, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for data in seeds(target):
        name = hashlib.sha1(data).hexdigest()
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
