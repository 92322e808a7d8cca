#!/usr/bin/env python3
"""Medians over many seeds of the rules' own simulation, for the pace section of docs/content.md.

    python3 tools/content/simstats.py BINARY [DAYS] [SEEDS] [ASSETS]

runs `BINARY --simulate DAYS --seed N --assets ASSETS` for N = 1 .. SEEDS (defaults 90, 20,
assets) and prints, as medians with their range: when the third cat moves in, the day each cat
reaches each level, the rooms' grades on chosen days, the balances, the day of the last
level-up, move-in and cat god step, the day of the last new story, letter, furniture piece and
achievement, the longest waits for something new and something new written, the gold and gems
spent and held per month of 30 days, how many stories were played 0, 1, 2, … times, and
each cat's plays per story before it reached level 8."""

import concurrent.futures
import os
import re
import statistics
import subprocess
import sys

DAY = re.compile(r"^day (\d+): .*?; ([\d,]+) gold, ([\d,]+) gems, ([\d,]+) hearts; levels (.*?); room grades ([\d ]+);",
                 re.M)
EVENT = re.compile(r"^  (\d\d):(\d\d)  (.+)$", re.M)
LEVEL_ROW = re.compile(r"^(\w+) +((?:-|\d+)(?: +(?:-|\d+)){7})$", re.M)
HISTOGRAM = re.compile(r"^stories by times played: (.*)$", re.M)
TOP_LEVEL = re.compile(r"^plays per story before level 8: (.*)$", re.M)
LAST_NEW = re.compile(r"^last new story: (.*?); letter: (.*?); furniture piece: (.*?); achievement: (.*)$", re.M)
LAST_NEW_KINDS = ("story", "letter", "furniture piece", "achievement")
QUIET = re.compile(r"^longest wait for something new: (\d+) days \(after day (\d+)\)$", re.M)
QUIET_WRITTEN = re.compile(r"^longest wait for something new written: (\d+) days \(after day (\d+)\)$", re.M)
MONTH = re.compile(r"^spent in days (\d+)-(\d+): ([\d,]+) gold, ([\d,]+) gems; held on day \d+: ([\d,]+) gold, "
                   r"([\d,]+) gems$", re.M)
GRADE_DAYS = (15, 30, 45, 60, 90, 120, 150, 180)


def day_or_none(text):
    return None if text == "-" else int(text.split()[1])


def closing_lines(out, runs):
    m = LAST_NEW.search(out)
    runs["last_of"] = [day_or_none(m.group(i)) for i in range(1, 5)] if m else [None] * 4
    m = HISTOGRAM.search(out)
    bins = [b.split("x ") for b in m.group(1).split(", ")] if m else []
    runs["histogram"] = {int(n): int(count) for n, count in bins}
    m = QUIET.search(out)
    runs["quiet"] = (int(m.group(1)), int(m.group(2))) if m else (None, None)
    m = QUIET_WRITTEN.search(out)
    runs["quiet_written"] = (int(m.group(1)), int(m.group(2))) if m else (None, None)
    runs["months"] = [tuple(int(m.group(i).replace(",", "")) for i in (2, 3, 4, 5, 6)) for m in MONTH.finditer(out)]
    runs["top_level"] = {}
    m = TOP_LEVEL.search(out)
    for cell in (m.group(1).split("; ") if m else []):
        name, value = cell.split(" ", 1)
        runs["top_level"][name] = None if value == "-" else float(value.split()[0])


def run(binary, days, seed, assets):
    out = subprocess.run([binary, "--simulate", str(days), "--seed", str(seed), "--assets", assets],
                         capture_output=True, text=True, check=True).stdout
    runs = {"grades": {}, "balances": {}, "third": None, "levels": {}, "last_new": 0.0, "all4": None, "all5": None}
    day, moved = 1, 0
    for line in out.splitlines():
        m = DAY.match(line)
        if m:
            day = int(m.group(1)) + 1
            grades = [int(x) for x in m.group(6).split()]
            runs["grades"][day - 1] = grades
            runs["balances"][day - 1] = tuple(int(m.group(i).replace(",", "")) for i in (2, 3, 4))
            for key, grade in (("all4", 4), ("all5", 5)):
                if runs[key] is None and len(grades) == 8 and min(grades) >= grade:
                    runs[key] = day - 1
            continue
        m = EVENT.match(line)
        if m:
            at = day - 1 + (int(m.group(1)) * 60 + int(m.group(2))) / 1440.0
            if "moves in" in m.group(3):
                moved += 1
                if moved == 1 and runs["third"] is None:
                    runs["third"] = at
            runs["last_new"] = max(runs["last_new"], at)
    for m in LEVEL_ROW.finditer(out):
        runs["levels"][m.group(1)] = [None if v == "-" else int(v) for v in m.group(2).split()]
    closing_lines(out, runs)
    return runs


def med(values):
    values = sorted(v for v in values if v is not None)
    if not values:
        return "-"
    return "%s (%s-%s)" % (fmt(statistics.median(values)), fmt(values[0]), fmt(values[-1]))


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def main():
    binary = sys.argv[1]
    days = int(sys.argv[2]) if len(sys.argv) > 2 else 90
    seeds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    assets = sys.argv[4] if len(sys.argv) > 4 else "assets"
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        runs = list(pool.map(lambda seed: run(binary, days, seed, assets), range(1, seeds + 1)))
    print("third cat moves in, day: %s" % med(r["third"] for r in runs))
    print("all eight rooms at grade 4 or more, first day: %s" % med(r["all4"] for r in runs))
    print("all eight rooms at five stars, first day: %s" % med(r["all5"] for r in runs))
    print("longest wait for something new, days: %s; per seed: %s" % (
        med(r["quiet"][0] for r in runs), ", ".join("%s after day %s" % r["quiet"] for r in runs)))
    print("longest wait for something new written, days: %s; per seed: %s" % (
        med(r["quiet_written"][0] for r in runs), ", ".join("%s after day %s" % r["quiet_written"] for r in runs)))
    print("stories played more than 15 times: %s; runs with every story played: %d of %d" % (
        med(sum(v for n, v in r["histogram"].items() if n > 15) for r in runs),
        sum(1 for r in runs if r["histogram"].get(0, 0) == 0), len(runs)))
    for i, month in enumerate(runs[0]["months"]):
        cells = [med(r["months"][i][k] for r in runs if len(r["months"]) > i) for k in (1, 2, 3, 4)]
        print("days to %d: spent %s gold, %s gems; held %s gold, %s gems" % (month[0], *cells))
    print("last move-in, level-up or cat god step, day: %s" % med(r["last_new"] for r in runs))
    for i, kind in enumerate(LAST_NEW_KINDS):
        print("last new %s, day: %s" % (kind, med(r["last_of"][i] for r in runs)))
    most = max((max(r["histogram"], default=0) for r in runs), default=0)
    print("stories played n times (median, range): %s" % "; ".join(
        "%dx %s" % (n, med(r["histogram"].get(n, 0) for r in runs)) for n in range(most + 1)))
    print("plays per story before level 8 (median, range): %s" % "; ".join(
        "%s %s" % (cat, med(r["top_level"].get(cat) for r in runs)) for cat in runs[0]["top_level"]))
    print("\nday each cat reaches each level (median, range)")
    for cat in runs[0]["levels"]:
        cells = [med(r["levels"].get(cat, [None] * 8)[i] for r in runs) for i in range(8)]
        print("%-8s %s" % (cat, " | ".join(cells)))
    print("\nroom grades (median per room, cat order) and balances (gold, gems, hearts; median)")
    for d in GRADE_DAYS:
        if d > days:
            continue
        rooms = [statistics.median(r["grades"][d][i] for r in runs if len(r["grades"].get(d, [])) > i)
                 for i in range(8)]
        bal = [statistics.median(r["balances"][d][i] for r in runs) for i in range(3)]
        print("day %2d: grades %s; %s gold, %s gems, %s hearts" % (
            d, " ".join(fmt(g) for g in rooms), *(format(int(b), ",") for b in bal)))


if __name__ == "__main__":
    sys.exit(main())
