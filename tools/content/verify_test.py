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
            ("Dear #PLAYER#,\nThank you.", False),
            ("Goodnight, #PLAYER#. And good morning.", False),
            ("給#PLAYER#：\n謝謝你", False),
            ("No name at all.", True),
        ]
        for text, ok in cases:
            with self.subTest(text=text):
                self.assertEqual(verify._check_player_name("k", "english", text) == [], ok)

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
