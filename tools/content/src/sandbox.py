"""The sandbox services' own files: the test store's catalogue (one entry per gem pack of the
common table, with its name and a local price per language, and the confirmation sheet's texts)
and the rewarded video's texts. Languages are keyed by the locale table's column names."""

import common
import lib

# A plausible local price per pack, in the order of lib.LANGS (ko, en, ja, zh-TW, zh-CN).
PRICES = {
    "lindenmoor_gem_starter": ("₩2,500", "$1.99", "¥320", "NT$60", "¥12"),
    "lindenmoor_gem_60": ("₩1,200", "$0.99", "¥160", "NT$30", "¥6"),
    "lindenmoor_gem_330": ("₩5,900", "$4.99", "¥800", "NT$150", "¥30"),
    "lindenmoor_gem_700": ("₩12,000", "$9.99", "¥1,600", "NT$300", "¥68"),
    "lindenmoor_gem_1500": ("₩25,000", "$19.99", "¥3,200", "NT$590", "¥128"),
}

PACK_NAME = ("보석 {0}개", "{0} gems", "宝石 {0}個", "{0} 顆寶石", "{0} 颗宝石")

SHEET = {
    "title": ("Lindenmoor 테스트 상점", "Lindenmoor test store", "Lindenmoor テストストア",
              "Lindenmoor 測試商店", "Lindenmoor 测试商店"),
    "notice": ("테스트 상점입니다. 구매해도 요금이 청구되지 않습니다.",
               "This is a test store. Buying charges you nothing.",
               "これはテストストアです。購入しても料金はかかりません。",
               "這是測試商店，購買不會收取任何費用。",
               "这是测试商店，购买不会收取任何费用。"),
    "buy": ("구매", "Buy", "購入", "購買", "购买"),
    "cancel": ("취소", "Cancel", "キャンセル", "取消", "取消"),
}

VIDEO = {
    "caption": ("신문 배달 왔어요!", "Special delivery!", "新聞のお届けです!", "送報囉！", "送报啦！"),
    "skip": ("건너뛰기", "Skip", "スキップ", "略過", "跳过"),
    "notice": ("테스트 동영상 · 실제 광고가 아닙니다", "Test video · not a real ad",
               "テスト動画・本物の広告ではありません", "測試影片・並非真實廣告", "测试视频・并非真实广告"),
}

# The art the film is made of (sprites of the game's atlases).
FILM_SPRITES = {
    "background": "lobby_bg",
    "roof": "house_roof",
    "storey": "house_storey",
    "ground": "house_ground",
}
# The newsboy who delivers, by the lobby's visitor type; the first one when none visits.
NEWSBOYS = {"GemBoy": "npc_gemboy", "GoldBoy": "npc_goldboy", "HeartBoy": "npc_heartboy"}


def _by_lang(texts):
    return dict(zip(lib.LANGS, texts))


def _texts(table):
    return {key: _by_lang(texts) for key, texts in table.items()}


def _product(pack):
    pid = pack["productId"]
    if pid not in PRICES:
        raise ValueError("no sandbox price for gem pack " + pid)
    return {
        "id": pid,
        "name": _by_lang(t.format(pack["gem"]) for t in PACK_NAME),
        "price": _by_lang(PRICES[pid]),
    }


def build():
    """{file name under assets/Sandbox: content}."""
    table = common.build()
    packs = table["cashLoopPurchasez"] + table["cashOncePurchasez"]
    ids = {p["productId"] for p in packs}
    stray = sorted(set(PRICES) - ids)
    if stray:
        raise ValueError("sandbox prices for packs the common table lacks: " + ", ".join(stray))
    store = {"sheet": _texts(SHEET), "products": [_product(p) for p in packs]}
    video = {"texts": _texts(VIDEO), "sprites": FILM_SPRITES, "newsboys": NEWSBOYS,
             "seconds": 5}
    return {"Store": store, "Video": video}
