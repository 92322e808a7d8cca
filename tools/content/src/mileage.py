"""The cat god's mileage track: every gem spent is one point; each step pays one item."""

import furniture_sets

# (id, points, item)
STEPS = [
    (1, 20, "mat_ribbon"),
    (2, 40, "pocket_gold"),
    (3, 60, "mat_bell"),
    (4, 80, "floordeco_lucky_cat"),
    (5, 100, "pocket_gem"),
    (6, 140, "mat_star_charm"),
    (7, 180, "food_feast"),
    (8, 220, "mat_star_charm"),
    (9, 280, "catbed_moon"),
    (10, 360, "pocket_gem"),
    # the second and third month: the grown house spends less, so the steps grow slowly and the
    # last falls in the third month
    (11, 100, "food_feast"),
    (12, 120, "pocket_gem"),
    (13, 140, "pocket_gold"),
    (14, 160, "food_feast"),
    (15, 180, "pocket_gem"),
    (16, 200, "food_feast"),
    (17, 220, "pocket_gem"),
    (18, 240, "food_feast"),
]
# months four to six: the grown house's gems go to its new furniture, and every other step pays a
# piece only the cat god brings, between a gem pouch and a feast
LATE_STEP = 400
for _k, _piece in enumerate(furniture_sets.GOD_PIECES):
    STEPS.append((len(STEPS) + 1, LATE_STEP, _piece[0]))
    STEPS.append((len(STEPS) + 1, LATE_STEP, ("pocket_gem", "food_feast")[_k % 2]))


def build():
    return [{"id": i, "mileage": m, "itemId": item} for i, m, item in STEPS]
