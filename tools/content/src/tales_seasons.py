"""The second season's walks: a winter walk to the frozen pond and a summer walk to the lakeside
jetty for each cat, at level 8, each opened by one of the cat's own friendship goals of the
second season (achieve.SEASON_FRIEND, the same goals that open its season letters: the first tier
the winter walk, the second the summer walk), so that a grown cat still goes somewhere new in
months four to six. Written in each cat's voice (docs/content-stories.md)."""

import achieve
import cats
from tale import walk

_N = len(cats.CATS)
LEVEL = 8
WINTER, SUMMER = "pond", "lake"


def _goal(cat_id, tier):
    return achieve.SEASON_FRIEND_BASE_ID + tier * _N + cats.CAT_IDS.index(cat_id)


def _pair(cat_id, winter_id, winter_reward, winter, summer_id, summer_reward, summer):
    return [walk(winter_id, LEVEL, WINTER, winter_reward, winter, ach=_goal(cat_id, 0)),
            walk(summer_id, LEVEL, SUMMER, summer_reward, summer, ach=_goal(cat_id, 1))]


# {cat id: [winter walk, summer walk]}
TALES = {
    "Cat_1": _pair("Cat_1", 1071, 22, [
        ("연못이 꽁꽁 얼었어요. #CAT#{은/는} 얼음 위에 앞발 하나를 올렸다가, 차가워서 얼른 거둬들여요.",
         "The pond has frozen hard. #CAT# sets one paw on the ice, finds it cold, and takes it back at once.",
         "池がかちこちに凍っている。#CAT#は氷に前足をひとつのせて、つめたくて、すぐにひっこめた。",
         "池塘結了厚厚的冰。#CAT#把一隻前腳放上去，好冰，馬上又縮了回來。",
         "池塘冻得结结实实。#CAT#伸出一只前爪搭上去，凉得赶紧缩了回来。"),
        ("대신 벤치 위 빨간 장갑 안으로 쏙 들어가요. 누군가 두고 간 장갑은 아직 조금 따뜻해요.",
         "Instead she crawls into a red mitten someone left on the bench. It is still a little warm.",
         "かわりに、ベンチの赤い手ぶくろにもぐりこむ。だれかの忘れものは、まだすこしあったかい。",
         "#CAT#改鑽進長椅上的紅手套裡。不知道誰忘了帶走，裡面還有一點暖暖的。",
         "它转身钻进长椅上一只红手套里。不知是谁落下的，里头还留着一点热乎气儿。"),
        ("\"음냐… 얼음은 미끄럼 타는 사람들 거예요. 장갑은 제 거고요.\" 그러고는 꼬리만 내놓고 잠들어요.",
         "\"Mm… the ice is for the skaters. The mitten is for me.\" And she falls asleep with only her tail outside.",
         "「ふわぁ…氷はすべる人たちのもの。手ぶくろはわたしのだよ」そう言って、しっぽだけ出して眠った。",
         "「嗯……冰是給溜冰的人的。手套是我的喔。」說完，只露出一條尾巴就睡著了。",
         "“嗯……冰是给滑冰的人的，手套归我嘛。”说完只露出一截尾巴，就睡着了。"),
    ], 1072, 22, [
        ("한낮의 잔교는 햇볕에 따끈해요. #CAT#{은/는} 널빤지를 하나하나 밟아 보며 제일 따뜻한 곳을 찾아요.",
         "At noon the jetty is hot from the sun. #CAT# tests each plank with a paw, looking for the warmest one.",
         "お昼の桟橋は、お日さまでぽかぽか。#CAT#は板を一枚ずつ足でたしかめて、いちばんあったかいところをさがす。",
         "中午的棧橋被太陽曬得暖烘烘的。#CAT#用腳一塊一塊試著木板，找最暖的那一塊。",
         "正午的栈桥被太阳晒得发烫。#CAT#拿爪子一块一块地试木板，挑最暖和的那块。"),
        ("끝에서 세 번째 널빤지예요. 그 위에 길게 눕자, 물결 소리가 자장가처럼 찰랑거려요.",
         "It is the third plank from the end. She stretches out on it, and the water laps underneath like a lullaby.",
         "はしから三枚めの板だった。そこにながくのびると、波の音がこもりうたみたいにちゃぷちゃぷ鳴る。",
         "是從最尾端數來第三塊。#CAT#在上面伸長身子躺下，水聲像搖籃曲一樣輕輕拍著。",
         "是从头上数第三块。它往上一躺，伸得长长的，底下的水声哗啦哗啦，像在唱摇篮曲。"),
        ("잠자리가 #CAT#의 귀에 앉았다 가요. #CAT#{은/는} 꿈속에서 \"다음엔 같이 자요\" 하고 중얼거려요.",
         "A dragonfly rests on #CAT#'s ear for a moment. In her dream she mumbles, \"Next time, you nap too.\"",
         "トンボが#CAT#の耳にとまっていった。#CAT#は夢のなかで「こんどは、あなたもいっしょにねようね」とつぶやく。",
         "一隻蜻蜓在#CAT#耳朵上停了一下。#CAT#在夢裡喃喃地說：「下次，你也一起睡嘛。」",
         "一只蜻蜓在#CAT#耳朵上歇了歇脚。#CAT#在梦里嘟囔：“下回，咱俩一起睡嘛。”"),
    ]),
    "Cat_2": _pair("Cat_2", 2071, 23, [
        ("얼음 위에 이상한 선이 잔뜩 그려져 있어요. #CAT#{은/는} 코를 박고 킁킁대더니 외쳐요. \"대박! 지도다!\"",
         "Strange lines are drawn all over the ice. #CAT# sniffs them nose-down and shouts, \"Big news! It's a map!\"",
         "氷の上に、ふしぎな線がいっぱい。#CAT#は鼻をくっつけてくんくんしてから叫ぶ。「大ニュース！地図だ！」",
         "冰面上畫滿了奇怪的線。#CAT#把鼻子湊上去聞了聞，大喊：「大發現！是地圖！」",
         "冰面上划满了奇怪的线。#CAT#凑上去闻了闻，大喊：“大发现！是地图！”"),
        ("선을 따라 미끄러지다 빙그르르, 또 빙그르르. 알고 보니 스케이트 날이 지나간 자국이에요.",
         "He follows the lines, slides, spins, and spins again. They turn out to be the tracks of skates.",
         "線をたどってすべって、くるくる、またくるくる。じつはスケートのあとだった。",
         "#CAT#順著線滑過去，轉了一圈又一圈。原來那是溜冰鞋劃過的痕跡。",
         "#CAT#顺着线滑过去，转了一圈又一圈。原来那是冰刀划过的印子。"),
        ("그래도 #CAT#{은/는} 기뻐요. \"보고할게! 이 지도는 빙글빙글 길로만 돼 있어. 끝은 결국 집이야!\"",
         "#CAT# is pleased all the same. \"Report! This map is all loops, and every loop ends at home!\"",
         "それでも#CAT#はうれしそう。「報告！この地図はくるくる道ばっかり。でも、さいごはおうちに着くんだ！」",
         "#CAT#還是很開心。「報告！這張地圖全是轉圈圈的路，最後都通到家！」",
         "#CAT#还是乐呵呵的。“报告！这张地图全是绕圈的路，绕到最后都是家！”"),
    ], 2072, 23, [
        ("잔교 끝에 작은 배가 묶여 있어요. #CAT#{은/는} 냉큼 뛰어올라 뱃머리에 서요. \"선장 출항!\"",
         "A little boat is tied at the end of the jetty. #CAT# leaps aboard and stands at the bow. \"Captain ready!\"",
         "桟橋のはしに小さなボートがつないである。#CAT#はぴょんと飛びのって、へさきに立つ。「船長、出航！」",
         "棧橋盡頭綁著一艘小船。#CAT#一躍跳上去，站在船頭。「船長出航！」",
         "栈桥尽头拴着一条小船。#CAT#一跃跳上去，站在船头：“船长出航！”"),
        ("배는 밧줄 길이만큼 나갔다가 돌아와요. 또 나갔다가, 또 돌아와요. 물결이 찰싹찰싹 박수를 쳐요.",
         "The boat drifts out as far as its rope allows, then back. Out again, back again. The waves clap.",
         "ボートはロープのぶんだけ出て、もどってくる。また出て、またもどる。波がぱちゃぱちゃ拍手する。",
         "小船漂到繩子的盡頭，又漂回來。再漂出去，再漂回來。浪花啪啪地鼓掌。",
         "小船漂到绳子尽头，又漂回来。再漂出去，再漂回来。浪花啪啪地鼓掌。"),
        ("\"야, 야! 이 배 최고야. 어디까지 가든 꼭 다시 돌아오거든!\" 항해 일지에는 '왕복 열두 번'이라고 적혀요.",
         "\"Quick, look! Best boat ever. However far it goes, it always comes back!\" His log reads: twelve voyages home.",
         "「ちょっと来て！この船、最高だよ。どこまで行っても、ちゃんともどってくるんだ！」航海日誌には「往復十二回」。",
         "「快來快來！這艘船最棒了，不管漂多遠都會回來！」航海日誌寫著：往返十二次。",
         "“快来快来！这船最棒了，漂多远都会回来！”航海日志上写着：往返十二趟。"),
    ]),
    "Cat_3": _pair("Cat_3", 3071, 22, [
        ("#CAT#{은/는} 얼어붙은 연못가에 서서 수염을 가다듬어요. \"흠흠. 얼음이 기울어 있습니다. 확인이 필요합니다.\"",
         "#CAT# stands at the edge of the frozen pond and smooths his whiskers. \"Ahem. The ice is crooked. This needs checking.\"",
         "凍った池のほとりで、#CAT#はひげをととのえる。「コホン。氷がかたむいておりますな。たしかめねば」",
         "#CAT#站在結冰的池邊，理了理鬍鬚。「咳咳。冰面歪了，在下得查一查。」",
         "#CAT#站在结冰的池塘边，捋了捋胡须。“咳咳。冰面是斜的，在下须查个明白。”"),
        ("한 발 내딛자 네 발이 제각각 미끄러져요. #CAT#{은/는} 우아하게… 아니, 엉덩방아를 찧어요.",
         "One step, and all four paws slide four ways. #CAT# sits down gracefully. Well, suddenly.",
         "一歩ふみだすと、四本の足がばらばらにすべった。#CAT#は優雅に…いや、しりもちをついた。",
         "才踏出一步，四隻腳就往四個方向滑。#CAT#優雅地……不，是一屁股坐了下去。",
         "才迈出一步，四只爪子往四个方向滑。#CAT#优雅地……不，是一屁股坐了下去。"),
        ("일어나 꼬리를 털어요. \"기록해 두겠습니다. 얼음은 곧았습니다. 다리가 기울었을 뿐입니다.\"",
         "He rises, hoping no one saw, and shakes out his tail. \"For the record: the ice was level. Only my legs were not.\"",
         "立ちあがって、しっぽをはらう。「記録しておきますぞ。氷はまっすぐでした。足がかたむいただけですな」",
         "#CAT#站起來抖抖尾巴，希望沒人看見。「在下記下了：冰是平的，歪的只是腿。」",
         "#CAT#站起来抖了抖尾巴，但愿没人瞧见。“在下记下了：冰是平的，歪的是腿。”"),
    ], 3072, 22, [
        ("여름 호수 위로 잔교가 곧게 뻗어 있어요. #CAT#{은/는} 흡족하게 고개를 끄덕여요. \"반듯합니다. 훌륭합니다.\"",
         "The jetty runs out over the summer lake as straight as a ruler. #CAT# nods, satisfied. \"Level. Splendid.\"",
         "夏の湖に、桟橋がまっすぐのびている。#CAT#は満足げにうなずく。「まっすぐですな。けっこう」",
         "夏天的湖面上，棧橋筆直地伸出去。#CAT#滿意地點點頭。「筆直，甚好。」",
         "夏天的湖上，栈桥笔直地伸出去。#CAT#满意地点点头：“笔直，甚好。”"),
        ("끝까지 걸어가 앉으니 물고기 한 마리가 고개를 내밀어요. 둘은 한참 동안 예의 바르게 서로를 바라봐요.",
         "He walks to the end and sits. A fish looks up out of the water, and the two regard each other very politely.",
         "はしまで歩いて座ると、魚が一ぴき顔を出した。ふたりはしばらく、礼儀ただしく見つめあう。",
         "#CAT#走到盡頭坐下，一條魚探出頭來。兩位彬彬有禮地對望了好一會兒。",
         "#CAT#走到尽头坐下，一条鱼探出头来。二位彬彬有礼地对望了好一阵。"),
        ("물고기가 먼저 꼬리를 흔들고 들어가요. #CAT#{은/는} 모자를 벗는 시늉을 해요. \"영광이었습니다.\"",
         "The fish flicks its tail first and dives. #CAT# makes as if to lift a hat. \"An honour, I assure you.\"",
         "魚が先にしっぽをふって、もぐっていった。#CAT#は帽子をとるまねをする。「光栄でしたぞ」",
         "魚先擺擺尾巴潛了下去。#CAT#做了個脫帽的動作。「榮幸之至。」",
         "鱼先摆摆尾巴，潜了下去。#CAT#做了个脱帽的样子：“荣幸之至。”"),
    ]),
    "Cat_4": _pair("Cat_4", 4071, 22, [
        ("연못에서 아이들이 스케이트를 타요. #CAT#{은/는} 얼음 가장자리를 따라 달리며 한 명 한 명에게 인사해요.",
         "Children are skating on the pond. #CAT# runs along the edge of the ice and greets every one of them.",
         "池で子どもたちがスケートをしている。#CAT#は氷のふちを走って、ひとりずつにあいさつする。",
         "孩子們在池塘上溜冰。#CAT#沿著冰的邊邊跑，跟每個人打招呼。",
         "孩子们在池塘上滑冰。#CAT#沿着冰面的边儿跑，跟每个人都打了招呼。"),
        ("한 아이가 넘어져 울먹여요. #CAT#{이/가} 쪼르르 가서 장갑 낀 손에 뺨을 비벼요. \"괜찮아, 괜찮아!\"",
         "A little girl falls and starts to cry. #CAT# trots over and rubs her cheek on the mitten. \"It's okay!\"",
         "ひとりの子がころんで、泣きそうになる。#CAT#はとことこ行って、手ぶくろにほっぺをすりすり。「だいじょうぶ！」",
         "有個小朋友跌倒了，快哭出來。#CAT#小跑過去，用臉頰蹭蹭小朋友的手套。「沒事沒事！」",
         "有个小朋友摔倒了，眼看要哭。#CAT#一溜小跑过去，拿脸蹭蹭她的手套：“没事没事！”"),
        ("아이가 웃자 모두가 몰려와 #CAT#{을/를} 쓰다듬어요. \"헤헤, 친구가 열한 명이나 생겼어!\"",
         "The girl laughs, and everyone crowds round to pet #CAT#. \"Hehe! Eleven new friends!\"",
         "その子が笑うと、みんなが#CAT#をなでに集まってきた。「えへへ、お友だちが十一人もできちゃった！」",
         "小朋友一笑，大家都圍過來摸#CAT#。「嘿嘿，一下子多了十一個朋友！」",
         "小朋友一笑，大家都围过来摸#CAT#。“嘿嘿，一下子多了十一个朋友，好耶！”"),
    ], 4072, 22, [
        ("잔교에 소풍 온 가족이 앉아 있어요. #CAT#{은/는} 누가 부르기도 전에 돗자리 한가운데에 자리를 잡아요.",
         "A family is picnicking on the jetty. Before anyone calls her, #CAT# has settled in the middle of the blanket.",
         "桟橋で家族がピクニックをしている。#CAT#は呼ばれる前に、もうシートのまんなかにすわっていた。",
         "一家人在棧橋上野餐。還沒人叫#CAT#，牠就已經坐在野餐墊正中間了。",
         "一家人在栈桥上野餐。还没人招呼，#CAT#就已经坐到野餐垫正中间了。"),
        ("수박 한 조각을 나눠 받아요. 세 입 먹고 배가 불러요. \"잔치다! 세 입이면 잔치야!\"",
         "She is given a piece of watermelon. Three bites, and she is full. \"A feast! Three bites is a feast!\"",
         "スイカをひと切れもらった。三口でおなかいっぱい。「ごちそうだ！三口でごちそう！」",
         "牠分到一片西瓜，吃三口就飽了。「大餐！三口就是大餐！」",
         "它分到一块西瓜，三口就饱了。“大餐！三口就是大餐！”"),
        ("남은 수박은 개미들에게 양보해요. \"있잖아, 여름엔 다들 초대해야 해. 개미도!\"",
         "She leaves the rest to the ants. \"Listen, in summer you invite everyone. Ants too!\"",
         "のこりはアリさんたちにゆずる。「ねえ聞いて！夏はみんなを招待しなきゃ。アリさんも！」",
         "剩下的讓給了螞蟻。「跟你說喔！夏天要請大家來，螞蟻也要！」",
         "剩下的让给了蚂蚁。“告诉你哦！夏天要请大家，蚂蚁也算！”"),
    ]),
}
