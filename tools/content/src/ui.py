"""Screen labels for the layouts (their LocaleText keys), grouped by screen; each bottom tab of the
room keeps its own in a module of its own."""

import ui_cloud
import ui_lobby
import ui_moments
import ui_tab_inventory
import ui_tab_job
import ui_tab_manage
import ui_tab_shop

UI = [
    # common buttons
    ("UI/COMMON/OK", ("확인", "OK", "OK", "確定", "确定")),
    ("UI/COMMON/CANCEL", ("취소", "Cancel", "キャンセル", "取消", "取消")),
    ("UI/COMMON/CLOSE", ("닫기", "Close", "閉じる", "關閉", "关闭")),
    ("UI/COMMON/YES", ("네", "Yes", "はい", "是", "是")),
    ("UI/COMMON/NO", ("아니요", "No", "いいえ", "否", "否")),
    ("UI/COMMON/GOLD", ("골드", "Gold", "ゴールド", "金幣", "金币")),
    ("UI/COMMON/GEM", ("보석", "Gems", "宝石", "寶石", "宝石")),
    ("UI/COMMON/HEART", ("하트", "Hearts", "ハート", "愛心", "爱心")),
    ("UI/COMMON/LEVEL", ("Lv.", "Lv.", "Lv.", "Lv.", "Lv.")),
    # lobby
    ("UI/LOBBY/TITLE", ("린덴무어", "Lindenmoor", "リンデンムーア", "林登莫爾", "林登莫尔")),
    ("UI/LOBBY/UNLOCK_TITLE", ("새 고양이가 이사 오고 싶어 해요!", "A new cat would like to move in!",
                               "新しい猫が引っこしてきたいみたい！", "有新貓咪想搬進來！", "有新猫咪想搬进来！")),
    ("UI/LOBBY/UNLOCK_BUTTON", ("맞이하기", "Welcome", "むかえる", "迎接", "迎接")),
    ("UI/LOBBY/CLOSED_NOTICE", ("이 방은 아직 준비 중이에요.", "This room isn't ready yet.", "このお部屋はまだ準備中です。",
                                "這個房間還在準備中。", "这个房间还没收拾好。")),
    ("UI/LOBBY/VACANT", ("빈방", "Vacant", "空き部屋", "空房", "空房")),
    ("UI/LOBBY/NAME_PROMPT", ("고양이들이 뭐라고 부르면 될까요?", "What should the cats call you?",
                              "猫たちになんと呼んでもらいましょう？", "貓咪們該怎麼稱呼你呢？", "猫咪们该怎么称呼你呢？")),
    ("UI/COMMON/NAME_CUT", ("이름은 이보다 길게 할 수 없어요.", "A name can't be any longer.", "名前はこれ以上長くできません。",
                            "名字不能再長了。", "名字不能再长了。")),
    ("UI/LOBBY/NAME_PLACEHOLDER", ("이름 입력", "Your name", "名前を入力", "輸入名字", "输入名字")),
    ("UI/LOBBY/RESET", ("처음부터 다시", "Start over", "最初からやり直す", "重新開始", "重新开始")),
    # visitors
    ("UI/NPC/BUTLER", ("관리인", "Butler", "執事", "管家", "管家")),
    ("UI/NPC/CATGOD", ("고양이 신", "Cat God", "ねこ神さま", "貓神", "猫神")),
    ("UI/NPC/PEDDLER", ("떠돌이 상인", "Peddler", "行商人", "行腳商人", "货郎")),
    ("UI/NPC/GEMBOY", ("보석 배달 소년", "Gem newsboy", "宝石の配達少年", "寶石送報童", "宝石送报童")),
    ("UI/NPC/GOLDBOY", ("골드 배달 소년", "Gold newsboy", "金貨の配達少年", "金幣送報童", "金币送报童")),
    ("UI/NPC/HEARTBOY", ("하트 배달 소년", "Heart newsboy", "ハートの配達少年", "愛心送報童", "爱心送报童")),
    ("UI/NPC/MILEAGE", ("공물", "Offerings", "お供え", "供品", "供品")),
    ("UI/NPC/MILEAGE_REWARD", ("축복 받기", "Receive blessing", "祝福を受ける", "接受祝福", "接受祝福")),
    ("UI/NPC/ADS_BUTTON", ("영상 보기", "Watch video", "動画を見る", "看影片", "看视频")),
    ("UI/NPC/LEAVES_IN", ("떠나기까지", "Leaves in", "出発まで", "離開倒數", "离开倒计时")),
    # room: top bar and tabs
    ("UI/ROOM/HUNGER", ("포만감", "Fullness", "まんぷく度", "飽足感", "饱腹感")),
    ("UI/ROOM/TAB_INVENTORY", ("가방", "Bag", "バッグ", "背包", "背包")),
    ("UI/ROOM/TAB_JOB", ("일거리", "Jobs", "お仕事", "工作", "工作")),
    ("UI/ROOM/TAB_SHOP", ("상점", "Shop", "お店", "商店", "商店")),
    ("UI/ROOM/TAB_CHARGE", ("보석 상점", "Gem shop", "宝石ショップ", "寶石商店", "宝石商店")),
    ("UI/ROOM/TAB_MANAGE", ("메뉴", "Menu", "メニュー", "選單", "菜单")),
    ("UI/ROOM/TO_LOBBY", ("로비로", "To lobby", "ロビーへ", "回大廳", "回大厅")),
    # room: profile
    ("UI/PROFILE/NAME", ("이름", "Name", "名前", "名字", "名字")),
    ("UI/PROFILE/GENDER", ("성별", "Gender", "性別", "性別", "性别")),
    ("UI/PROFILE/LEVEL", ("레벨", "Level", "レベル", "等級", "等级")),
    ("UI/PROFILE/PERSONALITY", ("성격", "Personality", "性格", "個性", "性格")),
    ("UI/PROFILE/BEST_FURNITURE", ("좋아하는 가구", "Favourite furniture", "お気に入りの家具", "最愛的家具", "最爱的家具")),
    ("UI/PROFILE/HEALTH", ("상태", "Condition", "ようす", "狀態", "状态")),
    ("UI/PROFILE/HOBBY", ("취미", "Hobby", "しゅみ", "嗜好", "爱好")),
    ("UI/PROFILE/BEST_FOOD", ("좋아하는 음식", "Favourite food", "好きなごはん", "最愛的食物", "最爱的食物")),
    ("UI/PROFILE/WORST_FOOD", ("덜 좋아하는 음식", "Least favourite food", "苦手なごはん", "不太愛的食物", "不太爱的食物")),
    ("UI/PROFILE/ROOM_GRADE", ("방 소감", "About the room", "お部屋の感想", "房間感想", "房间感想")),
    ("UI/PROFILE/BEST_FRIEND", ("단짝", "Best friend", "なかよし", "好朋友", "好朋友")),
    ("UI/PROFILE/WORST_FRIEND", ("서먹한 친구", "Not so close", "ちょっと苦手", "不太熟", "不太熟")),
    ("UI/PROFILE/LETTERS", ("편지", "Letters", "手紙", "信件", "信件")),
    ("UI/PROFILE/MEMORIES", ("추억", "Memories", "思い出", "回憶", "回忆")),
    ("UI/PROFILE/FOODS", ("먹어 본 음식", "Foods tried", "食べたごはん", "吃過的食物", "吃过的食物")),
    # room: level-up sheet
    ("UI/LEVELUP/TITLE", ("레벨 업 조건", "Level-up needs", "レベルアップ条件", "升級條件", "升级条件")),
    ("UI/LEVELUP/BUTTON", ("레벨 업", "Level up", "レベルアップ", "升級", "升级")),
    ("UI/LEVELUP/CONFIRM", ("레벨을 올릴까요?", "Level up now?", "レベルを上げますか？", "要升級嗎？", "要升级吗？")),
    ("UI/LEVELUP/NEED_CURRENCY", ("필요한 재화", "Cost", "必要なお金", "所需貨幣", "所需货币")),
    ("UI/LEVELUP/NEED_ACTION", ("함께한 시간", "Time together", "いっしょに過ごした時間", "相處時光", "相处时光")),
    ("UI/LEVELUP/NEED_ITEM", ("필요한 재료", "Materials", "必要な素材", "所需材料", "所需材料")),
    ("UI/LEVELUP/GAIN_HEART", ("받은 하트", "Hearts earned", "もらったハート", "獲得愛心", "获得爱心")),
    ("UI/LEVELUP/TALK", ("이야기", "Chats", "おしゃべり", "聊天", "聊天")),
    ("UI/LEVELUP/WALK", ("산책", "Walks", "おさんぽ", "散步", "散步")),
    ("UI/LEVELUP/FEED", ("식사", "Meals", "ごはん", "用餐", "用餐")),
    ("UI/LEVELUP/FINISHED", ("완료!", "Done!", "達成！", "完成！", "完成！")),
    ("UI/LEVELUP/MAX", ("최고 레벨이에요", "Top level reached", "最高レベルです", "已達最高等級", "已达最高等级")),
    # room: bag
    ("UI/INVEN/EQUIP", ("놓기", "Place", "置く", "擺放", "摆放")),
    ("UI/INVEN/TAKEOFF", ("치우기", "Put away", "片づける", "收起", "收起")),
    ("UI/INVEN/USE", ("사용", "Use", "使う", "使用", "使用")),
    ("UI/INVEN/RESELL", ("팔기", "Sell", "売る", "賣出", "卖出")),
    ("UI/INVEN/RESELL_PRICE", ("판매가", "Sells for", "売値", "售價", "售价")),
    ("UI/INVEN/EMPTY", ("가방이 비어 있어요.", "Your bag is empty.", "バッグはからっぽです。", "背包空空的。", "背包空空的。")),
    # room: shop
    ("UI/SHOP/BUY", ("사기", "Buy", "買う", "購買", "购买")),
    ("UI/SHOP/KEEP", ("찜하기", "Keep", "とっておく", "保留", "保留")),
    ("UI/SHOP/PREVIEW", ("미리 보기", "Preview", "試しに置く", "預覽", "预览")),
    ("UI/SHOP/SOLD_OUT", ("품절", "Sold out", "売り切れ", "售完", "售罄")),
    ("UI/SHOP/KEPT", ("찜", "Kept", "とりおき", "已保留", "已保留")),
    ("UI/SHOP/REFRESH_IN", ("새 물건까지", "New stock in", "入荷まで", "補貨倒數", "补货倒计时")),
    ("UI/SHOP/RESET", ("지금 새로 채우기", "Restock now", "今すぐ入荷", "立即補貨", "立即补货")),
    ("UI/SHOP/RESET_TITLE", ("골드를 내고 상점을 새로 채울까요?", "Pay gold to restock the shop?",
                             "ゴールドを払ってお店の品物を入れかえますか？", "要花金幣讓商店補貨嗎？", "花点金币，让商店马上补货？")),
    ("UI/SHOP/RESET_ERROR", ("골드가 부족해요.", "Not enough gold.", "ゴールドが足りません。", "金幣不夠。", "金币不够。")),
    # room: jobs
    ("UI/JOB/START", ("시작", "Start", "はじめる", "開始", "开始")),
    ("UI/JOB/WORKING", ("일하는 중…", "Working…", "お仕事中…", "工作中……", "工作中……")),
    ("UI/JOB/FINISH", ("보수 받기", "Collect pay", "報酬を受け取る", "領取報酬", "领取报酬")),
    ("UI/JOB/REWARD", ("보수", "Pay", "報酬", "報酬", "报酬")),
    # room: menu, achievements and settings
    ("UI/MANAGE/ACHIEVE", ("업적", "Achievements", "実績", "成就", "成就")),
    ("UI/MANAGE/SETTINGS", ("설정", "Settings", "設定", "設定", "设置")),
    ("UI/MANAGE/LANGUAGE", ("언어", "Language", "言語", "語言", "语言")),
    ("UI/MANAGE/MUSIC", ("배경음악", "Music", "BGM", "背景音樂", "背景音乐")),
    ("UI/MANAGE/SOUND", ("효과음", "Sound effects", "効果音", "音效", "音效")),
    ("UI/MANAGE/TUTORIAL_RESET", ("튜토리얼 다시 보기", "Replay the tutorial", "チュートリアルをもう一度",
                                  "重看教學", "重看教程")),
    ("UI/MANAGE/PLAYER_NAME", ("내 이름 바꾸기", "Change your name", "名前を変える", "更改名字", "更改名字")),
    ("UI/MANAGE/CLOUD_SAVE", ("클라우드에 저장", "Save to cloud", "クラウドに保存", "儲存到雲端", "保存到云端")),
    ("UI/MANAGE/CLOUD_LOAD", ("클라우드에서 불러오기", "Load from cloud", "クラウドから読みこむ", "從雲端讀取", "从云端读取")),
    ("UI/ACHIEVE/COLLECT", ("받기", "Collect", "受け取る", "領取", "领取")),
    ("UI/ACHIEVE/IN_PROGRESS", ("진행 중", "In progress", "進行中", "進行中", "进行中")),
    ("UI/ACHIEVE/DONE", ("완료", "Completed", "達成済み", "已完成", "已完成")),
    # gem shop
    ("UI/CHARGE/TITLE", ("보석 상점", "Gem shop", "宝石ショップ", "寶石商店", "宝石商店")),
    ("UI/CHARGE/ONCE", ("한 번만 살 수 있어요", "One per account", "おひとりさま1回かぎり", "每個帳號限購一次", "每个账号限购一次")),
    # dialogs
    ("UI/DIALOG/FOOD_TITLE", ("맛은 어땠을까요?", "How did it taste?", "お味はどうだった？", "味道怎麼樣？", "味道怎么样？")),
    ("UI/DIALOG/TOY_TITLE", ("신나게 놀았어요!", "What fun!", "たっぷり遊んだ！", "玩得好開心！", "玩得好开心！")),
    ("UI/DIALOG/HEAL_TITLE", ("다 나았어요!", "All better!", "元気になった！", "康復了！", "康复了！")),
    ("UI/DIALOG/POCKET_TITLE", ("주머니를 열었어요", "You opened the pouch", "袋を開けた", "打開了袋子", "打开了袋子")),
    ("UI/DIALOG/LEVELUP_TITLE", ("레벨 업!", "Level up!", "レベルアップ！", "升級了！", "升级了！")),
    ("UI/DIALOG/REWARD_TITLE", ("선물을 받았어요", "You received", "受け取りました", "獲得了", "获得了")),
    ("UI/DIALOG/LETTER_TITLE", ("편지가 왔어요", "A letter for you", "手紙が届きました", "收到一封信", "收到一封信")),
    ("UI/DIALOG/MEMORY_TITLE", ("추억 한 조각", "A memory", "思い出のひとかけら", "一段回憶", "一段回忆")),
    ("UI/DIALOG/RENAME_TITLE", ("새 이름을 지어 주세요", "Choose a new name", "新しい名前をつけてあげて", "取個新名字吧",
                                "取个新名字吧")),
    ("UI/DIALOG/RENAME_PLACEHOLDER", ("이름 입력", "Enter a name", "名前を入力", "輸入名字", "输入名字")),
    ("UI/DIALOG/PREVIEW_TITLE", ("미리 보기", "Preview", "プレビュー", "預覽", "预览")),
    ("UI/DIALOG/PURCHASE_TITLE", ("구매 완료", "Purchase complete", "購入完了", "購買完成", "购买完成")),
    ("UI/DIALOG/SYSTEM_TITLE", ("알림", "Notice", "お知らせ", "通知", "通知")),
    # events
    ("UI/EVENT/TALK_TITLE", ("이야기", "Chat", "おしゃべり", "聊天", "聊天")),
    ("UI/EVENT/WALK_TITLE", ("산책", "Walk", "おさんぽ", "散步", "散步")),
    ("UI/EVENT/NEXT", ("다음", "Next", "つぎへ", "下一頁", "下一页")),
    ("UI/EVENT/HOME", ("집으로", "Head home", "おうちへ帰る", "回家", "回家")),
    # quit
    ("UI/QUIT/TITLE", ("린덴무어를 떠날까요?", "Leave Lindenmoor for now?", "リンデンムーアを出ますか？", "要離開林登莫爾嗎？",
                       "要离开林登莫尔吗？")),
    ("UI/QUIT/QUIT", ("나가기", "Quit", "終了", "離開", "离开")),
    ("UI/QUIT/STAY", ("더 있을래요", "Stay", "まだいる", "再待一下", "再待一下")),
    # language buttons: each language by its own name
    ("UI/LANG/KOREAN", ("한국어",) * 5),
    ("UI/LANG/ENGLISH", ("English",) * 5),
    ("UI/LANG/JAPANESE", ("日本語",) * 5),
    ("UI/LANG/T_CHINESE", ("繁體中文",) * 5),
    ("UI/LANG/S_CHINESE", ("简体中文",) * 5),
]


def build(texts):
    for key, t in UI + ui_lobby.UI + ui_tab_inventory.UI + ui_tab_shop.UI + ui_tab_job.UI + ui_tab_manage.UI + ui_cloud.UI + ui_moments.UI:
        texts.add_tuple(key, t)
