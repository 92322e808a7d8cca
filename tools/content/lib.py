"""Shared helpers of the content generator: the text registry and the table writer."""

import json
import os
import re

LANGS = ("korean", "english", "japanese", "t_chinese", "s_chinese")
PLACEHOLDER = re.compile(r"\{(\d+)\}")


class Texts:
    """Collects locale records in the order they are written; each key once."""

    def __init__(self):
        self.records = []
        self.index = {}

    def add(self, key, ko, en, ja, tw, cn):
        """Registers one text in the five languages and returns its key."""
        if key in self.index:
            raise ValueError("locale key written twice: " + key)
        record = {"id": key}
        for lang, text in zip(LANGS, (ko, en, ja, tw, cn)):
            record[lang] = text
        self.index[key] = record
        self.records.append(record)
        return key

    def add_tuple(self, key, texts):
        """Same as add, with the five texts as one tuple (ko, en, ja, tw, cn)."""
        if len(texts) != 5:
            raise ValueError("five languages expected for " + key)
        return self.add(key, *texts)


def to_text(value):
    """A table file's text: UTF-8 JSON, one member per line, stable for review diffs."""
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(to_text(value))


def same_as_file(path, value):
    """True when the file exists and holds exactly the text that write_json would write."""
    if not os.path.exists(path):
        return False
    with open(path, encoding="utf-8") as f:
        return f.read() == to_text(value)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))
