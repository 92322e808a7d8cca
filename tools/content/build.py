#!/usr/bin/env python3
"""Builds Lindenmoor's table files from the sources in tools/content/src.

    python3 tools/content/build.py

writes assets/Data/{Cat,LevelUp,Item,Shop,Job,CatState,Mileage,Achieve,NpcSpeak,Common,Event,Memo}.json
and tools/content/locale/content.json (the texts of those tables), then merges every fragment of
tools/content/locale/*.json, in file-name order, into assets/Data/Locale.json, and writes the
sandbox services' files assets/Sandbox/{Store,Video}.json (src/sandbox.py). The first events
(src/events_first.json) and memos (src/memos_first.json) are records written by hand, their texts
in locale/stories.json; the later ones are written in the tales modules.
Exits with status 1 and a list of problems when the content does not hold together.

    python3 tools/content/build.py --check

writes nothing and fails when a committed output differs from what the sources give.
"""

import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "src"))

import lib  # noqa: E402
import sandbox  # noqa: E402
import tables  # noqa: E402
import verify  # noqa: E402

DATA = os.path.join(ROOT, "assets", "Data")
SANDBOX = os.path.join(ROOT, "assets", "Sandbox")
LOCALE_DIR = os.path.join(HERE, "locale")
OWN_FRAGMENT = "content.json"


def merge_locale(own_path, own_records):
    """Concatenates every locale fragment in file-name order; a key may appear only once."""
    merged, seen, problems = [], {}, []
    paths = set(glob.glob(os.path.join(LOCALE_DIR, "*.json"))) | {own_path}
    for path in sorted(paths):
        name = os.path.basename(path)
        for record in (own_records if path == own_path else lib.read_json(path)):
            key = record.get("id", "")
            if key in seen:
                problems.append("locale key %s is in both %s and %s" % (key, seen[key], name))
                continue
            seen[key] = name
            merged.append({"id": key, **{lang: record.get(lang, "") for lang in lib.LANGS}})
    return merged, problems


def outputs():
    """Every generated file with its content; the locale merge reads the fragments on disk with
    this run's own fragment in place of the stored one."""
    texts = lib.Texts()
    files = {os.path.join(DATA, name + ".json"): value for name, value in tables.build(texts).items()}
    own = os.path.join(LOCALE_DIR, OWN_FRAGMENT)
    files[own] = texts.records
    files.update({os.path.join(SANDBOX, name + ".json"): value for name, value in sandbox.build().items()})
    locale, problems = merge_locale(own, texts.records)
    files[os.path.join(DATA, "Locale.json")] = {"stockz": locale}
    return files, locale, problems


def main():
    check_only = "--check" in sys.argv[1:]
    files, locale, problems = outputs()
    for path, value in files.items():
        if check_only:
            if not lib.same_as_file(path, value):
                problems.append("%s is not what the sources give: run tools/content/build.py"
                                % os.path.relpath(path, ROOT))
        else:
            lib.write_json(path, value)
    problems += verify.check(DATA, locale)
    voice_problems, warnings = verify.check_voices(DATA, locale)
    problems += voice_problems
    for w in warnings:
        print("content: warning: " + w, file=sys.stderr)
    for p in problems:
        print("content: " + p, file=sys.stderr)
    print("content: %d files, %d texts%s%s" % (len(files), len(locale),
                                               ", %d warnings" % len(warnings) if warnings else "",
                                               ", %d problems" % len(problems) if problems else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
