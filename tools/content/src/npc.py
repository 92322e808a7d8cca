"""What the lobby's visitors say, for every visitor and every situation of the house.

Lines avoid #CAT#: in the lobby no room is open, so the cat's name could not be filled in."""

PORTRAIT = {"Butler": "npc_butler", "CatGod": "npc_catgod", "Peddler": "npc_peddler", "GemBoy": "npc_gemboy",
            "GoldBoy": "npc_goldboy", "HeartBoy": "npc_heartboy"}

# LINES[visitor] = [(check type, texts), ...]; "None" lines are the everyday ones. The butler
# keeps formal Korean (하십시오체) and Japanese keigo; the Cat God speaks as an old, unhurried god
# in every language (吾 and 汝 in Traditional Chinese, 吾 with an old 罢 in Simplified); the
# peddler is a market hawker (Kansai in Japanese).
LINES = {
    "Butler": [
        ("None", ("어서 오십시오. 오늘도 집 안은 평온합니다.", "Welcome home. All is calm in the house today.",
                  "おかえりなさいませ。本日もお屋敷は穏やかでございます。", "歡迎回來。今天家裡也一切安好。",
                  "您回来了。今天府上一切安好。")),
        ("None", ("고양이들이 창가에서 주인님을 기다리고 있었습니다.", "The cats have been waiting for you by the window.",
                  "猫たちが窓辺でお待ちしておりましたよ。", "貓咪們一直在窗邊等您呢。", "猫咪们一直守在窗边，盼着您回来。")),
        ("None", ("차를 준비해 두었습니다. 신문 소년들은 오늘도 세 번이나 다녀갔습니다.",
                  "The kettle is on. The paper boys have called three times already today.",
                  "お茶をご用意しております。新聞配りの少年たちは、本日はもう三度も顔を見せております。",
                  "茶已經泡好了。送報的孩子們今天已經來過三趟了。", "茶已经沏好了。送报的孩子们今天都来过三趟了。")),
        ("Sick", ("몸이 좋지 않은 아이가 있습니다. 어서 약을 챙겨 주십시오.",
                  "One of the cats is feeling poorly, I fear. A remedy would help.",
                  "具合のよくない子がおります。お薬をあげてくださいませ。", "有隻貓咪身體不太舒服，請盡快給牠用藥。",
                  "有只猫咪身子不大舒服，请您尽快给它用药。")),
        ("Hungry", ("배고파하는 아이가 있습니다. 식사를 준비해 주시겠습니까?",
                    "I believe I hear a stomach rumbling. Might you serve a meal?",
                    "おなかをすかせた子がおります。お食事をお願いできますか。", "有貓咪餓了，可以請您準備餐點嗎？",
                    "有猫咪饿了，您看是不是该开饭了？")),
        ("Event", ("주인님께 드릴 말씀이 있는 아이가 있는 듯합니다.",
                   "One of the cats seems to have something to tell you.",
                   "お話ししたいことがある子がいるようでございます。", "好像有貓咪想跟您說說話。", "好像有只猫咪有话想对您说。")),
        ("Achieve", ("업적을 달성하셨습니다. 보상을 받아 가십시오.", "You have reached a goal. Your reward awaits.",
                     "目標を達成なさいましたね。ごほうびをお受け取りください。", "您達成了一項成就，請去領取獎勵。",
                     "您又达成了一项成就，奖励已经备好了。")),
        ("Job", ("맡기신 일이 끝났습니다. 사무소에서 보수를 받으십시오.", "The job is done. Do collect the pay at the office.",
                 "お仕事が終わりました。事務所で報酬をお受け取りください。", "交辦的工作完成了，請到辦公室領取報酬。",
                 "您交代的差事办完了，请到办公室领取报酬。")),
        ("Mileage", ("고양이 신께서 축복을 내리실 준비를 마치셨습니다.", "The Cat God is ready to bestow a blessing.",
                     "ねこ神さまが祝福をお授けになる準備がととのいました。", "貓神大人已經準備好賜福了。",
                     "猫神大人已备好赐福，正等着您呢。")),
    ],
    "CatGod": [
        ("None", ("냐하하, 이 집에는 좋은 기운이 흐르는구나. 늙은 관리인의 솜씨로다.",
                  "Nyahaha. A kindly air moves through this house. Your old butler keeps it well.",
                  "にゃはは、よい気が流れておる。あの老執事、よう守っておるのう。", "喵哈哈，此宅氣韻和順。那位老管家，打理得甚好。",
                  "喵哈哈，这宅子祥气满堂，老管家打理得甚好。")),
        ("None", ("보석을 쓸 때마다 그 정성이 내게 닿는단다.", "Each gem you spend rises to me as an offering.",
                  "宝石を使うたびに、その真心がわしに届くのじゃ。", "汝每用一顆寶石，那份心意便上達於吾。",
                  "你每用一颗宝石，这份诚心便飘上云端，吾都收到了。")),
        ("Sick", ("아픈 아이가 있구나. 어서 돌봐 주거라.", "One of the little ones is unwell. Go, and be quick.",
                  "具合の悪い子がおるな。はよう看てやるのじゃ。", "有個小傢伙病了，速去照料牠吧。", "有个小家伙病了，快去照看它罢。")),
        ("Hungry", ("배고픈 울음소리가 구름 위까지 들리는구나.", "A hungry mew has reached me, high above the clouds.",
                    "ひもじい鳴き声が雲の上まで聞こえておるぞ。", "飢腸轆轆的叫聲，連雲端之上都聽得見哪。",
                    "饿肚子的叫声都传到云上来了，去喂喂它们罢。")),
        ("Event", ("너와 이야기하고 싶어 하는 아이가 있구나.", "One of the little ones longs to speak with you.",
                   "おぬしと話したがっている子がおるようじゃ。", "有個小傢伙，正盼著與汝說話。", "有个小家伙，正盼着同你说说话。")),
        ("Achieve", ("훌륭하구나. 네 노력의 결실을 받아 가거라.", "Well done. Go and gather the fruit of your efforts.",
                     "あっぱれじゃ。努力の実を受け取るがよい。", "善哉。去收下汝辛勤的果實吧。", "善哉。去收下你辛苦换来的果实罢。")),
        ("Job", ("일을 마친 모양이구나. 보수를 잊지 말거라.", "The work is done, I see. Forget not the pay.",
                 "仕事を終えたようじゃな。報酬を忘れるでないぞ。", "差事已了，莫忘了酬勞。", "差事已经办完，可莫忘了领酬劳。")),
        ("Mileage", ("정성이 가득 찼구나! 자, 축복을 내려 주마.", "Your offerings are full! Come, receive my blessing.",
                     "真心が満ちたな！さあ、祝福を授けてやろう。", "心意已滿。來，吾賜汝祝福。", "诚心已满。来，吾这便为你赐福。")),
    ],
    "Peddler": [
        ("None", ("자자, 먼 데서 온 귀한 물건들이에요! 구경하고 가세요!", "Step right up! Rare goods from far and wide!",
                  "さあさあ、遠くから来た珍しい品ばかりでっせ！", "來喔來喔，遠道而來的好貨，走過路過別錯過！",
                  "瞧一瞧看一看，天南海北的稀罕货，走过路过不要错过！")),
        ("None", ("신문 파는 꼬마들 목청이 크긴 해도, 물건은 제가 더 좋아요!", "Those paper boys shout louder, but my goods are better!",
                  "新聞の坊やらは声がでかいけど、品物ならうちが上でっせ！", "賣報的小子們嗓門是大，論貨色還是我的好！",
                  "卖报的小子嗓门是大，可论货色，还得看我的！")),
        ("Sick", ("아픈 고양이가 있어요? 제 영양 페이스트가 잘 들어요!", "A poorly cat? My vitamin paste works wonders!",
                  "具合の悪い猫がおる？うちの栄養ペーストはよう効きまっせ！", "有貓咪生病啦？我的營養膏很有效喔！",
                  "猫咪不舒服？试试我这营养膏，灵得很！")),
        ("Hungry", ("배고픈 녀석이 있네요. 항구에서 갓 가져온 회 어때요?", "Someone's hungry! How about fresh sashimi from the harbour?",
                    "腹ペコの子がおるな。港から届いたお刺身はどうでっか？", "有小傢伙餓了，來份港口直送的生魚片如何？",
                    "有小家伙饿了吧？港口刚到的刺身，来一份？")),
        ("Event", ("고양이가 주인을 찾던데요? 장사는 그다음에 해도 돼요.",
                   "A cat was asking for you. Business can wait!",
                   "猫があんさんを呼んでましたで。商売はそのあとでよろしいわ。", "有貓咪在找你喔，生意晚點再談也行。",
                   "有只猫在找你呢，生意的事回头再说！")),
        ("Achieve", ("보상 받을 게 있다면서요? 그 돈으로 한 보따리 사 가세요!", "A reward to collect? Spend it on a bundle of my wares!",
                     "ごほうびがあるんやて？それでうちの品をたんと買うてや！", "有獎勵可以領？拿來買一大包我的貨吧！",
                     "有奖励领？正好，拿来挑几样我的好货！")),
        ("Job", ("일이 끝났다면서요? 수고했으니 구경 좀 하고 가요.", "Finished a job, have you? Treat yourself to a look!",
                 "仕事が終わったんやて？ごほうびに見ていきなはれ。", "工作做完啦？辛苦了，來逛逛吧。", "活儿干完了？辛苦辛苦，过来瞧瞧吧。")),
        ("Mileage", ("고양이 신께서 기다리시던데요. 축복 받고 다시 와요!", "The Cat God is waiting for you. Get blessed, then come back!",
                     "ねこ神さまがお待ちでっせ。祝福もろたらまた来てや！", "貓神大人在等你喔，拿完祝福再回來！",
                     "猫神大人在等你呢，领完福再来照顾我生意！")),
    ],
}

# The three newsboys, three boys of their own: the gem boy is the youngest, breathless and proud of
# counting; the gold boy the eldest, a hawker with headlines who calls the player 사장님 / boss
# (老闆, 老板); the heart boy a soft, dreamy one who talks gently.
NEWSBOYS = {
    "GemBoy": [
        ("None", ("호, 호외예요! 영상 하나 보면 보석 드려요! 반짝반짝한 걸로요!", "Ex-extra! Watch one video, get gems! Sparkly ones!",
                  "ご、号外！動画ひとつで宝石あげる！キラキラのだよ！", "號、號外！看一段影片就送寶石！亮晶晶的喔！",
                  "号、号外！看一段视频就送宝石！亮晶晶的！")),
        ("None", ("오늘 보석은 제가 세어 왔어요. 하나, 둘… 아무튼 많아요!", "I counted today's gems myself. One, two… lots!",
                  "今日の宝石、ぼくが数えてきたの。いち、に…いっぱい！", "今天的寶石是我自己數的。一、二……反正很多！",
                  "今天的宝石是我自己数的。一、二……反正好多！")),
        ("Sick", ("아픈 고양이가 있대요! 빨리, 빨리 가 봐요!", "A cat's poorly! Quick, quick, go and see!",
                  "具合の悪い猫がいるって！はやく、はやく！", "有貓咪生病了！快、快去看看！", "有只猫咪病了！快，快去看看！")),
        ("Hungry", ("배에서 꼬르륵 소리가 났대요! 제 배 말고요!", "Somebody's tummy went grumble! Not mine!",
                    "おなかがグーって鳴った子がいるよ！ぼくじゃないよ！", "有貓咪肚子咕嚕叫了！不是我喔！",
                    "有猫咪肚子咕咕叫了！不是我！")),
        ("Event", ("고양이가 할 말이 있대요! 무슨 얘긴지 나중에 알려 줘요!", "A cat wants to talk to you! Tell me what about, after!",
                   "猫がお話ししたいって！なんの話か、あとで教えてね！", "有貓咪想跟你說話！說什麼？等一下告訴我！",
                   "有猫咪想跟你说话！说什么呀？回头告诉我！")),
        ("Achieve", ("보상 받을 게 있어요! 형들보다 제가 먼저 알려 드렸죠?", "There's a reward for you! I told you before my brothers did!",
                     "ごほうびがあるよ！お兄ちゃんたちより先に言ったよね？", "有獎勵可以領！我比哥哥們先說的喔！",
                     "有奖励可以领！我比哥哥们先说的！")),
        ("Job", ("일이 끝났대요! 사무소까지는 제가 제일 빨리 뛰어요!", "Your job's done! To the office! I run there fastest!",
                 "お仕事終わったって！事務所まで、ぼくが走ったらいちばん速いよ！", "工作完成了！去辦公室！我跑最快喔！",
                 "活儿干完了！去办公室！我跑得最快！")),
        ("Mileage", ("고양이 신께서 선물이 있대요! 구름 위에서요!", "The Cat God has a present for you! From up in the clouds!",
                     "ねこ神さまが贈り物だって！雲の上から！", "貓神大人有禮物要給你！從雲上面來的！", "猫神大人有礼物给你！从云上头来的！")),
    ],
    "GoldBoy": [
        ("None", ("신문이요, 신문! 영상 한 편에 골드가 와르르, 사장님!", "Read all about it! One video, one heap of gold, boss!",
                  "新聞だよ、新聞！動画一本で金貨ざっくざく、お客さん！", "賣報賣報！老闆，看一支影片，金幣嘩啦啦！",
                  "卖报卖报！老板，看段视频，金币哗哗来！")),
        ("None", ("관리인 할아버지는 사십 년째 우리 신문 단골이에요. 오늘은 골드도 얹어 드려요!",
                  "Your butler's taken our paper for forty years. Today it comes with gold!",
                  "執事さんは四十年来のお得意さま！今日は金貨もおまけだよ！", "管家爺爺訂我們的報四十年了！今天還附送金幣！",
                  "管家爷爷订我们的报四十年啦！今天还白送金币！")),
        ("Sick", ("속보! 아픈 고양이 발생! 약부터 챙기세요, 사장님!", "Stop press: a poorly cat! Remedy first, news later!",
                  "速報！具合の悪い猫あり！まずはお薬！", "快報！有貓咪生病了！先拿藥，報紙等一下再看！",
                  "快讯！有猫咪病了！先拿药，报纸回头再看！")),
        ("Hungry", ("속보! 빈 밥그릇 목격! 밥 주세요, 사장님!", "Late edition: an empty bowl spotted! Serve a meal!",
                    "速報！からっぽのお皿を発見！ごはんを！", "快報！發現空碗一個！快開飯！", "快讯！发现空碗一只！赶紧开饭！")),
        ("Event", ("특종! 고양이가 사장님과 단독 인터뷰를 원한대요!", "Exclusive! A cat wants an interview, and only with you!",
                   "特ダネ！猫がお客さんに独占インタビューを希望！", "獨家！貓咪指名要跟你單獨聊！", "独家！猫咪点名要和你单独聊聊！")),
        ("Achieve", ("1면 기사! 업적 달성! 보상 받으러 가세요!", "Front page: goal reached! Claim your reward!",
                     "一面記事！目標達成！ごほうびを受け取って！", "頭版新聞：成就達成！快去領獎！", "头版头条：成就达成！快去领奖！")),
        ("Job", ("경제면 소식! 맡긴 일 완료, 보수 지급 대기 중!", "Business pages: job done, pay waiting!",
                 "経済面！お仕事完了、報酬お待ちかね！", "財經版：工作完成，報酬待領！", "财经版：活儿干完，报酬待领！")),
        ("Mileage", ("특종! 고양이 신의 축복, 준비 완료!", "Front page: the Cat God's blessing is ready!",
                     "一面記事！ねこ神さまの祝福、準備完了！", "頭版：貓神大人的祝福準備好了！", "头条：猫神大人的赐福准备好了！")),
    ],
    "HeartBoy": [
        ("None", ("안녕하세요… 마음을 전하러 왔어요. 영상 하나 보시면 하트를 드릴게요.",
                  "Good day… I've brought hearts. Watch a video, and they're yours.",
                  "こんにちは…気持ちを届けに来ました。動画を見てくれたら、ハートをあげます。",
                  "你好……我是來送心意的。看一段影片，愛心就送你。", "你好……我是来送心意的。看段视频，爱心就归你啦。")),
        ("None", ("오는 길에 창가에서 조는 고양이들을 봤어요. 참 예뻤어요.", "On my way I saw your cats dozing at the window. Lovely.",
                  "来るとちゅう、窓辺でうとうとしてる猫たちを見ました。すてきでした。", "來的路上，看見貓咪們在窗邊打盹。好可愛。",
                  "来的路上，看见猫咪们在窗边打盹，真好看。")),
        ("Sick", ("아픈 고양이가 있어요… 곁에 있어 주세요.", "A cat is unwell… please stay close by.",
                  "具合の悪い猫がいます…そばにいてあげて。", "有貓咪生病了……請陪在牠身邊。", "有只猫咪病了……请多陪陪它。")),
        ("Hungry", ("배고픈 고양이가 있어요. 따뜻한 밥 한 그릇이면 될 거예요.", "A cat is hungry. A warm bowl is all it takes.",
                    "おなかをすかせた猫がいます。あったかいごはんがあれば、きっと。", "有貓咪餓了。一碗熱熱的飯就好了。",
                    "有猫咪饿了。一碗热乎乎的饭就够了。")),
        ("Event", ("고양이가 마음속 이야기를 하고 싶대요. 들어 주세요.", "A cat has something from the heart to tell you. Do listen.",
                   "猫が心の中のお話をしたいって。聞いてあげてね。", "貓咪想跟你說說心裡話。聽聽看吧。", "有只猫咪想跟你说说心里话，去听听吧。")),
        ("Achieve", ("축하해요… 정말로요. 보상이 기다리고 있어요.", "Congratulations… truly. A reward is waiting for you.",
                     "おめでとう…ほんとうに。ごほうびが待ってますよ。", "恭喜你……真的。獎勵在等你呢。", "恭喜你……真心的。奖励在等你呢。")),
        ("Job", ("일이 끝났대요. 오늘도 수고 많으셨어요.", "Your job is done. You worked hard today.",
                 "お仕事、終わったそうです。今日もおつかれさまでした。", "工作完成了。今天也辛苦了。", "工作完成了。今天也辛苦啦。")),
        ("Mileage", ("고양이 신께서 축복을 주신대요. 좋은 일이 생길 거예요.", "The Cat God wants to bless you. Something good is coming.",
                     "ねこ神さまが祝福をくださるって。いいことがありますように。", "貓神大人要賜你祝福。會有好事發生的。",
                     "猫神大人要为你赐福，好事要来了。")),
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
