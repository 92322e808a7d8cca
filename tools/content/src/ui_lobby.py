"""Screen labels of the lobby's first start (LocaleText keys the lobby's tutorial shows).

Each entry is (key, (Korean, English, Japanese, Traditional Chinese, Simplified Chinese)), written natively."""

UI = [
    ("UI/LOBBY/TUTO_WELCOME", ("린덴무어에 잘 오셨습니다. 저는 이 집의 관리인입니다. 고양이들이 새 주인님을 기다리고 있었습니다.",
                               "Welcome to Lindenmoor. I am the butler of this house, and the cats have been waiting for "
                               "their new keeper.",
                               "リンデンムーアへようこそ。わたくしはこのお屋敷の執事でございます。猫たちが新しいご主人さまをお待ちしておりました。",
                               "歡迎來到林登莫爾。我是這棟宅邸的管家，貓咪們一直在等新主人。",
                               "欢迎来到林登莫尔。我是府上的管家，猫咪们早就盼着新主人来了。")),
]
