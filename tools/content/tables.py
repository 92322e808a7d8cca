"""Assembles the table files from the source modules."""

import achieve
import cats
import items
import states
import feedback
import reserve


def build(texts):
    """Returns {table name: file content}; registers every text on the way."""
    reserve.build(texts)
    feedback.build(texts)
    out = {}
    out["Cat"] = {"stockz": cats.build(texts)}
    out["CatState"] = {"stockz": states.build(texts)}
    out["Item"] = {"stockz": items.build(texts, cats.CAT_IDS)}
    out["Achieve"] = {"stockz": achieve.build(texts)}
    return out
