"""The office: ten odd jobs around town. Short jobs pay more per hour, long ones fit a night and
pay more per heart. The office is where the cats' hearts go: early on hearts limit it, and once
five cats live its five slots do, so the heart prices are set to take most of a full house's
hearts and the gold follows."""

# (id, minutes, gold, hearts, weight, name)
JOBS = [
    (1, 10, 100, 12, 12, ("우체국 편지 분류", "Sort post at the post office", "郵便局で手紙の仕分け", "郵局分信件", "去邮局分拣信件")),
    (2, 20, 155, 16, 12, ("이웃집 화단 물 주기", "Water the neighbour's garden", "おとなりの花だんに水やり", "幫鄰居澆花", "帮邻居浇花")),
    (3, 30, 210, 21, 12, ("빵집 일손 돕기", "Help out at the bakery", "パン屋さんのお手伝い", "麵包店幫忙", "去面包店打下手")),
    (4, 45, 265, 25, 10, ("강아지 산책 대행", "Walk the neighbour's dog", "近所の犬のおさんぽ代行", "幫鄰居遛狗", "帮邻居遛狗")),
    (5, 60, 320, 30, 10, ("도서관 책 정리", "Shelve books at the library", "図書館の本の整理", "圖書館整理書", "去图书馆整理书架")),
    (6, 120, 480, 42, 10, ("시장에 낼 목도리 뜨기", "Knit scarves for the market", "市場に出すマフラー編み", "織圍巾拿去市集賣", "织围巾拿去集市卖")),
    (7, 180, 640, 54, 9, ("가게 간판 칠하기", "Paint a shop sign", "お店の看板ぬり", "幫商店畫招牌", "帮商店画招牌")),
    (8, 240, 780, 63, 9, ("어부의 그물 깁기", "Mend the fishermen's nets", "漁師さんの網のつくろい", "幫漁夫補漁網", "帮渔夫补渔网")),
    (9, 480, 1150, 84, 8, ("등대 밤 근무", "Night shift at the lighthouse", "灯台の夜番", "燈塔值夜班", "灯塔值夜班")),
    (10, 720, 1480, 102, 8, ("과수원 수확 돕기", "Help with the orchard harvest", "果樹園の収穫のお手伝い", "果園幫忙採收", "帮果园摘果子")),
]


def build(texts):
    rows = []
    for jid, minutes, gold, hearts, weight, name in JOBS:
        key = texts.add_tuple("JOB/%d/NAME" % jid, name)
        rows.append({"id": jid, "appearPower": weight, "icon": "job_%d" % jid, "jobName": key, "goldReward": gold,
                     "duration": minutes, "needHeart": hearts})
    return rows
