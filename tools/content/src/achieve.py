"""Achievements: first steps, repeating chains, one friendship goal per cat and the long goals of
the second and third month."""

import cats

# The texts of goals that count one counter, with {0} = the count.
COUNT_TEXT = {
    "C_WalkCount": ("산책 {0}번 다녀오기", "Go on {0} walks", "おさんぽに{0}回行く", "散步{0}次", "散步{0}次"),
    "C_TalkCount": ("고양이와 {0}번 이야기하기", "Have {0} chats with your cats", "猫と{0}回おしゃべりする",
                    "和貓咪聊天{0}次", "和猫咪聊天{0}次"),
    "C_FeedCount": ("밥 {0}번 챙겨 주기", "Serve {0} meals", "ごはんを{0}回あげる", "餵飯{0}次", "喂饭{0}次"),
    "G_FinishJob": ("일 {0}번 마치기", "Finish {0} jobs", "お仕事を{0}回終える", "完成{0}份工作", "完成{0}份工作"),
    "C_GainHeart": ("고양이에게 하트 {0}개 받기", "Earn {0} hearts from your cats", "猫からハートを{0}個もらう",
                    "從貓咪那裡獲得{0}顆愛心", "从猫咪那儿攒到{0}颗爱心"),
}

# (id, type, target, count, prerequisites, gem, gold, item, icon, texts; None: the counter's text)
GENERAL = [
    (1, "Once", "G_FinishJob", 1, [], 0, 200, "", "achieve_coin",
     ("첫 번째 일 마치기", "Finish your first job", "はじめてのお仕事を終える", "完成第一份工作", "完成第一份工作")),
    (2, "Once", "C_FeedCount", 5, [], 0, 200, "", "achieve_fish", None),
    (3, "Once", "C_ToyCount", 3, [], 0, 150, "", "achieve_ball",
     ("장난감으로 3번 놀아 주기", "Play with toys 3 times", "おもちゃで3回遊ぶ", "用玩具陪玩3次", "用玩具陪玩3次")),
    (4, "Once", "C_TalkCount", 3, [], 10, 0, "", "achieve_star", None),
    (5, "Once", "C_WalkCount", 2, [], 10, 0, "", "achieve_paw", None),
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
    (11, "Chain", "G_FinishJob", 10, [1], 0, 800, "", "achieve_coin", None),
    (12, "Chain", "C_FeedCount", 30, [2], 0, 600, "", "achieve_fish", None),
    (13, "Chain", "C_GainHeart", 300, [2], 10, 0, "", "achieve_heart", None),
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
# {0} = the cat's name, {1} = the hearts
FRIEND_TEXT = ("{0}에게 하트 {1}개 받기", "Earn {1} hearts from {0}", "{0}からハート{1}個もらう",
               "從{0}那裡獲得{1}顆愛心", "从{0}那儿攒到{1}颗爱心")

# The grown house's friendship goals, two per cat: ids 38 .. 45 and 46 .. 53 in cat order. Each
# opens one late story and one letter of that cat (the tales modules).
DEEP_FRIEND_BASE_ID = 38
DEEP_FRIEND = [  # (hearts counted once the tier before is collected, gems)
    (4000, 30),
    (5000, 50),
]
DEEP_FRIEND_ICON = "achieve_crown"
# The second season's friendship goals, two more per cat, counted like the ones before: ids 94 ..
# 101 and 102 .. 109 in cat order (after the ladder). Each opens one letter of that cat (season.py).
SEASON_FRIEND = [(5000, 20), (5000, 30)]
MORE_FRIEND_TEXT = ("{0}에게 하트 {1}개 더 받기", "{1} more hearts from {0}", "{0}からさらにハート{1}個",
                    "再從{0}那裡獲得{1}顆愛心", "再从{0}那里获得{1}颗爱心")

# Repeating walk and talk goals, after the friendship goals.
LATER = [
    (29, "Chain", "C_WalkCount", 10, [5], 0, 500, "", "achieve_paw", None),
    (30, "Chain", "C_TalkCount", 10, [4], 0, 500, "", "achieve_star", None),
    # the long tail: goals a grown house reaches in its second and third month (prerequisites
    # are first goals: a repeating one is not ended while it runs again)
    (31, "Once", "G_FinishJob", 700, [1], 0, 3000, "", "achieve_coin", None),
    (32, "Once", "C_TalkCount", 600, [4], 20, 0, "", "achieve_star", None),
    (33, "Once", "C_WalkCount", 450, [5], 20, 0, "", "achieve_paw", None),
    (34, "Once", "C_FeedCount", 2000, [2], 0, 0, "food_feast", "achieve_fish", None),
    (35, "Once", "G_FinishJob", 1300, [1], 30, 0, "", "achieve_coin", None),
    (36, "Once", "C_GainHeart", 60000, [2], 30, 0, "", "achieve_heart", None),
    # counted from the start (a prerequisite would start the count late): seven steps for eight cats
    (37, "Once", "C_LevelUpCount", 56, [], 50, 0, "", "achieve_cup",
     ("모든 고양이를 레벨 8로", "Raise every cat to level 8", "すべての猫をレベル8に", "讓所有貓咪升到8級",
      "让所有猫咪升到8级")),
]


# The ladder of the grown house: once every cat is at level 8 (goal 37), one goal at a time, each
# counted from the moment the one before is collected and sized to a day and a half of an attentive
# player's house, so a new goal falls due every day or two for as long as the house runs.
LADDER_TEXT = {
    "C_WalkCount": ("산책 {0}번 더 다녀오기", "Go on {0} more walks", "おさんぽにあと{0}回行く", "再散步{0}次", "再散步{0}次"),
    "C_TalkCount": ("고양이와 {0}번 더 이야기하기", "Have {0} more chats with your cats", "猫とあと{0}回おしゃべりする",
                    "再和貓咪聊天{0}次", "再和猫咪聊天{0}次"),
    "C_FeedCount": ("밥 {0}번 더 챙겨 주기", "Serve {0} more meals", "ごはんをあと{0}回あげる", "再餵飯{0}次", "再喂饭{0}次"),
    "G_FinishJob": ("일 {0}번 더 마치기", "Finish {0} more jobs", "お仕事をあと{0}回終える", "再完成{0}份工作", "再完成{0}份工作"),
    "C_GainHeart": ("고양이에게 하트 {0}개 더 받기", "Earn {0} more hearts", "猫からハートをあと{0}個もらう",
                    "再從貓咪那裡獲得{0}顆愛心", "再从猫咪那儿攒到{0}颗爱心"),
}
LADDER_ICON = {"C_WalkCount": "achieve_paw", "C_TalkCount": "achieve_star", "C_FeedCount": "achieve_fish",
               "G_FinishJob": "achieve_coin", "C_GainHeart": "achieve_heart"}
LADDER_BASE_ID = 54
LADDER_AFTER = 37
LADDER_LENGTH = 40
SEASON_FRIEND_BASE_ID = LADDER_BASE_ID + LADDER_LENGTH
# (target, count, gems, gold, item) in turn
LADDER_TURN = [
    ("C_WalkCount", 25, 0, 0, "toy_mouse"),
    ("C_TalkCount", 30, 0, 0, "food_feast"),
    ("C_FeedCount", 80, 0, 2000, ""),
    ("G_FinishJob", 30, 0, 0, "toy_yarn"),
    ("C_GainHeart", 1800, 20, 0, ""),
]


def _row(aid, type_, target, count, prev, gem, gold, item, icon, desc_key, cat_id=""):
    return {"id": aid, "needPrevIdz": prev, "type": type_, "desc": desc_key, "icon": icon, "sortingPriority": aid,
            "targetType": target, "targetCatId": cat_id, "targetCount": count, "rewardGem": gem,
            "rewardGold": gold, "rewardItemId": item}


def _counted(count, texts):
    return tuple(t.format("{:,}".format(count)) for t in texts)


def _listed(rows, texts, goals):
    for a in goals:
        key = texts.add_tuple("ACHIEVE/%d/DESC" % a[0], a[9] or _counted(a[3], COUNT_TEXT[a[2]]))
        rows.append(_row(*a[:9], key))


def _friend(texts, aid, cat, hearts, prev, gems, icon, pattern=FRIEND_TEXT):
    text = tuple(f.format(n, "{:,}".format(hearts)) for f, n in zip(pattern, cat["name"]))
    key = texts.add_tuple("ACHIEVE/%d/DESC" % aid, text)
    return _row(aid, "Once", "C_GainHeart", hearts, prev, gems, 0, "", icon, key, cat["id"])


def build(texts):
    rows = []
    _listed(rows, texts, GENERAL)
    for i, c in enumerate(cats.CATS):
        rows.append(_friend(texts, FRIEND_BASE_ID + i, c, FRIEND_HEARTS, [], FRIEND_GEMS, "achieve_heart"))
    _listed(rows, texts, LATER)
    _friend_tiers(rows, texts, DEEP_FRIEND_BASE_ID, DEEP_FRIEND, FRIEND_BASE_ID, FRIEND_TEXT)
    for k in range(LADDER_LENGTH):
        aid = LADDER_BASE_ID + k
        target, count, gem, gold, item = LADDER_TURN[k % len(LADDER_TURN)]
        key = texts.add_tuple("ACHIEVE/%d/DESC" % aid, _counted(count, LADDER_TEXT[target]))
        before = aid - 1 if k else LADDER_AFTER
        rows.append(_row(aid, "Once", target, count, [before], gem, gold, item, LADDER_ICON[target], key))
    last_deep = DEEP_FRIEND_BASE_ID + (len(DEEP_FRIEND) - 1) * len(cats.CATS)
    _friend_tiers(rows, texts, SEASON_FRIEND_BASE_ID, SEASON_FRIEND, last_deep, MORE_FRIEND_TEXT)
    return rows


def _friend_tiers(rows, texts, base_id, tiers, first_after, pattern):
    """Friendship goals in tiers, one per cat in cat order each; a cat's first tier waits for its
    goal at `first_after` + the cat's index, each later tier for the tier before."""
    n = len(cats.CATS)
    for tier, (hearts, gems) in enumerate(tiers):
        for i, c in enumerate(cats.CATS):
            aid = base_id + tier * n + i
            before = aid - n if tier else first_after + i
            rows.append(_friend(texts, aid, c, hearts, [before], gems, DEEP_FRIEND_ICON, pattern))
