"""The second season's letters: two more from each cat, opened by its own friendship goals of the
second season (achieve.SEASON_FRIEND, ids 94 .. 109), so that a grown cat still writes through
months four to six. Written in each cat's voice (docs/content-stories.md)."""

import achieve
import cats
from tale import letter

_N = len(cats.CATS)


def _goal(cat_index, tier):
    return achieve.SEASON_FRIEND_BASE_ID + tier * _N + cat_index


# {cat id: [(memo id, tier, texts)]}
_TEXTS = {
    "Cat_1": [
        (1017, 0, (
            "음냐… 오늘은 햇볕 자리가 현관까지 와서 멈췄어요. 같이 기다리는 것 같았어요. 식지 말라고 제가 그 위에 누워 "
            "있었어요. 돌아왔을 때 아직 따뜻했죠? 저 잘했죠?\n- #CAT#",
            "Mm… today the sunny spot walked all the way to the front door and stopped there, as if it was waiting too. "
            "I lay on it so it wouldn't go cold. It was still warm when you came home, wasn't it? I did well.\n- #CAT#",
            "ふわぁ…きょうはね、ひだまりが玄関まで来て、そこで止まったの。いっしょに待ってるみたいだったよ。"
            "冷めないように、わたしが上で寝ておいたの。帰ってきたとき、まだあったかかったでしょ？\n#CAT#より",
            "嗯……今天曬太陽的那一塊，一路走到門口就停下來了，好像也在等你呀。我怕它涼掉，就躺在上面顧著。"
            "你回來的時候，還是暖暖的吧？\n#CAT#",
            "嗯……今天那块太阳地儿一直挪到门口，就停那儿了，好像也在等你呢。我怕它凉了，就趴在上面守着。"
            "你回来的时候，还是暖乎乎的吧？\n#CAT#")),
        (1018, 1, (
            "음냐… 오늘 낮잠 잔 곳을 세어 봤어요. 열한 군데였어요. 제일 좋은 곳은 옆자리였어요. 이제 안 셀래요. "
            "답을 벌써 아니까요.\n- #CAT#",
            "Mm… I counted the places I napped today. Eleven. The best one was the spot next to you. I won't count any "
            "more. I already know the answer.\n- #CAT#",
            "ふわぁ…きょう、おひるねした場所をかぞえてみたの。十一か所。いちばんは、いつものとなりだったよ。"
            "もうかぞえないね。こたえ、わかっちゃったから。\n#CAT#より",
            "嗯……我今天數了一下，午覺睡了十一個地方。最舒服的是你旁邊那個位置。以後不數了，反正答案我已經知道了呀。\n#CAT#",
            "嗯……今天我数了数，午觉睡了十一个地方。最舒服的是你身边那个位置。以后不数啦，答案我早就知道了。\n#CAT#")),
    ],
    "Cat_2": [
        (2017, 0, (
            "오늘 새 지도를 그렸어! 강이랑 역이랑 시장이랑 언덕이 있고, 한가운데에 '집'이라고 쓴 커다란 별이 있어. "
            "지도 위의 길은 전부 거기로 가. 두 번이나 확인했다니까!\n- #CAT#",
            "I drew a new map today! The river, the station, the market and the hill, and right in the middle a big "
            "star that says HOME. Every road on it goes there. I checked twice!\n- #CAT#",
            "きょう、新しい地図を描いたんだ！川と駅と市場と丘があって、まんなかに「おうち」って書いた大きな星。"
            "地図の道はぜんぶそこに行くんだよ。二回たしかめたもん！\n#CAT#より",
            "我今天畫了一張新地圖！有河、有車站、有市場、有山丘，正中間是一顆寫著「家」的大星星。"
            "地圖上每一條路都通到那裡，我檢查了兩次喔！\n#CAT#",
            "我今天画了张新地图！有河、有车站、有集市、有小山，正中间是一颗写着“家”的大星星。"
            "地图上每条路都通到那儿，我检查了两遍！\n#CAT#")),
        (2018, 1, (
            "지금까지 중에 제일 큰 탐험이었어. 하루 종일 창가에 앉아서 온 동네를 구경했거든. 빵집 아저씨, 연, 기차까지. "
            "한 발짝도 안 움직였는데 모험이었어. 돌아오면 다 얘기해 줄 거니까!\n- #CAT#",
            "My biggest expedition yet: I sat at the window all day and watched the whole town go by. The baker, the "
            "kites, the trains. I never moved a paw and it was still an adventure, because I'd tell you all of it when "
            "you got home!\n- #CAT#",
            "いままででいちばん大きな探検！一日じゅう窓ぎわで町じゅうを見てたんだ。パン屋さん、たこ、汽車。"
            "一歩も動かなかったのに冒険だったよ。帰ってきたら、ぜんぶ話すんだもん！\n#CAT#より",
            "這是我到現在最大的一次探險！我在窗邊坐了一整天，看整個小鎮：麵包店老闆、風箏、火車。"
            "一步都沒動，還是一場冒險，因為你回來我就能全部講給你聽！\n#CAT#",
            "这是我到现在最大的一次探险！我在窗边坐了一整天，看整个小镇：面包房大叔、风筝、火车。"
            "一步都没挪，照样是冒险，因为等你回来，我就能全讲给你听！\n#CAT#")),
    ],
    "Cat_3": [
        (3017, 0, (
            "집안 시간표를 고쳤습니다. 네 시의 차는 그대로입니다. 다섯 시의 '그릇 점검'은 '곁에 앉아 있기'로 "
            "바꾸었습니다. 깊이 생각한 끝에 정한 일이니, 이유는 묻지 마십시오.\n- #CAT#",
            "I have revised the household timetable. Tea at four remains. Five o'clock, formerly 'inspection of the "
            "bowl', is now 'sitting beside you'. The change was made after careful thought and is not open to "
            "discussion.\n- #CAT#",
            "家の時間割を改めましたぞ。四時のお茶はそのまま。五時の「お皿の点検」は「おそばに座る」に変えました。"
            "よく考えて決めたことゆえ、わけはお聞きにならぬよう。\n#CAT#より",
            "在下修訂了家裡的時間表。四點的茶照舊；五點原本是「檢查碗盤」，改為「坐在您身旁」。"
            "此事經過深思熟慮，請勿再議。\n#CAT#\u3000敬上",
            "在下修订了家中的作息表。四点的茶照旧；五点原先是“检查碗盘”，现改为“坐在您身旁”。"
            "此事经深思熟虑，恕不讨论。\n#CAT#\u3000谨上")),
        (3018, 1, (
            "그릇을 다시 보았습니다. 여전히 3센티미터 비뚤어져 있습니다. 그런데 이제는 괜찮습니다. 집이란 모든 게 "
            "반듯한 곳이 아니라, 누군가 기다리는 곳이더군요. 비스킷에게는 비밀로 해 주십시오.\n- #CAT#",
            "I have looked at the bowl again. It is three centimetres off, as ever. I find I no longer mind. A home is "
            "not a place where everything is straight; it is a place where someone is waiting. Kindly do not tell "
            "Biscuit.\n- #CAT#",
            "お皿をまた見ましたぞ。あいかわらず三センチずれております。されど、もう気になりませぬ。家とは、"
            "なにもかもまっすぐな所ではなく、だれかが待っている所なのですな。ビスケットにはご内密に。\n#CAT#より",
            "在下又看了一次碗，依舊偏了三公分。然而在下已不在意了。所謂家，不是凡事端正的地方，"
            "而是有人等候的地方。此話請勿告訴餅乾。\n#CAT#\u3000敬上",
            "在下又看了一眼碗，依旧偏了三厘米。可在下已经不在意了。家不是样样端正的地方，"
            "而是有人在等的地方。这话请别告诉饼干。\n#CAT#\u3000谨上")),
    ],
    "Cat_4": [
        (4017, 0, (
            "이번 주에 나한테 인사한 걸 세어 봤어! 할아버지, 떠돌이 상인, 고양이들 전부, 나방 한 마리, 그리고 너는 "
            "열한 번! 네가 1등이야. 상품은 오늘 밤 네 무릎 위의 나! 헤헤.\n- #CAT#",
            "I counted everyone who said hello to me this week! The butler, the Peddler, every single cat, one moth, "
            "and you: eleven times! You win. Your prize is me, on your lap, tonight. Hee hee.\n- #CAT#",
            "今週わたしにあいさつしてくれた数、かぞえたの！執事さん、行商人さん、猫みんな、ガが一匹、"
            "それからあなたは十一回！一位はあなた。賞品は、今夜おひざの上のわたし！えへへ。\n#CAT#より",
            "我數了這個禮拜跟我打招呼的：管家爺爺、行腳商人、所有的貓、一隻蛾，還有你，十一次！"
            "第一名是你！獎品是今晚坐在你腿上的我，嘿嘿。\n#CAT#",
            "我数了数这礼拜跟我打招呼的：管家爷爷、货郎大叔、所有的猫、一只飞蛾，还有你，十一次！"
            "第一名就是你！奖品是今晚趴在你腿上的我，嘿嘿。\n#CAT#")),
        (4018, 1, (
            "예전엔 제일 좋은 게 커다란 파티인 줄 알았어. 지금은 온 집이 잠들고 너랑 나만 깨어 있는 조용한 저녁이 "
            "제일 좋아. 다들 숨 쉬는 소리가 들려. 파티 같은데, 조금 더 포근해.\n- #CAT#",
            "I used to think the best thing in the world was a big party. Now it's a quiet evening when the whole house "
            "is asleep except you and me, and I can hear everyone breathing. It's like a party, only softer.\n- #CAT#",
            "前はね、いちばんすてきなのは大きなパーティーだと思ってたの。いまは、家じゅうが眠って、あなたとわたしだけ"
            "起きてる静かな夜。みんなの寝息が聞こえるの。パーティーみたいで、もっとやわらかいの。\n#CAT#より",
            "我以前覺得最棒的是熱熱鬧鬧的派對。現在覺得是整個家都睡著、只剩你跟我醒著的安靜晚上。"
            "聽得到大家呼吸的聲音，像派對，只是更溫柔一點喔。\n#CAT#",
            "我以前觉得最棒的是热热闹闹的派对。现在觉得是全家都睡了、只剩你和我醒着的安静夜晚。"
            "能听见大家呼吸的声音，像派对，只是更软和一点。\n#CAT#")),
    ],
    "Cat_5": [
        (5017, 0, (
            "새 순위 발표! 1등: 너랑 먹는 저녁. 2등: 너랑 먹는 아침. 3등: 너랑 먹는 간식. 4등: 혼자 먹는 간식. "
            "그건 반을 남겨 뒀으니까 괜찮아. 킁킁. 진짜 남겨 뒀어. 소파 밑에.\n- #CAT#",
            "New ranking! One: dinner with you. Two: breakfast with you. Three: a snack with you. Four: a snack without "
            "you, but that's all right, I saved you half. Sniff sniff. I really did. It's under the sofa.\n- #CAT#",
            "新しいランキング！一位、きみとの晩ごはん。二位、きみとの朝ごはん。三位、きみとのおやつ。"
            "四位、ひとりのおやつ。でも半分とっておいたからいいの。くんくん。ほんとだよ。ソファの下。\n#CAT#より",
            "新排行榜！第一名：跟你吃晚餐。第二名：跟你吃早餐。第三名：跟你吃點心。第四名：自己吃點心，"
            "不過我留了一半給你。嗅嗅。真的有留喔，在沙發底下。\n#CAT#",
            "新排行榜！第一：跟你吃晚饭。第二：跟你吃早饭。第三：跟你吃零食。第四：自己吃零食，"
            "不过我给你留了一半。嗅嗅。真留了，在沙发底下。\n#CAT#")),
        (5018, 1, (
            "오늘은 배가 불렀는데 그릇에 밥이 남아 있었어. 안 먹었어. 그냥 앉아서 보는데 참 운이 좋다는 생각이 "
            "들었어. '충분하다'는 게 이런 건가 봐. 여기서, 너랑 있으면서 배웠어.\n- #CAT#",
            "Today I was full and there was still food in the bowl. I didn't eat it. I just sat and looked at it and "
            "felt lucky. I think that's what 'enough' means. I learned it here, with you.\n- #CAT#",
            "きょうね、おなかいっぱいなのに、お皿にごはんが残ってたの。食べなかったよ。すわって見てたら、"
            "しあわせだなあって思った。「じゅうぶん」ってこういうことなんだね。ここで、きみといて覚えたんだ。\n#CAT#より",
            "今天我吃飽飽了，碗裡還有飯。我沒有吃，只是坐著看，覺得自己好幸運。原來這就是「夠了」的意思。"
            "我是在這裡、跟你在一起才學會的。\n#CAT#",
            "今天我吃饱了，碗里还剩着饭。我没吃，就坐着看，觉得自己真有福气。原来这就叫“够了”。"
            "是在这儿，跟你在一起，我才学会的。\n#CAT#")),
    ],
    "Cat_6": [
        (6017, 0, (
            "오늘 밤 달은 가느다란 선 하나였어요. 예전엔 가는 달이 슬픈 달인 줄 알았어요. 이제는 쉬고 있을 뿐이라는 걸 "
            "알아요. 곧 다시 둥글어지겠지요. 긴 하루를 보낸 뒤처럼요. 푹 쉬어요.\n- #CAT#",
            "The moon was only a thin line tonight. I used to think a thin moon was a sad one. Now I know it is only "
            "resting, and it will come round again. Like you, after a long day. Rest well.\n- #CAT#",
            "今夜の月は、細い線みたいだったわ。前は、細い月はさびしい月だと思ってたの。いまはわかるわ。"
            "休んでいるだけで、またまるくなるのね。長い一日のあとの、あなたみたいに。ゆっくり休んでね。\n#CAT#より",
            "今晚的月亮細得像一條線。以前我以為細細的月亮是難過的月亮，現在才知道，它只是在休息，"
            "過幾天又會圓回來。就像忙了一整天的你。好好休息吧。\n#CAT#",
            "今晚的月亮细得像一根线。以前我以为细月亮是难过的月亮，现在才明白，它只是在歇着，"
            "过几天又会圆回来。就像忙了一整天的你。好好歇歇吧。\n#CAT#")),
        (6018, 1, (
            "평온은 가지고 있는 게 아니라는 걸 알게 됐어요. 날마다 함께 만드는 거예요. 따뜻한 무릎, 느린 눈 깜빡임, "
            "저녁마다 같은 시간에 열리는 문. 함께 만들어 줘서 고마워요.\n- #CAT#",
            "I have learned that calm is not something one has. It is something two make together, every day: a warm "
            "lap, a slow blink, a door that opens at the same time each evening. Thank you for making it with me.\n- #CAT#",
            "おだやかさって、持っているものじゃないのね。毎日いっしょにつくるものなの。あたたかいおひざ、"
            "ゆっくりのまばたき、毎晩おなじ時間にひらくドア。いっしょにつくってくれて、ありがとう。\n#CAT#より",
            "我慢慢明白，平靜不是擁有的東西，而是每天一起做出來的：溫暖的腿、慢慢的眨眼、"
            "每天傍晚同一個時間打開的門。謝謝你陪我一起做。\n#CAT#",
            "我慢慢明白，平静不是谁生来就有的，是每天一起攒出来的：暖和的腿、慢慢的眨眼、"
            "每天傍晚同一时间打开的门。谢谢你陪我一起攒。\n#CAT#")),
    ],
    "Cat_7": [
        (7017, 0, (
            "오늘도 문을 지키느라 밤을 새웠어요. 그런데 이번엔 어둠이 하나도 안 무서웠어요. 그냥… 이 집에서 제일 좋은 "
            "소리를 기다렸어요. 열쇠 소리요. …어서 와요.\n- #CAT#",
            "I stayed up watching the door again. But this time the dark didn't frighten me at all. I was just… waiting "
            "for the best sound in the house. The key. …Welcome home.\n- #CAT#",
            "きょうも、ドアの番をして起きていました。でも、今回はぜんぜん暗やみがこわくなかったです。ただ…"
            "この家でいちばんすきな音を待ってました。かぎの音です。…おかえりなさい。\n#CAT#より",
            "今天我又熬夜守著門了。不過這次，一點都不怕黑。我只是……在等這個家裡最好聽的聲音，鑰匙的聲音。"
            "……歡迎回家。\n#CAT#",
            "今天我又熬夜守着门。可这回，一点都不怕黑了。我只是……在等这个家里最好听的声音，钥匙的声音。"
            "……欢迎回家。\n#CAT#")),
        (7018, 1, (
            "오늘 한낮에 마당에 나가 봤어요. 일부러요. 햇볕이 아주 시끄러웠어요. 그래도 곁에 있어 줘서, 제 그림자가 "
            "짧고 용감해질 때까지 있었어요. 다음엔 조금 더 있어 볼게요.\n- #CAT#",
            "I went out into the garden at noon today. On purpose. The sun was very loud. But you were there, so I "
            "stayed until my shadow was short and brave. Next time I'll stay a little longer.\n- #CAT#",
            "きょう、お昼に庭に出てみました。わざとです。お日さまが、すごくにぎやかでした。でも、そばにいてくれたから、"
            "ぼくの影がみじかくて勇ましくなるまで、いられました。つぎは、もう少しいてみます。\n#CAT#より",
            "今天中午，我去院子裡了。是故意的喔。太陽好吵。可是你在旁邊，所以我一直待到影子變得短短的、很勇敢。"
            "下次，我會再多待一下。\n#CAT#",
            "今天中午，我去院子里了。是特意去的。太阳好吵。可你在旁边，我就一直待到影子变得短短的、很勇敢。"
            "下回，我再多待一会儿。\n#CAT#")),
    ],
    "Cat_8": [
        (8017, 0, (
            "오늘 새 색을 섞어 봤어. 파란 눈에서 하늘을 조금, 금빛 눈에서 꿀을 조금, 그리고 네 스웨터의 따뜻한 회색. "
            "아직 이름은 없어. 아마 이 집의 색인 것 같아.\n- #CAT#",
            "I mixed a new colour today. A little sky from my blue eye, a little honey from my gold one, and the warm "
            "grey of your jumper. It has no name yet. I think it's the colour of this house.\n- #CAT#",
            "きょう、新しい色をまぜてみたの。青い目から空をすこし、金の目からはちみつをすこし、それからあなたの"
            "セーターのあったかい灰色。まだ名前はないの。たぶん、この家の色みたい。\n#CAT#より",
            "今天我調了一個新顏色。藍眼睛裡的一點天空，金眼睛裡的一點蜂蜜，再加上你毛衣那種暖暖的灰。"
            "還沒有名字，好像……就是這個家的顏色。\n#CAT#",
            "今天我调了一种新颜色。蓝眼睛里的一点天空，金眼睛里的一点蜂蜜，再加上你毛衣那种暖暖的灰。"
            "还没起名字，好像……就是这个家的颜色。\n#CAT#")),
        (8018, 1, (
            "빛이 부드러워지는 네 시에 창문을 그렸어. 다섯 시에 또 그리고, 여섯 시에 또 그렸어. 그릴 때마다 다른 "
            "그림이었는데, 모든 그림에 네가 있었어. 영영 다 못 그릴 거야. 그게 좋은 점이야.\n- #CAT#",
            "I painted the window at four, when the light goes soft. Then again at five, and again at six. It was a "
            "different picture every time, and you were in all of them. I'll never finish. That's the nice part.\n- #CAT#",
            "光がやわらかくなる四時に、窓を描いたの。五時にもう一度、六時にもう一度。毎回ちがう絵になって、"
            "どの絵にもあなたがいたの。ずっと描きおわらないみたい。そこがいいところなの。\n#CAT#より",
            "四點光線變柔的時候，我畫了窗戶。五點又畫一次，六點又畫一次。每一張都不一樣，可是每一張裡都有你。"
            "好像永遠畫不完……這樣最好了。\n#CAT#",
            "四点光线变柔的时候，我画了窗户。五点又画一遍，六点又画一遍。每一张都不一样，可每一张里都有你。"
            "好像永远画不完……这样才好呢。\n#CAT#")),
    ],
}

# Given after the letters already written (70 .. 72) when several qualify at once.
_PRIORITY = (73, 74)

LETTERS = {cat_id: [letter(mid, text, ach=_goal(cats.CAT_IDS.index(cat_id), tier), priority=_PRIORITY[tier],
                           bg="letter_%d" % (1 + (mid + tier) % 3))
                    for mid, tier, text in notes]
           for cat_id, notes in _TEXTS.items()}
