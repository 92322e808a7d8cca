#!/usr/bin/env python3
"""Cases for the generator's text checks: names the player chooses, and forms of address."""

import os
import sys
import unittest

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


if __name__ == "__main__":
    unittest.main()
