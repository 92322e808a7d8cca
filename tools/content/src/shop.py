"""The shop's products in price tiers by the first cat's level, and the peddler's goods.

The peddler always draws at level 1, so all his goods are level 1. He brings the themed
furniture that the shop never has, cosy furniture early and cheaper, and food, remedies and
materials below the shop's prices."""

import furniture
import furniture_sets
import items

# Shop level at which each furniture tier appears, its weight in the draw, and its price form.
TIER_LEVEL = {furniture.PLAIN: 1, furniture.COSY: 2, furniture.FINE: 4, furniture.LUXURY: 6}
TIER_WEIGHT = {furniture.PLAIN: 8, furniture.COSY: 8, furniture.FINE: 7, furniture.LUXURY: 6}
# Gold is what the house runs short of once the jobs have turned the hearts into it, so the dear
# tiers take part of their price in gems (luxurious) and a few hearts.
LUXURY_GEMS = 25          # luxurious pieces cost gems as well as gold
LUXURY_GOLD_RATE = 0.55   # ... and 55 % of their worth in gold
LUXURY_HEARTS = 40        # ... and hearts
FINE_HEARTS = 40          # fine pieces cost hearts as well as gold
FINE_GOLD_RATE = 0.8      # ... and 80 % of their worth in gold
# Colourways come a shop level or two after the piece they repaint, so they are news later on;
# the luxurious ones wait for the top level, where the grown house spends its gems on them
# instead of on the last cats' unlocks.
COLOURWAY_LEVEL_STEP = {furniture.COSY: 1, furniture.FINE: 1, furniture.LUXURY: 2}
LUXURY_COLOURWAY_GEMS = 80
LUXURY_COLOURWAY_GOLD_RATE = 0.4

# Shop goods that are not furniture: (item, pieces, level, weight, gold, gems, hearts)
SHOP_GOODS = [
    ("food_kibble", 5, 1, 20, 150, 0, 0),
    ("food_milk", 3, 1, 18, 120, 0, 0),
    ("food_tuna_can", 3, 1, 20, 180, 0, 0),
    ("food_chicken", 3, 1, 18, 0, 0, 24),
    ("food_sardine", 4, 1, 16, 0, 0, 20),
    ("food_cream", 3, 1, 14, 0, 0, 12),
    ("toy_feather", 2, 1, 10, 0, 0, 16),
    ("toy_ball", 2, 1, 10, 0, 0, 14),
    ("heal_herb", 1, 1, 10, 80, 0, 0),
    ("pocket_gold", 1, 1, 6, 0, 0, 40),
    ("ticket_rename", 1, 1, 3, 0, 30, 0),
    ("food_bonito", 3, 2, 16, 150, 0, 0),
    ("food_shrimp", 3, 2, 16, 270, 0, 0),
    ("toy_mouse", 2, 2, 10, 150, 0, 0),
    ("toy_yarn", 2, 2, 10, 130, 0, 0),
    ("food_salmon", 3, 3, 16, 360, 0, 0),
    ("heal_medicine", 1, 3, 10, 200, 0, 0),
    ("pocket_gem", 1, 3, 5, 2500, 0, 0),
    ("food_salmon", 2, 3, 10, 0, 0, 30),
    ("food_turkey", 3, 4, 14, 420, 0, 0),
    ("food_shrimp", 2, 4, 10, 0, 0, 26),
    ("mat_ribbon", 1, 4, 10, 900, 0, 0),
    ("food_kibble", 10, 5, 10, 280, 0, 0),
    ("mat_bell", 1, 5, 10, 1300, 0, 0),
    ("mat_star_charm", 1, 6, 10, 0, 30, 0),
    # the grown house's treat: the feast every cat loves, for gems, once the first cat is at the top
    ("food_feast", 3, 8, 14, 0, 9, 0),
    ("mat_bell", 2, 6, 6, 0, 0, 300),
    ("mat_star_charm", 2, 7, 6, 0, 0, 500),
    ("food_tuna_can", 6, 7, 10, 330, 0, 0),
]

# Peddler furniture: themed pieces (his own) and cosy pieces at a fifth off.
THEME_WEIGHT = 10
COSY_WEIGHT = 5
COSY_DISCOUNT = 0.8
THEME_GOLD_RATE = 0.9    # themed pieces: 90 % of their worth in gold and a few hearts
THEME_HEARTS = 20

# Peddler goods that are not furniture: (slot, item, pieces, weight, gold, gems, hearts). The four
# PeddlerEquip goods keep his equip slots filled once every piece of furniture is owned.
PEDDLER_GOODS = [
    ("PeddlerEquip", "mat_ribbon", 1, 1, 700, 0, 0),
    ("PeddlerEquip", "mat_bell", 1, 1, 1200, 0, 0),
    ("PeddlerEquip", "toy_fishing_rod", 2, 1, 200, 0, 0),
    ("PeddlerEquip", "pocket_gem", 1, 1, 2000, 0, 0),
    ("PeddlerFood", "food_sashimi", 2, 10, 300, 0, 0),
    ("PeddlerFood", "food_feast", 2, 8, 0, 6, 0),
    ("PeddlerFood", "food_salmon", 3, 10, 300, 0, 0),
    ("PeddlerFood", "food_turkey", 3, 10, 350, 0, 0),
    ("PeddlerHeal", "heal_tonic", 2, 10, 200, 0, 0),
    ("PeddlerHeal", "heal_medicine", 2, 8, 320, 0, 0),
    ("PeddlerHeal", "heal_herb", 3, 10, 180, 0, 0),
    ("PeddlerConsume", "toy_fishing_rod", 2, 10, 200, 0, 0),
    ("PeddlerConsume", "mat_ribbon", 1, 8, 650, 0, 0),
    ("PeddlerConsume", "mat_bell", 1, 8, 1100, 0, 0),
    ("PeddlerConsume", "mat_star_charm", 1, 6, 0, 20, 0),
    ("PeddlerConsume", "pocket_gem", 1, 6, 1800, 0, 0),
    ("PeddlerConsume", "ticket_rename", 1, 3, 0, 20, 0),
    ("PeddlerConsume", "mat_ribbon", 2, 5, 0, 0, 180),
    ("PeddlerConsume", "mat_bell", 2, 5, 0, 0, 320),
    ("PeddlerConsume", "pocket_gem", 2, 4, 0, 0, 300),
    ("PeddlerConsume", "toy_mouse", 3, 8, 180, 0, 0),
]


def _product(pid, item, slot, pieces, weight, level, gold, gem, heart):
    return {"id": pid, "itemId": item, "slotType": slot, "itemStock": pieces, "appearChange": weight,
            "appearLv": level, "price": {"gem": gem, "gold": gold, "heart": heart}}


def _furniture_products():
    rows = []
    for fid, slot, tier, _, _ in furniture.FURNITURE:
        value = items.furniture_value(fid)
        if tier in TIER_LEVEL:
            colourway = fid in furniture.COLOURWAY_OF
            gold, gem, heart = value, 0, 0
            if tier == furniture.LUXURY and colourway:
                gold, gem, heart = (items.round_to(value * LUXURY_COLOURWAY_GOLD_RATE, 100), LUXURY_COLOURWAY_GEMS,
                                    LUXURY_HEARTS)
            elif tier == furniture.LUXURY:
                gold, gem, heart = items.round_to(value * LUXURY_GOLD_RATE, 100), LUXURY_GEMS, LUXURY_HEARTS
            elif tier == furniture.FINE:
                gold, heart = items.round_to(value * FINE_GOLD_RATE, 50), FINE_HEARTS
            level = TIER_LEVEL[tier] + (COLOURWAY_LEVEL_STEP[tier] if colourway else 0)
            rows.append(_product("shop_" + fid, fid, "None", 1, TIER_WEIGHT[tier], level, gold, gem, heart))
    return rows


def _peddler_furniture():
    rows = []
    for fid, slot, tier, _, _ in furniture.FURNITURE:
        value = items.furniture_value(fid)
        if tier == furniture.THEME:
            rows.append(_product("peddler_" + fid, fid, "PeddlerEquip", 1, THEME_WEIGHT, 1,
                                 items.round_to(value * THEME_GOLD_RATE, 50), 0, THEME_HEARTS))
        elif tier == furniture.COSY:
            rows.append(_product("peddler_" + fid, fid, "PeddlerEquip", 1, COSY_WEIGHT, 1,
                                 items.round_to(value * COSY_DISCOUNT, 50), 0, 0))
    return rows


def build():
    rows = _furniture_products()
    for item, pieces, level, weight, gold, gem, heart in SHOP_GOODS:
        rows.append(_product("shop_%s_%d" % (item, pieces), item, "None", pieces, weight, level, gold, gem, heart))
    rows += _peddler_furniture()
    rows += furniture_sets.products(_product)
    for slot, item, pieces, weight, gold, gem, heart in PEDDLER_GOODS:
        prefix = "peddler_" + slot[len("Peddler"):].lower()
        rows.append(_product("%s_%s_%d" % (prefix, item, pieces), item, slot, pieces, weight, 1, gold, gem, heart))
    ids = [r["id"] for r in rows]
    if len(ids) != len(set(ids)):
        raise ValueError("duplicate product id")
    return rows
