"""Cross-checks of the written tables: the generator's own early warning. The game's content
checker (lindenmoor --check-content) is the authority; this catches the same faults sooner and a
few more that only matter for writing (placeholders that differ between languages)."""

import os
import re

import lib
import reserve
import voice

LIST_TABLES = ("Cat", "LevelUp", "Item", "Shop", "Job", "CatState", "Memo", "Event", "Mileage", "Achieve",
               "NpcSpeak")


def _load(data_dir):
    loaded = {}
    for name in LIST_TABLES:
        path = os.path.join(data_dir, name + ".json")
        if os.path.exists(path):
            loaded[name] = lib.read_json(path).get("stockz") or []
    path = os.path.join(data_dir, "Common.json")
    loaded["Common"] = lib.read_json(path) if os.path.exists(path) else None
    return loaded


def _keys_named(t):
    """Every (table, locale key) that a table names."""
    for c in t.get("Cat", []):
        g = c["stringGroup"]
        for k in [g["defaultName"], g["number"], g["gender"], g["personality"]] + g["roomCommentz"] + g["hobbyz"]:
            yield "Cat", k
    for i in t.get("Item", []):
        yield "Item", i["itemName"]
        yield "Item", i["itemDesc"]
        for f in i.get("feedbackz") or []:
            yield "Item", f["comment"]
    for j in t.get("Job", []):
        yield "Job", j["jobName"]
    for s in t.get("CatState", []):
        yield "CatState", s["name"]
    for a in t.get("Achieve", []):
        yield "Achieve", a["desc"]
    for n in t.get("NpcSpeak", []):
        yield "NpcSpeak", n["page"]
    for m in t.get("Memo", []):
        yield "Memo", m["comment"]
    for e in t.get("Event", []):
        if e.get("type") in ("Walk", 0):
            yield "Event", e.get("eventBgName", "")
        for s in e.get("scriptz") or []:
            yield "Event", s["page"]
        for c in e.get("choisez") or []:
            if e.get("type") in ("Talk", 1):
                yield "Event", c["title"]
                yield "Event", c["page"]


# A Korean particle chosen by the last syllable cannot follow a name the player picks: the text
# writes the pair instead ("#CAT#{이/가}") and the name filler picks the form.
NAME_PARTICLE = re.compile(r"#(?:CAT|PLAYER)#(?:이|가|은|는|을|를|와|과|랑|로|으로|아|야|예요)")
NAME_TAG = re.compile(r"#(?:CAT|PLAYER)#")
PARTICLE_PAIRS = ("{이/가}", "{은/는}", "{을/를}", "{과/와}", "{아/야}", "{이나/나}", "{이라/라}", "{이랑/랑}",
                  "{으로/로}", "{이에요/예요}")
BRACED = re.compile(r"\{[^{}]*\}?")
# With no name the filler drops the tag, a ", " or " " right before it and a pair right after it;
# what remains must still read, so the tag follows a space and ends its line or its sentence.
PLAYER_PLACE = re.compile(r"(?<= )#PLAYER#(?:\{[^{}]*\})?(?=$|\n|[.!?…~])")
# Forms of address the Korean texts never use: 당신 for the player, 신님 for the cat god.
KO_FORBIDDEN = ("당신", "고양이 신님")


def _check_korean(key, text):
    problems = []
    if NAME_PARTICLE.search(text):
        problems.append("locale %s: a Korean particle follows a name that may be anything" % key)
    for word in KO_FORBIDDEN:
        if word in text:
            problems.append("locale %s: Korean text says %s" % (key, word))
    return problems


def _check_particle_pairs(key, lang, text):
    """A pair follows a name tag and is one of the known pairs; a pair elsewhere shows its braces."""
    problems = []
    after_tags = {m.end() for m in NAME_TAG.finditer(text)}
    for m in BRACED.finditer(text):
        written = m.group(0)
        if m.start() in after_tags:
            if written not in PARTICLE_PAIRS:
                problems.append("locale %s: unknown or malformed particle pair %s in %s" % (key, written, lang))
        elif "/" in written:
            problems.append("locale %s: particle pair %s in %s follows no name" % (key, written, lang))
    return problems


# Characters a story text may hold (a cat's name counted as six): a dialog page shows about three
# short lines, an answer button one.
STORY_TEXT = re.compile(r"EVENT/\d+/(PAGE|REPLY|CHOICE)_\d+$")
PAGE_BUDGET = {"korean": 62, "english": 120, "japanese": 62, "t_chinese": 48, "s_chinese": 48}
BUTTON_BUDGET = {"korean": 15, "english": 30, "japanese": 15, "t_chinese": 12, "s_chinese": 12}


def _check_story_length(key, lang, text):
    m = STORY_TEXT.match(key)
    if not m:
        return []
    budget = (BUTTON_BUDGET if m.group(1) == "CHOICE" else PAGE_BUDGET)[lang]
    for pair in PARTICLE_PAIRS:
        text = text.replace(pair, pair[1:pair.index("/")])
    length = len(text.replace("#CAT#", "123456"))
    if length > budget:
        return ["locale %s: the %s text has %d characters, more than the %d a dialog shows" % (key, lang, length, budget)]
    return []


def _check_player_name(key, lang, text):
    if text.count("#PLAYER#") != len(PLAYER_PLACE.findall(text)):
        return ["locale %s: #PLAYER# in %s does not follow a space and end its line or sentence, so the text "
                "breaks without a name" % (key, lang)]
    return []


# Letters of a script a language never writes in. Names of other cats are written in the text's
# own language, so a foreign letter is a slip (a Korean particle pair left in Japanese, where the
# filler would put Hangul, or kana pasted into Chinese); the language picker's names of the
# languages are the one exception. The middle dot and the long mark (U+30FB, U+30FC) are
# punctuation in Chinese too.
HANGUL = r"\uac00-\ud7a3\u1100-\u11ff\u3130-\u318f"
KANA = r"\u3041-\u3096\u30a1-\u30fa\u30fd-\u30ff"
HAN = r"\u3400-\u4dbf\u4e00-\u9fff"
FOREIGN_SCRIPT = {"korean": re.compile("[%s%s]" % (KANA, HAN)), "english": re.compile("[%s%s%s]" % (HANGUL, KANA, HAN)),
                  "japanese": re.compile("[%s]" % HANGUL), "t_chinese": re.compile("[%s%s]" % (HANGUL, KANA)),
                  "s_chinese": re.compile("[%s%s]" % (HANGUL, KANA))}
LANGUAGE_NAMES = re.compile(r"UI/LANG/")


def _check_script(key, lang, text):
    if LANGUAGE_NAMES.match(key):
        return []
    m = FOREIGN_SCRIPT[lang].search(text)
    if m:
        return ["locale %s: the %s text holds %r, a letter of another script" % (key, lang, m.group(0))]
    return []


# One quotation style per language: the marks it uses, and the double marks it never uses.
# English and Korean keep the straight marks they were written with.
QUOTE_PAIRS = {"korean": ('""',), "english": ('""',), "japanese": ("「」", "『』"), "t_chinese": ("「」", "『』"),
               "s_chinese": ("“”",)}
DOUBLE_MARKS = "\"“”「」『』"


def _check_quotes(key, lang, text):
    pairs = QUOTE_PAIRS[lang]
    allowed = "".join(pairs)
    stray = sorted({ch for ch in text if ch in DOUBLE_MARKS and ch not in allowed})
    if stray:
        return ["locale %s: the %s text quotes with %s; it quotes with %s" % (key, lang, " ".join(stray), " ".join(pairs))]
    for open_mark, close_mark in pairs:
        if open_mark == close_mark:
            if text.count(open_mark) % 2:
                return ["locale %s: the %s text opens a quotation with %s and never closes it" % (key, lang, open_mark)]
        elif text.count(open_mark) != text.count(close_mark):
            return ["locale %s: the %s text opens %s and closes %s a different number of times"
                    % (key, lang, open_mark, close_mark)]
    return []


def _check_locale(locale):
    problems = []
    for r in locale:
        problems += _check_korean(r["id"], r.get("korean", ""))
        for lang in lib.LANGS:
            problems += _check_player_name(r["id"], lang, r.get(lang, ""))
            problems += _check_particle_pairs(r["id"], lang, r.get(lang, ""))
            problems += _check_story_length(r["id"], lang, r.get(lang, ""))
            problems += _check_script(r["id"], lang, r.get(lang, ""))
        marks = None
        for lang in lib.LANGS:
            text = r.get(lang, "")
            if not text:
                problems.append("locale %s has no %s text" % (r["id"], lang))
                continue
            p = lib.placeholders(text)
            if marks is None:
                marks = p
            elif p != marks:
                problems.append("locale %s: placeholders differ in %s" % (r["id"], lang))
    return problems


def _check_refs(t, keys):
    problems = []
    for table, k in _keys_named(t):
        if k not in keys:
            problems.append("%s names locale key %r that is missing" % (table, k))
    for name, _ in reserve.RESERVE:
        if "RESERVE/" + name not in keys:
            problems.append("RESERVE/%s is missing" % name)
    return problems


def _check_items(t):
    problems = []
    cat_ids = [c["id"] for c in t.get("Cat", [])]
    for i in t.get("Item", []):
        if i["type"] in ("Food", "Furniture") and len(i.get("feedbackz") or []) < len(cat_ids):
            problems.append("item %s lacks feedback for some cat" % i["id"])
        if i["useType"] == "Toy" and not i["refName"]:
            problems.append("toy %s names no animation (refName) for the toy dialog" % i["id"])
        for f in i.get("feedbackz") or []:
            if not 0 <= f["score"] <= 100:
                problems.append("item %s has a score outside 0..100" % i["id"])
    return problems


def _check_ids(t):
    problems = []
    item_ids = {i["id"] for i in t.get("Item", [])}
    cat_ids = [c["id"] for c in t.get("Cat", [])]
    achieve_ids = {a["id"] for a in t.get("Achieve", [])}

    def need_item(where, iid):
        if iid and iid not in item_ids:
            problems.append("%s names unknown item %s" % (where, iid))

    def need_cat(where, cid):
        if cid and cid not in cat_ids:
            problems.append("%s names unknown cat %s" % (where, cid))

    def need_achieve(where, aid):
        if aid and aid not in achieve_ids:
            problems.append("%s names unknown achievement %s" % (where, aid))

    for a in t.get("Achieve", []):
        need_item("achievement %d" % a["id"], a["rewardItemId"])
        need_cat("achievement %d" % a["id"], a["targetCatId"])
        for p in a["needPrevIdz"]:
            need_achieve("achievement %d" % a["id"], p)
    for lv in t.get("LevelUp", []):
        need_cat("level-up step", lv["groupId"])
        for ia in lv["needCurrency"].get("itemz", []):
            need_item("level-up %s/%d" % (lv["groupId"], lv["lv"]), ia["id"])
    for p in t.get("Shop", []):
        need_item("product " + p["id"], p["itemId"])
    for m in t.get("Mileage", []):
        need_item("mileage step %d" % m["id"], m["itemId"])
    for m in t.get("Memo", []):
        need_cat("memo %d" % m["id"], m["catGroupId"])
        need_cat("memo %d" % m["id"], m.get("targetCatId", ""))
        need_achieve("memo %d" % m["id"], m.get("achieveId", 0))
    for e in t.get("Event", []):
        need_cat("event %d" % e["id"], e["catId"])
        need_achieve("event %d" % e["id"], e.get("unlockAchieveId", 0))
    common = t.get("Common")
    if common:
        for c in common.get("startCatz", []):
            need_cat("startCatz", c)
        for ia in common.get("startItemz", []):
            need_item("startItemz", ia["id"])
        if cat_ids and cat_ids[0] not in common.get("startCatz", []):
            problems.append("the first cat %s is not a start cat" % cat_ids[0])
    return problems


def _check_levels(t):
    problems = []
    for c in t.get("Cat", []):
        lvs = sorted(s["lv"] for s in t.get("LevelUp", []) if s["groupId"] == c["id"])
        if t.get("LevelUp") and lvs != list(range(1, len(lvs) + 1)):
            problems.append("level-up steps of %s are not contiguous from 1: %s" % (c["id"], lvs))
    return problems


def _check_shop(t):
    if "Shop" not in t:
        return []
    problems = []
    items = {i["id"]: i for i in t.get("Item", [])}
    prods = t["Shop"]
    lv1 = {p["itemId"] for p in prods if p["slotType"] == "None" and p["appearLv"] <= 1
           and items.get(p["itemId"], {}).get("type") != "Furniture" and p["appearChange"] > 0}
    if len(lv1) < 9:
        problems.append("only %d non-furniture shop items at level 1" % len(lv1))
    need = {"PeddlerEquip": 4, "PeddlerFood": 1, "PeddlerHeal": 1, "PeddlerConsume": 3}
    for slot, n in need.items():
        got = {p["itemId"] for p in prods if p["slotType"] == slot and p["appearLv"] <= 1 and p["appearChange"] > 0}
        non_furniture = {i for i in got if items.get(i, {}).get("type") != "Furniture"}
        if len(got) < n:
            problems.append("only %d %s items" % (len(got), slot))
        if len(non_furniture) < n:
            problems.append("%s runs dry once all its furniture is owned" % slot)
    return problems


def check(data_dir, locale):
    t = _load(data_dir)
    keys = {r["id"] for r in locale}
    problems = _check_locale(locale)
    problems += _check_refs(t, keys)
    problems += _check_items(t)
    problems += _check_ids(t)
    problems += _check_levels(t)
    problems += _check_shop(t)
    return problems


def _check_best_answers(t):
    """The hearts tell the best answer of a talk; two answers sharing the top leave no best one."""
    problems = []
    for e in t.get("Event", []):
        hearts = [c["reward"] for c in e.get("choisez") or []]
        if e.get("type") in ("Talk", 1) and len(hearts) > 1 and hearts.count(max(hearts)) > 1:
            problems.append("event %d: %d answers share the top %d hearts, so no answer is the best"
                            % (e["id"], hearts.count(max(hearts)), max(hearts)))
    return problems


def _cat_texts(t):
    """{locale key: (cat id, part)} for the texts of the cats' stories: part is "said" for what the
    cat says to the player (talk pages and replies), "letter", "memory", or "story" for the rest."""
    owned = {}
    for e in t.get("Event", []):
        talk = e.get("type") in ("Talk", 1)
        for s in e.get("scriptz") or []:
            owned[s["page"]] = (e["catId"], "said" if talk else "story")
        for c in e.get("choisez") or []:
            if c.get("page"):
                owned[c["page"]] = (e["catId"], "said")
                owned[c["title"]] = (e["catId"], "story")
    for m in t.get("Memo", []):
        owned[m["comment"]] = (m["catGroupId"], "memory" if m["type"] == "MemoryMemo" else "letter")
    return owned


def _player_words(cat, lang, text):
    allowed = voice.PLAYER_WORD.get(cat, {}).get(lang)
    if allowed is None:
        return []
    return [w for w, rx in voice.PLAYER_WORDS[lang].items() if w not in allowed and re.search(rx, text)]


def _voice_findings(t, locale):
    """(rule, cat or None, problem) for the quotation style of every text and, in the cats' own
    words, the player's word and the letters' signature."""
    owned = _cat_texts(t)
    found = []
    for r in locale:
        cat, part = owned.get(r["id"], (None, ""))
        for lang in lib.LANGS:
            text = r.get(lang, "")
            found += [("quotes", cat, p) for p in _check_quotes(r["id"], lang, text)]
            if part in ("said", "letter"):
                for w in _player_words(cat, lang, text):
                    allowed = "/".join(voice.PLAYER_WORD[cat][lang]) or "no word (it leaves the pronoun out)"
                    found.append(("player word", cat, "locale %s: %s calls the player %s in %s; its word is %s"
                                  % (r["id"], cat, w, lang, allowed)))
            form = voice.SIGNATURE.get(cat, {}).get(lang)
            if part == "letter" and form and text.rstrip().split("\n")[-1] != form:
                found.append(("signature", cat, "locale %s: %s's letter in %s does not end with its signature %r"
                              % (r["id"], cat, lang, form)))
    return found


def _check_visitors(t, locale):
    """The lobby visitors' lines keep the registers voice.VISITOR_NEVER sets."""
    index = {r["id"]: r for r in locale}
    problems = []
    for n in t.get("NpcSpeak", []):
        for lang, words in voice.VISITOR_NEVER.get(n["npcType"], {}).items():
            text = index.get(n["page"], {}).get(lang, "")
            problems += ["locale %s: the %s says %s in %s" % (n["page"], n["npcType"], w, lang) for w in words if w in text]
    return problems


def check_voices(data_dir, locale):
    """(problems, warnings): the voice rules, and the best answers of the talks. A finding of a cat
    still listed under its rule in voice.PENDING is a warning; every other one a problem."""
    t = _load(data_dir)
    problems, warnings = _check_best_answers(t) + _check_visitors(t, locale), []
    for rule, cat, text in _voice_findings(t, locale):
        (warnings if cat in voice.PENDING.get(rule, ()) else problems).append(text)
    return problems, warnings
