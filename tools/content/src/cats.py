"""The eight cats: records, names and every text of their profiles."""

# Digestion factors: the hunger gauge falls digestive x 0.06 points an hour (house refresh every
# 10 s), so 150 empties a full cat in about 11 hours.
CATS = [
    {
        "id": "Cat_1", "ref": "cat1", "digestive": 140, "gender": "FEMALE", "room": "101",
        "name": ("모찌", "Mochi", "おもち", "麻糬", "汤圆"),
        "personality": ("느긋한 집순이", "Gentle homebody", "おっとり屋の家好き", "溫柔的宅貓", "温柔的恋家猫"),
        "hobbyz": [
            ("햇볕 아래 낮잠", "Sunbeam naps", "日なたでお昼寝", "曬太陽睡午覺", "晒着太阳睡午觉"),
            ("따뜻한 우유 마시기", "Sipping warm milk", "あったかいミルク", "喝溫牛奶", "喝热牛奶"),
            ("담요 꾹꾹이", "Kneading blankets", "毛布をふみふみ", "踩踩毛毯", "在毯子上踩奶"),
        ],
        "roomz": [
            ("조금 허전하지만… 여기서 낮잠은 잘 수 있겠죠?", "It's a little bare… but I can still nap here, right?",
             "ちょっとさみしいけど…お昼寝はできるよね？", "有點空蕩蕩的……不過還是能在這裡睡午覺吧？",
             "空荡荡的……不过在这儿睡个午觉还是可以的吧？"),
            ("쿠션이 조금만 더 있으면 낮잠 자기 딱일 텐데.", "A few more cushions and it'd be perfect for naps.",
             "クッションがもう少しあれば、お昼寝にぴったりなのに。", "再多幾個靠墊，就是完美的午睡房了。",
             "再添几个靠垫，就是完美的午睡房啦。"),
            ("점점 아늑해지고 있어요. 여기가 좋아요.", "It's getting cosy in here. I like it.",
             "だんだんぽかぽかしてきた。ここ、好きだな。", "越來越溫馨了，我喜歡這裡。", "越来越温馨了，我喜欢这儿。"),
            ("따뜻하고 포근해요… 하루 종일 잘 수 있겠어요.", "Warm and snug… I could nap all day long.",
             "あったかくて、ふかふか…一日じゅう眠れちゃう。", "又暖又軟……可以睡上一整天呢。", "又暖又软……能睡上一整天呢。"),
            ("세상에서 제일 폭신한 방이에요.", "This is the comfiest room in the whole wide world.",
             "世界でいちばん、ふかふかのお部屋だよ。", "這是全世界最舒服的房間。", "这是全世界最舒服的房间。"),
            ("꿈만 같아요… 평생 여기서 살래요.", "Like a dream… I never want to leave.",
             "夢みたい…ずっとここにいたいな。", "像做夢一樣……我想永遠待在這裡。", "像做梦一样……真想一直待在这儿。"),
        ],
    },
    {
        "id": "Cat_2", "ref": "cat2", "digestive": 170, "gender": "MALE", "room": "102",
        "name": ("후추", "Pepper", "ペッパー", "胡椒", "胡椒"),
        "personality": ("호기심 많은 탐험가", "Curious explorer", "好奇心いっぱいの探検家", "好奇心旺盛的探險家",
                        "好奇心爆棚的探险家"),
        "hobbyz": [
            ("창밖 새 구경", "Bird-watching", "窓から鳥ウォッチング", "看窗外的小鳥", "看窗外的鸟"),
            ("상자 속 탐험", "Exploring boxes", "箱の中の探検", "鑽紙箱探險", "钻纸箱探险"),
            ("높은 곳 오르기", "Climbing up high", "高いところに登る", "爬到高處", "往高处爬"),
        ],
        "roomz": [
            ("텅 비었네! 그래도 구석구석 탐험할 거야.", "It's empty! I'm going to explore every corner anyway.",
             "からっぽだ！でもすみずみまで探検しちゃうよ。", "空空的！不過我還是要把每個角落都探險一遍。",
             "空空的！不过每个角落我还是要探一遍。"),
            ("올라갈 데가 좀 더 있으면 좋겠어!", "I wish there were more things to climb!",
             "登れるところがもっとあったらいいのにな！", "要是有更多可以爬的地方就好了！", "要是能爬的地方再多点就好了！"),
            ("오, 새로운 게 생겼네? 냄새 좀 맡아 볼게.", "Ooh, something new? Let me have a sniff.",
             "おっ、新しいのがある？ちょっとにおいをかがせて。", "喔，有新東西？讓我聞聞看。", "哦，有新东西？让我闻闻看。"),
            ("구경할 게 잔뜩이야! 매일 모험하는 기분이야.", "So much to see! Every day is an adventure.",
             "見るものがいっぱい！毎日が冒険みたい。", "好多東西可以看！每天都像在冒險。", "好多东西可看！天天都像在冒险。"),
            ("창문도 탑도 최고야! 여기는 내 기지야.", "The window, the tower… this is my secret base!",
             "窓もタワーも最高！ここはぼくの秘密基地だ。", "窗戶和跳台都超棒！這裡是我的秘密基地。",
             "窗户和爬架都超棒！这里是我的秘密基地。"),
            ("세상 어디에도 이런 방은 없을 거야!", "There's no room like this anywhere in the world!",
             "世界中どこを探しても、こんな部屋はないよ！", "全世界都找不到這樣的房間！", "全世界都找不出第二间这样的房间！"),
        ],
    },
    {
        "id": "Cat_3", "ref": "cat3", "digestive": 140, "gender": "MALE", "room": "103",
        "name": ("도미노", "Domino", "ドミノ", "多米諾", "多米诺"),
        "personality": ("품위 있는 꼬마 신사", "Dignified little gentleman", "気品ある小さな紳士", "有品味的小紳士",
                        "有品位的小绅士"),
        "hobbyz": [
            ("털 단장", "Grooming his coat", "毛並みの手入れ", "整理毛髮", "梳理毛发"),
            ("음악 감상", "Listening to music", "音楽鑑賞", "欣賞音樂", "听古典音乐"),
            ("티타임 함께하기", "Keeping tea-time company", "お茶会のお供", "陪大家喝下午茶", "陪大家喝下午茶"),
        ],
        "roomz": [
            ("흠. 신사가 지내기에는 너무 초라합니다.", "Hmm. Hardly fit for a gentleman.",
             "ふむ。紳士が暮らすには、少々質素すぎますな。", "咳咳，這對紳士來說太寒酸了。", "咳咳，这对绅士而言未免太寒酸了。"),
            ("나쁘지 않습니다만, 품격이 조금 부족합니다.", "Not bad, though it lacks a certain refinement.",
             "悪くはありませんが、品格が少々足りませんな。", "還不錯，只是少了點格調。", "尚可，只是欠些格调。"),
            ("제법 정돈되었습니다. 인정하지요.", "Rather tidy now. I'll allow it.",
             "なかなか整ってきましたな。認めましょう。", "整理得挺像樣了，在下認可。", "收拾得颇像样了，在下认可。"),
            ("훌륭합니다. 손님을 맞아도 부끄럽지 않겠습니다.", "Splendid. I'd happily receive guests here.",
             "すばらしい。お客様をお迎えしても恥ずかしくありません。", "太好了，招待客人也不失禮。", "甚好，待客也不失体面。"),
            ("이 정도면 귀족의 응접실 같습니다.", "Why, it's like a nobleman's drawing room.",
             "これはまるで貴族の応接間ですな。", "簡直像貴族的會客室。", "简直如同贵族的会客厅。"),
            ("완벽합니다. 이 방에 어울리는 신사가 되겠습니다.", "Perfection. I shall strive to deserve this room.",
             "完璧です。この部屋にふさわしい紳士になりましょう。", "完美。在下會成為配得上這房間的紳士。",
             "完美。在下定要做一位配得上此间的绅士。"),
        ],
    },
    {
        "id": "Cat_4", "ref": "cat4", "digestive": 120, "gender": "FEMALE", "room": "104",
        "name": ("클로버", "Clover", "クローバー", "幸運草", "四叶草"),
        "personality": ("모두와 친한 인싸", "Cheerful social butterfly", "みんなと仲よしの人気者", "人見人愛的開心果",
                        "人见人爱的开心果"),
        "hobbyz": [
            ("친구들과 수다 떨기", "Chatting with friends", "友だちとおしゃべり", "和朋友聊天", "跟朋友聊天"),
            ("꽃향기 맡기", "Sniffing flowers", "お花のにおいをかぐ", "聞花香", "闻花香"),
            ("손님 마중하기", "Greeting visitors", "お客さんのお出迎え", "迎接客人", "招呼客人"),
        ],
        "roomz": [
            ("조금 심심하지만, 친구들이 놀러 오면 괜찮아!", "A bit plain, but it's fine once friends drop by!",
             "ちょっと地味だけど、友だちが来てくれたら平気！", "有點單調，不過朋友來玩就沒問題啦！",
             "有点单调，不过朋友来玩就不怕啦！"),
            ("예쁜 게 하나만 더 있으면 좋겠다!", "Just one more pretty thing would be lovely!",
             "かわいいものがもうひとつあったらいいな！", "再多一樣可愛的東西就好了！", "再多一样可爱的东西就好啦！"),
            ("와, 점점 화사해지고 있어!", "Wow, it's getting brighter and brighter!",
             "わあ、どんどん華やかになってきた！", "哇，越來越漂亮了！", "哇，越来越好看了！"),
            ("다들 놀러 오라고 해야지! 자랑하고 싶어.", "I have to invite everyone over. I want to show it off!",
             "みんなを呼ばなくちゃ！自慢したいな。", "要叫大家來玩！好想炫耀一下。", "要请大家来玩！好想显摆一下。"),
            ("여기서 파티를 열면 최고일 거야!", "This would be the best place for a party!",
             "ここでパーティーをしたら最高だよ！", "在這裡開派對一定超棒！", "在这儿开派对肯定超棒！"),
            ("세상에서 제일 행복한 방이야! 고마워!", "The happiest room in the world! Thank you!",
             "世界でいちばんしあわせなお部屋！ありがとう！", "全世界最幸福的房間！謝謝你！", "全世界最幸福的房间！谢谢你！"),
        ],
    },
    {
        "id": "Cat_5", "ref": "cat5", "digestive": 190, "gender": "MALE", "room": "201",
        "name": ("비스킷", "Biscuit", "ビスケット", "餅乾", "饼干"),
        "personality": ("명랑한 먹보", "Cheerful foodie", "陽気な食いしんぼう", "開朗的小吃貨", "乐呵呵的小吃货"),
        "hobbyz": [
            ("밥그릇 앞에서 기다리기", "Waiting by the food bowl", "お皿の前で待つこと", "守在碗前面", "守着饭碗"),
            ("배부른 뒤 낮잠", "After-dinner naps", "食後のお昼寝", "吃飽睡午覺", "饭后打盹"),
            ("부엌 냄새 맡기", "Sniffing the kitchen", "台所のにおいかぎ", "聞廚房的香味", "在厨房闻香"),
        ],
        "roomz": [
            ("방보다 밥이 먼저지! …그래도 좀 허전하다.", "Food comes first! …Still, it's a bit empty.",
             "部屋よりごはん！…でも、ちょっとさみしいかも。", "吃飯比房間重要！……不過是有點空啦。",
             "吃饭最要紧！……不过这儿是有点空。"),
            ("배부르게 누울 자리가 조금 더 있으면 좋겠어.", "I could use a comfier spot to flop after dinner.",
             "おなかいっぱいでゴロンとできる場所がほしいな。", "想要一個吃飽後可以躺平的好位置。",
             "要是有个吃饱后能瘫着的舒服地方就好了。"),
            ("음, 여기라면 밥맛도 좋아질 것 같아.", "Mm, I bet food tastes better in here.",
             "うん、ここならごはんもおいしくなりそう。", "嗯，在這裡吃飯好像會更香。", "嗯，在这儿吃饭肯定更香。"),
            ("먹고, 자고, 또 먹고! 완벽한 방이야.", "Eat, nap, eat again! A perfect room.",
             "食べて、寝て、また食べる！完璧なお部屋だね。", "吃飽睡、睡飽吃！完美的房間。", "吃了睡，睡了吃！完美的房间。"),
            ("이 방은 갓 구운 빵처럼 포근해.", "This room is as cosy as fresh-baked bread.",
             "このお部屋、焼きたてのパンみたいにぽかぽか。", "這房間像剛出爐的麵包一樣暖呼呼。",
             "这房间跟刚出炉的面包一样暖和。"),
            ("최고의 방이야! 축하 간식 먹어도 돼?", "The best room ever! Can we have a celebration snack?",
             "最高のお部屋！お祝いのおやつ、食べてもいい？", "最棒的房間！可以吃點心慶祝嗎？", "最棒的房间！能吃点零食庆祝一下吗？"),
        ],
    },
    {
        "id": "Cat_6", "ref": "cat6", "digestive": 150, "gender": "FEMALE", "room": "202",
        "name": ("루나", "Luna", "ルナ", "露娜", "露娜"),
        "personality": ("차분하고 다정한 성격", "Serene and kind", "穏やかでやさしい", "沉穩又溫柔", "沉静温柔"),
        "hobbyz": [
            ("달 구경", "Moon-gazing", "お月見", "賞月", "看月亮"),
            ("친구 털 골라 주기", "Grooming her friends", "友だちの毛づくろい", "幫朋友理毛", "给朋友理毛"),
            ("조용히 명상하기", "Quiet meditation", "しずかな瞑想", "安靜冥想", "静静冥想"),
        ],
        "roomz": [
            ("소박하네요. 그래도 마음은 편해요.", "It's simple, but my heart is at ease.",
             "素朴ね。でも、心は落ち着くわ。", "很樸素呢，不過心裡很安穩。", "很简朴，不过我心里很安稳。"),
            ("조금씩 채워 가면 돼요. 천천히요.", "We can fill it a little at a time. No hurry.",
             "少しずつ満たしていけばいいの。ゆっくりね。", "一點一點布置就好，慢慢來。", "一点一点添置就好。不着急。"),
            ("포근한 기운이 느껴져요. 고마워요.", "I can feel a gentle warmth here. Thank you.",
             "やさしいぬくもりを感じるわ。ありがとう。", "感覺到一股溫暖，謝謝你。", "这儿有一种柔柔的暖意。谢谢你。"),
            ("창가에 달빛이 예쁘게 비쳐요.", "The moonlight falls so beautifully by the window.",
             "窓辺に月の光がきれいに差しこむのね。", "月光灑在窗邊，好美。", "月光落在窗边，真好看。"),
            ("친구들을 초대하고 싶을 만큼 아름다워요.", "So lovely, I'd like to invite all my friends.",
             "友だちをみんな招きたくなるくらい、すてきね。", "美得讓我想邀請所有朋友來。", "这么美，我想把朋友们都请来。"),
            ("마음까지 평온해지는 방이에요. 정말 고마워요.", "A room that calms the heart. Thank you, truly.",
             "心まで安らぐお部屋ね。本当にありがとう。", "連心都平靜下來的房間，真的謝謝你。",
             "一个让人心静的房间。真心谢谢你。"),
        ],
    },
    {
        "id": "Cat_7", "ref": "cat7", "digestive": 130, "gender": "MALE", "room": "203",
        "name": ("연탄", "Soot", "スミ", "煤球", "煤球"),
        "personality": ("수줍은 올빼미족", "Shy night owl", "恥ずかしがりの夜ふかし", "害羞的夜貓子", "怕生的夜猫子"),
        "hobbyz": [
            ("밤하늘 보기", "Watching the night sky", "夜空をながめる", "看夜空", "看星空"),
            ("좁은 곳에 숨기", "Hiding in snug spots", "すきまにかくれる", "躲進小角落", "钻小角落"),
            ("달밤 산책", "Moonlit strolls", "月夜のおさんぽ", "月夜散步", "月下散步"),
        ],
        "roomz": [
            ("…숨을 곳이 하나도 없어요.", "…There's nowhere to hide.", "…かくれる場所が、ひとつもありません。",
             "……一個可以躲的地方都沒有。", "……哪儿都没有能躲的地方。"),
            ("…구석 자리가 조금 생겼네요.", "…There's a little corner for me now.", "…すみっこが、少しできました。",
             "……有個小角落了。", "……现在有个小角落是我的了。"),
            ("여기… 조금은 안심이 돼요.", "It feels… a little safer here.", "ここ…ちょっと安心します。",
             "這裡……讓我有點安心。", "这里……好像安全一点了。"),
            ("밤이 되면 여기가 제일 좋아요.", "At night, this is my favourite place.", "夜になると、ここがいちばん好きです。",
             "到了晚上，這裡最棒了。", "一到晚上，我最喜欢待在这儿。"),
            ("…고마워요. 여기선 안 숨어도 돼요.", "…Thank you. I don't need to hide in here.",
             "…ありがとう。ここなら、かくれなくていいです。", "……謝謝。在這裡不用躲起來了。", "……谢谢你。在这儿，我不用躲了。"),
            ("별이 쏟아지는 밤 같아요. 제 보물이에요.", "Like a night full of falling stars. My treasure.",
             "星がふってくる夜みたいです。ぼくの宝物です。", "像繁星落下的夜晚，是我的寶物。", "像流星雨落下的夜晚。是我的宝贝。"),
        ],
    },
    {
        "id": "Cat_8", "ref": "cat8", "digestive": 120, "gender": "FEMALE", "room": "204",
        "name": ("눈송이", "Yuki", "ユキ", "小雪", "雪球"),
        "personality": ("몽글몽글 꿈꾸는 예술가", "Dreamy artist", "夢見る芸術家", "愛做夢的藝術家", "爱幻想的小画家"),
        "hobbyz": [
            ("발자국 그림 그리기", "Painting with paw prints", "肉球でお絵かき", "用肉球畫畫", "用爪印画画"),
            ("구름 모양 구경", "Watching cloud shapes", "雲のかたち探し", "看雲的形狀", "看云朵变形"),
            ("별 이야기 짓기", "Making up star stories", "星のお話づくり", "編星星的故事", "编星星的故事"),
        ],
        "roomz": [
            ("하얀 도화지 같은 방이네. 뭘 그려 볼까?", "A room like a blank canvas. What shall we paint?",
             "まっしろな画用紙みたいなお部屋。なにを描こうかな？", "像一張白紙的房間，要畫些什麼呢？",
             "房间像一块空画布。我们画点什么呢？"),
            ("색이 조금씩 번지기 시작했어.", "Colours are starting to bloom, little by little.",
             "色が少しずつにじみはじめたね。", "顏色開始一點一點暈開了。", "颜色开始一点点绽开了。"),
            ("이 방에서 영감이 몽글몽글 솟아나.", "Inspiration is bubbling up in this room.",
             "このお部屋で、アイデアがふわふわわいてくる。", "在這個房間裡，靈感咕嘟咕嘟冒出來。",
             "在这个房间里，灵感咕嘟咕嘟往外冒。"),
            ("마치 한 폭의 그림 속에 사는 것 같아.", "It's like living inside a painting.",
             "まるで一枚の絵の中に住んでいるみたい。", "就像住在一幅畫裡。", "像住在一幅画里一样。"),
            ("꿈에서 본 방이 그대로 여기 있어.", "The room from my dreams, right here.",
             "夢で見たお部屋が、そのままここにある。", "夢裡的房間就在這裡。", "我梦里的房间，就在这儿。"),
            ("걸작이야! 이 방은 우리 둘의 작품이야.", "A masterpiece! This room is our work of art.",
             "傑作だね！このお部屋はふたりの作品だよ。", "傑作！這個房間是我們兩個的作品。", "杰作！这个房间是我们一起完成的作品。"),
        ],
    },
]

GENDER = {
    "FEMALE": ("여아", "Girl", "女の子", "女生", "女孩"),
    "MALE": ("남아", "Boy", "男の子", "男生", "男孩"),
}

ROOM_NUMBER = ("{0}호", "Room {0}", "{0}号室", "{0}號房", "{0}号房")


def build(texts):
    """Returns the cat table records and registers their texts."""
    for g, t in GENDER.items():
        texts.add_tuple("UI/GENDER/" + g, t)
    rows = []
    for c in CATS:
        base = "CAT/" + c["id"] + "/"
        texts.add_tuple(base + "NAME", c["name"])
        texts.add_tuple(base + "PERSONALITY", c["personality"])
        texts.add_tuple(base + "NUMBER", tuple(f.format(c["room"]) for f in ROOM_NUMBER))
        hobbyz = [texts.add_tuple(base + "HOBBY/" + str(i + 1), h) for i, h in enumerate(c["hobbyz"])]
        roomz = [texts.add_tuple(base + "ROOM/" + str(g), r) for g, r in enumerate(c["roomz"])]
        rows.append({
            "id": c["id"],
            "refName": c["ref"],
            "eatSpriteName": c["ref"] + "_eat",
            "digestive": c["digestive"],
            "memoGroupId": c["id"],
            "eventGroupId": c["id"],
            "levelUpGroupId": c["id"],
            "stringGroup": {
                "defaultName": base + "NAME",
                "number": base + "NUMBER",
                "gender": "UI/GENDER/" + c["gender"],
                "personality": base + "PERSONALITY",
                "roomCommentz": roomz,
                "hobbyz": hobbyz,
            },
        })
    return rows


CAT_IDS = [c["id"] for c in CATS]
