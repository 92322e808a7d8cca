"""The item table: furniture, foods, toys, remedies, the rename ticket, pouches and materials."""

import feedback
import furniture
import furniture_sets

# Foods: (id, fullness added, name, description, score for Cat_1 .. Cat_8)
FOODS = [
    ("food_kibble", 25, ("바삭 사료", "Crunchy Kibble", "カリカリごはん", "香脆乾糧", "香脆猫粮"),
     ("매일 먹어도 질리지 않는 기본 사료.", "The everyday kibble that never gets old.", "毎日食べても飽きない定番ごはん。",
      "天天吃也不膩的基本乾糧。", "天天吃也不腻的基础猫粮。"),
     (45, 50, 20, 50, 70, 45, 40, 35)),
    ("food_milk", 22, ("따뜻한 고양이 우유", "Warm Cat Milk", "あったかミルク", "溫熱貓咪牛奶", "温热猫咪牛奶"),
     ("고양이가 마셔도 괜찮은 따끈한 우유.", "Cat-safe milk, warmed just right.", "猫が飲んでも平気な、ほどよく温めたミルク。",
      "貓咪可以喝的溫熱牛奶。", "猫咪也能喝的牛奶，温得刚刚好。"),
     (95, 40, 55, 65, 75, 60, 35, 70)),
    ("food_tuna_can", 35, ("참치 캔", "Tuna Can", "まぐろ缶", "鮪魚罐頭", "金枪鱼罐头"),
     ("뚜껑 따는 소리만 들려도 달려와요.", "The sound of the lid alone brings them running.", "ふたを開ける音だけで飛んできます。",
      "一聽到開罐聲就衝過來。", "罐头一开，它们就全跑过来了。"),
     (60, 75, 40, 60, 90, 55, 65, 50)),
    ("food_chicken", 35, ("삶은 닭가슴살", "Boiled Chicken", "ゆでささみ", "水煮雞胸肉", "水煮鸡胸肉"),
     ("담백하게 삶아 잘게 찢은 닭가슴살.", "Plain boiled chicken, shredded small.", "やさしくゆでて細かくさいたささみ。",
      "清水煮熟再撕成小條的雞胸肉。", "白水煮的鸡胸肉，撕成细丝。"),
     (75, 60, 55, 55, 85, 80, 50, 45)),
    ("food_sardine", 22, ("멸치 간식", "Dried Sardines", "にぼし", "小魚乾", "小鱼干"),
     ("오독오독 씹는 맛이 있는 작은 생선.", "Crunchy little fish to nibble on.", "カリッとかみごたえのある小さなお魚。",
      "咬起來喀滋喀滋的小魚。", "咬起来咔嚓咔嚓的小鱼。"),
     (40, 85, 30, 55, 80, 45, 85, 20)),
    ("food_cream", 20, ("짜 먹는 크림 간식", "Cream Treat", "とろりクリーム", "肉泥條", "猫条"),
     ("짜 주면 핥아 먹는 부드러운 간식.", "A soft treat licked straight from the tube.", "しぼってあげると夢中でなめる、とろとろのおやつ。",
      "擠出來就舔個不停的軟綿點心。", "挤出来就舔个不停的软绵零食。"),
     (85, 55, 60, 95, 85, 65, 60, 90)),
    ("food_bonito", 22, ("가쓰오부시", "Bonito Flakes", "かつおぶし", "柴魚片", "木鱼花"),
     ("솔솔 뿌려 주면 춤을 추는 가다랑어포.", "Feather-light flakes that dance on the plate.", "ふわっとのせると踊りだす、かつおぶし。",
      "撒上去會跳舞的薄薄柴魚片。", "撒上去会跳舞的薄薄木鱼花。"),
     (55, 65, 60, 90, 80, 60, 95, 55)),
    ("food_shrimp", 30, ("달콤한 새우", "Sweet Shrimp", "あまえび", "甜蝦", "甜虾"),
     ("분홍빛이 고운 통통한 새우.", "Plump shrimp in a pretty shade of pink.", "きれいなピンク色のぷりぷりえび。",
      "粉嫩飽滿的甜蝦。", "粉嫩饱满的甜虾。"),
     (50, 95, 65, 60, 85, 55, 60, 95)),
    ("food_salmon", 45, ("구운 연어", "Grilled Salmon", "焼き鮭", "烤鮭魚", "烤三文鱼"),
     ("노릇노릇하게 구운 기름진 연어.", "Golden-grilled salmon, rich and tender.", "こんがり焼いた脂ののった鮭。",
      "烤得金黃油亮的鮭魚。", "烤得金黄油亮的三文鱼。"),
     (65, 70, 90, 65, 90, 85, 70, 65)),
    ("food_turkey", 45, ("칠면조 구이", "Roast Turkey", "七面鳥のロースト", "烤火雞", "烤火鸡"),
     ("특별한 날에 나오는 푸짐한 고기.", "A hearty roast for special days.", "特別な日に出てくる、ごちそうのお肉。",
      "特別的日子才有的豐盛烤肉。", "过节才有的一大块烤肉。"),
     (80, 55, 75, 50, 100, 70, 45, 50)),
    ("food_sashimi", 55, ("생선회 한 접시", "Sashimi Plate", "お刺身の盛り合わせ", "生魚片拼盤", "刺身拼盘"),
     ("떠돌이 상인이 항구에서 가져온 싱싱한 회.", "Fresh fish the peddler brought from the harbour.",
      "行商人が港から運んできた新鮮なお刺身。", "行腳商人從港口帶來的新鮮生魚片。", "货郎从港口带来的新鲜刺身。"),
     (70, 80, 100, 70, 95, 90, 85, 75)),
    ("food_feast", 70, ("고양이 만찬", "Royal Fish Feast", "ねこの大ごちそう", "貓咪豪華大餐", "猫咪豪华大餐"),
     ("온갖 생선을 한 상 가득 차린 만찬.", "Every kind of fish, laid out as one grand feast.",
      "いろんなお魚をずらりと並べた大ごちそう。", "各式鮮魚擺滿一桌的盛宴。", "各种鱼摆了满满一桌，一顿大餐。"),
     (85, 85, 95, 80, 100, 95, 90, 85)),
]

# Gold a food is worth (resale is 30 % of it).
FOOD_VALUE = {"food_kibble": 30, "food_milk": 40, "food_tuna_can": 60, "food_chicken": 65, "food_sardine": 35,
              "food_cream": 50, "food_bonito": 50, "food_shrimp": 90, "food_salmon": 120, "food_turkey": 140,
              "food_sashimi": 180, "food_feast": 300}

# Other items: (id, type, useType, useValue, gold value, resellable, name, description)
OTHERS = [
    ("toy_feather", "Consumable", "Toy", 8, 60, 1,
     ("깃털 낚싯대", "Feather Wand", "ねこじゃらし", "逗貓棒", "逗猫棒"),
     ("살랑살랑 흔들면 눈빛이 달라져요.", "One little wiggle and their eyes light up.", "ふりふりすると目の色が変わります。",
      "輕輕一晃，眼神就變了。", "轻轻一晃，眼睛就亮了。")),
    ("toy_ball", "Consumable", "Toy", 6, 50, 1,
     ("방울 공", "Jingle Ball", "すずボール", "鈴鐺球", "铃铛球"),
     ("굴릴 때마다 딸랑딸랑 소리가 나요.", "Jingles every time it rolls.", "ころがすたびにチリンと鳴ります。",
      "一滾就叮噹作響。", "一滚就叮当作响。")),
    ("toy_mouse", "Consumable", "Toy", 10, 80, 1,
     ("캣닢 쥐돌이", "Catnip Mouse", "またたびネズミ", "貓薄荷老鼠", "猫薄荷老鼠"),
     ("캣닢을 가득 채운 헝겊 쥐 인형.", "A cloth mouse stuffed with catnip.", "またたびをたっぷりつめた布のネズミ。",
      "塞滿貓薄荷的布老鼠。", "肚子里塞满猫薄荷的布老鼠。")),
    ("toy_yarn", "Consumable", "Toy", 8, 70, 1,
     ("털실 뭉치", "Ball of Yarn", "毛糸玉", "毛線球", "毛线球"),
     ("데굴데굴 풀리는 재미에 시간 가는 줄 몰라요.", "Unravelling it is endless fun.", "ころころほどけるのが楽しくて夢中に。",
      "滾呀滾地散開，玩得停不下來。", "毛线球越滚越散，玩起来没个完。")),
    ("toy_fishing_rod", "Consumable", "Toy", 12, 120, 1,
     ("물고기 낚싯대", "Fish-on-a-Line", "おさかな釣りざお", "小魚釣竿", "小鱼钓竿"),
     ("떠돌이 상인이 파는 특별한 장난감.", "A special toy only the peddler sells.", "行商人だけが売っている特別なおもちゃ。",
      "只有行腳商人才賣的特別玩具。", "只有货郎才卖的特别玩具。")),
    ("heal_herb", "Consumable", "Heal", 0, 80, 1,
     ("허브 물약", "Herbal Drops", "ハーブのしずく", "草本滴劑", "草本滴剂"),
     ("기운이 없을 때 먹이는 순한 물약.", "Gentle drops for a cat who's feeling low.", "元気がないときに飲ませる、やさしいお薬。",
      "沒精神時餵的溫和藥水。", "没精打采的时候喂几滴，药性温和。")),
    ("heal_medicine", "Consumable", "Heal", 0, 200, 1,
     ("동물병원 약", "Vet's Medicine", "動物病院のお薬", "獸醫處方藥", "兽医处方药"),
     ("수의사 선생님이 지어 준 믿음직한 약.", "Trusty medicine made up by the vet.", "獣医さんが出してくれた頼れるお薬。",
      "獸醫師開的可靠藥物。", "兽医开的可靠药物。")),
    ("heal_tonic", "Consumable", "Heal", 0, 150, 1,
     ("영양 페이스트", "Vitamin Paste", "栄養ペースト", "營養膏", "营养膏"),
     ("떠돌이 상인의 비법 영양 페이스트.", "The peddler's secret recipe for a quick recovery.", "行商人秘伝の栄養ペースト。",
      "行腳商人的祕方營養膏。", "货郎的秘方营养膏。")),
    ("ticket_rename", "Consumable", "Rename", 0, 0, 0,
     ("이름표", "Name Tag", "名札", "名牌", "名牌"),
     ("고양이에게 새 이름을 지어 줄 수 있어요.", "Lets you give a cat a new name.", "猫に新しい名前をつけてあげられます。",
      "可以幫貓咪取新名字。", "可以给猫咪取新名字。")),
    ("pocket_gold", "Consumable", "GetGold", 0, 0, 0,
     ("골드 주머니", "Gold Pouch", "金貨の袋", "金幣袋", "金币袋"),
     ("흔들면 짤랑짤랑, 열어 보면 골드가 나와요.", "It clinks when shaken. Open it for gold.", "ふるとチャリン。開けると金貨が出てきます。",
      "搖一搖叮叮噹噹，打開有金幣。", "摇一摇哗啦响，打开就是金币。")),
    ("pocket_gem", "Consumable", "GetGem", 0, 0, 0,
     ("보석 주머니", "Gem Pouch", "宝石の袋", "寶石袋", "宝石袋"),
     ("반짝이는 보석이 몇 개 들어 있어요.", "A few sparkling gems rattle inside.", "キラキラの宝石がいくつか入っています。",
      "裡面有幾顆閃亮的寶石。", "里头有几颗亮闪闪的宝石在晃荡。")),
    ("mat_ribbon", "Miscellaneous", "None", 0, 800, 1,
     ("비단 리본", "Silk Ribbon", "シルクのリボン", "絲綢緞帶", "丝绸缎带"),
     ("성장을 축하할 때 목에 매어 주는 리본.", "Tied round the neck to celebrate growing up.", "成長のお祝いに首に結ぶリボン。",
      "慶祝成長時繫在脖子上的緞帶。", "庆祝长大时系在脖子上的缎带。")),
    ("mat_bell", "Miscellaneous", "None", 0, 1400, 1,
     ("은방울", "Silver Bell", "銀の鈴", "銀鈴鐺", "银铃铛"),
     ("맑은 소리가 나는 작은 은방울.", "A little silver bell with a clear ring.", "すんだ音色の小さな銀の鈴。",
      "聲音清脆的小銀鈴。", "声音清脆的小银铃。")),
    ("mat_star_charm", "Miscellaneous", "None", 0, 2400, 1,
     ("별 장식", "Star Charm", "星のお守り", "星星護身符", "星星护身符"),
     ("밤하늘 조각처럼 빛나는 장식. 고양이 신께서 떨어뜨리셨다는 말도 있어요.",
      "A charm that glows like a scrap of night sky. The Cat God's, some say.",
      "夜空のかけらのように光るお守り。ねこ神さまの落とし物だとか。", "像一小片夜空般發光的護身符。據說是貓神大人掉的。",
      "像一小块夜空似的闪闪发光的护身符，听说是猫神大人掉下的。")),
]

# Gold a piece of furniture is worth by tier; the first, cheapest slots cost a little less.
FURNITURE_VALUE = {furniture.PLAIN: 300, furniture.COSY: 1200, furniture.FINE: 3500, furniture.LUXURY: 9000,
                   furniture.THEME: 2800, furniture.SHRINE: 5000}
SLOT_FACTOR = {"Wallpaper": 1.1, "Floortile": 1.1, "Rug": 0.9, "Picture": 0.8, "Window": 1.0, "Cattower": 1.3,
               "Table": 0.9, "Chair": 0.9, "Catbed": 1.0, "Floordeco": 0.8, "Cattoilet": 0.9, "Feedbowl": 0.8}

RESELL_RATE = 0.3


def round_to(value, step):
    return int(round(value / step)) * step


def furniture_value(item_id):
    for fid, slot, tier, _, _ in furniture.FURNITURE:
        if fid == item_id:
            return round_to(FURNITURE_VALUE[tier] * SLOT_FACTOR[slot], 10)
    if item_id in SET_IDS:
        return furniture_sets.value(item_id)
    raise KeyError(item_id)


def _feedbackz(kind, scores, cat_ids):
    return [{"score": s, "comment": feedback.key(cat, kind, feedback.band(s))} for s, cat in zip(scores, cat_ids)]


def _furniture_feedbackz(slot, scores, cat_ids):
    return [{"score": s, "comment": feedback.furniture_key(cat, slot, feedback.band(s))}
            for s, cat in zip(scores, cat_ids)]


def _texts(texts, item_id, name, desc):
    return (texts.add_tuple("ITEM/%s/NAME" % item_id, name), texts.add_tuple("ITEM/%s/DESC" % item_id, desc))


def _row(item_id, name_key, desc_key, type_, use_type, use_value, value, resellable, feedbackz,
         equip="None", ref=""):
    return {"id": item_id, "resellable": resellable,
            "resellPrice": round_to(value * RESELL_RATE, 5) if resellable == 1 else 0,
            "refName": ref, "iconName": "icon_" + item_id, "itemName": name_key, "itemDesc": desc_key,
            "type": type_, "equipType": equip, "useType": use_type, "useValue": use_value, "equipTagz": [],
            "feedbackz": feedbackz}


def build(texts, cat_ids):
    rows = []
    score_table = furniture.scores(cat_ids)
    score_table.update(furniture_sets.scores(cat_ids, score_table))
    _furniture_rows(rows, texts, furniture.FURNITURE, score_table, cat_ids)
    for item_id, fullness, name, desc, scores in FOODS:
        nk, dk = _texts(texts, item_id, name, desc)
        rows.append(_row(item_id, nk, dk, "Food", "Food", fullness, FOOD_VALUE[item_id], 1,
                         _feedbackz("FOOD", scores, cat_ids)))
    for item_id, type_, use_type, use_value, value, resellable, name, desc in OTHERS:
        nk, dk = _texts(texts, item_id, name, desc)
        # A toy names the animation of the toy dialog, which is called after the toy.
        ref = item_id if use_type == "Toy" else ""
        rows.append(_row(item_id, nk, dk, type_, use_type, use_value, value, resellable, [], ref=ref))
    # The grown house's pieces come last, so the older items keep their places in the inventory.
    _furniture_rows(rows, texts, furniture_sets.FURNITURE, score_table, cat_ids)
    return rows


def _furniture_rows(rows, texts, pieces, score_table, cat_ids):
    for item_id, slot, tier, name, desc in pieces:
        nk, dk = _texts(texts, item_id, name, desc)
        rows.append(_row(item_id, nk, dk, "Furniture", "None", 0, furniture_value(item_id), 1,
                         _furniture_feedbackz(slot, score_table[item_id], cat_ids), equip=slot, ref=item_id))


SET_IDS = {f[0] for f in furniture_sets.FURNITURE}
ITEM_IDS = ([f[0] for f in furniture.FURNITURE] + [f[0] for f in FOODS] + [o[0] for o in OTHERS]
            + [f[0] for f in furniture_sets.FURNITURE])
