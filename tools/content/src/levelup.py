"""Level-up steps: the unlock (level 1) and seven steps up to level 8 for every cat."""

import cats

# What it costs to let a cat move in (level 1). The start cats have theirs free. Gold sets when
# the later cats come; their gems stay below what the house holds by then, since a player saving
# gems for the next cat holds back on furniture.
UNLOCK = {
    "Cat_1": (0, 0), "Cat_2": (0, 0), "Cat_3": (600, 0), "Cat_4": (2000, 0), "Cat_5": (3000, 10),
    "Cat_6": (5500, 40), "Cat_7": (8500, 100), "Cat_8": (8500, 150),
}

# Level: (hearts gained, talks, walks, meals, gold, gems, hearts paid, materials). About 45 talks,
# 30 walks and 120 meals take a cat to level 8, so that with some forty stories open on the way
# each is told about three times.
STEPS = [
    (2, 50, 2, 1, 4, 300, 0, 0, []),
    (3, 110, 2, 2, 7, 600, 0, 0, []),
    (4, 200, 4, 2, 10, 1000, 0, 0, []),
    (5, 300, 6, 3, 15, 1600, 0, 0, [("mat_ribbon", 1)]),
    (6, 460, 8, 6, 22, 2400, 10, 0, [("mat_ribbon", 2), ("mat_bell", 1)]),
    (7, 600, 10, 7, 28, 3400, 20, 0, [("mat_bell", 2), ("mat_star_charm", 1)]),
    (8, 760, 13, 9, 36, 4600, 30, 0, [("mat_bell", 1), ("mat_star_charm", 2)]),
]

# Character touches on the counters: (talks, walks, meals). Clover loves to chat and eats little
# at a time; Pepper and Soot like to roam; Mochi stays in; Biscuit fills up fast.
CHARACTER = {
    "Cat_1": (1.0, 0.8, 1.0), "Cat_2": (0.9, 1.1, 1.0), "Cat_3": (1.0, 1.0, 0.9), "Cat_4": (1.25, 1.0, 1.2),
    "Cat_5": (1.0, 0.9, 0.6), "Cat_6": (1.1, 1.0, 1.0), "Cat_7": (0.8, 1.1, 1.0), "Cat_8": (1.1, 0.9, 1.0),
}


def _scaled(n, factor):
    return max(1, int(round(n * factor)))


def _currency(gold, gem, heart, itemz):
    return {"gem": gem, "gold": gold, "heart": heart, "itemz": [{"id": i, "amount": a} for i, a in itemz]}


def build():
    rows = []
    for c in cats.CATS:
        cid = c["id"]
        gold, gem = UNLOCK[cid]
        rows.append({"groupId": cid, "lv": 1, "gainHeart": 0, "talkCount": 0, "walkCount": 0, "feedCount": 0,
                     "needCurrency": _currency(gold, gem, 0, [])})
        ft, fw, ff = CHARACTER[cid]
        for lv, heart, talk, walk, feed, g, gm, hp, itemz in STEPS:
            rows.append({"groupId": cid, "lv": lv, "gainHeart": heart, "talkCount": _scaled(talk, ft),
                         "walkCount": _scaled(walk, fw), "feedCount": _scaled(feed, ff),
                         "needCurrency": _currency(g, gm, hp, itemz)})
    return rows
