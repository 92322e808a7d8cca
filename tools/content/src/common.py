"""The common table: global tuning values. Gold and gem amounts of startMoney and maxMoney are
stored amounts: the balance plus MONEY_JAMMER, which the game fixes at 100000."""

MONEY_JAMMER = 100000

START_GOLD, START_GEM, START_HEART = 500, 30, 40
MAX_GOLD, MAX_GEM, MAX_HEART = 9999999, 99999, 99999


def _hm(h, m):
    return h * 60 + m


def build():
    return {
        "shopRefreshSec": 3000,
        "shopRefreshGold": 100,
        "houseRefreshSec": 10,
        "enableHungerRateAtFood": 0.8,
        "butler": {"speakRefreshMin": 30},
        "catGod": {"speakRefreshMin": 20, "appearMin": {"min": 120, "max": 301}, "disappearMin": 45},
        "peddler": {"speakRefreshMin": 15, "appearMinz": [_hm(8, 0), _hm(12, 0), _hm(19, 0), _hm(22, 0)],
                    "disappearMin": 50},
        "newsboy": {"gemReward": 5, "goldReward": 300, "heartReward": 20, "speakRefreshMin": 15,
                    "appearMinz": [_hm(7, 30), _hm(10, 30), _hm(13, 30), _hm(16, 30), _hm(20, 30)],
                    "disappearMin": 50},
        "heartAtFood": {"factorPerScore": 0.1, "increment": 3},
        "heartAtToy": {"factorPerScore": 0.0, "increment": 6},
        "goldPocket": {"min": 200, "max": 601},
        "gemPocket": {"min": 5, "max": 16},
        "maxMoney": {"gem": MONEY_JAMMER + MAX_GEM, "gold": MONEY_JAMMER + MAX_GOLD, "heart": MAX_HEART},
        "startMoney": {"gem": MONEY_JAMMER + START_GEM, "gold": MONEY_JAMMER + START_GOLD, "heart": START_HEART},
        "sickPeriodSec": {"min": 36 * 3600, "max": 72 * 3600 + 1},
        "eventPeriodSec": {"min": 3600, "max": 3 * 3600 + 1},
        "memoPeriodSec": {"min": 4 * 3600, "max": 10 * 3600 + 1},
        "startCatz": ["Cat_1", "Cat_2"],
        "cashOncePurchasez": [
            {"productId": "lindenmoor_gem_starter", "gem": 150, "bonus": 75},
        ],
        "cashLoopPurchasez": [
            {"productId": "lindenmoor_gem_60", "gem": 60, "bonus": 0},
            {"productId": "lindenmoor_gem_330", "gem": 330, "bonus": 30},
            {"productId": "lindenmoor_gem_700", "gem": 700, "bonus": 100},
            {"productId": "lindenmoor_gem_1500", "gem": 1500, "bonus": 300},
        ],
        "startItemz": [
            {"id": "food_kibble", "amount": 6},
            {"id": "food_tuna_can", "amount": 3},
            {"id": "food_milk", "amount": 2},
            {"id": "toy_feather", "amount": 2},
            {"id": "heal_herb", "amount": 1},
        ],
    }
