"""Assembles the table files from the source modules."""

import achieve
import cats
import common
import feedback
import items
import jobs
import levelup
import mileage
import npc
import reserve
import shop
import states
import stories
import ui


def build(texts):
    """Returns {table name: file content}; registers every text on the way."""
    reserve.build(texts)
    ui.build(texts)
    feedback.build(texts)
    out = {}
    out["Cat"] = {"stockz": cats.build(texts)}
    out["LevelUp"] = {"stockz": levelup.build()}
    out["Item"] = {"stockz": items.build(texts, cats.CAT_IDS)}
    out["Shop"] = {"stockz": shop.build()}
    out["Job"] = {"stockz": jobs.build(texts)}
    out["CatState"] = {"stockz": states.build(texts)}
    out["Mileage"] = {"stockz": mileage.build()}
    out["Achieve"] = {"stockz": achieve.build(texts)}
    out["NpcSpeak"] = {"stockz": npc.build(texts)}
    out["Event"] = {"stockz": stories.build(texts)}
    out["Memo"] = {"stockz": stories.build_memos(texts)}
    out["Common"] = common.build()
    return out
