#!/usr/bin/env python3
"""Purchase crash soak: the headless game buys gem packs from the sandbox store again and again,
is killed with SIGKILL at random moments around the Buy and the delivery, and boots again on the
same data folder, where the store hands over every purchase it has not seen finished.

Counting grants: each granted delivery leaves its transaction id in the account
(shop.grantedTransactionz) in the same save as its gems. After every boot the gems in the store
must have risen by exactly one pack per transaction id that appeared since the last boot: more is
a pack granted twice, less a grant lost. The last boot, not killed, must leave no purchase
unfinished.

  purchase_soak.py --game build/rel/lindenmoor --assets assets --work DIR [--kills N] [--seed N]

The boot, the kill and the store copy are those of soak.py.
"""

import json
import random
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import soak  # noqa: E402  (the kill harness of the crash soak)
from soak import JAMMER, LOBBY_DOOR, SoakFailure  # noqa: E402

ROUNDS = 8  # purchases in one boot's script: more than a kill lets run
CHARGE = "RoomOverlay/Root/BotPnl/tbtn_charging"
PACK = CHARGE + "/pnl_charging/menu_charging/#0"
SHEET = "SandboxStoreSheet"
DIALOG = "RoomOverlay/Root/CenPnl/popup_gem_purchase"
BUY_MARK = "Script: buy "
BOUGHT_MARK = "Script: bought "


def play_script(fixture, rounds, first):
    lines = [f'account-file "{fixture}"'] if fixture else []
    lines += ["wait-active LobbyOverlay/Root 900", f"tap {LOBBY_DOOR}", "wait-active RoomOverlay/Root 60",
              f"tap {CHARGE}", "frames 2"]
    for n in range(first, first + rounds):
        lines += [f"tap {PACK}", f"wait-active {SHEET} 10", f'log "{BUY_MARK}{n}"', f"tap {SHEET}/pnl_sheet/btn_buy",
                  f"wait-active {DIALOG} 10", f"tap {DIALOG}", "frames 2", f'log "{BOUGHT_MARK}{n}"']
    return "\n".join(lines) + "\n"


def unfinished(data_dir):
    """Transaction ids the sandbox store still holds for delivery."""
    path = data_dir / "sandbox-store.json"
    if not path.exists():
        return []
    return [t["id"] for t in json.loads(path.read_text())["unfinished"]]


class PurchaseSoak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = Path(args.work).resolve()
        self.data_dir = self.work / "data"
        self.pack_gems = self.first_pack_gems()
        self.seen = set()  # every transaction id the account has recorded as granted
        self.gems = None  # the gem balance of the store after the last boot
        self.bought = 0  # purchases started so far (the number of the next one)
        self.stats = {"kills": 0, "ended": 0, "redelivered after the grant": 0, "redelivered before it": 0}

    def first_pack_gems(self):
        common = json.loads((Path(self.args.assets) / "Data/Common.json").read_text())
        return common["cashLoopPurchasez"][0]["gem"]

    def fixture(self):
        source = Path(__file__).resolve().parent.parent / "scenarios/accounts/house.json"
        account = json.loads(source.read_text())
        account["money"]["m_gem"] = JAMMER  # no gems: every pack of the run fits in the wallet
        path = self.work / "purchase-account.json"
        path.write_text(json.dumps(account))
        return path, account

    def boot(self, script, index):
        return soak.Boot(self.args, self.work, self.data_dir, script, "2026-03-01T10:00:00", index)

    def run(self):
        path, _ = self.fixture()
        setup = self.boot(play_script(path, 3, 0), 0)
        started = setup.wait_for(f"{BOUGHT_MARK}0", 120)
        if setup.finish(300) != 0 or started is None:
            raise SoakFailure("the setup boot failed:\n" + setup.failure_text())
        self.round_seconds = (time.monotonic() - started) / 2
        self.bought = 3
        setup.close()
        self.check(setup.log_text(), pending_before=[])
        index = soak.kill_boots(self.args, self.stats, self.killed_boot)
        self.final_boot(index + 1)
        print("purchase soak: " + ", ".join(f"{k} {v}" for k, v in self.stats.items()) +
              f", {len(self.seen)} packs granted once each")

    def killed_boot(self, index):
        pending = unfinished(self.data_dir)
        boot = self.boot(play_script(None, ROUNDS, self.bought), index)
        target = self.bought + self.rng.randint(0, 2)
        self.bought += ROUNDS
        if boot.wait_for(f"{BUY_MARK}{target}", 60) is None:
            raise SoakFailure(f"the play did not reach purchase {target}:\n" + boot.failure_text())
        # Half the kills within a few frames of the Buy (the store's record, the grant and its
        # save), the rest anywhere in the round.
        delay = self.rng.uniform(0, 0.06) if self.rng.random() < 0.5 else self.rng.uniform(0, self.round_seconds)
        landed = boot.kill_after(delay)
        if not landed and boot.finish(60) != 0:
            raise SoakFailure("the play script failed:\n" + boot.failure_text())
        boot.close()
        self.stats["kills" if landed else "ended"] += 1
        self.check(boot.log_text(), pending)

    def final_boot(self, index):
        pending = unfinished(self.data_dir)
        boot = self.boot(play_script(None, 1, self.bought), index)
        if boot.finish(120) != 0:
            raise SoakFailure("the last boot failed:\n" + boot.failure_text())
        boot.close()
        self.check(boot.log_text(), pending)
        left = unfinished(self.data_dir)
        if left:
            raise SoakFailure(f"purchases left unfinished after the last boot: {left}")

    def check(self, log, pending_before):
        """The gems rose by one pack per newly granted transaction; no error was logged."""
        errors = soak.errors_in(log)
        if errors:
            raise SoakFailure("the developer log has errors:\n" + "\n".join(errors))
        rows = soak.read_store(self.data_dir, self.work / "check")
        account = json.loads(rows["Account"])
        granted = account["shop"].get("grantedTransactionz", [])
        if len(granted) != len(set(granted)):
            raise SoakFailure(f"a transaction is recorded twice: {granted}")
        for t in pending_before:
            self.stats["redelivered after the grant" if t in self.seen else "redelivered before it"] += 1
        new = [t for t in granted if t not in self.seen]
        gems = account["money"]["m_gem"] - JAMMER
        if self.gems is not None and gems - self.gems != self.pack_gems * len(new):
            raise SoakFailure(f"the gems went from {self.gems} to {gems} with {len(new)} new grants of "
                              f"{self.pack_gems} (recorded {granted}, held for delivery before {pending_before})")
        self.seen.update(new)
        self.gems = gems
        (self.work / "last.log").write_text(log)
        self.data_dir.joinpath("lindenmoor.log").unlink(missing_ok=True)


def main(argv):
    args = soak.arguments(__doc__).parse_args(argv)
    work = soak.fresh_work(args)
    return soak.reported("purchase soak", PurchaseSoak(args).run, work)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
