"""The cat states: pose, standing-point mark, bubble, name, duration (seconds) and weight."""

# (state, pose, anchor, bubble, durationMin, durationMax, prob, name texts)
STATES = [
    ("None", "idle", "spot_sit", "", 0, 0, 0,
     ("보통", "Fine", "ふつう", "普通", "挺好的")),
    ("Sick", "sick", "spot_sit", "bubble_sick", 0, 0, 0,
     ("아파요", "Feeling poorly", "具合が悪い", "生病了", "生病了")),
    ("Hungry", "hungry", "spot_sit", "bubble_hungry", 0, 0, 0,
     ("배고파요", "Hungry", "おなかぺこぺこ", "肚子餓", "肚子饿")),
    ("Talk", "talk", "spot_sit", "bubble_talk", 0, 0, 0,
     ("얘기하고 싶어요", "Wants to chat", "お話ししたい", "想聊天", "想聊天")),
    ("Walk", "walk", "spot_sit", "bubble_walk", 0, 0, 0,
     ("산책 가고 싶어요", "Wants a walk", "おさんぽしたい", "想散步", "想出去走走")),
    ("Idle", "idle", "spot_sit", "", 40, 91, 28,
     ("느긋하게 쉬는 중", "Relaxing", "のんびり中", "悠閒放鬆中", "正在发呆")),
    ("Back", "back", "spot_sit", "", 20, 46, 8,
     ("딴청 피우는 중", "Playing aloof", "そっぽ向き中", "假裝沒看見", "装作没看见")),
    ("Sleep", "sleep", "spot_sleep", "bubble_sleep", 90, 241, 20,
     ("새근새근 자는 중", "Napping", "すやすやお昼寝", "呼呼大睡中", "睡得正香")),
    ("Scratch", "scratch", "spot_scratch", "", 15, 31, 8,
     ("발톱 가는 중", "Sharpening claws", "爪とぎ中", "磨爪子中", "正在磨爪子")),
    ("Stretching", "stretching", "spot_stretch", "", 10, 21, 8,
     ("기지개 켜는 중", "Stretching", "ぐーっと伸び中", "伸懶腰中", "伸个大懒腰")),
    ("Eat", "eat", "spot_eat", "bubble_heart", 20, 41, 8,
     ("냠냠 먹는 중", "Nibbling", "もぐもぐ中", "吃東西中", "正在吃东西")),
    ("Grooming", "grooming", "spot_groom", "", 25, 51, 12,
     ("그루밍 중", "Grooming", "毛づくろい中", "理毛中", "正在舔毛")),
    ("Special1", "special1", "spot_play", "bubble_note", 20, 41, 10,
     ("신나게 노는 중", "Playing", "遊び中", "玩耍中", "玩得正欢")),
    ("Special2", "special2", "spot_window", "", 40, 91, 10,
     ("창밖 구경 중", "Watching outside", "窓の外をながめ中", "看窗外中", "在看窗外")),
]


def build(texts):
    rows = []
    for state, pose, anchor, bubble, dmin, dmax, prob, name in STATES:
        key = texts.add_tuple("STATE/" + state + "/NAME", name)
        rows.append({"id": state, "sprite": pose, "anchor": anchor, "bubble": bubble, "name": key,
                     "durationMin": dmin, "durationMax": dmax, "prob": prob})
    return rows
