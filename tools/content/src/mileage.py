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
]


def build():
    return [{"id": i, "mileage": m, "itemId": item} for i, m, item in STEPS]
