"""Compact records of the events written in the sources: a talk or a walk, with its texts in the
five languages (ko, en, ja, tw, cn). The assembler (stories.py) gives the locale keys."""


def talk(eid, lv, pages, answers, ach=0):
    """A talk of `pages` (text tuples) and `answers`, each (button, reply, hearts)."""
    return {"id": eid, "type": "Talk", "lv": lv, "ach": ach, "pages": pages, "answers": answers}


def walk(eid, lv, place, reward, pages, ach=0, peddler=()):
    """A narrated walk to `place`; `peddler` lists the pages (from 1) that show the peddler."""
    return {"id": eid, "type": "Walk", "lv": lv, "ach": ach, "place": place, "reward": reward,
            "pages": pages, "peddler": tuple(peddler)}


def letter(mid, text, ach=0, grade=0, lv=1, memory=False, priority=70, target="", bg="letter_1"):
    """A letter (or with `memory` a memory) of the cat, `text` a tuple in the five languages. It
    qualifies once the cat is at level `lv`, achievement `ach` (0: none) is finished, the room
    stands at `grade` stars (0: any) and cat `target` (empty: none) lives in the house; among the
    letters that qualify the lowest `priority` is given first."""
    return {"id": mid, "type": "MemoryMemo" if memory else "NormalMemo", "ach": ach, "grade": grade,
            "lv": lv, "priority": priority, "target": target, "bg": bg, "text": text}
