"""Achievements: first steps, repeating chains, one friendship goal per cat and the long goals of
the second and third month."""

import cats

# (id, type, target, count, prerequisites, gem, gold, item, icon, texts)
GENERAL = [
    (1, "Once", "G_FinishJob", 1, [], 0, 200, "", "achieve_coin",
     ("첫 번째 일 마치기", "Finish your first job", "はじめてのお仕事を終える", "完成第一份工作", "完成第一份工作")),
    (2, "Once", "C_FeedCount", 5, [], 0, 200, "", "achieve_fish",
     ("밥 5번 챙겨 주기", "Serve 5 meals", "ごはんを5回あげる", "餵飯5次", "喂饭5次")),
    (3, "Once", "C_ToyCount", 3, [], 0, 150, "", "achieve_ball",
     ("장난감으로 3번 놀아 주기", "Play with toys 3 times", "おもちゃで3回遊ぶ", "用玩具陪玩3次", "用玩具陪玩3次")),
    (4, "Once", "C_TalkCount", 3, [], 10, 0, "", "achieve_star",
     ("고양이와 3번 이야기하기", "Have 3 chats with your cats", "猫と3回おしゃべりする", "和貓咪聊天3次", "和猫咪聊天3次")),
    (5, "Once", "C_WalkCount", 2, [], 10, 0, "", "achieve_paw",
     ("산책 2번 다녀오기", "Go on 2 walks", "おさんぽに2回行く", "散步2次", "散步2次")),
    (6, "Once", "C_GainMemoCount", 1, [], 5, 0, "", "achieve_letter",
     ("첫 편지 읽기", "Read your first letter", "はじめての手紙を読む", "讀第一封信", "读第一封信")),
    (7, "Once", "C_UnlockCount", 1, [], 20, 0, "", "achieve_house",
     ("새 고양이 맞이하기", "Welcome a new cat home", "新しい猫をむかえる", "迎接新貓咪", "迎接新猫咪")),
    (8, "Once", "G_BuyEquipCount", 3, [], 0, 300, "", "achieve_house",
     ("가구 3개 들이기", "Buy 3 pieces of furniture", "家具を3つ買う", "購買3件家具", "购买3件家具")),
    (9, "Once", "C_LevelUpCount", 1, [], 0, 500, "", "achieve_star",
     ("고양이 레벨 올리기", "Level up a cat", "猫のレベルを上げる", "幫貓咪升級", "帮猫咪升级")),
    (10, "Once", "C_HealCount", 1, [], 0, 0, "heal_herb", "achieve_medal",
     ("아픈 고양이 돌봐 주기", "Nurse a cat back to health", "具合の悪い猫を看病する", "照顧生病的貓咪", "照顾生病的猫咪")),
    (11, "Chain", "G_FinishJob", 10, [1], 0, 800, "", "achieve_coin",
     ("일 10번 마치기", "Finish 10 jobs", "お仕事を10回終える", "完成10份工作", "完成10份工作")),
    (12, "Chain", "C_FeedCount", 30, [2], 0, 600, "", "achieve_fish",
     ("밥 30번 챙겨 주기", "Serve 30 meals", "ごはんを30回あげる", "餵飯30次", "喂饭30次")),
    (13, "Chain", "C_GainHeart", 300, [2], 10, 0, "", "achieve_heart",
     ("고양이에게 하트 300개 받기", "Earn 300 hearts from your cats", "猫からハートを300個もらう",
      "從貓咪那裡獲得300顆愛心", "从猫咪那里获得300颗爱心")),
    (14, "Chain", "G_UseGem", 100, [], 0, 0, "mat_star_charm", "achieve_gem",
     ("보석 100개 쓰기", "Spend 100 gems", "宝石を100個使う", "使用100顆寶石", "使用100颗宝石")),
    # counted once the first welcome is collected: the third cat is in by then
    (15, "Once", "C_UnlockCount", 2, [7], 40, 0, "", "achieve_crown",
     ("고양이 다섯 마리와 함께 살기", "Live with five cats", "5匹の猫といっしょに暮らす", "和五隻貓咪一起生活",
      "和五只猫咪一起生活")),
    (16, "Once", "C_UnlockCount", 3, [15], 100, 0, "", "achieve_crown",
     ("여덟 마리 모두 한 지붕 아래", "All eight cats under one roof", "8匹みんなでひとつ屋根の下",
      "八隻貓咪同住一個屋簷下", "八只猫咪同住一个屋檐下")),
    (17, "Once", "G_BuyEquipCount", 20, [8], 0, 2500, "", "achieve_house",
     ("가구 20개 들이기", "Buy 20 pieces of furniture", "家具を20個買う", "購買20件家具", "购买20件家具")),
    (18, "Once", "C_LevelUpCount", 14, [9], 60, 0, "", "achieve_cup",
     ("레벨 14번 올리기", "Level up 14 times", "レベルを14回上げる", "升級14次", "升级14次")),
    (19, "Chain", "C_GainMemoCount", 10, [6], 15, 0, "", "achieve_letter",
     ("편지 10통 읽기", "Read 10 letters", "手紙を10通読む", "讀10封信", "读10封信")),
    (20, "Chain", "G_UseGold", 10000, [1], 10, 0, "", "achieve_coin",
     ("골드 10,000 쓰기", "Spend 10,000 gold", "ゴールドを10,000使う", "花費10,000金幣", "花费10,000金币")),
]

# One friendship goal per cat: ids 21 .. 28 in cat order.
FRIEND_BASE_ID = 21
FRIEND_HEARTS = 500
FRIEND_GEMS = 20
FRIEND_TEXT = ("{0}에게 하트 500개 받기", "Earn 500 hearts from {0}", "{0}からハートを500個もらう",
               "從{0}那裡獲得500顆愛心", "从{0}那里获得500颗爱心")

# The grown house's friendship goals, two per cat: ids 38 .. 45 and 46 .. 53 in cat order. Each
# opens one late story and one letter of that cat (the tales modules).
DEEP_FRIEND_BASE_ID = 38
DEEP_FRIEND = [  # (hearts counted once the tier before is collected, gems)
    (4000, 30),
    (5000, 50),
]
DEEP_FRIEND_ICON = "achieve_crown"

# Repeating walk and talk goals, after the friendship goals.
LATER = [
    (29, "Chain", "C_WalkCount", 10, [5], 0, 500, "", "achieve_paw",
     ("산책 10번 다녀오기", "Go on 10 walks", "おさんぽに10回行く", "散步10次", "散步10次")),
    (30, "Chain", "C_TalkCount", 10, [4], 0, 500, "", "achieve_star",
     ("고양이와 10번 이야기하기", "Have 10 chats with your cats", "猫と10回おしゃべりする", "和貓咪聊天10次",
      "和猫咪聊天10次")),
    # the long tail: goals a grown house reaches in its second and third month (prerequisites
    # are first goals: a repeating one is not ended while it runs again)
    (31, "Once", "G_FinishJob", 700, [1], 0, 3000, "", "achieve_coin",
     ("일 700번 마치기", "Finish 700 jobs", "お仕事を700回終える", "完成700份工作", "完成700份工作")),
    (32, "Once", "C_TalkCount", 600, [4], 20, 0, "", "achieve_star",
     ("고양이와 600번 이야기하기", "Have 600 chats with your cats", "猫と600回おしゃべりする", "和貓咪聊天600次",
      "和猫咪聊天600次")),
    (33, "Once", "C_WalkCount", 450, [5], 20, 0, "", "achieve_paw",
     ("산책 450번 다녀오기", "Go on 450 walks", "おさんぽに450回行く", "散步450次", "散步450次")),
    (34, "Once", "C_FeedCount", 2000, [2], 0, 0, "food_feast", "achieve_fish",
     ("밥 2,000번 챙겨 주기", "Serve 2,000 meals", "ごはんを2,000回あげる", "餵飯2,000次", "喂饭2,000次")),
    (35, "Once", "G_FinishJob", 1300, [1], 30, 0, "", "achieve_coin",
     ("일 1,300번 마치기", "Finish 1,300 jobs", "お仕事を1,300回終える", "完成1,300份工作", "完成1,300份工作")),
    (36, "Once", "C_GainHeart", 60000, [2], 30, 0, "", "achieve_heart",
     ("고양이에게 하트 60,000개 받기", "Earn 60,000 hearts from your cats", "猫からハートを60,000個もらう",
      "從貓咪那裡獲得60,000顆愛心", "从猫咪那里获得60,000颗爱心")),
    # counted from the start (a prerequisite would start the count late): seven steps for eight cats
    (37, "Once", "C_LevelUpCount", 56, [], 50, 0, "", "achieve_cup",
     ("모든 고양이를 레벨 8로", "Raise every cat to level 8", "すべての猫をレベル8に", "讓所有貓咪升到8級",
      "让所有猫咪升到8级")),
]


# Rungs for the rest of the third month, counted from the first steps (collected on day one) and
# set so that one falls due every two or three days from day 45 to day 90, in the order below.
RUNG_TEXT = {
    "C_WalkCount": ("산책 {0}번 다녀오기", "Go on {0} walks", "おさんぽに{0}回行く", "散步{0}次", "散步{0}次"),
    "C_TalkCount": ("고양이와 {0}번 이야기하기", "Have {0} chats with your cats", "猫と{0}回おしゃべりする",
                    "和貓咪聊天{0}次", "和猫咪聊天{0}次"),
    "C_FeedCount": ("밥 {0}번 챙겨 주기", "Serve {0} meals", "ごはんを{0}回あげる", "餵飯{0}次", "喂饭{0}次"),
    "G_FinishJob": ("일 {0}번 마치기", "Finish {0} jobs", "お仕事を{0}回終える", "完成{0}份工作", "完成{0}份工作"),
    "C_GainHeart": ("고양이에게 하트 {0}개 받기", "Earn {0} hearts from your cats", "猫からハートを{0}個もらう",
                    "從貓咪那裡獲得{0}顆愛心", "从猫咪那里获得{0}颗爱心"),
}
RUNG_FIRST = {"C_WalkCount": 5, "C_TalkCount": 4, "C_FeedCount": 2, "G_FinishJob": 1, "C_GainHeart": 2}
RUNG_ICON = {"C_WalkCount": "achieve_paw", "C_TalkCount": "achieve_star", "C_FeedCount": "achieve_fish",
             "G_FinishJob": "achieve_coin", "C_GainHeart": "achieve_heart"}
RUNG_BASE_ID = 54
RUNGS = [  # (target, count, gems, gold, item), about day 46, 48, 50, … 88 for the simulated player
    ("C_WalkCount", 650, 0, 0, "toy_mouse"),
    ("C_TalkCount", 900, 0, 0, "food_feast"),
    ("C_FeedCount", 2700, 0, 3000, ""),
    ("G_FinishJob", 950, 0, 4000, ""),
    ("C_WalkCount", 850, 20, 0, ""),
    ("C_TalkCount", 1100, 0, 0, "toy_yarn"),
    ("C_FeedCount", 3300, 0, 0, "food_feast"),
    ("G_FinishJob", 1150, 0, 5000, ""),
    ("C_GainHeart", 71000, 30, 0, ""),
    ("C_WalkCount", 1000, 0, 0, "food_feast"),
    ("C_TalkCount", 1300, 30, 0, ""),
    ("C_FeedCount", 3900, 0, 5000, ""),
    ("G_FinishJob", 1350, 0, 0, "food_feast"),
    ("C_GainHeart", 84000, 40, 0, ""),
    ("C_WalkCount", 1200, 0, 0, "toy_mouse"),
    ("C_TalkCount", 1500, 30, 0, ""),
    ("C_FeedCount", 4500, 0, 0, "food_feast"),
    ("G_FinishJob", 1600, 0, 8000, ""),
    ("C_GainHeart", 97000, 50, 0, ""),
]


def _row(aid, type_, target, count, prev, gem, gold, item, icon, desc_key, cat_id=""):
    return {"id": aid, "needPrevIdz": prev, "type": type_, "desc": desc_key, "icon": icon, "sortingPriority": aid,
            "targetType": target, "targetCatId": cat_id, "targetCount": count, "rewardGem": gem,
            "rewardGold": gold, "rewardItemId": item}


def build(texts):
    rows = []
    for a in GENERAL:
        key = texts.add_tuple("ACHIEVE/%d/DESC" % a[0], a[9])
        rows.append(_row(*a[:9], key))
    for i, c in enumerate(cats.CATS):
        aid = FRIEND_BASE_ID + i
        key = texts.add_tuple("ACHIEVE/%d/DESC" % aid, tuple(f.format(n) for f, n in zip(FRIEND_TEXT, c["name"])))
        rows.append(_row(aid, "Once", "C_GainHeart", FRIEND_HEARTS, [], FRIEND_GEMS, 0, "", "achieve_heart", key, c["id"]))
    for a in LATER:
        key = texts.add_tuple("ACHIEVE/%d/DESC" % a[0], a[9])
        rows.append(_row(*a[:9], key))
    for tier, (hearts, gems) in enumerate(DEEP_FRIEND):
        for i, c in enumerate(cats.CATS):
            aid = DEEP_FRIEND_BASE_ID + tier * len(cats.CATS) + i
            text = tuple(f.replace("500", "{1}").format(n, grouped) for f, n, grouped in
                         zip(FRIEND_TEXT, c["name"], ("{:,}".format(hearts),) * 5))
            key = texts.add_tuple("ACHIEVE/%d/DESC" % aid, text)
            before = aid - len(cats.CATS) if tier else FRIEND_BASE_ID + i
            rows.append(_row(aid, "Once", "C_GainHeart", hearts, [before], gems, 0, "", DEEP_FRIEND_ICON, key, c["id"]))
    for aid, (target, count, gem, gold, item) in enumerate(RUNGS, RUNG_BASE_ID):
        key = texts.add_tuple("ACHIEVE/%d/DESC" % aid, tuple(t.format("{:,}".format(count)) for t in RUNG_TEXT[target]))
        rows.append(_row(aid, "Once", target, count, [RUNG_FIRST[target]], gem, gold, item, RUNG_ICON[target], key))
    return rows
