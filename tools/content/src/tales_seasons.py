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
}
