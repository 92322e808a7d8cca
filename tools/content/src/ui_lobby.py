"""Screen labels of the lobby's first start (LocaleText keys the lobby's tutorial shows).

Each entry is (key, (Korean, English, Japanese, Traditional Chinese, Simplified Chinese)), written natively."""

UI = [
    ("UI/LOBBY/TUTO_WELCOME", ("린덴무어에 잘 오셨습니다. 저는 이 집의 관리인입니다. 고양이들이 새 주인님을 기다리고 있었습니다.",
                               "Welcome to Lindenmoor. I am the butler of this house, and the cats have been waiting for "
                               "their new keeper.",
                               "リンデンムーアへようこそ。わたくしはこのお屋敷の執事でございます。猫たちが新しいご主人さまをお待ちしておりました。",
                               "歡迎來到林登莫爾。我是這棟宅邸的管家，貓咪們一直在等新主人。",
                               "欢迎来到林登莫尔。我是府上的管家，猫咪们早就盼着新主人来了。")),
]

# The butler's welcome-back card: how long the player was away and what waits for them.
WELCOME = [
    ("UI/WELCOME/TITLE", ("다녀오셨습니까", "Welcome back", "おかえりなさいませ", "歡迎回來", "欢迎回来")),
    ("UI/WELCOME/AWAY", ("{0} 동안 집을 비우셨습니다. 그사이 있었던 일을 말씀드리지요.",
                         "You were away for {0}. Here is what happened in the meantime.",
                         "{0}のあいだ、お留守でございました。そのあいだの出来事をご報告いたします。",
                         "您離開了{0}。容我報告這段時間發生的事。",
                         "您离开了{0}。容我汇报这段时间发生的事。")),
    ("UI/WELCOME/AWAY_HOUR_ONE", ("한 시간", "an hour", "1時間", "一小時", "一小时")),
    ("UI/WELCOME/AWAY_HOURS", ("{0}시간", "{0} hours", "{0}時間", "{0}小時", "{0}小时")),
    ("UI/WELCOME/AWAY_DAY_ONE", ("하루", "a day", "1日", "一天", "一天")),
    ("UI/WELCOME/AWAY_DAYS", ("{0}일", "{0} days", "{0}日", "{0}天", "{0}天")),
    ("UI/WELCOME/AWAY_YEAR", ("1년이 넘는 시간", "more than a year", "1年以上", "一年多", "一年多")),
    ("UI/WELCOME/SICK", ("몸이 편찮아 약이 필요한 아이: {0}.", "Unwell and in need of medicine: {0}.",
                         "お加減が悪く、お薬が要る子：{0}。", "身體不適、需要吃藥的貓咪：{0}。",
                         "身体不适、需要吃药的猫咪：{0}。")),
    ("UI/WELCOME/HUNGRY", ("배가 고파 밥을 기다리는 아이: {0}.", "Hungry and waiting for a meal: {0}.",
                           "おなかを空かせて、ごはんを待っている子：{0}。", "肚子餓了、等著吃飯的貓咪：{0}。",
                           "肚子饿了、等着吃饭的猫咪：{0}。")),
    ("UI/WELCOME/TALK", ("주인님과 이야기하고 싶어 하는 아이: {0}.", "Hoping to have a word with you: {0}.",
                         "お話ししたがっている子：{0}。", "想和您說說話的貓咪：{0}。", "想和您说说话的猫咪：{0}。")),
    ("UI/WELCOME/WALK", ("산책을 나가고 싶어 하는 아이: {0}.", "Waiting at the door for a walk: {0}.",
                         "お散歩に行きたがっている子：{0}。", "等著出門散步的貓咪：{0}。", "等着出门散步的猫咪：{0}。")),
    ("UI/WELCOME/LETTER", ("주인님께 편지를 남긴 아이: {0}.", "A letter is waiting for you from {0}.",
                           "お手紙を残していった子：{0}。", "留了信給您的貓咪：{0}。", "留了信给您的猫咪：{0}。")),
    ("UI/WELCOME/JOBS", ("사무소 일이 끝났습니다: {0}건, 받으실 골드 {1}.",
                         "Jobs done at the office: {0}, with {1} gold to collect.",
                         "事務所のお仕事が終わりました：{0}件、受け取れるゴールドは{1}でございます。",
                         "辦公室的工作完成了：{0}件，可領取{1}金幣。",
                         "办公室的工作完成了：{0}项，可领取{1}金币。")),
    ("UI/WELCOME/VISITORS", ("손님이 찾아와 계십니다: {0}.", "Visitors at the door: {0}.",
                             "お客さまがお見えです：{0}。", "有客人來訪：{0}。", "有客人来访：{0}。")),
    ("UI/WELCOME/GOALS", ("받으실 수 있는 목표 보상이 {0}개 있습니다.", "Goals ready to collect: {0}.",
                          "受け取れる目標のごほうびが{0}件ございます。", "有{0}個目標獎勵可以領取。",
                          "有{0}个目标奖励可以领取。")),
    ("UI/WELCOME/SHOP", ("상점에 새 물건이 들어왔습니다.", "The shop has been restocked with new goods.",
                         "お店に新しい品が入りました。", "商店進了新貨。", "商店进了新货。")),
    ("UI/WELCOME/QUIET", ("안 계신 동안 별일 없었습니다. 아이들 모두 잘 지내며 주인님을 반기고 있어요.",
                          "All was quiet while you were away. The cats are well and glad to have you home.",
                          "お留守のあいだ、何事もございませんでした。猫たちはみな元気で、お帰りを喜んでおります。",
                          "您不在的時候一切平安。貓咪們都很好，很高興您回來了。",
                          "您不在的时候一切平安。猫咪们都很好，很高兴您回来了。")),
    ("UI/WELCOME/MORE", ("그 밖에도 살펴보실 일이 {0}가지 더 있습니다.", "And {0} more matters await you about the house.",
                         "ほかにもお知らせが{0}件ございます。", "另外還有{0}件事等著您。", "另外还有{0}件事等着您。")),
    ("UI/WELCOME/NAMES_MORE", ("{0} 외 {1}마리", "{0} and {1} others", "{0}ほか{1}匹", "{0}和另外{1}隻",
                               "{0}和另外{1}只")),
    ("UI/WELCOME/NAME_SEPARATOR", (", ", ", ", "、", "、", "、")),
    ("UI/WELCOME/NAME_LAST", (", ", " and ", "と", "和", "和")),
]

# Why the unlock pop-up's button cannot act.
NEEDS = [
    ("UI/LOBBY/NEED_GOLD", ("맞이하려면 골드가 {0} 필요해요.", "You need {0} gold to welcome this cat.",
                            "むかえるには{0}ゴールドが必要です。", "需要{0}金幣才能迎接牠。", "需要{0}金币才能迎接它。")),
    ("UI/LOBBY/NEED_GEM", ("맞이하려면 보석이 {0}개 필요해요.", "You need {0} gems to welcome this cat.",
                           "むかえるには宝石が{0}個必要です。", "需要{0}顆寶石才能迎接牠。", "需要{0}颗宝石才能迎接它。")),
    ("UI/LOBBY/NEED_GOLD_GEM", ("맞이하려면 골드 {0}, 보석 {1}개가 필요해요.",
                                "You need {0} gold and {1} gems to welcome this cat.",
                                "むかえるには{0}ゴールドと宝石{1}個が必要です。",
                                "需要{0}金幣和{1}顆寶石才能迎接牠。", "需要{0}金币和{1}颗宝石才能迎接它。")),
]

UI += WELCOME + NEEDS + [
    # what a newsboy's video pays
    ("UI/NPC/ADS_PAY_GOLD", ("영상을 보면 골드 {0}", "Watch to earn {0} gold", "見ると{0}ゴールド", "觀看可得{0}金幣",
                             "观看可得{0}金币")),
    ("UI/NPC/ADS_PAY_GEM", ("영상을 보면 보석 {0}개", "Watch to earn {0} gems", "見ると宝石{0}個", "觀看可得{0}顆寶石",
                            "观看可得{0}颗宝石")),
    ("UI/NPC/ADS_PAY_HEART", ("영상을 보면 하트 {0}개", "Watch to earn {0} hearts", "見るとハート{0}個",
                              "觀看可得{0}顆愛心", "观看可得{0}颗爱心")),
    # how a visitor's line names the cats it speaks of, two or more
    ("UI/NPC/CATS_TWO", ("{0}, {1} 두 아이", "{0} and {1}", "{0}と{1}", "{0}和{1}", "{0}和{1}")),
    ("UI/NPC/CATS_MANY", ("고양이 {0}마리", "{0} of the cats", "{0}匹の猫たち", "{0}隻貓咪", "{0}只猫咪")),
    ("UI/LOBBY/MOVE_IN_TITLE", ("새 가족이 이사 왔어요!", "A new friend has moved in!", "新しい家族が引っこしてきました！",
                                "新家人搬進來了！", "新家人搬进来了！")),
]
