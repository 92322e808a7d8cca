"""The event table: the first events (events_first.json, written as records) followed by the
events written in the tales_cat* modules, the walks that meet the house's visitors
(tales_house) and the second season's walks (tales_seasons), each cat's rows together in id order. The draw picks among
a cat's open rows in table order, so the order only groups them for review."""

import json
import os

import season
import tales_cat1
import tales_cat2
import tales_cat3
import tales_cat4
import tales_cat5
import tales_cat6
import tales_cat7
import tales_cat8
import tales_house
import tales_seasons

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST = os.path.join(HERE, "events_first.json")
FIRST_MEMOS = os.path.join(HERE, "memos_first.json")
TALES = (tales_cat1, tales_cat2, tales_cat3, tales_cat4, tales_cat5, tales_cat6, tales_cat7, tales_cat8)
PEDDLER_PORTRAIT = "npc_peddler"


def _pages(texts, eid, tale, face):
    rows = []
    for n, page in enumerate(tale["pages"], 1):
        key = texts.add_tuple("EVENT/%d/PAGE_%d" % (eid, n), page)
        portrait = PEDDLER_PORTRAIT if n in tale.get("peddler", ()) else face
        rows.append({"portrait": portrait, "page": key})
    return rows


def _answers(texts, eid, tale):
    if tale["type"] == "Walk":
        return [{"title": "", "page": "", "reward": tale["reward"]}]
    rows = []
    for n, (button, reply, reward) in enumerate(tale["answers"], 1):
        rows.append({"title": texts.add_tuple("EVENT/%d/CHOICE_%d" % (eid, n), button),
                     "page": texts.add_tuple("EVENT/%d/REPLY_%d" % (eid, n), reply), "reward": reward})
    return rows


def _record(texts, cat_id, face, tale):
    eid = tale["id"]
    walk = tale["type"] == "Walk"
    return {"id": eid, "catId": cat_id, "type": tale["type"], "unlockCatLv": tale["lv"],
            "unlockAchieveId": tale["ach"], "eventBg": "walk_" + tale["place"] if walk else "",
            "eventBgName": "PLACE/%s/NAME" % tale["place"] if walk else "",
            "scriptz": _pages(texts, eid, tale, face), "choisez": _answers(texts, eid, tale)}


def _first(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["stockz"]


def _unique(rows, what):
    ids = [r["id"] for r in rows]
    if len(set(ids)) != len(ids):
        raise ValueError("%s id written twice" % what)


def _face(cat_id):
    return "cat%s_face" % cat_id[len("Cat_"):]


def build(texts):
    rows = _first(FIRST)
    for module in TALES:
        tales = list(module.TALES) + list(getattr(module, "LATE_TALES", ()))
        rows += [_record(texts, module.CAT, _face(module.CAT), tale) for tale in tales]
    rows += [_record(texts, cat_id, _face(cat_id), tale) for cat_id, tale in tales_house.TALES]
    rows += [_record(texts, cat_id, _face(cat_id), tale) for cat_id, tales in tales_seasons.TALES.items()
             for tale in tales]
    _unique(rows, "event")
    return sorted(rows, key=lambda r: (int(r["catId"][len("Cat_"):]), r["id"]))


def _memo(texts, cat_id, note):
    key = texts.add_tuple("MEMO/%d/TEXT" % note["id"], note["text"])
    return {"id": note["id"], "type": note["type"], "bg": note["bg"], "catGroupId": cat_id,
            "priority": note["priority"], "targetCatId": note["target"], "catLv": note["lv"],
            "achieveId": note["ach"], "roomGrade": note["grade"], "comment": key}


def build_memos(texts):
    """The memo table: the first memos (memos_first.json, texts in locale/stories.json), then the
    letters written in the tales modules, then the second season's (season.py). Ties in priority go to the earlier record, so the
    order of the first memos stays as written."""
    rows = _first(FIRST_MEMOS)
    for module in TALES:
        rows += [_memo(texts, module.CAT, note) for note in getattr(module, "LETTERS", ())]
    for cat_id, notes in season.LETTERS.items():
        rows += [_memo(texts, cat_id, note) for note in notes]
    _unique(rows, "memo")
    return rows
