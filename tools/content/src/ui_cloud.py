"""Labels of the cloud panel (the management tab's "Cloud" pop-out).

Each entry is (key, (Korean, English, Japanese, Traditional Chinese, Simplified Chinese)), written natively."""

UI = [
    ("UI/MANAGE/CLOUD", ("클라우드", "Cloud", "クラウド", "雲端", "云端")),
    ("UI/CLOUD/TITLE", ("클라우드 저장", "Cloud save", "クラウドセーブ", "雲端存檔", "云端存档")),
    ("UI/CLOUD/SIGNED_IN", ("로그인 계정", "Signed in as", "ログイン中", "登入帳號", "登录账号")),
    ("UI/CLOUD/SIGN_IN", ("로그인", "Sign in", "ログイン", "登入", "登录")),
    ("UI/CLOUD/SIGN_IN_FAILED", ("클라우드 폴더에 로그인할 수 없어요:", "Cannot sign in to the cloud folder:",
                                 "クラウドフォルダーにログインできません：", "無法登入雲端資料夾：", "无法登录云端文件夹：")),
    ("UI/CLOUD/DEVICE", ("이 기기", "This device", "この端末", "這台裝置", "这台设备")),
    ("UI/CLOUD/CLOUD", ("클라우드", "Cloud", "クラウド", "雲端", "云端")),
    ("UI/CLOUD/FIRST_CAT", ("첫 고양이", "First cat", "最初のねこ", "第一隻貓", "第一只猫")),
    ("UI/CLOUD/PLAYER_NAME", ("내 이름", "Your name", "あなたの名前", "你的名字", "你的名字")),
    ("UI/CLOUD/FOLDER", ("클라우드 폴더", "Cloud folder", "クラウドフォルダー", "雲端資料夾", "云端文件夹")),
    ("UI/CLOUD/SAVE_CONFIRM", ("이 기기의 기록을 클라우드에 저장할까요?\n클라우드에 있던 기록은 덮어씁니다.",
                               "Save this device's progress to the cloud?\nThe copy in the cloud is replaced.",
                               "この端末の記録をクラウドに保存しますか？\nクラウドの記録は上書きされます。",
                               "要把這台裝置的進度存到雲端嗎？\n雲端原有的紀錄會被覆蓋。",
                               "要把这台设备的进度保存到云端吗？\n云端原有的记录会被覆盖。")),
    ("UI/CLOUD/SAVE_DONE", ("클라우드에 저장했어요.", "Saved to the cloud.", "クラウドに保存しました。",
                            "已存到雲端。", "已保存到云端。")),
    ("UI/CLOUD/LOAD_CONFIRM", ("클라우드의 기록을 불러올까요?\n게임이 다시 시작되고, 지금 기록은 따로 보관돼요.",
                               "Load the progress from the cloud?\nThe game restarts; this device's progress is kept aside.",
                               "クラウドの記録を読みこみますか？\nゲームは再起動し、今の記録は別に保管されます。",
                               "要讀取雲端的進度嗎？\n遊戲會重新開始，目前的進度會另外保留。",
                               "要读取云端的进度吗？\n游戏会重新开始，当前的进度会另外保留。")),
]
