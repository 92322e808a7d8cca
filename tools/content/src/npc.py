"""What the lobby's visitors say, for every visitor and every situation of the house.

Every visitor's lines about sick, hungry or waiting cats name them with #CAT#: the lobby fills it
with the cats the line speaks of (one name, two names, or a count), so those lines are written to
read alike for one cat or several."""

PORTRAIT = {"Butler": "npc_butler", "CatGod": "npc_catgod", "Peddler": "npc_peddler", "GemBoy": "npc_gemboy",
            "GoldBoy": "npc_goldboy", "HeartBoy": "npc_heartboy"}

# LINES[visitor] = [(check type, texts), ...]; "None" lines are the everyday ones.
LINES = {
    "Butler": [
        ("None", ("어서 오십시오. 오늘도 집 안은 평온합니다.", "Welcome home. All is calm in the house today.",
                  "おかえりなさいませ。本日もお屋敷は穏やかでございます。", "歡迎回來。今天家裡也一切安好。",
                  "欢迎回来。今天家里也一切安好。")),
        ("None", ("고양이들이 창가에서 주인님을 기다리고 있었답니다.", "The cats have been waiting for you by the window.",
                  "猫たちが窓辺でお待ちしておりましたよ。", "貓咪們一直在窗邊等您呢。", "猫咪们一直在窗边等您呢。")),
        ("None", ("차 한 잔 준비해 둘까요? 천천히 둘러보세요.", "Shall I put the kettle on? Take your time.",
                  "お茶をご用意しましょうか。どうぞごゆっくり。", "要幫您泡杯茶嗎？請慢慢來。", "要帮您泡杯茶吗？请慢慢来。")),
        ("Sick", ("#CAT#에게 약이 필요해 보입니다. 어서 챙겨 주시지요.",
                  "#CAT# could do with a remedy. Do see to it soon.",
                  "#CAT#のお加減がよくないようでございます。お薬をあげてくださいませ。", "#CAT#身體不太舒服，請盡快給藥。",
                  "#CAT#身体不太舒服，请尽快给药。")),
        ("Hungry", ("#CAT#에게 식사를 준비해 주시겠습니까? 배가 고픈 모양입니다.",
                    "Might you serve #CAT# a meal? I hear rumbling.",
                    "#CAT#がおなかをすかせております。お食事をお願いできますか。", "#CAT#餓了，可以幫忙準備飯嗎？",
                    "#CAT#饿了，可以帮忙准备饭吗？")),
        ("Event", ("#CAT#에게서 주인님께 드릴 이야기가 있는 모양입니다.",
                   "It seems #CAT# would like a word with you.",
                   "#CAT#がお話ししたがっているようでございます。", "#CAT#好像想跟您說說話。", "#CAT#好像想跟您说说话。")),
        ("Achieve", ("업적을 달성하셨군요. 보상을 받아 가시지요.", "You've reached a goal. Your reward awaits.",
                     "目標を達成なさいましたね。ごほうびをお受け取りください。", "您達成目標了，請去領取獎勵吧。",
                     "您达成目标了，请去领取奖励吧。")),
        ("Job", ("맡기신 일이 끝났습니다. 사무소에서 보수를 받으십시오.", "Your job is done. Do collect your pay at the office.",
                 "お仕事が終わりました。事務所で報酬をお受け取りください。", "工作完成了，請到事務所領取報酬。",
                 "工作完成了，请到事务所领取报酬。")),
        ("Mileage", ("고양이 신께서 축복을 내리실 준비가 되셨답니다.", "The Cat God is ready to bestow a blessing.",
                     "ねこ神さまが祝福をお授けになる準備がととのいました。", "貓神大人已經準備好賜予祝福了。",
                     "猫神大人已经准备好赐予祝福了。")),
    ],
    "CatGod": [
        ("None", ("냐하하, 이 집에는 좋은 기운이 흐르는구나.", "Nyahaha. A fine air flows through this house.",
                  "にゃはは、この家にはよい気が流れておるのう。", "喵哈哈，這個家流動著好氣息呢。", "喵哈哈，这个家流动着好气息呢。")),
        ("None", ("보석을 쓸 때마다 그 정성이 내게 닿는단다.", "Each gem you spend reaches me as an offering.",
                  "宝石を使うたびに、その真心がわしに届くのじゃ。", "每用一顆寶石，那份心意就會傳到我這裡。",
                  "每用一颗宝石，那份心意就会传到我这里。")),
        ("Sick", ("#CAT#의 몸이 좋지 않구나. 어서 돌봐 주거라.", "Tend to #CAT# quickly; I sense a fever.",
                  "#CAT#の具合が悪いようじゃ。はよう看てやるのじゃ。", "#CAT#生病了，快去照顧吧。", "#CAT#生病了，快去照顾吧。")),
        ("Hungry", ("#CAT#의 배고픈 울음소리가 구름 위까지 들리는구나.",
                    "I hear hungry mews from #CAT#, all the way up in the clouds.",
                    "#CAT#のひもじい鳴き声が雲の上まで聞こえておるぞ。", "#CAT#餓肚子的叫聲都傳到雲上來了。",
                    "#CAT#饿肚子的叫声都传到云上来了。")),
        ("Event", ("#CAT#의 마음이 너와 이야기하고 싶어 하는구나.", "I sense #CAT# longing to speak with you.",
                   "#CAT#がおぬしと話したがっておるようじゃ。", "#CAT#想跟你說說話喔。", "#CAT#想跟你说说话哦。")),
        ("Achieve", ("훌륭하구나. 네 노력의 결실을 받아 가거라.", "Well done. Go and claim the fruit of your efforts.",
                     "あっぱれじゃ。努力の実を受け取るがよい。", "做得好，去收下你努力的成果吧。", "做得好，去收下你努力的成果吧。")),
        ("Job", ("일을 마친 모양이구나. 보수를 잊지 말거라.", "Your work is finished. Do not forget your pay.",
                 "仕事を終えたようじゃな。報酬を忘れるでないぞ。", "工作好像完成了，別忘了報酬喔。", "工作好像完成了，别忘了报酬哦。")),
        ("Mileage", ("정성이 가득 찼구나! 자, 축복을 내려 주마.", "Your offerings are full! Come, receive my blessing.",
                     "真心が満ちたな！さあ、祝福を授けてやろう。", "心意已經集滿了！來，賜你祝福。", "心意已经集满了！来，赐你祝福。")),
    ],
    "Peddler": [
        ("None", ("자자, 먼 데서 온 귀한 물건들이에요! 구경하고 가세요!", "Step right up! Rare goods from far and wide!",
                  "さあさあ、遠くから来た珍しい品ばかりでっせ！", "來來來，遠道而來的珍貴好貨！", "来来来，远道而来的珍贵好货！")),
        ("None", ("이 가격은 오늘뿐이에요. 다음엔 언제 올지 몰라요!", "These prices are for today only. Who knows when I'll be back!",
                  "この値段は今日だけ。次はいつ来るかわかりまへんで！", "這價格只有今天，下次不知道什麼時候再來喔！",
                  "这价格只有今天，下次不知道什么时候再来哦！")),
        ("Sick", ("#CAT#의 몸이 안 좋다면서요? 제 영양 페이스트가 잘 들어요!",
                  "Word is #CAT# could use a tonic. My vitamin paste works wonders!",
                  "#CAT#の具合が悪いんやて？うちの栄養ペーストはよう効きまっせ！", "聽說#CAT#生病了？我的營養膏很有效喔！",
                  "听说#CAT#生病了？我的营养膏很有效哦！")),
        ("Hungry", ("#CAT#의 배가 고프대요. 항구에서 갓 가져온 회 어때요?",
                    "Fresh sashimi from the harbour for #CAT#? Hungry eyes, I see!",
                    "#CAT#が腹ペコやな。港から届いたお刺身はどうでっか？", "#CAT#餓了吧，來份港口直送的生魚片如何？",
                    "#CAT#饿了吧，来份港口直送的刺身怎么样？")),
        ("Event", ("#CAT#에게서 주인님을 찾는 소리가 나던데요? 장사는 그다음에 해도 돼요.",
                   "I heard #CAT# calling for you. Business can wait!",
                   "#CAT#があんさんを呼んでましたで。商売はそのあとでよろしいわ。", "#CAT#在找你喔，生意晚點再談也行。",
                   "#CAT#在找你哦，生意晚点再谈也行。")),
        ("Achieve", ("보상 받을 게 있다면서요? 그 돈으로 한 보따리 사 가세요!", "A reward to collect? Spend it on a bundle of my wares!",
                     "ごほうびがあるんやて？それでうちの品をたんと買うてや！", "有獎勵可以領？拿來買一大包我的貨吧！",
                     "有奖励可以领？拿来买一大包我的货吧！")),
        ("Job", ("일이 끝났다면서요? 수고했으니 구경 좀 하고 가요.", "Finished a job, have you? Treat yourself to a look!",
                 "仕事が終わったんやて？ごほうびに見ていきなはれ。", "工作做完啦？辛苦了，來逛逛吧。", "工作做完啦？辛苦了，来逛逛吧。")),
        ("Mileage", ("고양이 신께서 기다리시던데요. 축복 받고 다시 와요!", "The Cat God is waiting for you. Get blessed, then come back!",
                     "ねこ神さまがお待ちでっせ。祝福もろたらまた来てや！", "貓神大人在等你喔，拿完祝福再回來！",
                     "猫神大人在等你哦，拿完祝福再回来！")),
    ],
}

# The three newsboys: the same cheerful round, each with his own currency.
NEWSBOYS = {
    "GemBoy": [
        ("None", ("호외요, 호외! 영상 하나 보면 보석을 드려요!", "Extra, extra! Watch a video and win gems!",
                  "号外、号外！動画を見たら宝石をあげるよ！", "號外號外！看一段影片就送寶石！", "号外号外！看一段视频就送宝石！")),
        ("None", ("반짝반짝 보석 배달 왔어요!", "Sparkly gems, special delivery!", "キラキラ宝石のお届けだよ！",
                  "閃亮亮的寶石送到囉！", "闪亮亮的宝石送到啦！")),
        ("Sick", ("#CAT#의 몸이 안 좋대요! 빨리 돌봐 주세요!", "I heard #CAT# could use some care! Go and look!",
                  "#CAT#の具合が悪いって！早く看てあげて！", "聽說#CAT#生病了！快去照顧！", "听说#CAT#生病了！快去照顾！")),
        ("Hungry", ("#CAT#의 배가 고프대요! 밥부터 주세요!", "#CAT# could use a meal! Meals first!",
                    "#CAT#がおなかペコペコだって！ごはんが先だよ！", "#CAT#餓了！先餵飯吧！", "#CAT#饿了！先喂饭吧！")),
        ("Event", ("#CAT#의 이야기를 들어 주세요! 얼른 가 봐요!", "#CAT# would love a word with you! Hurry!",
                   "#CAT#がお話ししたいって！早く行ってあげて！", "#CAT#想跟你說話！快去吧！", "#CAT#想跟你说话！快去吧！")),
        ("Achieve", ("보상 받을 업적이 있어요! 잊지 말아요!", "You've got a reward waiting! Don't forget!",
                     "受け取れるごほうびがあるよ！忘れないでね！", "有獎勵可以領喔！別忘了！", "有奖励可以领哦！别忘了！")),
        ("Job", ("일이 끝났대요! 사무소에 가 봐요!", "Your job's done! Off to the office!", "お仕事終わったって！事務所に行ってみて！",
                 "工作完成了！去事務所看看吧！", "工作完成了！去事务所看看吧！")),
        ("Mileage", ("고양이 신께서 선물을 준비하셨대요!", "The Cat God has a gift ready for you!", "ねこ神さまが贈り物を用意してるって！",
                     "貓神大人準備好禮物了！", "猫神大人准备好礼物了！")),
    ],
    "GoldBoy": [
        ("None", ("신문이요, 신문! 영상 보면 골드가 와르르!", "Paper, paper! Watch a video for a pile of gold!",
                  "新聞だよ、新聞！動画を見たら金貨ざっくざく！", "賣報賣報！看影片金幣嘩啦啦！", "卖报卖报！看视频金币哗啦啦！")),
        ("None", ("오늘의 특종! 골드 배달 왔습니다!", "Today's headline: gold delivery!", "今日の特ダネ！金貨のお届けです！",
                  "今日頭條：金幣送到！", "今日头条：金币送到！")),
        ("Sick", ("특종! #CAT#의 몸이 안 좋아요! 약을 챙겨요!", "Breaking news: #CAT# could use a remedy! Fetch one!",
                  "速報！#CAT#の具合が悪いよ！お薬を！", "快報！#CAT#生病了！快拿藥！", "快报！#CAT#生病了！快拿药！")),
        ("Hungry", ("속보! #CAT#의 배가 고파요! 밥을 줘요!", "Breaking news: #CAT# could use a meal! Serve one!",
                    "速報！#CAT#が腹ペコ！ごはんを！", "快報！#CAT#肚子餓了！快餵飯！", "快报！#CAT#肚子饿了！快喂饭！")),
        ("Event", ("속보! #CAT#의 이야기가 기다리고 있어요!", "Breaking news: #CAT# would like a word with you!",
                   "速報！#CAT#がお話を待ってるよ！", "快報！#CAT#想跟你聊天！", "快报！#CAT#想跟你聊天！")),
        ("Achieve", ("특종! 업적 달성! 보상을 받아요!", "Front page: goal reached! Claim your reward!", "一面記事！目標達成！ごほうびを！",
                     "頭版：目標達成！快領獎勵！", "头版：目标达成！快领奖励！")),
        ("Job", ("소식이요! 맡긴 일이 끝났대요!", "News! Your job is finished!", "ニュース！お仕事が終わったよ！",
                 "消息！工作完成了！", "消息！工作完成了！")),
        ("Mileage", ("특종! 고양이 신의 축복 준비 완료!", "Front page: the Cat God's blessing is ready!", "一面記事！ねこ神さまの祝福、準備完了！",
                     "頭版：貓神大人的祝福準備好了！", "头版：猫神大人的祝福准备好了！")),
    ],
    "HeartBoy": [
        ("None", ("마음을 전해 드려요! 영상 보면 하트를 드릴게요!", "Delivering love! Watch a video for hearts!",
                  "気持ちをお届け！動画を見たらハートをあげる！", "傳遞心意！看影片就送愛心！", "传递心意！看视频就送爱心！")),
        ("None", ("두근두근, 하트 배달이에요!", "Heart-fluttering delivery, just for you!", "ドキドキ、ハートのお届けだよ！",
                  "怦怦跳，愛心送到囉！", "怦怦跳，爱心送到啦！")),
        ("Sick", ("#CAT#의 몸이 안 좋아요… 따뜻하게 돌봐 주세요.", "#CAT# could use some care… please look after them gently.",
                  "#CAT#の具合が悪いの…やさしく看てあげて。", "#CAT#生病了……請好好照顧。", "#CAT#生病了……请好好照顾。")),
        ("Hungry", ("#CAT#의 배가 고파요! 사랑 가득 밥을 주세요!", "#CAT# could use a meal! Serve one with love!",
                    "#CAT#が腹ペコだよ！愛情たっぷりのごはんを！", "#CAT#餓了！送上滿滿愛心的飯吧！", "#CAT#饿了！送上满满爱心的饭吧！")),
        ("Event", ("#CAT#의 마음을 들어 주세요!", "#CAT# would love to tell you something from the heart!",
                   "#CAT#が気持ちを伝えたいって！", "#CAT#想跟你說說心裡話！", "#CAT#想跟你说说心里话！")),
        ("Achieve", ("축하해요! 업적 보상이 기다리고 있어요!", "Congratulations! A reward is waiting for you!", "おめでとう！ごほうびが待ってるよ！",
                     "恭喜！獎勵在等你喔！", "恭喜！奖励在等你哦！")),
        ("Job", ("일 끝났대요! 수고 많았어요!", "Your job's done! Great work!", "お仕事終わったって！おつかれさま！",
                 "工作完成了！辛苦了！", "工作完成了！辛苦了！")),
        ("Mileage", ("고양이 신께서 축복을 주신대요!", "The Cat God wants to bless you!", "ねこ神さまが祝福をくださるって！",
                     "貓神大人要賜你祝福！", "猫神大人要赐你祝福！")),
    ],
}


def build(texts):
    rows = []
    next_id = 1
    for npc, lines in list(LINES.items()) + list(NEWSBOYS.items()):
        for n, (check, t) in enumerate(lines):
            key = texts.add_tuple("NPC/%d/LINE" % next_id, t)
            rows.append({"id": next_id, "checkType": check, "npcType": npc, "portrait": PORTRAIT[npc], "page": key})
            next_id += 1
    return rows
