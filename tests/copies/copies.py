#!/usr/bin/env python3
"""The real game on a data folder shared or lost while it runs.

  copies.py --game BIN --assets DIR --work DIR --case second-copy|vanished-folder|quit-signals

second-copy: while one copy runs on a folder, a second copy on it stops at once with "Lindenmoor
is already running" and the folder on standard error and exit status 3, writing nothing there; a
copy on another folder runs; once the first copy ends, a copy on its folder runs again.

vanished-folder: the data folder is removed while the game runs (its store holding an account,
the settings and a damaged account kept aside); the game says so once, makes the folder and the
store again, and every record is on disk when it ends.

quit-signals: SIGTERM, SIGINT or SIGHUP during play ends the run through its quit path: the
exit save runs, the log says why, and the status is 128 + the signal's number.
"""

import argparse
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

ALREADY_RUNNING = 3
ENV = dict(os.environ, LANGUAGE="", LC_ALL="en_US.UTF-8", SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")


class Failure(Exception):
    pass


class Game:
    """One headless run, its standard error kept in a file."""

    def __init__(self, args, work, name, data, script=None):
        self.stderr_path = work / f"{name}.stderr"
        self.stderr = open(self.stderr_path, "w+b")
        command = [args.game, "--headless", "--assets", args.assets, "--data-dir", str(data),
                   "--clock", "2026-03-01T09:00:00", "--seed", "7"]
        if script:
            path = work / f"{name}.lms"
            path.write_text(script)
            command += ["--script", str(path)]
        self.proc = subprocess.Popen(command, cwd=work, env=ENV, stdout=subprocess.DEVNULL, stderr=self.stderr)

    def text(self):
        return self.stderr_path.read_text(errors="replace")

    def wait_for(self, mark, timeout=120):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.proc.poll() is None:
            if mark in self.text():
                return
            time.sleep(0.002)
        raise Failure(f"no '{mark}' from the game:\n{self.text()[-3000:]}")

    def finish(self, timeout=120):
        try:
            return self.proc.wait(timeout)
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            self.stderr.close()


def expect(condition, what, game=None):
    if not condition:
        raise Failure(what + (":\n" + game.text()[-3000:] if game else ""))


def second_copy(args, work):
    data = work / "data"
    first = Game(args, work, "first", data, "log ready\nframes 5000000\n")
    try:
        first.wait_for("Script: ready")
        second = Game(args, work, "second", data)
        expect(second.finish(60) == ALREADY_RUNNING, "the second copy did not stop with status 3", second)
        said = second.text()
        expect("Lindenmoor is already running." in said and f"Data folder: {data}" in said,
               "the second copy did not name the running copy and its folder", second)
        expect("Loader" not in said, "the second copy booted", second)
        log = (data / "lindenmoor.log").read_text(errors="replace")
        expect(log.count("[info] Assets:") == 1, "the second copy wrote to the first copy's log")
        other = Game(args, work, "other", work / "other-data")
        expect(other.finish() == 0, "a copy on another folder did not run", other)
    finally:
        first.proc.terminate()
        first.finish()
    again = Game(args, work, "again", data)
    expect(again.finish() == 0, "a copy on the folder did not run once the first had ended", again)


def stored_rows(store):
    db = sqlite3.connect(f"file:{store}?mode=ro", uri=True)
    try:
        return dict(db.execute("SELECT key, value FROM prefs"))
    finally:
        db.close()


def vanished_folder(args, work):
    data = work / "data"
    data.mkdir()
    db = sqlite3.connect(data / "prefs.sqlite3")
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
    db.execute("INSERT INTO prefs VALUES('Account', '{\"inCreated\": tru')")
    db.commit()
    db.close()
    game = Game(args, work, "game", data, "log ready\nframes 60000\nadvance 7200\nframes 60\n")
    game.wait_for("Script: ready")
    shutil.rmtree(data)
    expect(game.finish() == 0, "the run failed", game)
    expect(game.text().count("was removed or replaced while the game ran") == 1,
           "the game did not say once that it made the store again", game)
    rows = stored_rows(data / "prefs.sqlite3")
    expect(json.loads(rows.get("Account", "{}")).get("inCreated") is True, "no set-up account on disk", game)
    expect("Config" in rows, "no settings on disk", game)
    expect(any(k.startswith("Account.damaged.") for k in rows), "the damaged account kept aside is gone", game)
    log = (data / "lindenmoor.log").read_text(errors="replace") if (data / "lindenmoor.log").exists() else ""
    expect("was removed or replaced while the game ran" in log, "the log did not go on in the new folder", game)


# The first start's greeting: its next page, then the name entry typed and confirmed.
GREETING = "LobbyOverlay/Root/forTutorial/LobbyTutorial1/"
NAMING = (f"wait-active LobbyOverlay/Root 900\n"
          f"tap \"{GREETING}tuto1_pnl_buttler (1)/btn_next\"\n"
          f"tap \"{GREETING}tuto1_pnl_buttler (2)/InputField\"\n"
          "type {name}\n"
          f"tap \"{GREETING}tuto1_pnl_buttler (2)/InputField/btn_enter\"\n"
          "frames 2\nlog ready\nframes 5000000\n")


def quit_signals(args, work):
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        data = work / sig.name
        name = "Robin" + sig.name[3:].lower()
        game = Game(args, work, sig.name, data, NAMING.format(name=name))
        game.wait_for("Script: ready")
        game.proc.send_signal(sig)
        code = game.finish(60)
        expect(code == 128 + sig, f"{sig.name} ended the run with {code}, not {128 + sig}", game)
        expect(f"{sig.name} received; the game saves and ends" in game.text(), f"{sig.name} was not logged", game)
        account = json.loads(stored_rows(data / "prefs.sqlite3")["Account"])
        expect(account["hall"]["playerName"] == name, f"the name is not in the account saved after {sig.name}", game)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--game", required=True)
    p.add_argument("--assets", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--case", required=True, choices=["second-copy", "vanished-folder", "quit-signals"])
    args = p.parse_args()
    work = Path(args.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    try:
        cases = {"second-copy": second_copy, "vanished-folder": vanished_folder, "quit-signals": quit_signals}
        cases[args.case](args, work)
    except Failure as e:
        print(f"copies: {args.case}: {e}", file=sys.stderr)
        return 1
    print(f"copies: {args.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
