"""Furniture: five pieces per slot (plain, cosy, fine, luxurious, and a themed piece the peddler
brings), three colourways of each slot's cosy, fine and luxurious piece, and two pieces found only
on the cat god's mileage track. Eight pieces a slot let every room hold a favourite of its own."""

# Tier names used by the tastes and the prices.
PLAIN, COSY, FINE, LUXURY, THEME, SHRINE = "plain", "cosy", "fine", "luxury", "theme", "shrine"

# (id, slot, tier, name, description)
FURNITURE = [
    ("wallpaper_plain", "Wallpaper", PLAIN,
     ("크림색 벽지", "Cream Wallpaper", "クリーム色の壁紙", "奶油色壁紙", "奶油色壁纸"),
     ("어디에나 어울리는 은은한 크림색 벽지.", "A soft cream wallpaper that goes with anything.",
      "どんなお部屋にもなじむ、やさしいクリーム色。", "百搭的柔和奶油色壁紙。", "柔和的奶油色壁纸，跟什么都搭。")),
    ("wallpaper_cosy", "Wallpaper", COSY,
     ("니트 줄무늬 벽지", "Knit Wallpaper", "ニット柄の壁紙", "針織條紋壁紙", "针织条纹壁纸"),
     ("스웨터처럼 포근한 줄무늬 벽지.", "Stripes as snug as a favourite jumper.",
      "セーターみたいにぬくぬくのしま模様。", "像毛衣一樣暖和的條紋壁紙。", "条纹暖乎乎的，像穿惯了的旧毛衣。")),
    ("wallpaper_fine", "Wallpaper", FINE,
     ("다마스크 벽지", "Damask Wallpaper", "ダマスク柄の壁紙", "大馬士革花紋壁紙", "大马士革花纹壁纸"),
     ("고풍스러운 꽃무늬가 은은하게 빛나요.", "An old-world floral pattern with a gentle sheen.",
      "クラシックな花模様がほんのり光ります。", "古典花紋泛著淡淡光澤。", "老式花纹，透着一层淡淡的光泽。")),
    ("wallpaper_luxury", "Wallpaper", LUXURY,
     ("금박 벽지", "Gilded Wallpaper", "金箔の壁紙", "金箔壁紙", "金箔壁纸"),
     ("금빛 덩굴무늬가 방 안을 환하게 밝혀요.", "Golden vines that make the whole room glow.",
      "金色のつる模様でお部屋がぱっと明るく。", "金色藤蔓花紋，讓整個房間閃閃發亮。", "金色藤蔓爬满墙面，整间屋子都亮堂起来。")),
    ("wallpaper_starry", "Wallpaper", THEME,
     ("별밤 벽지", "Starry Wallpaper", "星空の壁紙", "星空壁紙", "星空壁纸"),
     ("어두워지면 작은 별들이 반짝여요.", "Tiny stars that twinkle when the lights go down.",
      "暗くなると小さな星がきらめきます。", "天一黑，小星星就會閃爍。", "一关灯，满墙的小星星就眨起眼来。")),

    ("floortile_plain", "Floortile", PLAIN,
     ("소나무 마루", "Pine Boards", "松の床板", "松木地板", "松木地板"),
     ("발바닥에 닿는 느낌이 좋은 소박한 마루.", "Simple boards that feel nice under the paws.",
      "肉球にやさしい素朴な床板。", "踩起來很舒服的樸素木地板。", "朴朴素素的木地板，踩上去很舒服。")),
    ("floortile_cosy", "Floortile", COSY,
     ("꿀빛 참나무 바닥", "Honey Oak Floor", "ハニーオークの床", "蜂蜜橡木地板", "蜂蜜橡木地板"),
     ("햇살을 머금은 듯 따뜻한 빛깔의 바닥.", "Warm-toned oak that seems to hold the sunshine.",
      "お日さまをたっぷり吸ったような色の床。", "像吸飽陽光般溫暖的橡木色。", "暖色调的橡木，像是把阳光存了起来。")),
    ("floortile_fine", "Floortile", FINE,
     ("헤링본 마루", "Herringbone Floor", "ヘリンボーンの床", "人字拼地板", "人字拼地板"),
     ("정갈하게 맞물린 나무 조각이 멋스러워요.", "Neatly fitted blocks in a classic zigzag.",
      "きちんと組まれた木目がおしゃれ。", "整齊拼接的木塊，經典又有型。", "木块拼得整整齐齐，经典的人字纹。")),
    ("floortile_luxury", "Floortile", LUXURY,
     ("대리석 바닥", "Marble Floor", "大理石の床", "大理石地板", "大理石地板"),
     ("여름에도 시원한 반들반들 대리석.", "Polished marble that stays cool all summer.",
      "夏でもひんやり、つるつるの大理石。", "光滑的大理石，夏天也涼涼的。", "光溜溜的大理石，大夏天也凉丝丝的。")),
    ("floortile_meadow", "Floortile", THEME,
     ("풀밭 이끼 바닥", "Meadow Moss Floor", "こけの原っぱの床", "青苔草地地板", "青苔草地地板"),
     ("폭신한 이끼 위에서 들판 냄새가 나요.", "Springy moss that smells like an open field.",
      "ふかふかのこけから野原のにおい。", "軟綿綿的青苔，有原野的味道。", "软乎乎的青苔，闻着像一片旷野。")),

    ("rug_plain", "Rug", PLAIN,
     ("면 매트", "Cotton Mat", "コットンマット", "棉布地墊", "棉布地垫"),
     ("빨아 쓰기 좋은 도톰한 면 매트.", "A thick cotton mat that's easy to wash.",
      "洗いやすい厚手のコットンマット。", "好清洗的厚棉布地墊。", "厚实的棉地垫，脏了随手一洗。")),
    ("rug_cosy", "Rug", COSY,
     ("동그란 뜨개 러그", "Knitted Round Rug", "まるい編みラグ", "圓形針織地毯", "圆形针织地毯"),
     ("꾹꾹이 하기 딱 좋은 손뜨개 러그.", "A hand-knitted rug made for kneading.",
      "ふみふみにぴったりの手編みラグ。", "最適合踩踩的手織地毯。", "手工织的地毯，就是拿来踩奶的。")),
    ("rug_fine", "Rug", FINE,
     ("무늬 양모 러그", "Patterned Wool Rug", "模様のウールラグ", "花紋羊毛地毯", "花纹羊毛地毯"),
     ("정교한 무늬를 짜 넣은 양모 러그.", "Fine wool woven with an intricate pattern.",
      "細やかな模様を織りこんだウールのラグ。", "織入精緻花紋的羊毛地毯。", "织着繁复花纹的细羊毛地毯。")),
    ("rug_luxury", "Rug", LUXURY,
     ("벨벳 퍼 러그", "Velvet Fur Rug", "ベルベットラグ", "天鵝絨長毛地毯", "天鹅绒长毛地毯"),
     ("발이 쏙 파묻히는 최고급 러그.", "So plush your paws sink right in.",
      "足がうもれるほどふかふかの最高級ラグ。", "腳掌會陷進去的頂級地毯。", "厚得能把爪子整个陷进去。")),
    ("rug_rainbow", "Rug", THEME,
     ("무지개 러그", "Rainbow Rug", "にじ色ラグ", "彩虹地毯", "彩虹地毯"),
     ("일곱 빛깔 털실로 짠 알록달록 러그.", "Woven from yarn in all seven colours.",
      "七色の毛糸で編んだカラフルなラグ。", "用七色毛線編成的繽紛地毯。", "七种颜色的毛线织成，花花绿绿的。")),

    ("picture_plain", "Picture", PLAIN,
     ("나뭇잎 압화 액자", "Pressed Leaf Frame", "押し葉の額", "壓葉相框", "压叶相框"),
     ("공원에서 주운 나뭇잎을 말려 넣었어요.", "Leaves from the park, dried and framed.",
      "公園で拾った葉っぱを押し葉にしました。", "把公園撿來的葉子壓乾裱起來。", "公园里捡的落叶，压平了装进相框。")),
    ("picture_cosy", "Picture", COSY,
     ("가족사진", "Family Photo", "家族写真", "全家福", "全家福"),
     ("관리인이 찍어 준 단체 사진. 구석에 엄지손가락이 살짝.", "Everyone together, taken by the butler. His thumb is in the corner.",
      "執事さんが撮ってくれた集合写真。すみに親指がちょこっと。", "管家幫大家拍的合照，角落還露出他的大拇指。",
      "管家给大家拍的合照，角落里还露着他的大拇指。")),
    ("picture_fine", "Picture", FINE,
     ("풍경 유화", "Oil Landscape", "風景の油絵", "風景油畫", "风景油画"),
     ("노을 진 언덕을 그린 차분한 유화.", "A calm oil painting of hills at sunset.",
      "夕焼けの丘を描いた、落ち着いた油絵。", "描繪夕陽山丘的寧靜油畫。", "夕阳下的山丘，一幅安安静静的油画。")),
    ("picture_luxury", "Picture", LUXURY,
     ("금테 초상화", "Gilded Portrait", "金縁の肖像画", "金框肖像畫", "金框肖像画"),
     ("늠름한 고양이 귀족의 초상화.", "A portrait of a most noble cat.",
      "りりしい猫貴族の肖像画。", "威風凜凜的貓貴族肖像。", "一位气度不凡的猫贵族的肖像。")),
    ("picture_fish", "Picture", THEME,
     ("생선 정물화", "Fish Still Life", "お魚の静物画", "鮮魚靜物畫", "鲜鱼静物画"),
     ("보기만 해도 군침이 도는 생선 그림.", "A painting of fish that makes mouths water.",
      "見ているだけでよだれが出るお魚の絵。", "光看就讓人流口水的魚。", "画的全是鱼，看一眼就馋得直流口水。")),

    ("window_plain", "Window", PLAIN,
     ("여닫이 창문", "Plain Window", "シンプルな窓", "簡單的窗戶", "简单的窗户"),
     ("바깥 공기가 솔솔 들어오는 창문.", "Lets in a gentle breeze from outside.",
      "外の風がそよそよ入る窓。", "讓微風徐徐吹進來的窗。", "开着窗，外头的小风轻轻吹进来。")),
    ("window_cosy", "Window", COSY,
     ("꽃 화분 창문", "Flower-Box Window", "花かごの窓", "花台窗", "花台窗"),
     ("창가에 작은 꽃들이 소복이 피었어요.", "Little flowers bloom along the sill.",
      "窓辺に小さな花がいっぱい。", "窗台上開滿了小花。", "窗台上开满了小花。")),
    ("window_fine", "Window", FINE,
     ("아치형 창문", "Arched Window", "アーチ窓", "拱形窗", "拱形窗"),
     ("햇살이 가득 쏟아지는 우아한 아치 창.", "An elegant arch that pours in sunlight.",
      "お日さまがたっぷり入る優雅なアーチ窓。", "灑進滿滿陽光的優雅拱窗。", "优雅的拱形窗，阳光洒满一屋。")),
    ("window_luxury", "Window", LUXURY,
     ("스테인드글라스 창", "Stained-Glass Window", "ステンドグラスの窓", "彩繪玻璃窗", "彩绘玻璃窗"),
     ("바닥 위로 무지갯빛 그림자가 춤춰요.", "Rainbow shadows dance across the floor.",
      "床に虹色の影がおどります。", "彩虹般的光影在地上跳舞。", "彩色的光影在地板上跳来跳去。")),
    ("window_moon", "Window", THEME,
     ("둥근 달 창문", "Moon Window", "まんまる月の窓", "圓月窗", "圆月窗"),
     ("밤마다 보름달이 들여다보는 둥근 창.", "A round window the full moon peeks into.",
      "毎晩まんまるの月がのぞく丸窓。", "每晚滿月都會探頭進來的圓窗。", "圆圆的窗，满月每晚都来探个头。")),

    ("cattower_plain", "Cattower", PLAIN,
     ("삼줄 스크래처 기둥", "Sisal Post", "麻なわの爪とぎポール", "麻繩貓抓柱", "麻绳猫抓柱"),
     ("발톱 갈기에 그만인 튼튼한 기둥.", "A sturdy post, perfect for claws.",
      "爪とぎにぴったりの丈夫なポール。", "磨爪子最棒的堅固柱子。", "结实的柱子，磨爪子正合适。")),
    ("cattower_cosy", "Cattower", COSY,
     ("원목 캣타워", "Wooden Cat Tree", "木のキャットタワー", "原木貓跳台", "原木猫爬架"),
     ("오르락내리락 놀기 좋은 원목 캣타워.", "A solid wood tree for climbing up and down.",
      "のぼったりおりたり楽しい木のタワー。", "可以爬上爬下的原木跳台。", "可以爬上爬下的原木爬架。")),
    ("cattower_fine", "Cattower", FINE,
     ("해먹 캣타워", "Hammock Tower", "ハンモックタワー", "吊床貓跳台", "吊床猫爬架"),
     ("꼭대기 해먹에서 흔들흔들 쉬어요.", "Sway in the hammock at the very top.",
      "てっぺんのハンモックでゆらゆら。", "在頂端的吊床上晃呀晃。", "爬到最顶上，在吊床里晃呀晃。")),
    ("cattower_luxury", "Cattower", LUXURY,
     ("성탑 캣타워", "Castle Tower", "お城のキャットタワー", "城堡貓跳台", "城堡猫爬架"),
     ("깃발이 나부끼는 고양이 전용 성.", "A castle for cats, flag and all.",
      "旗がはためく猫専用のお城。", "插著旗子的貓咪專屬城堡。", "猫咪专属的城堡，连小旗子都有。")),
    ("cattower_forest", "Cattower", THEME,
     ("숲속 나뭇가지 타워", "Forest Branch Tree", "森の枝のタワー", "森林樹枝跳台", "森林树枝爬架"),
     ("진짜 나뭇가지로 만든 모험 나무.", "An adventure tree made of real branches.",
      "本物の枝で作った冒険の木。", "用真樹枝做的冒險樹。", "用真树枝搭的探险树。")),

    ("table_plain", "Table", PLAIN,
     ("나무 상자 협탁", "Crate Side Table", "木箱のサイドテーブル", "木箱邊桌", "木箱边桌"),
     ("사과 상자를 뒤집어 만든 작은 탁자.", "An upturned apple crate doing its best.",
      "りんご箱をひっくり返した小さな台。", "把蘋果箱翻過來當小桌子。", "倒扣过来的苹果箱，努力当一张桌子。")),
    ("table_cosy", "Table", COSY,
     ("동그란 원목 탁자", "Round Wooden Table", "まるい木のテーブル", "圓形木桌", "圆形木桌"),
     ("차 한 잔 올려 두기 좋은 둥근 탁자.", "A round table just right for a cup of tea.",
      "お茶を一杯のせるのにちょうどいい丸テーブル。", "剛好放一杯茶的圓桌。", "圆圆的小桌，放一杯茶刚刚好。")),
    ("table_fine", "Table", FINE,
     ("호두나무 책상", "Walnut Desk", "くるみの机", "胡桃木書桌", "胡桃木书桌"),
     ("편지를 쓰고 싶어지는 단정한 책상.", "A neat desk that makes you want to write letters.",
      "手紙を書きたくなる、きちんとした机。", "讓人想提筆寫信的端正書桌。", "干净整洁的书桌，让人想提笔写信。")),
    ("table_luxury", "Table", LUXURY,
     ("대리석 상판 테이블", "Marble-Top Table", "大理石のテーブル", "大理石桌", "大理石桌"),
     ("금빛 다리에 대리석을 얹은 테이블.", "Marble resting on golden legs.",
      "金の脚に大理石をのせたテーブル。", "金色桌腳配上大理石桌面。", "金色桌腿托着一块大理石面。")),
    ("table_tea", "Table", THEME,
     ("좌식 찻상", "Low Tea Table", "ちゃぶ台", "和式矮茶几", "和式矮茶几"),
     ("둘러앉아 차를 마시는 나지막한 찻상.", "A low table for sitting round and sipping tea.",
      "みんなで囲んでお茶を飲む低い台。", "大家圍坐喝茶的矮茶几。", "矮矮的茶几，大家围坐一圈喝茶。")),

    ("chair_plain", "Chair", PLAIN,
     ("나무 스툴", "Wooden Stool", "木のスツール", "木頭凳", "木头凳"),
     ("가볍고 튼튼한 동그란 스툴.", "A light, sturdy little stool.", "軽くて丈夫なまるいスツール。",
      "輕巧又堅固的圓凳。", "轻巧又坚固的圆凳。")),
    ("chair_cosy", "Chair", COSY,
     ("흔들의자", "Rocking Chair", "ロッキングチェア", "搖椅", "摇椅"),
     ("끼익끼익, 졸음이 오는 흔들의자.", "Creak, creak… a chair that rocks you to sleep.",
      "ぎいぎい、眠くなるゆり椅子。", "嘎吱嘎吱，搖著就想睡的搖椅。", "嘎吱，嘎吱……摇着摇着就困了。")),
    ("chair_fine", "Chair", FINE,
     ("윙백 안락의자", "Wingback Armchair", "ウイングバックチェア", "高背扶手椅", "高背扶手椅"),
     ("등받이가 높아 폭 안기는 안락의자.", "A tall-backed armchair that wraps around you.",
      "背もたれが高く、すっぽり包まれる椅子。", "高高的椅背，把你整個包起來。", "高背扶手椅，坐进去就被整个裹住。")),
    ("chair_luxury", "Chair", LUXURY,
     ("벨벳 긴 의자", "Velvet Chaise", "ベルベットのシェーズ", "天鵝絨貴妃椅", "天鹅绒贵妃椅"),
     ("길게 누워 쉬기 좋은 벨벳 소파.", "A velvet chaise for long, lazy lounging.",
      "ごろんと横になれるベルベットのソファ。", "可以整個躺平的天鵝絨長椅。", "天鹅绒贵妃椅，躺上一下午都行。")),
    ("chair_basket", "Chair", THEME,
     ("등나무 바구니 의자", "Basket Chair", "籐のかご椅子", "藤編吊籃椅", "藤编吊篮椅"),
     ("동그랗게 몸을 말기 좋은 바구니 의자.", "A basket chair made for curling up in.",
      "まるくなるのにぴったりのかご椅子。", "最適合蜷成一團的籃子椅。", "篮子似的椅子，最适合蜷成一团。")),

    ("catbed_plain", "Catbed", PLAIN,
     ("종이 상자", "Cardboard Box", "ダンボール箱", "紙箱", "纸箱"),
     ("왠지 모르게 모두가 좋아하는 상자.", "Nobody knows why, but every cat loves a box.",
      "なぜか、みんな大好きな箱。", "不知為何，大家都愛的紙箱。", "说不上为什么，每只猫都爱纸箱。")),
    ("catbed_cosy", "Catbed", COSY,
     ("뜨개 방석", "Knitted Cushion", "ニットのクッション", "針織坐墊", "针织坐垫"),
     ("몽실몽실 털실로 짠 둥근 방석.", "A round cushion of fluffy yarn.", "もこもこ毛糸のまるいクッション。",
      "毛茸茸毛線織成的圓坐墊。", "蓬松毛线织成的圆垫子。")),
    ("catbed_fine", "Catbed", FINE,
     ("캐노피 침대", "Canopy Bed", "天蓋つきベッド", "公主帳篷床", "公主帐篷床"),
     ("하늘하늘한 천이 드리운 아늑한 침대.", "A snug bed under a floaty canopy.",
      "ふんわりした布がかかった、すてきなベッド。", "垂著輕紗的溫馨小床。", "垂着薄纱的小床，舒舒服服。")),
    ("catbed_luxury", "Catbed", LUXURY,
     ("왕실 방석", "Royal Cushion", "王さまのクッション", "皇家軟墊", "皇家软垫"),
     ("금술이 달린 임금님의 방석.", "A cushion fit for a king, gold tassels and all.",
      "金のふさがついた王さまのクッション。", "綴著金流蘇的國王軟墊。", "缀着金流苏的软垫，国王级待遇。")),
    ("catbed_cloud", "Catbed", THEME,
     ("구름 침대", "Cloud Bed", "くもベッド", "雲朵床", "云朵床"),
     ("구름 위에 누운 듯 폭신폭신.", "Like lying on a cloud.", "雲の上に寝ているみたいにふわふわ。",
      "像躺在雲上一樣軟綿綿。", "躺上去就像躺在云朵里。")),
    ("catbed_moon", "Catbed", SHRINE,
     ("초승달 침대", "Crescent Moon Bed", "三日月のベッド", "彎月床", "弯月床"),
     ("고양이 신께서 내려 주신 달 모양 침대.", "A moon-shaped bed, a gift from the Cat God.",
      "ねこ神さまから授かった月のベッド。", "貓神大人賜予的月亮床。", "猫神大人赏下的月亮形小床。")),

    ("floordeco_plain", "Floordeco", PLAIN,
     ("고사리 화분", "Potted Fern", "シダの鉢植え", "蕨類盆栽", "蕨类盆栽"),
     ("방에 싱그러움을 더하는 초록 화분.", "A green touch to freshen up the room.",
      "お部屋にみずみずしさを添える鉢植え。", "為房間增添綠意的盆栽。", "一盆绿植，屋里一下就清新了。")),
    ("floordeco_cosy", "Floordeco", COSY,
     ("털실 바구니", "Yarn Basket", "毛糸のかご", "毛線籃", "毛线篮"),
     ("알록달록 털실이 가득 든 바구니.", "A basket brimming with balls of yarn.",
      "カラフルな毛糸がいっぱいのかご。", "裝滿彩色毛線球的籃子。", "一篮子五颜六色的毛线球。")),
    ("floordeco_fine", "Floordeco", FINE,
     ("작은 책장", "Bookshelf", "小さな本棚", "小書櫃", "小书柜"),
     ("그림책과 시집이 꽂힌 작은 책장.", "A little shelf of picture books and poems.",
      "絵本と詩集が並ぶ小さな本棚。", "擺著繪本和詩集的小書櫃。", "小书柜上插着绘本和诗集。")),
    ("floordeco_luxury", "Floordeco", LUXURY,
     ("크리스털 램프", "Crystal Lamp", "クリスタルランプ", "水晶燈", "水晶灯"),
     ("빛방울이 사방으로 퍼지는 램프.", "A lamp that scatters drops of light everywhere.",
      "光のしずくがあちこちに広がるランプ。", "把光點灑滿四周的燈。", "灯一亮，光点洒得到处都是。")),
    ("floordeco_fishbowl", "Floordeco", THEME,
     ("어항", "Fishbowl", "金魚鉢", "金魚缸", "金鱼缸"),
     ("보고만 있어도 시간 가는 줄 몰라요.", "Hours just swim by watching it.",
      "ながめているだけで時間を忘れちゃう。", "光是盯著看，時間就溜走了。", "盯着看一会儿，半天就过去了。")),
    ("floordeco_lucky_cat", "Floordeco", SHRINE,
     ("복 고양이 상", "Lucky Cat Statue", "まねき猫の置物", "招財貓擺飾", "招财猫摆件"),
     ("앞발을 들어 복을 부르는 고양이 상.", "A raised paw that beckons good fortune.",
      "前足を上げて福を招く猫の置物。", "舉起前爪招來好運的貓咪。", "举着一只爪子招财进宝的招财猫。")),

    ("cattoilet_plain", "Cattoilet", PLAIN,
     ("기본 모래 화장실", "Litter Tray", "シンプルなトイレ", "基本貓砂盆", "基本猫砂盆"),
     ("신문 소년들이 두고 간 지난 신문을 깐 깔끔한 모래 화장실.", "Simple and clean, lined with the newsboys' old papers.",
      "新聞の少年たちが置いていった古新聞をしいた、シンプルなトイレ。", "簡單乾淨，底下墊著送報童留下的舊報紙。",
      "简单干净，底下垫着送报童留下的旧报纸。")),
    ("cattoilet_cosy", "Cattoilet", COSY,
     ("지붕 달린 화장실", "Hooded Litter Box", "屋根つきトイレ", "有蓋貓砂盆", "有盖猫砂盆"),
     ("아무도 안 보는 곳에서 편하게.", "For a little privacy, please.", "だれにも見られず、ゆっくりと。",
      "在沒人看見的地方安心解決。", "给点隐私嘛，谢谢。")),
    ("cattoilet_fine", "Cattoilet", FINE,
     ("원목 화장실 장", "Litter Cabinet", "木のトイレ棚", "原木貓砂櫃", "原木猫砂柜"),
     ("가구처럼 보이는 깔끔한 원목 장.", "A tidy cabinet that looks like furniture.",
      "家具のように見える木のキャビネット。", "看起來就像一件家具的木櫃。", "藏成一件家具的木柜猫砂盆。")),
    ("cattoilet_luxury", "Cattoilet", LUXURY,
     ("자동 세정 돔", "Self-Cleaning Dome", "自動おそうじドーム", "自動清潔圓頂", "自动清洁圆顶"),
     ("스스로 청소하는 최신식 화장실.", "The latest thing: it cleans itself.", "自分でおそうじする最新式トイレ。",
      "會自己清理的最新款。", "最新款，自己就能清理干净。")),
    ("cattoilet_hidden", "Cattoilet", THEME,
     ("화분 속 화장실", "Planter Litter Box", "植木鉢トイレ", "盆栽貓砂盆", "盆栽猫砂盆"),
     ("화분 속에 쏙 숨은 비밀 화장실.", "A secret litter box tucked inside a planter.",
      "植木鉢にひっそりかくれた秘密のトイレ。", "藏在盆栽裡的祕密貓砂盆。", "藏在花盆里的秘密猫砂盆。")),

    ("feedbowl_plain", "Feedbowl", PLAIN,
     ("양철 그릇", "Tin Bowl", "ブリキのお皿", "鐵皮碗", "铁皮碗"),
     ("달그락 소리가 정겨운 양철 그릇.", "A tin bowl with a friendly clatter.", "カタカタ鳴るのが楽しいブリキのお皿。",
      "叮噹作響、很親切的鐵碗。", "铁皮碗，碰一下就叮当响，听着亲切。")),
    ("feedbowl_cosy", "Feedbowl", COSY,
     ("발바닥 도자기 그릇", "Paw-Print Bowl", "肉球の陶器皿", "肉球陶瓷碗", "肉球陶瓷碗"),
     ("발바닥 무늬가 귀여운 도자기 그릇.", "A ceramic bowl with cute paw prints.", "肉球もようがかわいい陶器のお皿。",
      "印著肉球的可愛陶碗。", "印着小肉垫的陶瓷碗，可爱得很。")),
    ("feedbowl_fine", "Feedbowl", FINE,
     ("대나무 식탁", "Bamboo Bowl Stand", "竹のフードスタンド", "竹製碗架", "竹制碗架"),
     ("목이 편한 높이의 대나무 받침.", "A bamboo stand at a neck-friendly height.", "首にやさしい高さの竹のスタンド。",
      "讓脖子輕鬆的竹製高碗架。", "竹制碗架，高度正好，脖子不累。")),
    ("feedbowl_luxury", "Feedbowl", LUXURY,
     ("은 식기", "Silver Bowl", "銀の食器", "銀碗", "银碗"),
     ("관리인이 아침마다 닦아 두는 반짝이는 은 그릇.", "Gleaming silver the butler polishes every morning.",
      "執事さんが毎朝みがいている、ぴかぴかの銀の器。", "管家每天早上都擦得亮晶晶的銀碗。", "管家每天早上都擦得锃亮的银碗。")),
    ("feedbowl_fountain", "Feedbowl", THEME,
     ("분수 물그릇", "Fountain Bowl", "噴水の水入れ", "噴泉飲水器", "喷泉饮水器"),
     ("졸졸 흐르는 물이 신기한 분수 그릇.", "Running water that is endlessly fascinating.",
      "ちょろちょろ流れる水がふしぎな水入れ。", "涓涓流水讓人好奇不已。", "水一直哗哗地流，怎么看都看不够。")),
]

# Colourways: (key, the slot piece's tier it repaints, name pattern, description pattern), each
# pattern per language with {0} = the repainted piece's name. The art repaints the same drawing.
COLOURWAYS = [
    ("rose", COSY, ("장밋빛 {0}", "Rose {0}", "ローズの{0}", "玫瑰色{0}", "玫瑰色{0}"),
     ("장밋빛으로 새로 물들인 {0}.", "The {0}, dyed a warm rose.", "あたたかいローズ色にそめた{0}。",
      "染成溫暖玫瑰色的{0}。", "{0}，换了一身暖暖的玫瑰色。")),
    ("sage", FINE, ("세이지 {0}", "Sage {0}", "セージの{0}", "鼠尾草綠{0}", "鼠尾草绿{0}"),
     ("차분한 세이지색으로 다시 칠한 {0}.", "The {0}, in a calm sage green.", "おちついたセージ色にぬりかえた{0}。",
      "換上沉靜鼠尾草綠的{0}。", "{0}，刷成了沉静的鼠尾草绿。")),
    ("midnight", LUXURY, ("한밤 {0}", "Midnight {0}", "ミッドナイトの{0}", "午夜藍{0}", "午夜蓝{0}"),
     ("깊은 밤하늘 빛으로 물들인 {0}.", "The {0}, in the deep blue of a night sky.", "夜空のふかい青にそめた{0}。",
      "染成深邃夜空藍的{0}。", "{0}，染上了深夜天空的那种蓝。")),
]


def _colourways(pieces):
    out = []
    for key, tier, name_pattern, desc_pattern in COLOURWAYS:
        for item_id, slot, piece_tier, name, _ in pieces:
            if piece_tier != tier:
                continue
            out.append(("%s_%s" % (slot.lower(), key), slot, tier,
                        tuple(p.format(n) for p, n in zip(name_pattern, name)),
                        tuple(p.format(n) for p, n in zip(desc_pattern, name))))
    return out


# The piece each colourway repaints: {colourway id: repainted id}.
COLOURWAY_OF = {}
for _key, _tier, _, _ in COLOURWAYS:
    for _f in FURNITURE:
        if _f[2] == _tier:
            COLOURWAY_OF["%s_%s" % (_f[1].lower(), _key)] = _f[0]
FURNITURE = FURNITURE + _colourways(FURNITURE)

# How much each cat likes each tier (before the slot and theme touches).
TIER_TASTE = {
    #         plain cosy fine luxury theme shrine
    "Cat_1": (40, 80, 62, 72, 55, 78),
    "Cat_2": (42, 62, 56, 70, 60, 74),
    "Cat_3": (22, 50, 82, 88, 50, 80),
    "Cat_4": (46, 72, 66, 74, 62, 80),
    "Cat_5": (48, 70, 60, 76, 58, 78),
    "Cat_6": (40, 64, 74, 80, 62, 82),
    "Cat_7": (45, 74, 56, 60, 58, 76),
    "Cat_8": (35, 58, 70, 78, 64, 78),
}
TIER_ORDER = (PLAIN, COSY, FINE, LUXURY, THEME, SHRINE)

# Slots a cat cares about more.
SLOT_TASTE = {
    "Cat_1": {"Catbed": 10, "Rug": 5},
    "Cat_2": {"Window": 10, "Cattower": 10},
    "Cat_3": {"Chair": 8, "Table": 8, "Cattoilet": 5},
    "Cat_4": {"Rug": 8, "Floordeco": 8},
    "Cat_5": {"Feedbowl": 12, "Table": 4},
    "Cat_6": {"Window": 8, "Picture": 5},
    "Cat_7": {"Catbed": 8, "Cattower": 5},
    "Cat_8": {"Picture": 10, "Wallpaper": 8},
}

# Themed pieces that particular cats adore (or shy away from).
THEME_TASTE = {
    "wallpaper_starry": {"Cat_7": 35, "Cat_8": 30, "Cat_6": 20},
    "floortile_meadow": {"Cat_2": 35, "Cat_4": 30, "Cat_3": -15},
    "rug_rainbow": {"Cat_8": 35, "Cat_4": 25, "Cat_3": -10},
    "picture_fish": {"Cat_5": 40, "Cat_2": 15},
    "window_moon": {"Cat_7": 35, "Cat_6": 35},
    "cattower_forest": {"Cat_2": 40, "Cat_4": 15},
    "table_tea": {"Cat_3": 25, "Cat_6": 25, "Cat_1": 15},
    "chair_basket": {"Cat_1": 30, "Cat_4": 20},
    "catbed_cloud": {"Cat_1": 35, "Cat_8": 25},
    "floordeco_fishbowl": {"Cat_5": 30, "Cat_2": 30, "Cat_7": 20},
    "cattoilet_hidden": {"Cat_7": 35, "Cat_3": 20},
    "feedbowl_fountain": {"Cat_5": 30, "Cat_6": 20, "Cat_3": 15},
    "catbed_moon": {"Cat_7": 30, "Cat_6": 25},
    "floordeco_lucky_cat": {"Cat_5": 20, "Cat_4": 20},
    "rug_luxury": {"Cat_1": 10},
    "window_luxury": {"Cat_8": 10, "Cat_6": 8},
    "cattower_luxury": {"Cat_2": 5, "Cat_7": -12},
    "chair_fine": {"Cat_3": 6},
    "floordeco_fine": {"Cat_8": 12, "Cat_3": 8},
    "picture_cosy": {"Cat_4": 15, "Cat_6": 10},
}

# Colourways that particular cats like (on top of the repainted piece's tier): rose for the
# cheerful and the cosy, sage for the calm, midnight for the night owls and the dreamers.
COLOUR_TASTE = {
    "rose": {"Cat_4": 22, "Cat_1": 16, "Cat_5": 10},
    "sage": {"Cat_6": 18, "Cat_2": 14, "Cat_3": 8},
    "midnight": {"Cat_7": 26, "Cat_8": 18, "Cat_3": 6},
}


def _jitter(item_id, cat_id):
    """A small, stable per-piece wobble so that tastes are not all flat steps (-5 .. 5)."""
    h = 0
    for ch in item_id + "/" + cat_id:
        h = (h * 131 + ord(ch)) % 1000003
    return h % 11 - 5


def scores(cat_ids):
    """Scores of every piece for every cat: tier taste + slot taste + theme taste + wobble, with
    one favourite piece per cat in each slot raised to 100. Favourites differ between cats, so
    that every room can hold its own and all eight reach five stars at once."""
    table = {}
    for item_id, slot, tier, _, _ in FURNITURE:
        row = []
        for cat in cat_ids:
            s = TIER_TASTE[cat][TIER_ORDER.index(tier)]
            s += SLOT_TASTE[cat].get(slot, 0)
            s += THEME_TASTE.get(item_id, {}).get(cat, 0)
            s += COLOUR_TASTE.get(item_id.rsplit("_", 1)[-1], {}).get(cat, 0) if item_id in COLOURWAY_OF else 0
            s += _jitter(item_id, cat)
            row.append(max(5, min(100, s)))
        table[item_id] = row
    for slot in sorted({f[1] for f in FURNITURE}):
        ids = [f[0] for f in FURNITURE if f[1] == slot]
        for ci, best in _favourites(ids, table, len(cat_ids)).items():
            table[best][ci] = 100
    return table


def _favourites(ids, table, cat_count):
    """Gives each cat a different piece of a slot, choosing the pairing that the cats like best
    in sum (ties to the earlier pieces): {cat index: piece id}."""
    best = {0: (0, ())}            # mask of the pieces taken -> (sum of scores, pieces by cat)
    for ci in range(cat_count):
        step = {}
        for mask, (total, picks) in best.items():
            for pi, item_id in enumerate(ids):
                if mask & (1 << pi):
                    continue
                key, value = mask | (1 << pi), (total + table[item_id][ci], picks + (item_id,))
                if key not in step or value[0] > step[key][0]:
                    step[key] = value
        best = step
    _, picks = max(best.values(), key=lambda v: v[0])
    return dict(enumerate(picks))
