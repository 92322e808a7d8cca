"""Screen labels of the room's moments: the level-up's fanfare and what it changed, and the names
of the top bar's two gauges.

Each entry is (key, (Korean, English, Japanese, Traditional Chinese, Simplified Chinese)), written natively."""

UI = [
    ("UI/ROOM/GAUGE_FULLNESS", ("배부름", "Fullness", "おなか", "飽足度", "饱腹度")),
    ("UI/ROOM/GAUGE_GROWTH", ("성장", "Growth", "せいちょう", "成長", "成长")),
    ("UI/LEVELUP/DONE_TITLE", ("축하해요!", "Congratulations!", "おめでとう！", "恭喜！", "恭喜！")),
    ("UI/LEVELUP/NEWS_STORIES", ("새로 열린 이야기와 산책: {0}개", "New talks and walks opened: {0}",
                                 "新しく開いたおしゃべりとおさんぽ：{0}こ", "新開啟的聊天與散步：{0}個",
                                 "新开启的聊天与散步：{0}个")),
    ("UI/LEVELUP/NEWS_LETTERS", ("새로 받을 수 있는 편지: {0}통", "New letters it may write you: {0}",
                                 "新しくもらえるかもしれない手紙：{0}通", "可能收到的新信：{0}封",
                                 "可能收到的新信：{0}封")),
    ("UI/LEVELUP/NEWS_NEXT", ("다음 레벨까지: 하트 {0}, 이야기 {1}, 산책 {2}, 식사 {3}",
                              "Next level: {0} hearts, {1} chats, {2} walks, {3} meals",
                              "次のレベルまで：ハート{0}・おしゃべり{1}・おさんぽ{2}・ごはん{3}",
                              "下一級：愛心{0}、聊天{1}、散步{2}、用餐{3}",
                              "下一级：爱心{0}、聊天{1}、散步{2}、用餐{3}")),
    ("UI/LEVELUP/NEWS_MAX", ("가장 높은 레벨이에요. 정말 잘하셨어요!", "This is the highest level. Well done!",
                             "いちばん高いレベルです。よくがんばりました！", "已經是最高等級了，做得好！",
                             "已经是最高等级了，做得好！")),
    ("UI/SHOP/PLACE_TITLE", ("새 가구가 왔어요!", "New furniture!", "家具が届きました！", "新家具到了！", "新家具到了！")),
    ("UI/SHOP/PLACE_ASK", ("지금 이 방에 놓을까요?", "Place it in this room now?", "いまこの部屋に置きますか？",
                           "現在放進這個房間嗎？", "现在放进这个房间吗？")),
    ("UI/SHOP/PLACE_NOW", ("지금 놓기", "Place now", "いま置く", "立即擺放", "立即摆放")),
    ("UI/SHOP/PLACE_LATER", ("나중에", "Later", "あとで", "稍後", "稍后")),
    ("UI/CHARGE/BONUS_PART", ("그중 보너스 {0}", "{0} of them bonus", "うちボーナス{0}", "其中{0}為加贈", "其中{0}为赠送")),
    ("UI/CHARGE/UNAVAILABLE", ("지금은 상점을 이용할 수 없어요. 잠시 후 다시 열어 주세요.",
                               "The store is not available right now. Please try again later.",
                               "いまはストアを利用できません。しばらくしてからもう一度開いてください。",
                               "目前無法使用商店，請稍後再試。", "目前无法使用商店，请稍后再试。")),
    ("UI/MANAGE/SOUND_TAB", ("소리", "Sound & music", "サウンド", "聲音", "声音")),
    ("UI/MANAGE/REPLAY_ASK", ("튜토리얼을 처음부터 다시 볼까요? 게임이 로비에서 다시 시작되고, 고양이와 물건, 이름은 그대로 남아요.",
                              "Replay the tutorial from the start? The game starts again in the lobby; your cats, "
                              "your things and your name stay as they are.",
                              "チュートリアルを最初から見ますか？ゲームはロビーから始まり、猫も持ち物も名前もそのままです。",
                              "要從頭重看教學嗎？遊戲會從大廳重新開始，貓咪、物品和名字都會保留。",
                              "要从头重看教程吗？游戏会从大厅重新开始，猫咪、物品和名字都会保留。")),
]
