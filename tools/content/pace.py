#!/usr/bin/env python3
"""A rough pace model of the shipped tables: one player who looks in at set times of day.

    python3 tools/content/pace.py [days] [seed]
    python3 tools/content/pace.py stories DAYS SEEDS   (plays per event before level 8, seeds 1..SEEDS)

It reads assets/Data and replays the main rules in a simplified form (hunger, feeding, toys,
events, sickness, jobs, the shop, level-ups, unlocks and the account-wide achievements) to show
when each cat moves in and levels up and where the currencies stand. It is a writer's tool for
setting numbers, not the game: the rules' own simulation measures the real pace.
"""

import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "assets", "Data")
JAMMER = 100000

# Minutes of the day at which the player looks in, and minutes spent each time. The first day
# starts with an hour of play (a look every five minutes).
VISITS = [(8 * 60, 10), (12 * 60 + 30, 10), (18 * 60, 15), (22 * 60 + 30, 10)]
FIRST_HOUR = 60


def load(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as f:
        data = json.load(f)
    return data["stockz"] if "stockz" in data else data


class Model:
    def __init__(self, seed):
        self.rnd = random.Random(seed)
        self.common = load("Common")
        self.cats = load("Cat")
        self.items = {i["id"]: i for i in load("Item")}
        self.steps = load("LevelUp")
        shop = load("Shop")
        self.products = [p for p in shop if p["slotType"] == "None"]
        self.peddler_products = [p for p in shop if p["slotType"] != "None"]
        self.peddler, self.peddler_window = [], None
        self.mileage, self.mileage_lv, self.spent_gems = load("Mileage"), 0, 0
        self.jobs = load("Job")
        self.events = load("Event")
        self.achieves = load("Achieve")
        c = self.common
        self.gold = c["startMoney"]["gold"] - JAMMER
        self.gem = c["startMoney"]["gem"] - JAMMER
        self.heart = c["startMoney"]["heart"]
        self.inven = {i["id"]: i["amount"] for i in c["startItemz"]}
        self.owned = set()
        self.house = {}
        for idx, cat in enumerate(self.cats):
            self.house[cat["id"]] = {"idx": idx, "lv": 0, "hunger": 0.0, "exp": [0, 0, 0, 0], "sick": False,
                                     "sickAt": 0, "eventAt": 0, "event": None}
        for cid in c["startCatz"]:
            self.start_cat(cid, 0)
        self.office = [self.draw_job() for _ in range(5)]
        self.shop, self.shop_at = [], 0
        self.restock(0)
        self.counts = {}
        self.done = set()
        self.log = []
        self.top_level = max(s["lv"] for s in self.steps)
        self.plays = {}
        self.first_played = {}
        self.ledger = {"jobs": 0, "food": 0, "furniture": 0, "levels": 0, "unlocks": 0, "shop_other": 0}

    # --- helpers -------------------------------------------------------------------------------
    def start_cat(self, cid, now):
        cat = self.house[cid]
        cat["lv"], cat["hunger"], cat["eventAt"] = 1, 0.0, now
        cat["sickAt"] = now + self.rnd.randrange(self.common["sickPeriodSec"]["min"], self.common["sickPeriodSec"]["max"])

    def draw_job(self):
        return {"job": self.rnd.choices(self.jobs, [j["appearPower"] for j in self.jobs])[0], "start": None}

    def shop_level(self):
        first = self.house[self.cats[0]["id"]]
        return first["lv"] if any(c["lv"] > 0 for c in self.house.values()) else 1

    def restock(self, now):
        pool = [p for p in self.products if p["appearLv"] <= self.shop_level() and p["itemId"] not in self.owned]
        picked, used = [], set()
        for _ in range(9):
            pool = [p for p in pool if p["itemId"] not in used]
            p = self.rnd.choices(pool, [q["appearChange"] for q in pool])[0]
            used.add(p["itemId"])
            picked.append(dict(p, sold=False))
        self.shop, self.shop_at = picked, now

    def count(self, target, n, cid=""):
        for a in self.achieves:
            if a["targetType"] != target or (a["targetCatId"] and a["targetCatId"] != cid):
                continue
            if a["id"] in self.done or not all(p in self.done for p in a["needPrevIdz"]):
                continue
            if a["targetCatId"] and self.house[a["targetCatId"]]["lv"] == 0:
                continue
            got = min(a["targetCount"], self.counts.get(a["id"], 0) + n)
            self.counts[a["id"]] = got
            if got >= a["targetCount"]:
                self.gem += a["rewardGem"]
                self.gold += a["rewardGold"]
                if a["rewardItemId"]:
                    self.inven[a["rewardItemId"]] = self.inven.get(a["rewardItemId"], 0) + 1
                if a["type"] == "Once":
                    self.done.add(a["id"])
                self.counts[a["id"]] = 0

    def gain_heart(self, n, cat_id):
        self.heart += n
        self.house[cat_id]["exp"][0] += n
        self.count("C_GainHeart", n, cat_id)

    def spend(self, price, what):
        if self.gold < price["gold"] or self.gem < price["gem"] or self.heart < price["heart"]:
            return False
        self.gold -= price["gold"]
        self.gem -= price["gem"]
        self.heart -= price["heart"]
        self.ledger[what] += price["gold"]
        if price["gold"]:
            self.count("G_UseGold", price["gold"])
        if price["gem"]:
            self.count("G_UseGem", price["gem"])
            self.spent_gems += price["gem"]
        return True

    # --- the rules, simplified ------------------------------------------------------------------
    def live(self, now, dt):
        c = self.common
        for cid, cat in self.house.items():
            if cat["lv"] == 0:
                continue
            digestive = next(x["digestive"] for x in self.cats if x["id"] == cid)
            cat["hunger"] = max(0.0, cat["hunger"] - dt / c["houseRefreshSec"] / 6000 * digestive)
            if not cat["sick"] and now >= cat["sickAt"]:
                cat["sick"] = True
                cat["sickAt"] = now + self.rnd.randrange(c["sickPeriodSec"]["min"], c["sickPeriodSec"]["max"])
            if cat["event"] is None and now >= cat["eventAt"]:
                pool = [e for e in self.events if e["catId"] == cid and e["unlockCatLv"] <= cat["lv"]
                        and e["unlockAchieveId"] == 0]
                if pool:
                    cat["event"] = self.rnd.choice(pool)

    def care(self, now):
        c = self.common
        for cid, cat in self.house.items():
            if cat["lv"] == 0:
                continue
            if cat["sick"]:
                heal = next((i for i in ("heal_herb", "heal_tonic", "heal_medicine") if self.inven.get(i, 0) > 0), None)
                if heal:
                    self.inven[heal] -= 1
                    cat["sick"] = False
                    self.count("C_HealCount", 1)
                else:
                    continue
            ev = cat["event"]
            if ev is not None:
                self.note_story(now, cid, cat, ev)
                choice = self.rnd.choice(ev["choisez"]) if ev["type"] == "Talk" else ev["choisez"][0]
                cat["exp"][1 if ev["type"] == "Talk" else 2] += 1
                self.count("C_TalkCount" if ev["type"] == "Talk" else "C_WalkCount", 1, cid)
                self.gain_heart(choice["reward"], cid)
                cat["event"] = None
                cat["eventAt"] = now + self.rnd.randrange(c["eventPeriodSec"]["min"], c["eventPeriodSec"]["max"])
            self.feed(cid, cat)
            toy = next((t for t in ("toy_feather", "toy_ball", "toy_mouse", "toy_yarn", "toy_fishing_rod")
                        if self.inven.get(t, 0) > 0), None)
            if toy and cat["hunger"] > 30:
                self.inven[toy] -= 1
                cat["hunger"] -= self.items[toy]["useValue"]
                self.gain_heart(c["heartAtToy"]["increment"], cid)
                self.count("C_ToyCount", 1, cid)

    def feed(self, cid, cat):
        c = self.common
        while cat["hunger"] <= c["enableHungerRateAtFood"] * 100:
            foods = [i for i, n in self.inven.items() if n > 0 and self.items[i]["type"] == "Food"]
            if not foods:
                return
            food = max(foods, key=lambda i: self.items[i]["feedbackz"][cat["idx"]]["score"])
            self.inven[food] -= 1
            v = self.items[food]["useValue"] + (-15 if cid == "Cat_4" else 50 if cid == "Cat_5" else 0)
            cat["hunger"] = min(100.0, cat["hunger"] + v)
            score = self.items[food]["feedbackz"][cat["idx"]]["score"]
            cat["exp"][3] += 1
            self.gain_heart(c["heartAtFood"]["increment"] + int(c["heartAtFood"]["factorPerScore"] * score), cid)
            self.count("C_FeedCount", 1, cid)

    def work(self, now):
        for slot in self.office:
            job = slot["job"]
            if slot["start"] is not None and now - slot["start"] >= job["duration"] * 60:
                self.gold += job["goldReward"]
                self.ledger["jobs"] += job["goldReward"]
                self.count("G_GainGold", job["goldReward"])
                self.count("G_FinishJob", 1)
                slot["job"], slot["start"] = self.draw_job()["job"], None
        for slot in self.office:
            if slot["start"] is None and self.heart >= slot["job"]["needHeart"] + 10:
                self.heart -= slot["job"]["needHeart"]
                slot["start"] = now

    def next_step(self, cat):
        cid = next(k for k, v in self.house.items() if v is cat)
        return next((s for s in self.steps if s["groupId"] == cid and s["lv"] == cat["lv"] + 1), None)

    def needs_gold(self):
        """Gold the player keeps back for the next level-up or the next cat to move in."""
        need = 0
        for cat in self.house.values():
            s = self.next_step(cat)
            if s and cat["lv"] > 0:
                need = max(need, s["needCurrency"]["gold"])
        locked = [c for c in self.house.values() if c["lv"] == 0]
        if locked:
            need = max(need, self.next_step(locked[0])["needCurrency"]["gold"])
        return need

    def shopping(self, goods):
        """Buys what a sensible player would from one seller's goods."""
        living = sum(1 for c in self.house.values() if c["lv"] > 0)
        food_stock = sum(n for i, n in self.inven.items() if self.items[i]["type"] == "Food")
        for p in goods:
            item = self.items[p["itemId"]]
            if p["sold"]:
                continue
            want = False
            if item["type"] == "Food":
                want = food_stock < 10 * living
                what = "food"
            elif item["useType"] == "Heal":
                want = sum(self.inven.get(i, 0) for i in ("heal_herb", "heal_medicine", "heal_tonic")) < 2
                what = "shop_other"
            elif item["useType"] == "Toy":
                want = self.inven.get(p["itemId"], 0) < living
                what = "shop_other"
            elif item["type"] == "Miscellaneous":
                want = self.inven.get(p["itemId"], 0) < 2
                what = "shop_other"
            elif item["type"] == "Furniture":
                want = self.gold - p["price"]["gold"] >= self.needs_gold() + 300
                what = "furniture"
            else:
                what = "shop_other"
            if want and self.spend(p["price"], what):
                p["sold"] = True
                self.inven[p["itemId"]] = self.inven.get(p["itemId"], 0) + p["itemStock"]
                if item["type"] == "Food":
                    food_stock += p["itemStock"]
                if item["type"] == "Furniture":
                    self.owned.add(p["itemId"])
                    self.count("G_BuyEquipCount", 1)

    def grow(self, now):
        for cid, cat in self.house.items():
            s = self.next_step(cat)
            if s is None:
                continue
            cur = s["needCurrency"]
            if cat["lv"] > 0:
                ok = (cat["exp"][0] >= s["gainHeart"] and cat["exp"][1] >= s["talkCount"]
                      and cat["exp"][2] >= s["walkCount"] and cat["exp"][3] >= s["feedCount"])
                ok = ok and all(self.inven.get(i["id"], 0) >= i["amount"] for i in cur["itemz"])
            else:
                ok = all(c["lv"] >= 2 for c in self.house.values() if c["lv"] > 0) or len(
                    [c for c in self.house.values() if c["lv"] > 0]) < 3
                ok = ok and cid == next(k for k, v in self.house.items() if v["lv"] == 0)
            if ok and self.spend(cur, "levels" if cat["lv"] > 0 else "unlocks"):
                for i in cur["itemz"]:
                    self.inven[i["id"]] -= i["amount"]
                if cat["lv"] == 0:
                    self.start_cat(cid, now)
                    self.count("C_UnlockCount", 1, cid)
                else:
                    cat["lv"] += 1
                    cat["exp"] = [0, 0, 0, 0]
                    self.count("C_LevelUpCount", 1, cid)
                self.log.append((now, cid, cat["lv"]))

    def peddler_goods(self, now):
        """The peddler's nine goods, drawn anew at each of his visits."""
        minute = now // 60 % 1440
        p = self.common["peddler"]
        window = next((a for a in p["appearMinz"] if a <= minute < a + p["disappearMin"]), None)
        if window is None:
            return []
        if self.peddler_window != (now // 86400, window):
            self.peddler_window = (now // 86400, window)
            self.peddler = []
            for slot, n in (("PeddlerEquip", 4), ("PeddlerFood", 1), ("PeddlerHeal", 1), ("PeddlerConsume", 3)):
                pool = [q for q in self.peddler_products if q["slotType"] == slot and q["itemId"] not in self.owned]
                for _ in range(n):
                    q = self.rnd.choices(pool, [x["appearChange"] for x in pool])[0]
                    pool = [x for x in pool if x["itemId"] != q["itemId"]]
                    self.peddler.append(dict(q, sold=False))
        return self.peddler

    def note_story(self, now, cid, cat, ev):
        """Counts a played event toward the plays before the cat's top level, and the first time
        any event is played."""
        if cat["lv"] < self.top_level:
            plays = self.plays.setdefault(cid, {})
            plays[ev["id"]] = plays.get(ev["id"], 0) + 1
        if ev["id"] not in self.first_played:
            self.first_played[ev["id"]] = now

    def blessing(self):
        while self.mileage_lv < len(self.mileage) and self.spent_gems >= self.mileage[self.mileage_lv]["mileage"]:
            step = self.mileage[self.mileage_lv]
            self.spent_gems -= step["mileage"]
            self.mileage_lv += 1
            self.inven[step["itemId"]] = self.inven.get(step["itemId"], 0) + 1
            if self.items[step["itemId"]]["type"] == "Furniture":
                self.owned.add(step["itemId"])

    def visit(self, now):
        self.work(now)
        self.care(now)
        if now >= self.shop_at + self.common["shopRefreshSec"]:
            self.restock(now)
        self.shopping(self.shop)
        self.shopping(self.peddler_goods(now))
        self.blessing()
        self.grow(now)
        self.care(now)
        self.work(now)


def run(days, seed):
    m = Model(seed)
    now, last = 0, 0
    moments = [t * 60 for t in range(0, FIRST_HOUR + 1, 5)]
    for d in range(days):
        for start, length in VISITS:
            for t in range(0, length + 1, 5):
                at = (d * 1440 + start + t) * 60
                if at > FIRST_HOUR * 60 or d > 0:
                    moments.append(at)
    peak = {"gold": 0, "gem": 0, "heart": 0}
    for at in sorted(set(moments)):
        step = 600
        while now + step <= at:
            now += step
            m.live(now, step)
        m.live(at, at - now)
        now = at
        m.visit(now)
        for k in peak:
            peak[k] = max(peak[k], getattr(m, k))
    return m, peak


def story_summary(m):
    """Per cat: events played before the top level, how many different ones, their mean and most
    plays; then the day the last event was first played."""
    lines = []
    for c in m.cats:
        plays = m.plays.get(c["id"], {})
        if plays:
            total = sum(plays.values())
            lines.append("%s: %d events played before level %d, %d different, %.1f plays each, at most %d" % (
                c["id"], total, m.top_level, len(plays), total / len(plays), max(plays.values())))
    if m.first_played:
        lines.append("last first play of an event: day %.1f" % (max(m.first_played.values()) / 86400))
    return lines


def stories_over_seeds(days, seeds):
    """The mean plays per event before the top level, per cat, over several seeds."""
    per_cat = {}
    last = []
    for seed in seeds:
        m, _ = run(days, seed)
        for cid, plays in m.plays.items():
            per_cat.setdefault(cid, []).append(sum(plays.values()) / len(plays))
        last.append(max(m.first_played.values()) / 86400)
    for cid in sorted(per_cat):
        v = sorted(per_cat[cid])
        print("%s: plays per event before the top level, median %.1f, range %.1f-%.1f over %d seeds" % (
            cid, v[len(v) // 2], v[0], v[-1], len(v)))
    last.sort()
    print("last first play of an event: median day %.1f, range %.1f-%.1f" % (last[len(last) // 2], last[0], last[-1]))


def main():
    if sys.argv[1:2] == ["stories"]:
        stories_over_seeds(int(sys.argv[2]), range(1, int(sys.argv[3]) + 1))
        return
    days = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    m, peak = run(days, seed)
    for line in story_summary(m):
        print(line)
    names = {c["id"]: c["stringGroup"]["defaultName"].split("/")[1] for c in m.cats}
    for at, cid, lv in m.log:
        print("day %5.2f  %s %s" % (at / 86400, names[cid], "moves in" if lv == 1 else "reaches level %d" % lv))
    print("end: gold %d, gems %d, hearts %d; peaks gold %d, gems %d, hearts %d" % (
        m.gold, m.gem, m.heart, peak["gold"], peak["gem"], peak["heart"]))
    print("gold in from jobs %d; out: food %d, furniture %d (%d pieces), levels %d, unlocks %d, other %d" % (
        m.ledger["jobs"], m.ledger["food"], m.ledger["furniture"], len(m.owned), m.ledger["levels"],
        m.ledger["unlocks"], m.ledger["shop_other"]))


if __name__ == "__main__":
    main()
