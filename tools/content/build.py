#!/usr/bin/env python3
"""Builds Lindenmoor's table files from the sources in tools/content/src.

    python3 tools/content/build.py

writes assets/Data/{Cat,LevelUp,Item,Shop,Job,CatState,Mileage,Achieve,NpcSpeak,Common}.json and
tools/content/locale/content.json (the texts of those tables), then merges every fragment of
tools/content/locale/*.json, in file-name order, into assets/Data/Locale.json. Event.json and
Memo.json are written by hand elsewhere; their locale keys are checked here too when they exist.
Exits with status 1 and a list of problems when the content does not hold together.
"""

import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "src"))

import lib  # noqa: E402
import tables  # noqa: E402
import verify  # noqa: E402

DATA = os.path.join(ROOT, "assets", "Data")
LOCALE_DIR = os.path.join(HERE, "locale")
OWN_FRAGMENT = "content.json"


def merge_locale():
    """Concatenates every locale fragment in file-name order; a key may appear only once."""
    merged, seen, problems = [], {}, []
    for path in sorted(glob.glob(os.path.join(LOCALE_DIR, "*.json"))):
        name = os.path.basename(path)
        for record in lib.read_json(path):
            key = record.get("id", "")
            if key in seen:
                problems.append("locale key %s is in both %s and %s" % (key, seen[key], name))
                continue
            seen[key] = name
            merged.append({"id": key, **{lang: record.get(lang, "") for lang in lib.LANGS}})
    return merged, problems


def main():
    texts = lib.Texts()
    built = tables.build(texts)
    for name, value in built.items():
        lib.write_json(os.path.join(DATA, name + ".json"), value)
    lib.write_json(os.path.join(LOCALE_DIR, OWN_FRAGMENT), texts.records)
    locale, problems = merge_locale()
    lib.write_json(os.path.join(DATA, "Locale.json"), {"stockz": locale})
    problems += verify.check(DATA, locale)
    for p in problems:
        print("content: " + p, file=sys.stderr)
    print("content: %d tables, %d texts%s" % (len(built) + 1, len(locale),
                                             ", %d problems" % len(problems) if problems else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
