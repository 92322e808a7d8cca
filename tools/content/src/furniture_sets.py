"""The grown house's furniture: a set of four pieces per cat, drawn on its own motif for the slots
its room cares about, with a rare silver colourway of each; a rare dawn colourway of the twelve
themed pieces that only the peddler brings; and four pieces that only the cat god's later steps
bring. They are what the gold and gems of months four to six buy, once every room has its
favourites: each costs a day or two of a grown house's gold and gems, so new pieces keep coming
for as long as the house keeps earning.

A set piece (and its silver colourway) is its own cat's equal favourite (100); the other cats like
it as a luxurious piece. A dawn piece is liked a little more than the themed piece it repaints.
None changes which pieces are each cat's favourites among the older ones, so five-star rooms stay
five-star."""

import furniture

SET, SILVER, DAWN = "set", "silver", "dawn"

# (id, slot, cat, name, description)
CAT_SETS = [
    ("catbed_quilt", "Catbed", "Cat_1",
     ("조각보 낮잠 둥지", "Patchwork Nap Nest", "つぎはぎキルトのおひるね巣", "拼布午睡窩", "拼布午睡窝"),
     ("자투리 천을 이어 누빈 햇볕 냄새 둥지.",
      "A scrap-quilt nest that smells of sunshine.",
      "はぎれを縫った、お日さまのにおいの巣。",
      "碎布縫成的窩，有太陽的味道。",
      "碎布缝成的窝，有太阳的味道。")),
    ("rug_milk", "Rug", "Cat_1",
     ("따끈한 우유 러그", "Warm-Milk Rug", "ホットミルクのラグ", "熱牛奶地毯", "热牛奶地毯"),
     ("데운 우유빛 러그에 꿀 한 방울.",
      "Warm-milk yarn with a drop of honey.",
      "ホットミルク色に、はちみつひとしずく。",
      "熱牛奶色的毛線，滴了一滴蜂蜜。",
      "热牛奶色的毛线，滴了一滴蜂蜜。")),
    ("chair_bench", "Chair", "Cat_1",
     ("볕 드는 벤치", "Sunny Bench", "ひだまりベンチ", "曬太陽長椅", "晒太阳长椅"),
     ("공원의 그 벤치처럼, 담요를 얹은 벤치.",
      "Like the park bench, blanket and all.",
      "公園のあのベンチみたい。毛布つき。",
      "像公園那張長椅，還搭著毯子。",
      "跟公园那张长椅一样，还搭着毯子。")),
    ("feedbowl_milk", "Feedbowl", "Cat_1",
     ("우유 받침 접시", "Warm-Milk Saucer", "ミルクの受け皿", "牛奶小碟", "牛奶小碟"),
     ("김이 모락모락, 우유 담는 넓은 접시.",
      "A wide saucer for milk, still steaming.",
      "湯気のたつミルクの、ひらたいお皿。",
      "裝熱牛奶的淺碟，還冒著熱氣。",
      "盛热牛奶的浅碟，还冒着热气。")),

    ("cattower_mast", "Cattower", "Cat_2",
     ("망루 돛대", "Lookout Mast", "見張りのマスト", "瞭望桅杆", "瞭望桅杆"),
     ("꼭대기에 깃발. 언덕 너머까지 보여요.",
      "A flag on top, and a view past the hill.",
      "てっぺんに旗。丘のむこうまで見えます。",
      "頂端插著旗，看得到山丘那頭。",
      "顶上插着旗，望得见山那边。")),
    ("rug_map", "Rug", "Cat_2",
     ("보물지도 러그", "Treasure-Map Rug", "宝の地図のラグ", "藏寶圖地毯", "藏宝图地毯"),
     ("점선 끝의 빨간 X. 보물은 아마 간식.",
      "Dotted line, red X. The treasure: snacks.",
      "点線の先に赤いバツ。お宝はおやつ。",
      "虛線盡頭的紅叉，寶藏是點心。",
      "虚线尽头的红叉，宝藏是零食。")),
    ("window_porthole", "Window", "Cat_2",
     ("둥근 선창", "Porthole Window", "船の丸窓", "船艙圓窗", "舷窗"),
     ("놋쇠 테의 둥근 창. 늘 떠나는 기분.",
      "A brass-rimmed porthole: always setting sail.",
      "真ちゅうの丸窓。いつでも出航気分。",
      "黃銅圓窗，隨時都像要出航。",
      "黄铜圆窗，随时像要起航。")),
    ("floordeco_globe", "Floordeco", "Cat_2",
     ("탐험가의 지구본", "Explorer's Globe", "探検家の地球儀", "探險家的地球儀", "探险家的地球仪"),
     ("톡 치면 빙글. 멈춘 곳이 다음 탐험지.",
      "Spin it: where it stops, we go next.",
      "くるっと回して、止まったところへ探検。",
      "轉一轉，停在哪裡就去哪裡。",
      "转一转，停在哪儿就去哪儿。")),

    ("chair_bowtie", "Chair", "Cat_3",
     ("나비넥타이 안락의자", "Bow-Tie Armchair", "蝶ネクタイのひじかけ椅子", "領結扶手椅", "领结扶手椅"),
     ("나비넥타이를 단 검은 벨벳 의자.",
      "Black velvet, with a bow tie on the back.",
      "蝶ネクタイつきの黒いベルベットの椅子。",
      "椅背繫著領結的黑絲絨椅。",
      "椅背系着领结的黑丝绒椅。")),
    ("table_teatime", "Table", "Cat_3",
     ("네 시의 찻상", "Four O'Clock Table", "四時のお茶のテーブル", "四點鐘茶桌", "四点钟茶桌"),
     ("찻잔 둘, 각설탕 한 접시. 차는 네 시 정각.",
      "Two cups, sugar lumps, tea at four sharp.",
      "カップふたつに角砂糖。お茶は四時きっかり。",
      "兩只茶杯一碟方糖，四點整上茶。",
      "两只茶杯一碟方糖，四点整上茶。")),
    ("picture_gentleman", "Picture", "Cat_3",
     ("바솔로뮤 3세 경의 초상", "Sir Bartholomew III", "バーソロミュー三世卿の肖像", "巴托洛繆三世爵士像",
      "巴塞洛缪三世爵士像"),
     ("외알 안경을 쓴 집안 어른의 초상화.",
      "A monocled ancestor, or so one is told.",
      "片めがねのご先祖さまの肖像画。",
      "戴單片眼鏡的家族長輩畫像。",
      "戴单片眼镜的老祖宗画像。")),
    ("cattoilet_tophat", "Cattoilet", "Cat_3",
     ("실크해트 화장실", "Top-Hat Box", "シルクハットのトイレ", "高禮帽貓砂屋", "高礼帽猫砂屋"),
     ("실크해트 모양 화장실. 신사의 사생활.",
      "A top-hat litter box. A gentleman's privacy.",
      "シルクハットのトイレ。紳士のたしなみ。",
      "高禮帽貓砂屋，紳士也要隱私。",
      "高礼帽猫砂屋，绅士也讲隐私。")),

    ("rug_clover", "Rug", "Cat_4",
     ("네잎 러그", "Four-Leaf Rug", "よつ葉のラグ", "四葉地毯", "四叶草地毯"),
     ("잎마다 친구 한 명씩 앉는 네잎 러그.",
      "Four leaves, one for each friend to sit on.",
      "葉っぱごとに友だちが座れるラグ。",
      "四片葉子，一片坐一個朋友。",
      "四片叶子，一片坐一个朋友。")),
    ("floordeco_clover", "Floordeco", "Cat_4",
     ("리본 클로버 화분", "Ribbon Clover Pot", "リボンのクローバー鉢", "緞帶幸運草盆栽", "丝带四叶草盆栽"),
     ("리본 두른 화분. 네잎이 하나 숨어 있어요.",
      "Tied with a ribbon. One has four leaves.",
      "リボンの鉢。よつ葉がひとつかくれてる。",
      "綁緞帶的盆栽，藏著一株四葉的。",
      "系丝带的花盆，藏着一棵四叶的。")),
    ("wallpaper_clover", "Wallpaper", "Cat_4",
     ("클로버 들판 벽지", "Clover Field Wallpaper", "クローバー畑の壁紙", "幸運草原野壁紙", "四叶草田壁纸"),
     ("클로버 가득한 벽지. 방은 늘 봄날.",
      "Clover everywhere: spring all year.",
      "クローバーいっぱい。お部屋はいつも春。",
      "滿牆幸運草，房間四季如春。",
      "满墙四叶草，屋里四季如春。")),
    ("window_garland", "Window", "Cat_4",
     ("깃발 장식 창문", "Bunting Window", "ガーランドの窓", "彩旗小窗", "彩旗小窗"),
     ("지나는 모두에게 인사하는 깃발 창문.",
      "Bunting that waves to everyone passing.",
      "通る人みんなにあいさつする旗の窓。",
      "彩旗向每個路人打招呼。",
      "彩旗跟每个路人打招呼。")),

    ("feedbowl_sardine", "Feedbowl", "Cat_5",
     ("정어리 그릇", "Sardine Bowl", "いわしのお皿", "沙丁魚碗", "沙丁鱼碗"),
     ("다 먹으면 바닥에 '참 잘했어요'.",
      "Empty it and the bottom says 'Well done!'",
      "食べおわると底に「よくできました」。",
      "吃光了，碗底寫著「好棒」。",
      "吃光了，碗底写着“真棒”。")),
    ("table_picnic", "Table", "Cat_5",
     ("소풍 식탁", "Picnic Table", "ピクニックテーブル", "野餐桌", "野餐桌"),
     ("빨간 체크 식탁보. 언제든 소풍 준비 끝.",
      "Red check cloth, ready for a picnic.",
      "赤いチェックで、いつでもピクニック。",
      "紅格子桌巾，隨時去野餐。",
      "红格子桌布，说走就去野餐。")),
    ("picture_menu", "Picture", "Cat_5",
     ("오늘의 메뉴판", "Today's Menu Board", "本日のメニュー黒板", "今日菜單板", "今日菜单板"),
     ("분필 맛집 순위. 1등은 날마다 바뀌어요.",
      "A chalk ranking of food. First changes daily.",
      "チョークのごはんランキング。一位は日がわり。",
      "粉筆美食排行，第一名天天換。",
      "粉笔美食榜，第一名天天换。")),
    ("catbed_loaf", "Catbed", "Cat_5",
     ("식빵 침대", "Bread-Loaf Bed", "食パンのベッド", "吐司麵包床", "吐司面包床"),
     ("식빵 침대. 들어가면 식빵이 두 개.",
      "A loaf of a bed. Lie in it: two loaves.",
      "食パンのベッド。入ると食パンがふたつ。",
      "吐司床，窩進去就有兩條吐司。",
      "吐司床，窝进去就是两条吐司。")),

    ("window_moonroad", "Window", "Cat_6",
     ("달빛 길 창문", "Moon-Road Window", "月の道の窓", "月光之路窗", "月光小路窗"),
     ("밤바다 위 달빛이 길처럼 뻗는 창.",
      "Moonlight lies like a road on the sea.",
      "夜の海に、月の光の道がのびる窓。",
      "月光在夜海上鋪成一條路。",
      "月光在夜海上铺成一条路。")),
    ("picture_phases", "Picture", "Cat_6",
     ("달의 모양 액자", "Phases of the Moon", "月のみちかけの額", "月相畫框", "月相画框"),
     ("초승달부터 보름달까지, 다 예뻐요.",
      "Crescent to full, lovely every day.",
      "三日月から満月まで、どれもきれい。",
      "從新月到滿月，每天都美。",
      "从月牙到满月，天天都好看。")),
    ("table_moonlit", "Table", "Cat_6",
     ("달밤의 찻상", "Moonlit Tea Table", "月夜のお茶のテーブル", "月夜茶几", "月夜茶几"),
     ("은쟁반에 찻잔 하나. 천천히 마셔요.",
      "One cup on a silver tray. Drink slowly.",
      "銀のおぼんにカップひとつ。ゆっくりね。",
      "銀托盤上一只茶杯，慢慢喝。",
      "银托盘上一只茶杯，慢慢喝。")),
    ("rug_tidepool", "Rug", "Cat_6",
     ("물웅덩이 러그", "Tide-Pool Rug", "潮だまりのラグ", "潮池地毯", "潮水洼地毯"),
     ("썰물 뒤 물웅덩이. 작은 게가 살아요.",
      "A pool the tide left, with a little crab.",
      "引き潮の潮だまり。ちいさなカニがいます。",
      "退潮後的小水窪，住著小螃蟹。",
      "退潮后的小水洼，住着小螃蟹。")),

    ("floordeco_lantern", "Floordeco", "Cat_7",
     ("작은 등불", "Little Lantern", "ちいさなちょうちん", "小燈籠", "小灯笼"),
     ("밤새 켜 두는 등불. 이제 어둠도 괜찮아요.",
      "Lit all night. The dark is all right now.",
      "ひと晩じゅう灯る。もう暗くても平気。",
      "整夜亮著，黑暗不再可怕。",
      "整夜亮着，天黑也不怕了。")),
    ("catbed_hideaway", "Catbed", "Cat_7",
     ("별빛 숨숨집", "Starlit Hideaway", "星あかりのかくれ家", "星光秘密小屋", "星光小窝"),
     ("안쪽에 별을 수놓은 천막. 외롭지 않아요.",
      "Stars stitched inside. Hiding, not lonely.",
      "内がわに星のししゅう。かくれてもさびしくない。",
      "帳篷裡繡滿星星，躲著也不孤單。",
      "帐篷里绣满星星，躲着也不孤单。")),
    ("cattower_northstar", "Cattower", "Cat_7",
     ("북극성 탑", "North Star Tower", "北極星のタワー", "北極星塔", "北极星塔"),
     ("꼭대기에 별 하나. 길을 잃으면 이 별을.",
      "One star on top. Lost? Look for it.",
      "てっぺんに星ひとつ。迷ったら、この星を。",
      "頂端一顆星，迷路了就找它。",
      "顶上一颗星，迷路了就找它。")),
    ("feedbowl_saucer", "Feedbowl", "Cat_7",
     ("새벽 빵집 접시", "Baker's Dawn Saucer", "夜明けのパン屋のお皿", "清晨麵包店的小碟", "清早面包房的小碟"),
     ("새벽마다 빵집에서 내어 주던 그 접시.",
      "The baker's dawn saucer, home at last.",
      "夜明けのパン屋さんの、あのお皿。",
      "麵包店清晨的那只小碟，終於回家了。",
      "面包房清早的那只小碟，如今在家里。")),

    ("wallpaper_splash", "Wallpaper", "Cat_8",
     ("물감 방울 벽지", "Paint-Splash Wallpaper", "絵の具しぶきの壁紙", "顏料點點壁紙", "颜料点点壁纸"),
     ("붓을 털었더니 벽이 그림이 되었어요.",
      "A shaken brush turned the wall into art.",
      "筆をふったら、壁が絵になりました。",
      "甩一甩畫筆，牆就成了畫。",
      "画笔一甩，墙就成了画。")),
    ("picture_eyes", "Picture", "Cat_8",
     ("두 빛깔 자화상", "Two-Colour Self-Portrait", "ふたつの色の自画像", "雙色自畫像", "双色自画像"),
     ("하늘색 눈, 꿀색 눈. 둘 다 나예요.",
      "One eye sky, one eye honey. Both are me.",
      "空色の目とはちみつ色の目。どっちもわたし。",
      "天藍的眼、蜂蜜色的眼，都是我。",
      "天蓝的眼，蜜色的眼，都是我。")),
    ("floordeco_easel", "Floordeco", "Cat_8",
     ("작은 이젤", "Little Easel", "ちいさなイーゼル", "小畫架", "小画架"),
     ("그리다 만 그림. 나머지는 내일.",
      "A painting half done. The rest tomorrow.",
      "描きかけの絵。つづきは、あした。",
      "還沒畫完的畫，明天再接著畫。",
      "没画完的画，明天接着画。")),
    ("rug_palette", "Rug", "Cat_8",
     ("팔레트 러그", "Palette Rug", "パレットのラグ", "調色盤地毯", "调色盘地毯"),
     ("팔레트 러그. 발바닥이 알록달록해져요.",
      "A palette rug. Paws come away colourful.",
      "パレットのラグ。肉球がカラフルに。",
      "調色盤地毯，肉球變得五顏六色。",
      "调色盘地毯，肉垫踩得花花绿绿。")),
]

# Pieces only the cat god's track brings, in its later steps (mileage.py): (id, slot, name, desc)
GOD_PIECES = [
    ("floordeco_halo", "Floordeco",
     ("후광 스탠드", "Halo Lamp", "光の輪のスタンド", "光環立燈", "光环落地灯"),
     ("고양이 신께서 두고 가신 금빛 고리 등.", "A ring of gold light the Cat God left.",
      "ねこ神さまが置いていった金の輪の灯り。", "貓神大人留下的金色光環燈。", "猫神大人留下的金色光环灯。")),
    ("rug_cloud", "Rug",
     ("구름 러그", "Cloud Rug", "雲のラグ", "雲朵地毯", "云朵地毯"),
     ("하늘에서 한 조각 떼어 온 구름 러그.", "A piece of sky, borrowed for the floor.",
      "空からひとつ借りてきた雲のラグ。", "從天上借來的一朵雲。", "从天上借来的一朵云。")),
    ("window_cloud", "Window",
     ("구름 위 창문", "Above-the-Clouds Window", "雲の上の窓", "雲端之窗", "云上之窗"),
     ("창밖으로 구름 바다가 펼쳐져요.", "Outside, a sea of clouds.",
      "窓の外は、いちめんの雲の海。", "窗外是一片雲海。", "窗外是一片云海。")),
    ("picture_catgod", "Picture",
     ("고양이 신의 초상", "Portrait of the Cat God", "ねこ神さまの肖像", "貓神大人畫像", "猫神大人画像"),
     ("눈을 감고 미소 지으시는 고양이 신.", "The Cat God, smiling with eyes closed.",
      "目をとじてほほえむ、ねこ神さま。", "閉著眼微笑的貓神大人。", "闭着眼微笑的猫神大人。")),
]

# The dawn colourway: names and descriptions per language, {0} = the themed piece's name.
DAWN_NAME = ("새벽빛 {0}", "Dawn {0}", "あけぼの色の{0}", "晨曦色{0}", "朝霞色{0}")
DAWN_DESC = ("새벽빛 분홍 금색으로 물들인 {0}.", "The {0}, in the pink gold of dawn.", "あけぼの色にそめた{0}。",
             "染成晨曦粉金色的{0}。", "染成朝霞粉金色的{0}。")

# The silver colourway of the cat sets: {0} = the set piece's name.
SILVER_NAME = ("은빛 {0}", "Silver {0}", "銀の{0}", "銀色{0}", "银色{0}")
SILVER_DESC = ("달빛 같은 은색으로 물들인 {0}.", "The {0}, in moonlit silver.", "月あかりの銀色にそめた{0}。",
               "染成月光銀色的{0}。", "染成月光银色的{0}。")

# Prices: a set piece at the shop from its top level, a dawn piece from the peddler only.
SET_PRICE = {"gold": 18000, "gem": 95, "heart": 60}
SILVER_PRICE = {"gold": 15000, "gem": 85, "heart": 40}
DAWN_PRICE = {"gold": 15000, "gem": 85, "heart": 40}
SET_WORTH = 20000       # what a set piece is worth (its resale is 30 % of it)
DAWN_WORTH = 17000
GOD_WORTH = 30000
SET_SHOP_LEVEL = 8
SET_WEIGHT = 6
SILVER_WEIGHT = 3       # rare: half as often on the shelf as the set it repaints
DAWN_WEIGHT = 5
DAWN_LIKING = 4         # a dawn piece over the themed piece it repaints, kept below 100


def _silver_pieces():
    return [("%s_silver" % item_id, slot, item_id, tuple(p.format(n) for p, n in zip(SILVER_NAME, name)),
             tuple(p.format(n) for p, n in zip(SILVER_DESC, name))) for item_id, slot, _, name, _ in CAT_SETS]


def _dawn_pieces():
    out = []
    for item_id, slot, tier, name, _ in furniture.FURNITURE:
        if tier != furniture.THEME:
            continue
        out.append(("%s_dawn" % slot.lower(), slot, item_id,
                    tuple(p.format(n) for p, n in zip(DAWN_NAME, name)),
                    tuple(p.format(n) for p, n in zip(DAWN_DESC, name))))
    return out


# (id, slot, the cat whose set it is or the themed piece it repaints, name, description)
DAWN_PIECES = _dawn_pieces()
SILVER_PIECES = _silver_pieces()
# The piece each dawn piece repaints: {dawn id: themed id}.
DAWN_OF = {d[0]: d[2] for d in DAWN_PIECES}
# (id, slot, tier, name, description) of every piece of this module.
GOD = "god"
FURNITURE = ([(i, slot, SET, n, d) for i, slot, _, n, d in CAT_SETS]
             + [(i, slot, SILVER, n, d) for i, slot, _, n, d in SILVER_PIECES]
             + [(i, slot, DAWN, n, d) for i, slot, _, n, d in DAWN_PIECES]
             + [(i, slot, GOD, n, d) for i, slot, n, d in GOD_PIECES])


def scores(cat_ids, older):
    """{piece id: a score per cat}; `older` is the table of the older pieces (furniture.scores)."""
    table = {}
    luxury = furniture.TIER_ORDER.index(furniture.LUXURY)
    for item_id, slot, owner, _, _ in CAT_SETS:
        table[item_id] = [100 if cat == owner else max(5, min(95, furniture.TIER_TASTE[cat][luxury]
                                                                + furniture.SLOT_TASTE[cat].get(slot, 0)
                                                                + furniture._jitter(item_id, cat)))
                          for cat in cat_ids]
    for item_id, _, piece, _, _ in SILVER_PIECES:
        table[item_id] = list(table[piece])
    for item_id, _, themed, _, _ in DAWN_PIECES:
        table[item_id] = [min(99, s + DAWN_LIKING) if s < 100 else 100 for s in older[themed]]
    shrine = furniture.TIER_ORDER.index(furniture.SHRINE)
    for item_id, slot, _, _ in GOD_PIECES:
        table[item_id] = [max(5, min(95, furniture.TIER_TASTE[cat][shrine] + furniture.SLOT_TASTE[cat].get(slot, 0)
                                     + furniture._jitter(item_id, cat))) for cat in cat_ids]
    return table


def value(item_id):
    if item_id in {c[0] for c in CAT_SETS + SILVER_PIECES}:
        return SET_WORTH
    return GOD_WORTH if item_id in {g[0] for g in GOD_PIECES} else DAWN_WORTH


def products(make):
    """The shop's set pieces and the peddler's dawn pieces; `make` is shop._product."""
    rows = [make("shop_" + i, i, "None", 1, SET_WEIGHT, SET_SHOP_LEVEL, SET_PRICE["gold"], SET_PRICE["gem"],
                 SET_PRICE["heart"]) for i, _, _, _, _ in CAT_SETS]
    rows += [make("shop_" + i, i, "None", 1, SILVER_WEIGHT, SET_SHOP_LEVEL, SILVER_PRICE["gold"], SILVER_PRICE["gem"],
                  SILVER_PRICE["heart"]) for i, _, _, _, _ in SILVER_PIECES]
    rows += [make("peddler_" + i, i, "PeddlerEquip", 1, DAWN_WEIGHT, 1, DAWN_PRICE["gold"], DAWN_PRICE["gem"],
                  DAWN_PRICE["heart"]) for i, _, _, _, _ in DAWN_PIECES]
    return rows
