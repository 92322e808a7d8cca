#!/usr/bin/env python3
"""Cases for the generator's text checks: names the player chooses, and forms of address."""

import os
import sys
import unittest
import unittest.mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "src"))

import verify  # noqa: E402


class TextChecks(unittest.TestCase):
    def test_korean_texts(self):
        cases = [
            ("#CAT#의 꼬리가 살랑.", True),
            ("#CAT#, 벤치 밑에서 지켜봐요.", True),
            ("#CAT#도 고개를 숙여요.", True),
            ("#CAT#는 잠들어요.", False),          # particle chosen by the last syllable
            ("#PLAYER#에게", True),                # 에게 does not depend on the name
            ("안녕 #PLAYER#이에요", False),
            ("#CAT#와 함께", False),
            ("#CAT#{와/과} 함께", True),           # the pair itself is checked on its own
            ("당신이 오기 전에는", False),
            ("고양이 신님이 오셨어요.", False),
            ("고양이 신께서 오셨어요.", True),
        ]
        for text, ok in cases:
            with self.subTest(text=text):
                self.assertEqual(verify._check_korean("k", text) == [], ok)

    def test_player_name_ends_its_line(self):
        cases = [
            ("Hello #PLAYER#\nThank you.", True),
            ("Guess what #PLAYER#", True),
            ("Guess what, #PLAYER#!\nI counted.", True),   # the comma goes with an empty name
            ("Goodnight, #PLAYER#. And good morning.", True),
            ("있잖아 #PLAYER#{아/야}\n보고 싶었어.", True),
            ("Dear #PLAYER#,\nThank you.", False),         # "Dear,"
            ("#PLAYER#, hello", False),                     # ", hello"
            ("Hello #PLAYER#님", False),
            ("給#PLAYER#：\n謝謝你", False),
            ("No name at all.", True),
        ]
        for text, ok in cases:
            with self.subTest(text=text):
                self.assertEqual(verify._check_player_name("k", "english", text) == [], ok)

    def test_particle_pairs(self):
        cases = [
            ("#CAT#{이/가} 와요. #PLAYER#{으로/로} 가요.", True),
            ("#CAT#{이/야} 와요", False),     # not a pair the filler knows
            ("#CAT#{가/이} 와요", False),     # the consonant form comes first
            ("#CAT#{이가} 와요", False),
            ("#CAT#{이/가 와요", False),      # never closed
            ("나비{이/가} 와요", False),      # follows no name
            ("보석 {0}개", True),             # a format placeholder is no pair
        ]
        for text, ok in cases:
            with self.subTest(text=text):
                self.assertEqual(verify._check_particle_pairs("k", "korean", text) == [], ok)

    def test_story_texts_fit_their_dialog(self):
        cases = [
            ("EVENT/1011/PAGE_1", "korean", "가" * 62, True),
            ("EVENT/1011/PAGE_1", "korean", "가" * 63, False),
            ("EVENT/1011/REPLY_2", "s_chinese", "#CAT#" + "好" * 42, True),   # the name counts as six
            ("EVENT/1011/REPLY_2", "s_chinese", "#CAT#" + "好" * 43, False),
            ("EVENT/1011/CHOICE_1", "english", "x" * 31, False),
            ("MEMO/1011/TEXT", "english", "x" * 300, True),                # letters have room
        ]
        for key, lang, text, ok in cases:
            with self.subTest(key=key, lang=lang, size=len(text)):
                self.assertEqual(verify._check_story_length(key, lang, text) == [], ok)

    def test_one_script_per_language(self):
        cases = [
            ("ITEM/x/NAME", "japanese", "#CAT#はミルクが好き。", True),
            ("ITEM/x/NAME", "japanese", "#CAT#{이/가}ミルク", False),     # the filler would write Hangul here
            ("ITEM/x/NAME", "japanese", "ミルクが좋아", False),
            ("ITEM/x/NAME", "t_chinese", "麻糬在睡午覺。OK！", True),      # Latin letters and marks pass
            ("ITEM/x/NAME", "s_chinese", "汤圆在睡のんびり", False),
            ("ITEM/x/NAME", "korean", "모찌가 자요. 猫", False),
            ("ITEM/x/NAME", "english", "Mochi naps 〜 zzz", True),
            ("ITEM/x/NAME", "english", "Mochi naps (おもち)", False),
            ("UI/LANG/KOREAN", "english", "한국어", True),                  # the picker names each language in itself
        ]
        for key, lang, text, ok in cases:
            with self.subTest(lang=lang, text=text):
                self.assertEqual(verify._check_script(key, lang, text) == [], ok)

    def test_one_quotation_style_per_language(self):
        cases = [
            ("english", 'She said "nap".', True),
            ("english", "She said “nap”.", False),
            ("english", 'She said "nap.', False),             # never closed
            ("english", "It's Mochi's. 'Nap', she says.", True),  # apostrophes and single marks are free
            ("korean", '"낮잠"이래요.', True),
            ("korean", "“낮잠”이래요.", False),
            ("korean", "「낮잠」이래요.", False),
            ("japanese", "「おひるね」だって。『本』も。", True),
            ("japanese", "“おひるね”だって。", False),
            ("t_chinese", "她說「睡覺」。", True),
            ("s_chinese", "她说“睡觉”。", True),
            ("s_chinese", "她说「睡觉」。", False),
        ]
        for lang, text, ok in cases:
            with self.subTest(lang=lang, text=text):
                self.assertEqual(verify._check_quotes("k", lang, text) == [], ok)

    def test_a_talk_has_one_best_answer(self):
        def talk(hearts, kind="Talk"):
            return {"Event": [{"id": 7, "type": kind, "choisez": [{"reward": h} for h in hearts]}]}
        cases = [([12, 8, 4], True), ([12, 12, 4], False), ([4, 12, 12], False), ([10], True),
                 ([13, 13], False), ([9, 9], True, "Walk")]
        for hearts, ok, *kind in cases:
            with self.subTest(hearts=hearts):
                self.assertEqual(verify._check_best_answers(talk(hearts, *kind)) == [], ok)

    def test_visitors_keep_their_register(self):
        cases = [
            ("Butler", "korean", "어서 오십시오. 오늘도 집 안은 평온합니다.", True),
            ("Butler", "korean", "고양이들이 기다리고 있었답니다.", False),
            ("Butler", "korean", "천천히 둘러보세요.", False),
            ("Butler", "s_chinese", "猫咪们一直在等您呢。", True),
            ("CatGod", "s_chinese", "有孩子想跟你说说话哦。", False),
            ("CatGod", "t_chinese", "善哉。去收下汝辛勤的果實吧。", True),
            ("CatGod", "korean", "훌륭하구나요?", True),          # only the listed languages are held
            ("Peddler", "s_chinese", "有猫咪在找你哦。", True),
        ]
        for visitor, lang, text, ok in cases:
            with self.subTest(visitor=visitor, text=text):
                tables = {"NpcSpeak": [{"npcType": visitor, "page": "NPC/1/LINE"}]}
                self.assertEqual(verify._check_visitors(tables, [{"id": "NPC/1/LINE", lang: text}]) == [], ok)


class VoiceChecks(unittest.TestCase):
    """The player's word and the signature, on a small house: one talk and one letter of Yuki
    (Korean 너, Japanese あなた) and one of Domino (no Korean word, 您)."""

    TABLES = {
        "Event": [
            {"id": 8001, "catId": "Cat_8", "type": "Talk", "scriptz": [{"page": "E/8/P"}],
             "choisez": [{"title": "E/8/C", "page": "E/8/R", "reward": 9}]},
            {"id": 3001, "catId": "Cat_3", "type": "Talk", "scriptz": [{"page": "E/3/P"}],
             "choisez": [{"title": "E/3/C", "page": "E/3/R", "reward": 9}]},
        ],
        "Memo": [{"id": 8002, "catGroupId": "Cat_8", "type": "NormalMemo", "comment": "M/8"},
                 {"id": 8003, "catGroupId": "Cat_8", "type": "MemoryMemo", "comment": "M/8/OLD"}],
    }
    SIGNED = {"korean": "잘 자.\n- #CAT#", "english": "Goodnight.\n- #CAT#", "japanese": "おやすみ。\n#CAT#より",
              "t_chinese": "晚安。\n#CAT#", "s_chinese": "晚安。\n#CAT#"}
    PLAIN = {"korean": "별이 떴어요.", "english": "The star is out.", "japanese": "星が出た。",
             "t_chinese": "星星出來了。", "s_chinese": "星星出来了。"}

    def findings(self, key, lang, text):
        locale = [{"id": k, **(self.SIGNED if k == "M/8" else self.PLAIN)}
                  for k in ("E/8/P", "E/8/C", "E/8/R", "E/3/P", "E/3/C", "E/3/R", "M/8", "M/8/OLD")]
        next(r for r in locale if r["id"] == key)[lang] = text
        return [(rule, cat) for rule, cat, _ in verify._voice_findings(self.TABLES, locale)]

    def test_the_house_as_written_passes(self):
        self.assertEqual(self.findings("E/8/P", "korean", self.PLAIN["korean"]), [])

    def test_faults(self):
        cases = [
            ("E/8/P", "korean", "그쪽은 안 졸려?", [("player word", "Cat_8")]),
            ("E/8/R", "korean", "너는 안 졸려? 너무 졸려.", []),
            ("E/8/R", "japanese", "きみも見る？", [("player word", "Cat_8")]),
            ("E/8/C", "korean", "그쪽으로 가자", []),                      # the player's own words
            ("E/3/P", "korean", "너도 보십시오.", [("player word", "Cat_3")]),
            ("E/3/R", "s_chinese", "你也看看吧。", [("player word", "Cat_3")]),
            ("E/3/R", "s_chinese", "您也看看吧。", []),
            ("M/8", "english", "Goodnight.\n- Yuki the Painter", [("signature", "Cat_8")]),
            ("M/8", "japanese", "おやすみ。", [("signature", "Cat_8")]),
            ("M/8/OLD", "english", "The night we met.", []),              # memories are not signed
            ("E/8/P", "english", "He said “hi”.", [("quotes", "Cat_8")]),
        ]
        for key, lang, text, expected in cases:
            with self.subTest(key=key, lang=lang, text=text):
                self.assertEqual(self.findings(key, lang, text), expected)

    def test_pending_cats_only_warn(self):
        tables = dict(self.TABLES)
        with unittest.mock.patch.object(verify, "_load", return_value=tables), \
                unittest.mock.patch.dict(verify.voice.PENDING, {"player word": {"Cat_8"}}):
            locale = [{"id": "E/8/P", **self.PLAIN, "korean": "그쪽은?"}, {"id": "E/3/P", **self.PLAIN, "korean": "너는?"}]
            problems, warnings = verify.check_voices("unused", locale)
        self.assertTrue(any("Cat_8 calls" in w for w in warnings))
        self.assertTrue(any("Cat_3 calls" in p for p in problems))
        self.assertFalse(any("Cat_8 calls" in p for p in problems))


if __name__ == "__main__":
    unittest.main()
