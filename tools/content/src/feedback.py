"""What each cat says about a food or a piece of furniture, by how much it likes it. Bands by
score: 1 below 30, 2 below 50, 3 below 70, 4 below 90, 5 from 90."""

BANDS = (30, 50, 70, 90)


def band(score):
    return 1 + sum(1 for b in BANDS if score >= b)


# COMMENTS[cat][kind] = five texts (bands 1 to 5), each (ko, en, ja, tw, cn).
COMMENTS = {
    "Cat_1": {
        "FOOD": [
            ("음… 그냥 낮잠이나 잘래요.", "Mm… maybe I'll just have a nap instead.", "うーん…お昼寝しようかな。",
             "嗯……我還是去睡午覺好了。", "嗯……我还是去睡个午觉吧。"),
            ("그럭저럭 괜찮아요.", "It's alright, I suppose.", "まあまあ、かな。", "還可以啦。", "还行吧。"),
            ("든든해요. 고마워요.", "Nice and filling. Thank you.", "おなかいっぱい。ありがとう。", "吃得很飽，謝謝你。",
             "吃饱啦，谢谢你。"),
            ("맛있어요… 몸이 따끈따끈해져요.", "Yummy… it warms me right up.", "おいしい…体がぽかぽかする。",
             "好好吃……全身都暖起來了。", "真好吃……浑身都暖和起来了。"),
            ("최고예요… 이제 행복하게 잘 수 있겠어요.", "The best… now I can sleep happy.",
             "最高…これでしあわせに眠れるよ。", "太棒了……現在可以幸福地睡一覺了。", "太好了……这下能美美地睡一觉了。"),
        ],
        "FURNITURE": [
            ("음… 별로 폭신해 보이지 않아요.", "Hmm… it doesn't look comfy.", "うーん…あんまりふかふかじゃなさそう。",
             "嗯……看起來不太舒服。", "嗯……看着不太舒服。"),
            ("괜찮아요. 곧 익숙해질 거예요.", "It's fine. I'll get used to it.", "いいよ。そのうち慣れると思う。",
             "還好，慢慢就習慣了。", "还好，慢慢会习惯的。"),
            ("어머, 이거 좋네요.", "Oh, this is nice.", "あ、これいいね。", "喔，這個不錯呢。", "哦，这个不错呢。"),
            ("포근해요… 벌써 졸려요.", "So cosy… I'm getting sleepy already.", "ぬくぬく…もう眠くなってきた。",
             "好溫馨……已經開始想睡了。", "好温馨……已经开始犯困了。"),
            ("너무 좋아요! 여기서 평생 낮잠 잘래요.", "I love it! I'll nap right here forever.",
             "大好き！ここでずっとお昼寝する。", "好喜歡！我要在這裡睡一輩子。", "好喜欢！我要在这儿睡一辈子。"),
        ],
    },
    "Cat_2": {
        "FOOD": [
            ("으엑! 이게 뭐야? …안 먹을래.", "Bleh! What's this? …No thanks.", "うえっ！なにこれ？…いらない。",
             "噁！這是什麼？……我不要。", "呕！这是什么？……我不要。"),
            ("음, 별로 새롭지 않은데.", "Hmm, not much of an adventure.", "うーん、冒険って感じじゃないな。",
             "嗯，沒什麼新鮮感。", "嗯，没啥新鲜的。"),
            ("나쁘지 않아! 탐험할 힘이 나.", "Not bad! Fuel for exploring.", "悪くない！探検の元気が出る。",
             "不錯！有力氣去探險了。", "不错！有劲儿去探险了。"),
            ("오, 맛있다! 또 뭐 있어?", "Ooh, tasty! What else have you got?", "おっ、うまい！ほかにもある？",
             "喔，好吃！還有別的嗎？", "哦，好吃！还有别的吗？"),
            ("대박! 최고의 발견이야!", "Amazing! The best discovery ever!", "すごい！最高の大発見だ！",
             "太讚了！史上最棒的大發現！", "太赞了！史上最伟大的发现！"),
        ],
        "FURNITURE": [
            ("재미없어! 탐험할 게 없잖아.", "Boring! There's nothing to explore.", "つまんない！探検するところがないよ。",
             "好無聊！根本沒得探險。", "好没劲！根本没什么可探险的。"),
            ("음, 나중에 냄새나 맡아 볼게.", "Hmm, I'll give it a sniff later.", "ふーん、あとでにおいをかいでみる。",
             "嗯，晚點再來聞聞看。", "嗯，回头再来闻闻。"),
            ("오, 새 물건이다! 어디 보자.", "Ooh, something new! Let me check it out.", "おっ、新しいの！調べてみよう。",
             "喔，新東西！讓我看看。", "哦，新东西！让我看看。"),
            ("멋지다! 여기서 다 보여!", "Cool! I can see everything from here.", "かっこいい！ここから全部見える！",
             "好酷！從這裡什麼都看得到！", "好酷！从这儿什么都看得见！"),
            ("최고야! 여기가 내 새 아지트야!", "The best! My new secret base!", "最高！ここがぼくの新しい基地だ！",
             "最棒了！這是我的新基地！", "太棒了！这就是我的新基地！"),
        ],
    },
    "Cat_3": {
        "FOOD": [
            ("실례지만, 이것은 사양하겠습니다.", "I beg your pardon. I shan't be eating this.", "失礼ながら、これはご遠慮申し上げますぞ。",
             "恕在下失禮，這個在下不吃。", "恕在下失礼，此物在下不吃。"),
            ("먹을 수는 있겠습니다. 겨우.", "Edible. Barely.", "食べられなくはありませんな。かろうじて。", "勉強能吃。", "勉强入口。"),
            ("무난합니다. 감사합니다.", "Adequate. Thank you kindly.", "まずまずですな。かたじけない。", "尚可入口，謝謝您。",
             "尚可入口，多谢。"),
            ("오, 꽤 훌륭합니다. 안목이 있으십니다.", "Ah, quite exquisite. You have taste.", "ほう、なかなかの逸品。お目が高い。",
             "嗯，相當精緻，您很有品味。", "嗯，相当精致，您很有品位。"),
            ("훌륭합니다! 신사에게 어울리는 식사입니다.", "Magnificent! A meal worthy of a gentleman.",
             "見事！紳士にふさわしいお食事です。", "太出色了！配得上紳士的一餐。", "妙极了！这才配得上绅士的一餐。"),
        ],
        "FURNITURE": [
            ("이런. 이것은 곤란합니다.", "Oh dear. That simply won't do.", "やれやれ。これはいけませんな。", "哎呀，這可不行。",
             "哎呀，这可不成。"),
            ("흠. 우아함이 부족합니다.", "Hmm. It lacks a certain elegance.", "ふむ。優雅さが足りませんな。", "嗯，少了點優雅。",
             "嗯，欠些优雅。"),
            ("괜찮습니다. 허락하지요.", "Acceptable. I shall allow it.", "よろしい。認めましょう。", "還可以，在下允許了。",
             "尚可，在下准了。"),
            ("솜씨가 훌륭합니다. 잘 고르셨습니다.", "Splendid craftsmanship. Well chosen.", "見事な作りですな。よいお見立てです。",
             "做工精良，您選得好。", "做工考究，您挑得好。"),
            ("완벽합니다! 신사에게 꼭 맞습니다.", "Exquisite! Truly fit for a gentleman.", "申し分ない！まさに紳士のための品です。",
             "無可挑剔！真正適合紳士。", "无可挑剔！正合绅士之用。"),
        ],
    },
    "Cat_4": {
        "FOOD": [
            ("음… 한 입만 먹을게. 미안!", "Um… just a tiny nibble. Sorry!", "えっと…ひとくちだけ。ごめんね！",
             "嗯……只吃一小口就好，抱歉！", "嗯……就吃一小口，不好意思啦！"),
            ("괜찮아! 조금만 먹을게.", "It's okay! I'll have a little.", "だいじょうぶ！ちょっとだけ食べるね。",
             "還行！我吃一點點。", "还行！我尝一点点。"),
            ("냠! 딱 알맞아.", "Yum! Just the right amount.", "おいしい！ちょうどいい量。", "好吃！份量剛剛好。",
             "好吃！分量刚刚好。"),
            ("너무 맛있어! 다들한테 알려 줘야지!", "So good! I have to tell everyone!", "すっごくおいしい！みんなに教えなきゃ！",
             "好好吃！要告訴大家！", "真好吃！我要告诉大家！"),
            ("최고의 간식이야! 친구들이랑 나눠 먹자!", "Best treat ever! Let's share it with all our friends!",
             "最高のおやつ！友だちみんなで分けようよ！", "最棒的點心！跟朋友們一起分享吧！", "最棒的点心！要跟朋友们一起分享！"),
        ],
        "FURNITURE": [
            ("음, 조금 칙칙하지 않아?", "Hmm, it's a little gloomy, isn't it?", "うーん、ちょっと暗くない？",
             "嗯，是不是有點暗沉？", "嗯，是不是有点暗？"),
            ("이 정도면 괜찮아! 다들 좋아할 거야.", "It's nice enough! Everyone will like it.", "これならいいね！みんな気に入るよ。",
             "還不錯！大家會喜歡的。", "挺不错！大家会喜欢的。"),
            ("예쁘다! 고마워!", "How pretty! Thank you!", "かわいい！ありがとう！", "好漂亮！謝謝你！", "真好看！谢谢你！"),
            ("너무 좋아! 친구들한테 자랑해야지!", "I love it! I'll show all my friends!", "大好き！友だちに見せびらかそう！",
             "好喜歡！要給朋友們看看！", "好喜欢！要拿给朋友们看！"),
            ("완벽해! 여기서 파티하자!", "Perfect! Let's have a party right here!", "完璧！ここでパーティーしよう！",
             "太完美了！就在這裡開派對吧！", "太完美了！就在这儿开派对吧！"),
        ],
    },
    "Cat_5": {
        "FOOD": [
            ("먹긴 할게… 난 뭐든 먹으니까.", "I'll eat it… I eat everything, after all.", "食べるよ…なんでも食べるもん。",
             "我會吃啦……反正我什麼都吃。", "我吃……反正我啥都吃。"),
            ("음, 나쁘지 않아. 더 있어?", "Mm, not bad. Got any seconds?", "うん、悪くない。おかわりある？",
             "嗯，不錯。還有嗎？", "嗯，还行。能再来一碗吗？"),
            ("냠냠! 배가 든든해.", "Yum! Now I'm nice and full.", "もぐもぐ！おなかいっぱい。", "好吃！肚子飽飽的。",
             "好吃！肚子圆滚滚的了。"),
            ("맛있다! 이제 배부른 낮잠 시간…", "Delicious! Time for a full-tummy nap…", "おいしい！食べたら眠くなってきた…",
             "好好吃！吃飽就想睡……", "太香了！吃饱了，该打个盹了……"),
            ("이건 천국의 맛이야! 매일 먹어도 돼?", "Heaven on a plate! Can I have this every day?",
             "天国の味！毎日食べてもいい？", "天堂的味道！可以每天吃嗎？", "这就是神仙过的日子！能天天吃这个吗？"),
        ],
        "FURNITURE": [
            ("먹을 수도 없고, 누울 수도 없고… 흠.", "Can't eat it, can't nap on it… hmm.", "食べられないし、寝られないし…うーん。",
             "不能吃也不能躺……嗯。", "不能吃，也不能躺……唔。"),
            ("괜찮아. 간식 시간 아직이야?", "It's okay. Is it snack time yet?", "いいんじゃない。おやつの時間まだ？",
             "還可以。點心時間到了嗎？", "还凑合。是不是该吃零食了？"),
            ("좋다! 간식 먹기 좋은 자리네.", "Nice! A good spot for a snack.", "いいね！おやつにぴったりの場所。",
             "不錯！很適合吃點心的地方。", "不错！在这儿吃零食正好。"),
            ("오, 밥 먹고 여기서 자면 딱이겠다!", "Ooh, I could nap here after dinner!", "おっ、ごはんのあとここで寝たら最高！",
             "喔，吃完飯在這裡睡一定很棒！", "哦，吃完饭在这里睡一定很棒！"),
            ("최고야! 저녁밥만큼 좋아!", "The best! Almost as good as dinner!", "最高！晩ごはんと同じくらい好き！",
             "最棒了！跟晚餐一樣棒！", "太棒了！快赶上晚饭了！"),
        ],
    },
    "Cat_6": {
        "FOOD": [
            ("고마워요… 제 입맛엔 조금 안 맞네요.", "Thank you… though it's not quite to my taste.",
             "ありがとう…でも、少し口に合わないみたい。", "謝謝……不過不太合我的口味。", "谢谢……只是不太合我的口味。"),
            ("마음이 고마워요. 조금 먹을게요.", "That's kind of you. I'll eat a little.", "気持ちがうれしいわ。少しいただくわね。",
             "謝謝你的心意，我吃一點。", "有心了。我吃一点吧。"),
            ("순하고 맛있어요. 고마워요.", "Gentle and tasty. Thank you.", "やさしい味でおいしい。ありがとう。",
             "味道溫和又好吃，謝謝。", "味道很柔和，好吃。谢谢。"),
            ("정말 맛있어요. 마음까지 따뜻해져요.", "How lovely. It warms my heart.", "とてもおいしい。心まであたたまるわ。",
             "真好吃，連心都暖了。", "真好。心里都暖起来了。"),
            ("훌륭해요… 이 순간을 오래 기억할게요.", "Wonderful… I'll treasure this moment.", "すばらしい…この時間を大切にするわね。",
             "太美味了……我會珍惜這一刻。", "太好吃了……这一刻我会记住的。"),
        ],
        "FURNITURE": [
            ("조금 차가운 느낌이지만… 마음은 고마워요.", "It feels a little cold… but thank you for thinking of me.",
             "少しひんやりした感じ…でも、気持ちはうれしいわ。", "感覺有點冷清……但謝謝你的心意。", "有点冷冰冰的……不过谢谢你想着我。"),
            ("조용하고 소박하네요. 괜찮아요.", "Quiet and simple. That's fine.", "静かで素朴ね。いいと思うわ。",
             "安靜又樸素，這樣也很好。", "安安静静，简简单单。这样也好。"),
            ("평화로워요. 마음에 들어요.", "Peaceful. I like it.", "穏やかね。気に入ったわ。", "很平靜，我喜歡。",
             "很宁静。我喜欢。"),
            ("아름다워요. 달빛 같은 느낌이에요.", "Beautiful. It feels like moonlight.", "きれい。月の光みたいね。",
             "好美，像月光一樣。", "真美。像月光一样。"),
            ("완벽해요. 마음이 아주 평온해요.", "It's perfect. My heart feels so calm.", "完璧ね。心がとても安らぐの。",
             "太完美了，心裡好平靜。", "完美。心一下子就静下来了。"),
        ],
    },
    "Cat_7": {
        "FOOD": [
            ("…괜찮아요, 안 먹을래요.", "…No, thank you.", "…い、いりません。", "……不用了。", "……不、不用了，谢谢。"),
            ("…그럭저럭이에요.", "…It's okay.", "…まあまあ、です。", "……還好。", "……还、还行。"),
            ("…맛있어요. 고마워요.", "…Tasty. Thanks.", "…おいしいです。ありがとう。", "……好吃，謝謝。", "……好吃。谢谢你。"),
            ("음! …또 주실 수 있어요?", "Mm! …Could I have this again?", "ん！…また、もらえますか？", "嗯！……下次還能吃嗎？",
             "嗯！……下回还能吃这个吗？"),
            ("…이거 제일 좋아요. 진짜예요.", "…This is my favourite. Really.", "…これ、いちばん好きです。ほんとです。",
             "……這個最喜歡了，真的。", "……这个我最喜欢。真的。"),
        ],
        "FURNITURE": [
            ("…너무 눈부셔요. 숨고 싶어요.", "…It's too bright. I want to hide.", "…まぶしすぎます。かくれたいです。",
             "……太亮了，好想躲起來。", "……太亮了。我想躲起来。"),
            ("…나쁘지 않아요.", "…I don't mind it.", "…べつに、いいです。", "……我不介意。", "……我觉得，还行。"),
            ("…이거 좋아요.", "…I like this.", "…これ、好きです。", "……我喜歡這個。", "……这个，我喜欢。"),
            ("…아늑해요. 안심이 돼요.", "…It's snug. I feel safe.", "…ぬくぬくです。安心します。", "……好溫暖，好安心。",
             "……窝在里面暖暖的。很安心。"),
            ("…고마워요. 이제 이건 제 보물이에요.", "…Thank you. This is my treasure now.", "…ありがとう。これ、ぼくの宝物です。",
             "……謝謝，這是我的寶物了。", "……谢谢你。现在它是我的宝贝了。"),
        ],
    },
    "Cat_8": {
        "FOOD": [
            ("음… 아무 색깔도 없는 맛이야.", "Hmm… this taste has no colour at all.", "うーん…なんの色もしない味。",
             "嗯……這味道一點顏色都沒有。", "唔……这个味道，一点颜色都没有。"),
            ("연한 물감 같은 맛이네. 흐릿한 스케치처럼.", "A pale, watery taste… like a faint sketch.",
             "うすい水彩みたいな味。ぼんやりしたスケッチみたい。", "像淡淡的水彩，模糊的素描。", "淡淡的，水水的……像一张没画完的草稿。"),
            ("음, 파스텔 색깔 같은 맛이야.", "Mm, a soft pastel flavour.", "うん、パステルカラーみたいな味。",
             "嗯，像粉彩一樣的味道。", "嗯，软软的，像粉笔画的颜色。"),
            ("맛있어! 노을 같은 맛이야.", "Delicious! It tastes like a sunset.", "おいしい！夕焼けみたいな味がする。",
             "好吃！有夕陽的味道。", "好吃！吃起来像晚霞。"),
            ("굉장해! 이 맛을 그림으로 그리고 싶어!", "Wonderful! I want to paint this flavour!", "すてき！この味を絵に描きたい！",
             "太棒了！好想把這個味道畫下來！", "太棒了！我想把这个味道画下来！"),
        ],
        "FURNITURE": [
            ("영감이 하나도 안 떠올라…", "It doesn't inspire me at all…", "ちっともひらめかない…", "一點靈感都沒有……",
             "一点灵感也没有……"),
            ("음, 색깔이 조금 더 있으면 좋겠어.", "Hmm, it needs a little more colour.", "うーん、もう少し色がほしいな。",
             "嗯，要是再多點顏色就好了。", "唔，颜色还差了一点。"),
            ("오, 예쁘다. 좋은 포인트야.", "Oh, that's pretty. A nice touch.", "あ、きれい。いいアクセントだね。",
             "喔，好美，很好的點綴。", "哦，好美，很好的点缀。"),
            ("멋져! 뭔가 그리고 싶어져.", "Lovely! I feel like painting something.", "すてき！なにか描きたくなってきた。",
             "好棒！讓我想畫畫了。", "真好看！我想画画了。"),
            ("꿈 같아! 이건 예술 작품이야!", "It's like a dream! A true work of art!", "夢みたい！これは芸術作品だよ！",
             "像夢一樣！這是藝術品！", "像在做梦！真是一件艺术品！"),
        ],
    },
}


def key(cat_id, kind, b):
    return "ITEM/FEEDBACK/%s/%s/%d" % (cat_id, kind, b)


def build(texts):
    for cat_id, kinds in COMMENTS.items():
        for kind, bands in kinds.items():
            for i, t in enumerate(bands):
                texts.add_tuple(key(cat_id, kind, i + 1), t)
    build_pieces(texts)


# What a cat says of a piece it likes (bands 4 and 5) when the piece is a bed, a window, a litter
# box or a bowl, so that nobody wants to nap forever in a litter box:
# PIECE_COMMENTS[cat][slot] = (band 4, band 5), each (ko, en, ja, tw, cn).
PIECE_COMMENTS = {
    "Cat_1": {
        "Catbed": (("폭신해요… 벌써 눈이 감겨요.", "So soft… my eyes are closing already.", "ふかふか…もうまぶたがくっつきそう。",
                    "好軟……眼睛已經閉起來了。", "好软……眼睛已经闭上了。"),
                   ("여기서 평생 낮잠 잘래요. 깨우지 마세요…", "I'll nap right here forever. Don't wake me…",
                    "ここでずっとお昼寝する。起こさないでね…", "我要在這裡睡一輩子。不要叫醒我喔……", "我要在这里睡一辈子。不要叫醒我哦……")),
        "Window": (("햇볕이 딱 좋게 들어와요. 따끈따끈.", "The sun comes in just right. Toasty.", "お日さまがちょうどよく入るね。ぽかぽか。",
                    "陽光照進來剛剛好，暖呼呼。", "阳光照进来正合适，暖烘烘的。"),
                   ("창가 햇볕 자리… 제일 좋아하는 자리가 됐어요.", "A sunny spot by the window… my new favourite place.",
                    "窓ぎわのひなた…いちばん好きな場所になったよ。", "窗邊曬太陽的位置……變成我最喜歡的地方了。",
                    "窗边晒太阳的地方……成了我最喜欢的位置。")),
        "Cattoilet": (("깨끗하고 조용해요. 마음이 편해요.", "Clean and quiet. Very restful.", "きれいで静か。おちつくね。",
                       "乾淨又安靜，很安心。", "又干净又安静，很踏实。"),
                      ("이렇게 좋은 화장실은 처음이에요. 고마워요.", "I've never had such a nice litter box. Thank you.",
                       "こんなにすてきなトイレ、はじめて。ありがとう。", "第一次有這麼好的貓砂盆，謝謝你。", "头一回用上这么好的猫砂盆，谢谢你。")),
        "Feedbowl": (("우유 담아 먹기 딱 좋겠어요.", "Just right for warm milk.", "あったかいミルクにぴったりだね。",
                      "裝溫牛奶剛剛好。", "盛温牛奶正好。"),
                     ("이 그릇이면 밥이 더 맛있을 거예요…", "Everything will taste better from this bowl…",
                      "このお皿なら、ごはんがもっとおいしくなるね…", "用這個碗，飯一定更好吃……", "用这个碗，饭肯定更香……")),
    },
    "Cat_2": {
        "Catbed": (("오, 여기서 자면 모험 꿈 꾸겠다!", "Ooh, I'll dream of adventures in this!", "おっ、ここで寝たら冒険の夢が見られそう！",
                    "喔，睡這裡一定會夢到冒險！", "哦，睡这里一定会梦到冒险！"),
                   ("탐험 기지 숙소 완성! 최고야!", "Base camp bunk: complete! The best!", "探検基地のベッド、完成！さいこう！",
                    "探險基地的床完成了！最棒了！", "探险基地的床搞定啦！太棒了！")),
        "Window": (("여기서 골목이 다 보여! 비둘기 셋, 자전거 하나!", "I can see the whole street! Three pigeons, one bike!",
                    "ここから通りがぜんぶ見える！ハト三羽、自転車一台！", "從這裡看得到整條街！三隻鴿子、一台腳踏車！",
                    "从这里看得到整条街！三只鸽子、一辆自行车！"),
                   ("세상에서 제일 좋은 전망대야! 하루 종일 볼 거야!", "Best lookout in the world! I'm watching all day!",
                    "世界一の展望台だ！一日じゅう見てる！", "全世界最棒的瞭望台！我要看一整天！", "全世界最棒的瞭望台！我要看上一整天！")),
        "Cattoilet": (("오, 깔끔하네. 탐험가도 깔끔한 게 좋아.", "Oh, tidy. Explorers like tidy too.", "おっ、きれい。探検家もきれいなのが好き。",
                       "喔，很乾淨。探險家也喜歡乾淨。", "哦，很干净。探险家也喜欢干净。"),
                      ("이건 화장실계의 대발견이야!", "This is the great discovery of litter boxes!", "これはトイレ界の大発見だ！",
                       "這是貓砂盆界的大發現！", "这是猫砂盆界的重大发现！")),
        "Feedbowl": (("맛있는 냄새 나는 그릇이다! 새우 담아 줘!", "A bowl that smells delicious! Shrimp in it, please!",
                      "いいにおいのお皿だ！エビ入れて！", "聞起來好香的碗！裝蝦子給我！", "闻起来好香的碗！装虾给我！"),
                     ("이 그릇이면 매끼가 모험이야!", "With this bowl every meal's an adventure!", "このお皿なら、毎回のごはんが冒険だね！",
                      "用這個碗，每一餐都是冒險！", "用这个碗，每顿饭都是一场冒险！")),
    },
    "Cat_3": {
        "Catbed": (("잠자리로 손색이 없습니다. 잘 고르셨습니다.", "A most suitable bed. Well chosen.",
                    "寝床として申し分ありませんな。よいお見立てです。", "作為床鋪無可挑剔，您選得好。", "作为床铺无可挑剔，您挑得好。"),
                   ("신사의 숙면에 걸맞은 침대입니다. 감사합니다.", "A bed worthy of a gentleman's rest. I thank you.",
                    "紳士の眠りにふさわしい寝台ですな。かたじけない。", "配得上紳士安眠的床。在下謝謝您。", "配得上绅士安寝的床。在下谢过。")),
        "Window": (("흠. 채광이 훌륭합니다. 신문 읽기에 좋겠군요.", "Hm. Excellent light. Ideal for the newspaper.",
                    "ふむ。採光がよろしい。新聞を読むのにちょうどよいですな。", "嗯，採光很好，適合讀報。", "嗯，采光甚好，适合读报。"),
                   ("품격 있는 창입니다. 바깥 풍경마저 단정해 보입니다.", "A window of distinction. Even the view looks tidier.",
                    "品格ある窓ですな。外の景色まで整って見えますぞ。", "很有格調的窗，連外面的風景都顯得端正了。",
                    "好有格调的窗，连窗外的景致都显得端正了。")),
        "Cattoilet": (("청결합니다. 신사에게 가장 중요한 것이지요.", "Spotless. The most important thing for a gentleman.",
                       "清潔ですな。紳士にとって何より大切なことです。", "很清潔。這對紳士來說最重要。", "十分洁净。这对绅士而言最为要紧。"),
                      ("완벽한 위생과 품위입니다. 더할 나위 없습니다.", "Perfect hygiene, perfect dignity. Nothing to add.",
                       "完璧な清潔さと品位。言うことはありませんぞ。", "完美的衛生與品味，無可挑剔。", "完美的卫生与品位，无可挑剔。")),
        "Feedbowl": (("반듯한 그릇입니다. 정중앙에 놓아 주십시오.", "A proper bowl. Kindly set it dead centre.",
                      "きちんとした器ですな。まんなかに置いてくだされ。", "很端正的碗。請放在正中央。", "很端正的碗。请放在正中间。"),
                     ("이런 그릇이라면 사시미도 더 빛납니다.", "In a bowl like this, even sashimi shines brighter.",
                      "このような器なら、お刺身もいっそう映えますな。", "用這樣的碗，生魚片也更顯光彩。", "用这样的碗，刺身也更显光彩。")),
    },
    "Cat_4": {
        "Catbed": (("폭신해! 친구들이랑 같이 누워도 되겠다!", "So fluffy! My friends can all pile in!", "ふかふか！お友だちみんなで寝られるね！",
                    "好軟！朋友們可以一起躺！", "好软！朋友们能一起躺！"),
                   ("여기서 파자마 파티 하자! 헤헤!", "Let's have a sleepover right here! Hehe!", "ここでパジャマパーティーしよう！えへへ！",
                    "在這裡開睡衣派對吧！嘿嘿！", "在这儿开个睡衣派对吧！嘿嘿！")),
        "Window": (("창밖 참새들이랑 인사하기 딱 좋아!", "Perfect for waving to the sparrows!", "窓の外のスズメにあいさつするのにぴったり！",
                    "最適合跟窗外的麻雀打招呼！", "最适合跟窗外的麻雀打招呼啦！"),
                   ("온 동네 친구들이 다 보여! 너무 좋아!", "I can see every friend in town! I love it!", "町じゅうのお友だちが見える！大好き！",
                    "看得到全鎮的朋友！好喜歡！", "全镇的朋友都看得见！好喜欢！")),
        "Cattoilet": (("어머, 예쁜 화장실이다! 헤헤.", "Ooh, a pretty litter box! Hehe.", "わあ、かわいいトイレ！えへへ。",
                       "哇，好可愛的貓砂盆！嘿嘿。", "哇，好可爱的猫砂盆！嘿嘿。"),
                      ("화장실까지 귀여워! 다들한테 자랑할래!", "Even the litter box is cute! I'm telling everyone!",
                       "トイレまでかわいい！みんなに自慢しちゃう！", "連貓砂盆都好可愛！我要跟大家炫耀！", "连猫砂盆都这么可爱！我要跟大家显摆！")),
        "Feedbowl": (("예쁜 그릇! 세 입이 네 입이 될지도!", "A pretty bowl! Three bites might become four!", "かわいいお皿！三口が四口になるかも！",
                      "好漂亮的碗！三口可能變四口喔！", "好漂亮的碗！三口可能变四口哦！"),
                     ("이 그릇으로 다 같이 티파티 하자!", "Let's all have a tea party with this bowl!", "このお皿でみんなでお茶会しよう！",
                      "用這個碗大家一起開茶會吧！", "用这个碗，大家一起开茶话会吧！")),
    },
    "Cat_5": {
        "Catbed": (("밥 먹고 여기서 자면 딱이겠다. 냠.", "Perfect for a nap after dinner. Mm.", "ごはんのあとにここで寝たら最高。もぐ。",
                    "吃飽飯睡這裡剛剛好。嗯。", "吃完饭往这儿一躺，正合适。嗯。"),
                   ("배부르게 먹고 여기 누우면… 천국이야.", "Full tummy, then this bed… that's heaven.", "おなかいっぱいで、ここにゴロン…天国だよ。",
                    "吃得飽飽的，再躺上來……就是天堂。", "吃得饱饱的，再往这床上一躺……美死了。")),
        "Window": (("창밖에서 빵 굽는 냄새가 들어와! 킁킁.", "I can smell baking through the window! Sniff sniff.",
                    "窓からパンのにおいが入ってくる！くんくん。", "窗外飄來烤麵包的香味！嗅嗅。", "窗外飘进来烤面包的香味！嗅嗅。"),
                   ("여기서 생선 장수 오는 게 제일 먼저 보여!", "From here I'll see the fishmonger first!",
                    "ここから魚屋さんが来るのがいちばんに見える！", "從這裡可以最先看到賣魚的來！", "在这儿，卖鱼的一来我就头一个看见！")),
        "Cattoilet": (("깔끔하다. 많이 먹는 고양이한텐 중요해.", "Nice and tidy. Important for a big eater.",
                       "きれいだね。たくさん食べるねこには大事なの。", "很乾淨。對愛吃的貓很重要。", "干干净净的。对能吃的猫来说可要紧了。"),
                      ("최고의 화장실이야! 그러니까 간식도 최고로…?", "The best litter box! So the snacks can be the best too…?",
                       "さいこうのトイレ！だから、おやつもさいこうに…？", "最棒的貓砂盆！所以點心也可以最棒……嗎？",
                       "最好的猫砂盆！那零食是不是也能来最好的……？")),
        "Feedbowl": (("큰 그릇이다! 많이 들어가겠다! 냠냠!", "A big bowl! Lots fits in! Munch munch!", "大きいお皿だ！たくさん入るね！もぐもぐ！",
                      "好大的碗！可以裝好多！嚼嚼！", "好大的碗！能装好多！吧唧吧唧！"),
                     ("내 인생 그릇이야! 평생 여기서 먹을래!", "The bowl of my life! I'll eat from it forever!",
                      "ぼくの一生のお皿だ！ずっとこれで食べる！", "這是我一生的碗！我要一直用它吃！", "这辈子就认这只碗了！我要一直用它吃！")),
    },
    "Cat_6": {
        "Catbed": (("포근하네요. 마음까지 쉬어 가는 것 같아요.", "Cosy. Even my heart gets to rest.", "ぬくぬくね。心までやすめそう。",
                    "好溫暖，連心都能休息了呢。", "真暖和。连心都能歇一歇了。"),
                   ("여기 누우면 꿈도 고요할 거예요. 고마워요.", "My dreams will be calm in here. Thank you.",
                    "ここなら夢まで静かね。ありがとう。", "在這裡，連夢都會很安靜吧。謝謝你。", "睡在这儿，梦也会是静静的。谢谢你。")),
        "Window": (("밤이면 여기서 달이 잘 보이겠어요.", "I'll see the moon well from here at night.", "夜はここから月がよく見えそうね。",
                    "晚上從這裡應該看得到月亮吧。", "夜里从这儿看月亮，一定很清楚。"),
                   ("달을 기다리기 가장 좋은 창이에요.", "The best window in the world for waiting on the moon.",
                    "月を待つのに、いちばんの窓ね。", "這是等月亮最好的窗呢。", "要等月亮，世上再没有比这更好的窗了。")),
        "Cattoilet": (("깨끗하고 조용해요. 좋아요.", "Clean and quiet. Good.", "きれいで静かね。いいわ。",
                       "乾淨又安靜，很好。", "干净，又安静。很好。"),
                      ("이렇게 정갈할 수가요. 마음이 놓여요.", "So neat. It puts my mind at ease.", "こんなにきちんとして。安心するわ。",
                       "這麼整潔，讓人很安心呢。", "这么整齐，叫人心里踏实。")),
        "Feedbowl": (("고운 그릇이네요. 천천히 먹을게요.", "A lovely bowl. I'll eat slowly.", "きれいな器ね。ゆっくりいただくわ。",
                      "好漂亮的碗，我會慢慢吃的。", "好看的碗。我会慢慢吃。"),
                     ("이 그릇이면 한 끼 한 끼가 소중해질 거예요.", "With this bowl, every meal will feel precious.",
                      "この器なら、一回一回のごはんが大切になるわね。", "用這個碗，每一餐都會變得珍貴吧。", "用这只碗，每一顿饭都会变得珍贵。")),
    },
    "Cat_7": {
        "Catbed": (("…어둡고 아늑해요. 숨기 좋아요.", "…Dark and snug. Good for hiding.", "…暗くて、ぬくぬくです。かくれるのにいいです。",
                    "……又暗又溫暖，很適合躲。", "……又黑又暖和。躲起来正好。"),
                   ("…여기선 숨지 않아도 편히 잘 수 있어요.", "…In here I can sleep without hiding.",
                    "…ここなら、かくれなくてもぐっすり眠れます。", "……在這裡，不用躲也能好好睡。", "……在这里，不躲也能睡得好好的。")),
        "Window": (("…밤하늘이 잘 보여요. 별도요.", "…I can see the night sky. The stars too.", "…夜空がよく見えます。星も。",
                    "……看得到夜空，還有星星。", "……能看见夜空。还有星星。"),
                   ("…여기서 등불한테 인사할 수 있어요. 고마워요.", "…From here I can say hello to Lantern. Thank you.",
                    "…ここから、ちょうちんにあいさつできます。ありがとう。", "……在這裡可以跟小燈籠打招呼了。謝謝你。",
                    "……在这儿就能跟小灯笼打招呼了。谢谢你。")),
        "Cattoilet": (("…조용한 구석이라 좋아요.", "…It's in a quiet corner. I like that.", "…静かなすみっこで、いいです。",
                       "……在安靜的角落，我喜歡。", "……在安静的角落里。我喜欢。"),
                      ("…아무도 안 보는 곳이에요. 완벽해요.", "…Nobody can see in. It's perfect.", "…だれにも見えない場所です。かんぺきです。",
                       "……誰都看不到的地方，太完美了。", "……谁也看不见里面。太好了。")),
        "Feedbowl": (("…소리 안 나는 그릇이에요. 좋아요.", "…A bowl that doesn't clatter. I like it.", "…音のしないお皿です。好きです。",
                      "……不會發出聲音的碗，我喜歡。", "……碗不会叮当响。我喜欢。"),
                     ("…이 그릇이면 밤에도 조용히 먹을 수 있어요.", "…With this bowl I can eat quietly, even at night.",
                      "…このお皿なら、夜でも静かに食べられます。", "……用這個碗，晚上也能安靜地吃。", "……有了这只碗，夜里也能悄悄地吃饭了。")),
    },
    "Cat_8": {
        "Catbed": (("구름 위에서 자는 그림 같아.", "Like a painting of sleeping on a cloud.", "雲の上で眠る絵みたい。",
                    "好像一幅睡在雲上的畫。", "像一幅在云上睡觉的画。"),
                   ("여기서 자면 무지개색 꿈을 꿀 것 같아.", "I'll have rainbow-coloured dreams in this.",
                    "ここで寝たら、虹色の夢が見られそう。", "睡在這裡，好像會做彩虹色的夢。", "睡在这里面，会做彩虹色的梦吧。")),
        "Window": (("창문이 액자 같아. 바깥이 매일 다른 그림이야.", "The window is a frame. Outside is a new picture every day.",
                    "窓が額縁みたい。外は毎日ちがう絵だね。", "窗戶像畫框，外面每天都是不同的畫。", "窗户就是画框。外面每天都换一幅新画。"),
                   ("이 창으로 보는 하늘은 내가 그린 것보다 예뻐.", "The sky through this window beats any I've painted.",
                    "この窓から見る空は、わたしが描いたのよりきれい。", "從這扇窗看到的天空，比我畫的還美。", "这扇窗里的天，比我画过的哪一幅都好看。")),
        "Cattoilet": (("음, 색이 예쁜 화장실이네.", "Hm, a litter box in a pretty colour.", "うん、色のきれいなトイレだね。",
                       "嗯，顏色很漂亮的貓砂盆。", "唔，一个颜色好看的猫砂盆。"),
                      ("화장실도 작품이 될 수 있구나!", "So even a litter box can be a work of art!", "トイレも作品になれるんだね！",
                       "原來貓砂盆也可以是藝術品！", "原来猫砂盆也能是件艺术品！")),
        "Feedbowl": (("그릇 색이 밥을 더 맛있어 보이게 해.", "The bowl's colour makes the food look tastier.",
                      "お皿の色で、ごはんがおいしそうに見える。", "碗的顏色讓飯看起來更好吃了。", "碗的颜色一衬，饭都显得更香了。"),
                     ("먹기 아까운 그림 같은 그릇이야.", "A bowl like a painting. Almost too pretty to eat from.",
                      "食べるのがもったいない、絵みたいなお皿。", "像畫一樣的碗，都捨不得用它吃了。", "像画一样的碗。好看得都舍不得用了。")),
    },
}
PIECE_BANDS = (4, 5)


def furniture_key(cat_id, slot, b):
    """The comment key of a piece of furniture: the slot's own line where the cat has one for
    that band, the cat's furniture line otherwise."""
    if b in PIECE_BANDS and slot in PIECE_COMMENTS.get(cat_id, {}):
        return key(cat_id, slot.upper(), b)
    return key(cat_id, "FURNITURE", b)


def build_pieces(texts):
    for cat_id, slots in PIECE_COMMENTS.items():
        for slot, lines in slots.items():
            for b, t in zip(PIECE_BANDS, lines):
                texts.add_tuple(key(cat_id, slot.upper(), b), t)
