"""The cat god's mileage track: every gem spent is one point; each step pays one item."""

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
    # the second and third month: offerings of the grown house, a step every few days
    (11, 300, "food_feast"),
    (12, 300, "pocket_gem"),
    (13, 300, "pocket_gold"),
    (14, 300, "food_feast"),
    (15, 300, "pocket_gem"),
    (16, 300, "food_feast"),
    (17, 300, "pocket_gem"),
    (18, 300, "food_feast"),
]


def build():
    return [{"id": i, "mileage": m, "itemId": item} for i, m, item in STEPS]
