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
}
