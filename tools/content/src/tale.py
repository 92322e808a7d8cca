"""Compact records of the events written in the sources: a talk or a walk, with its texts in the
five languages (ko, en, ja, tw, cn). The assembler (stories.py) gives the locale keys."""


def talk(eid, lv, pages, answers, ach=0):
    """A talk of `pages` (text tuples) and `answers`, each (button, reply, hearts)."""
    return {"id": eid, "type": "Talk", "lv": lv, "ach": ach, "pages": pages, "answers": answers}


def walk(eid, lv, place, reward, pages, ach=0, peddler=()):
    """A narrated walk to `place`; `peddler` lists the pages (from 1) that show the peddler."""
    return {"id": eid, "type": "Walk", "lv": lv, "ach": ach, "place": place, "reward": reward,
            "pages": pages, "peddler": tuple(peddler)}
