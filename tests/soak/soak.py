#!/usr/bin/env python3
"""Crash soak: the headless game keeps playing and saving, is killed with SIGKILL at random
moments and boots again on the same data folder. After every kill the preference store must pass
its integrity check and hold the account the game saved last or the one before it: never a
damaged record, never a new account.

The counter is the player's name: every round of the play script renames the player "soak-N"
and, once the rename is saved, writes "Script: saved soak-N" to the developer log. A kill may
land before that line is written, so after it the store holds soak-S (S: the last name the log
confirms) or soak-(S+1) (saved, not yet logged), nothing else.

  soak.py --game build/rel/lindenmoor --assets assets --work DIR [--kills N] [--seed N]
          [--small-volume]

--small-volume runs the game on a tmpfs of 384 KiB mounted in a private mount namespace (so
it never outlives the run); where mounting is not allowed the run is skipped (exit code 77).
Every round is made from the seed; only where a kill lands depends on the machine's speed.
"""

import argparse
import datetime
import json
import os
import random
import shutil
import shlex
import signal
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

SKIP = 77
JAMMER = 100000  # gold and gems are stored with this offset
ROUNDS = 400  # rounds in one boot's script: more than a kill lets run

LOBBY_DOOR = '"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (1)/btn_catslot"'
BOT = "RoomOverlay/Root/BotPnl"
NAMING = BOT + "/tbtn_managing/pnl_managing/pnl_manage_btns/btn_naming"
NAME_FIELD = NAMING + "/pnl_naming_popout/pnl_naming/InputField"
JOB = BOT + "/tbtn_job/pnl_job/pnl_jobs/slot_job/pnl_right"
SHOP = BOT + "/tbtn_shop/pnl_shop"
CEN = "RoomOverlay/Root/CenPnl"
LOOP_MARK = "Script: soak loop"
SAVED_MARK = "Script: saved soak-"


class SoakFailure(Exception):
    pass


# ---- What the tables allow: the dearest job and product bound what a round may spend ----

class Costs:
    def __init__(self, assets):
        data = Path(assets) / "Data"
        jobs = json.loads((data / "Job.json").read_text())["stockz"]
        shop = json.loads((data / "Shop.json").read_text())["stockz"]
        self.job_hearts = max(j["needHeart"] for j in jobs)
        self.job_seconds = max(j["duration"] for j in jobs) * 60 + 1
        prices = [p["price"] for p in shop if p["slotType"] == "None"]
        self.buy = {k: max(p[k] for p in prices) for k in ("gold", "gem", "heart")}
        common = json.loads((data / "Common.json").read_text())
        self.restock_gold = common["shopRefreshGold"]


# ---- The play script of one boot ----

class Wallet:
    """Lower bounds of the balances during a boot: each action takes the most it could cost."""

    def __init__(self, account):
        money = account["money"]
        self.gold = money["m_gold"] - JAMMER
        self.gem = money["m_gem"] - JAMMER
        self.heart = money["m_heart"]


class PlayScript:
    """One boot's script: into Mochi's room, then rounds of saving actions."""

    def __init__(self, rng, costs, account, counter):
        self.rng = rng
        self.costs = costs
        self.wallet = Wallet(account)
        self.counter = counter
        self.field = None  # what the name field holds; unknown at boot
        self.tab = None
        self.lines = []

    def build(self, account, fixture=None, rounds=ROUNDS):
        if fixture:
            self.add(f'account-file "{fixture}"')
        self.add("wait-active LobbyOverlay/Root 900")
        self.add(f'expect-account /hall/playerName "\\"{self.name(self.counter)}\\""')
        self.add(f"tap {LOBBY_DOOR}")
        self.add("wait-active RoomOverlay/Root 60")
        if account["office"]["jobz"][0]["startSec"] != 0:
            self.collect_job()  # a job started before the kill
        self.add(f'log "{LOOP_MARK}"')
        for _ in range(rounds):
            self.round()
        return "\n".join(self.lines) + "\n"

    @staticmethod
    def name(n):
        return f"soak-{n}"

    def add(self, line):
        self.lines.append(line)

    def open_tab(self, tab):
        if self.tab != tab:
            self.add(f"tap {BOT}/{tab}")
            self.tab = tab

    def round(self):
        self.rename()
        if self.rng.random() < 0.35 and self.wallet.heart >= self.costs.job_hearts:
            self.job()
        if self.rng.random() < 0.15 and self.can_buy():
            self.restock_and_buy()
        self.move_clock()

    # Mostly on, now and then back (a player fixing the device's clock).
    def move_clock(self):
        seconds = self.rng.randint(1, 1800)
        self.add(f"advance {-seconds if self.rng.random() < 0.1 else seconds}")
        self.add(f"frames {self.rng.randint(1, 3)}")

    def rename(self):
        self.counter += 1
        name = self.name(self.counter)
        self.open_tab("tbtn_managing")
        self.add(f"tap {NAMING}")
        self.add(f"tap {NAME_FIELD}")
        erase = 16 if self.field is None else len(self.field)
        self.lines += ["key backspace"] * erase
        self.add(f'type "{name}"')
        self.add(f"tap {NAME_FIELD}/btn_enter")
        self.add(f'expect-account /hall/playerName "\\"{name}\\""')
        self.add(f'log "{SAVED_MARK}{self.counter}"')
        self.field = name

    def job(self):
        self.open_tab("tbtn_job")
        self.add(f"tap {JOB}/pnl_normal")
        self.add(f"expect-active {JOB}/pnl_ing")
        self.wallet.heart -= self.costs.job_hearts
        self.collect_job()

    def collect_job(self):
        self.open_tab("tbtn_job")
        self.add(f"advance {self.costs.job_seconds}")
        self.add("frames 1")
        self.add(f"tap {JOB}/pnl_finish")
        self.add(f"wait-active {CEN}/popup_reward 2")
        self.add(f"tap {CEN}/popup_reward")
        self.add("expect-account /office/jobz/0/startSec 0")

    def can_buy(self):
        w, b = self.wallet, self.costs.buy
        return w.gold >= b["gold"] + self.costs.restock_gold and w.gem >= b["gem"] and w.heart >= b["heart"]

    # A paid restock first, so the slot bought is never sold out.
    def restock_and_buy(self):
        self.open_tab("tbtn_shop")
        self.add(f"tap {SHOP}/refresh_btn")
        self.add(f"wait-active {CEN}/pnl_shop_reset_popout 2")
        self.add(f"tap {CEN}/pnl_shop_reset_popout/confirm_shop_reset")
        self.add(f"wait-active {CEN}/popup_system_msg 2")
        self.add(f"tap {CEN}/popup_system_msg")
        slot = self.rng.randint(1, 9)
        self.add(f'tap "{SHOP}/menu_goods/slot_goods ({slot})"')
        self.add(f"tap {SHOP}/pnl_ItemInfo/btn_group/btn_buy")
        self.add(f'expect-active "{SHOP}/menu_goods/slot_goods ({slot})/border_soldout"')
        # a furniture piece bought offers to be placed at once: back declines (or closes the tab)
        self.add("key back")
        self.wallet.gold -= self.costs.buy["gold"] + self.costs.restock_gold
        self.wallet.gem -= self.costs.buy["gem"]
        self.wallet.heart -= self.costs.buy["heart"]


# ---- The store, read from a copy as another tool would ----

def read_store(data_dir, check_dir):
    """The rows of a copy of the store (the main file and its log), after its integrity check."""
    if check_dir.exists():
        shutil.rmtree(check_dir)
    check_dir.mkdir(parents=True)
    for suffix in ("", "-wal"):
        src = data_dir / ("prefs.sqlite3" + suffix)
        if src.exists():
            shutil.copyfile(src, check_dir / src.name)
    db = sqlite3.connect(check_dir / "prefs.sqlite3")
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchall()
        if verdict != [("ok",)]:
            raise SoakFailure(f"integrity_check: {verdict}")
        return dict(db.execute("SELECT key, value FROM prefs"))
    finally:
        db.close()


def check_store(rows, create_tick, allowed):
    """The saved account after a kill: intact, the same account, and one of the allowed names."""
    damaged = [k for k in rows if ".damaged." in k]
    if damaged:
        raise SoakFailure(f"damaged records kept aside: {damaged}")
    if "Account" not in rows:
        raise SoakFailure("no account is saved")
    try:
        account = json.loads(rows["Account"])
        json.loads(rows.get("Config", "{}"))
    except json.JSONDecodeError as e:
        raise SoakFailure(f"a saved record is not JSON: {e}")
    if not account.get("inCreated") or account.get("createTick") != create_tick:
        raise SoakFailure("the account was replaced by a new one")
    name = account["hall"]["playerName"]
    if name not in allowed:
        raise SoakFailure(f"the saved name is {name!r}, expected one of {sorted(allowed)}")
    return account


# ---- Boots ----

class Boot:
    """One run of the game on the play script; killed, or left to end on its own."""

    def __init__(self, args, work, data_dir, script_text, clock, index):
        self.script = work / "play.lms"
        self.script.write_text(script_text)
        self.log = data_dir / "lindenmoor.log"
        self.stderr = open(work / "stderr.txt", "w+b")
        env = dict(os.environ, LANGUAGE="", LC_ALL="en_US.UTF-8", SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.started = time.monotonic()
        self.proc = subprocess.Popen(
            [args.game, "--headless", "--script", str(self.script), "--assets", args.assets,
             "--data-dir", str(data_dir), "--clock", clock, "--seed", str(args.seed + index)],
            cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=self.stderr)

    def log_text(self):
        try:
            return self.log.read_text(errors="replace")
        except FileNotFoundError:
            return ""

    def wait_for(self, mark, timeout):
        """When a log line ending in `mark` appeared; None when the game ended or the wait ran out."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.proc.poll() is None:
            if mark + "\n" in self.log_text():
                return time.monotonic()
            time.sleep(0.002)
        return None

    def kill_after(self, delay):
        """True when the kill landed; False when the game had ended before it."""
        time.sleep(max(0.0, delay))
        if self.proc.poll() is not None:
            return False
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        return True

    def finish(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise SoakFailure("the game did not end")

    def failure_text(self):
        """The errors on the developer log, then the end of standard error."""
        self.stderr.seek(0)
        errors = "\n".join(errors_in(self.log_text()))
        return (errors + "\n" if errors else "") + self.stderr.read().decode(errors="replace")[-3000:]

    def close(self):
        self.stderr.close()


def saved_counts(log_text):
    return [int(line.split(SAVED_MARK, 1)[1].split()[0]) for line in log_text.splitlines() if SAVED_MARK in line]


def errors_in(log_text):
    return [line for line in log_text.splitlines() if "[error]" in line]


# ---- The run ----

def kill_boots(args, stats, killed_boot, progress=None):
    """Runs killed_boot(n) for n = 1, 2, … until stats["kills"] reaches args.kills; the last n."""
    boot = 0
    while stats["kills"] < args.kills:
        boot += 1
        if boot > 2 * args.kills + 10:
            raise SoakFailure(f"{boot} boots ended before their kill")
        try:
            killed_boot(boot)
        except SoakFailure as e:
            raise SoakFailure(f"in boot {boot} (seed {args.seed}): {e}") from None
        if progress:
            progress(boot)
    return boot


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = Path(args.work).resolve()
        self.data_dir = self.work / "data"
        self.costs = Costs(args.assets)
        self.counter = 0  # the last name the store is known to hold
        self.create_tick = None
        self.account = None
        self.stats = {"kills": 0, "in boot": 0, "in play": 0, "ended": 0, "saves logged": 0}
        self.volume_peak = 0  # bytes used on the small volume, at most

    def run(self):
        if self.args.mounted and volume_size(self.data_dir) > SMALL_VOLUME_BYTES:
            raise SoakFailure(f"{self.data_dir} is not on the small volume")
        self.setup()
        boot = kill_boots(self.args, self.stats, self.killed_boot, self.progress)
        self.final_boot(boot + 1)
        if self.stats["in play"] and self.stats["saves logged"] == 0:
            raise SoakFailure("no kill landed after a saved rename: the soak tested nothing")
        summary = ", ".join(f"{k} {v}" for k, v in self.stats.items()) + f", last name soak-{self.counter}"
        if self.args.mounted:
            summary += f", at most {self.volume_peak // 1024} KiB of {SMALL_VOLUME_BYTES // 1024} KiB used"
        print("soak: " + summary)

    def progress(self, boot):
        if boot % 100 == 0:
            print(f"soak: boot {boot}, {self.stats['kills']} kills, name soak-{self.counter}", flush=True)

    def fixture(self):
        """The house of the scenarios with money for a long soak."""
        source = Path(__file__).resolve().parent.parent / "scenarios/accounts/house.json"
        account = json.loads(source.read_text())
        account["money"] = {"m_gold": JAMMER + 5_000_000, "m_gem": JAMMER + 99_999, "m_heart": 99_999}
        account["hall"]["playerName"] = "soak-0"
        path = self.work / "soak-account.json"
        path.write_text(json.dumps(account))
        return path, account

    def setup(self):
        """A boot that is not killed: the fixture, a few rounds, and how long boot and rounds take."""
        path, account = self.fixture()
        self.create_tick = account["createTick"]
        script = PlayScript(self.rng, self.costs, account, 0).build(account, fixture=path, rounds=20)
        boot = Boot(self.args, self.work, self.data_dir, script, self.clock_after(account), 0)
        loop_at = boot.wait_for(LOOP_MARK, 120)
        code = boot.finish(300)
        end = time.monotonic()
        log = boot.log_text()
        if code != 0 or loop_at is None:
            raise SoakFailure("the setup boot failed:\n" + boot.failure_text())
        boot.close()
        self.boot_seconds = loop_at - boot.started
        self.round_seconds = (end - loop_at) / 20
        self.after_boot(log, check=False)

    def clock_after(self, account):
        """A local time soon after the last second the account records."""
        secs = [account["house"]["lastRefreshSec"]] + [j["startSec"] for j in account["office"]["jobz"]]
        start = datetime.datetime(1, 1, 1) + datetime.timedelta(microseconds=account["createTick"] // 10)
        at = start + datetime.timedelta(seconds=max(secs) + self.rng.randint(30, 900))
        return at.strftime("%Y-%m-%dT%H:%M:%S")

    def killed_boot(self, index):
        script = PlayScript(self.rng, self.costs, self.account, self.counter).build(self.account)
        boot = Boot(self.args, self.work, self.data_dir, script, self.clock_after(self.account), index)
        in_play = self.rng.random() < 0.6
        if in_play:
            # Somewhere in one of the first 30 rounds, whatever the machine's speed.
            target = self.rng.randint(0, 29)
            mark = LOOP_MARK if target == 0 else f"{SAVED_MARK}{self.counter + target}"
            if boot.wait_for(mark, 60) is None:
                raise SoakFailure(f"the play did not reach {mark!r}:\n" + boot.failure_text())
            landed = boot.kill_after(self.rng.uniform(0, self.round_seconds))
        else:
            landed = boot.kill_after(self.rng.uniform(0, self.boot_seconds * 1.2))
        if not landed and boot.finish(60) != 0:
            raise SoakFailure("the play script failed:\n" + boot.failure_text())
        boot.close()
        self.stats["kills" if landed else "ended"] += 1
        if landed:
            self.stats["in play" if in_play else "in boot"] += 1
        self.after_boot(boot.log_text(), check=True)

    def after_boot(self, log, check):
        """Checks the store against what the log confirms, then clears the log for the next boot."""
        errors = errors_in(log)
        if errors:
            raise SoakFailure("the developer log has errors:\n" + "\n".join(errors))
        confirmed = saved_counts(log)
        self.stats["saves logged"] += len(confirmed) if check else 0
        last = confirmed[-1] if confirmed else self.counter
        allowed = {PlayScript.name(last), PlayScript.name(last + 1)}
        if self.args.mounted:
            self.volume_peak = max(self.volume_peak, volume_used(self.data_dir))
        rows = read_store(self.data_dir, self.work / "check")
        self.account = check_store(rows, self.create_tick, allowed if check else {PlayScript.name(last)})
        self.counter = int(self.account["hall"]["playerName"].split("-")[1])
        (self.work / "last.log").write_text(log)
        self.data_dir.joinpath("lindenmoor.log").unlink(missing_ok=True)

    def final_boot(self, index):
        """A last boot that is not killed reads the account the checks read."""
        script = PlayScript(self.rng, self.costs, self.account, self.counter).build(self.account, rounds=1)
        boot = Boot(self.args, self.work, self.data_dir, script, self.clock_after(self.account), index)
        if boot.finish(120) != 0:
            raise SoakFailure("the last boot failed:\n" + boot.failure_text())
        boot.close()
        self.after_boot(boot.log_text(), check=False)


# ---- The small volume ----

SMALL_VOLUME_BYTES = 384 * 1024


def volume_size(path):
    st = os.statvfs(path)
    return st.f_blocks * st.f_frsize


def volume_used(path):
    st = os.statvfs(path)
    return (st.f_blocks - st.f_bfree) * st.f_frsize


def in_small_volume(argv, data_dir):
    """Runs this soak again in a private mount namespace with a tmpfs as its data folder."""
    if shutil.which("unshare") is None:
        return skip("unshare is not installed")
    data_dir.mkdir(parents=True, exist_ok=True)
    unshare = ["unshare", "--mount", "--propagation", "private"]
    mount = shlex.join(["mount", "-t", "tmpfs", "-o", f"size={SMALL_VOLUME_BYTES // 1024}k", "tmpfs", str(data_dir)])
    probe = subprocess.run(unshare + ["sh", "-c", mount], capture_output=True, text=True)
    if probe.returncode != 0:
        return skip("this machine does not allow mounting a tmpfs (" + probe.stderr.strip() + ")")
    inner = [sys.executable, os.path.abspath(__file__)] + [a for a in argv if a != "--small-volume"] + ["--mounted"]
    return subprocess.call(unshare + ["sh", "-c", mount + ' && exec "$@"', "sh"] + inner)


def skip(reason):
    print(f"soak: skipped: {reason}")
    return SKIP


def fresh_work(args, empty=True):
    """Makes the paths of `args` absolute and returns the scratch folder, emptied first."""
    args.game = os.path.abspath(args.game)
    args.assets = os.path.abspath(args.assets)
    work = Path(args.work).resolve()
    if empty:
        if work.exists():
            shutil.rmtree(work)
        work.mkdir(parents=True)
    return work


def reported(label, run, work):
    """Runs `run`; a SoakFailure is printed with where the evidence is kept, and exit code 1."""
    try:
        run()
    except SoakFailure as e:
        print(f"{label}: FAILED {e}\n(the scratch folder {work} keeps the last log and the store)", file=sys.stderr)
        return 1
    return 0


def arguments(description):
    """The options every soak takes."""
    p = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", required=True, help="the lindenmoor binary")
    p.add_argument("--assets", required=True, help="the assets folder")
    p.add_argument("--work", required=True, help="a scratch folder (emptied first)")
    p.add_argument("--kills", type=int, default=30)
    p.add_argument("--seed", type=int, default=1)
    return p


def main(argv):
    p = arguments(__doc__)
    p.add_argument("--small-volume", action="store_true", help="the data folder on a 384 KiB tmpfs")
    p.add_argument("--mounted", action="store_true", help=argparse.SUPPRESS)
    args = p.parse_args(argv)
    work = fresh_work(args, empty=not args.mounted)
    if args.small_volume:
        return in_small_volume(argv, work / "data")
    return reported("soak", Soak(args).run, work)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
