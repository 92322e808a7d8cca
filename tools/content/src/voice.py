"""The voice rules the generator checks in the cats' own words: the word each cat uses for the
player and the form it signs its letters with, per language. English is not listed for the
player's word: every cat says "you".

A cat listed under a rule in PENDING gets warnings for that rule instead of failures: its texts
are still being brought in line. Take the cat out of the set once its texts follow the rule."""

CAT_IDS = ["Cat_%d" % n for n in range(1, 9)]

# How each word for the player is found in a text. Korean 너 counts only as a word of its own or
# with a particle (not 너무, 너머); 이쪽 and 그쪽 also mean "this way" and "that way", so a cat
# that may say neither for the player keeps them out of its talks altogether.
PLAYER_WORDS = {
    "korean": {"너": r"(?<![가-힣])(?:너(?:는|가|를|랑|도|의|한테|에게|만|하고|야|잖아)?|네가|니가)(?![가-힣])",
               "당신": r"당신", "그쪽": r"그쪽", "이쪽": r"이쪽", "주인님": r"주인님"},
    "japanese": {"きみ": r"きみ|君(?!主)", "あなた": r"あなた|貴方", "おぬし": r"おぬし", "あんた": r"あんた",
                 "おまえ": r"おまえ|お前"},
    "t_chinese": {"你": r"你", "您": r"您"},
    "s_chinese": {"你": r"你", "您": r"您"},
}

# The player's word each cat may use; a cat with none for a language speaks to the player
# without a pronoun there (the polite Korean of Mochi, Domino, Luna and Soot).
_YOU = {"t_chinese": ("你",), "s_chinese": ("你",)}
PLAYER_WORD = {
    "Cat_1": {**_YOU, "korean": (), "japanese": ("あなた",)},
    "Cat_2": {**_YOU, "korean": ("너",), "japanese": ("きみ",)},
    "Cat_3": {"korean": (), "japanese": ("あなた",), "t_chinese": ("您",), "s_chinese": ("您",)},
    "Cat_4": {**_YOU, "korean": ("너",), "japanese": ("あなた",)},
    "Cat_5": {**_YOU, "korean": ("너",), "japanese": ("きみ",)},
    "Cat_6": {**_YOU, "korean": (), "japanese": ("あなた",)},
    "Cat_7": {**_YOU, "korean": (), "japanese": ("あなた",)},
    "Cat_8": {**_YOU, "korean": ("너",), "japanese": ("あなた",)},
}

# The last line of every letter (not of a memory) a cat writes.
_SIGNED = {"korean": "- #CAT#", "english": "- #CAT#", "japanese": "#CAT#より", "t_chinese": "#CAT#",
           "s_chinese": "#CAT#"}
SIGNATURE = {cat: dict(_SIGNED) for cat in CAT_IDS}
# Domino closes his Chinese letters as a formal letter is closed.
SIGNATURE["Cat_3"].update({"t_chinese": "#CAT#\u3000敬上", "s_chinese": "#CAT#\u3000谨上"})

# What a lobby visitor never says, per language: the butler keeps formal Korean (no storybook
# -답니다, no polite 요), the Cat God's Chinese keeps its old register (no chatty particles).
VISITOR_NEVER = {
    "Butler": {"korean": ("답니다", "요.", "요?", "요!")},
    "CatGod": {"t_chinese": ("喔", "啦", "耶"), "s_chinese": ("哦", "啦", "耶", "喔")},
}

PENDING = {
    "player word": set(),
    "signature": set(),
    "quotes": set(),
}
