/*
 * Checks the loaded game tables against each other and collects one line of text for each broken
 * rule. RunContentCheck loads the tables from a directory, runs Check and prints the result; Check
 * runs the single checks in turn, and they add to the shared list m_violations through Report. The
 * checks read through Rows and Common, which give empty or default data for a table that could not
 * be read, so one bad table does not stop the rest. Text rules are split in two: RequireText
 * follows locale keys from the other tables, while the particle and script checks go through the
 * locale table itself.
 */
#include "data/ContentChecker.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "data/CommonTable.h"
#include "data/ConstValue.h"
#include "data/KoreanParticle.h"
#include "data/LoadableDataExtension.h"
#include "data/LocalePreserveKey.h"
#include "data/Tables.h"
#include "data/ValidUtf8.h"
#include "engine/platform/AssetFiles.h"

namespace lm {
namespace {

// The records of a list table, or an empty list when it could not be read.
template <class T>
const std::vector<typename T::Data>& Rows(const TableLoader& tables) {
  // Static because a reference to it is returned. For a table that was read, the reference points
  // into the table itself, so the rows must not be used after the loader lets go of it.
  static const std::vector<typename T::Data> none;
  const std::shared_ptr<T> t = tables.Has<T>() ? tables.GetTable<T>() : nullptr;
  return (t && t->stockz) ? *t->stockz : none;
}

// Gives a default-made CommonTable when the real one could not be read, so CheckCommon then judges
// the default values.
const CommonTable& Common(const TableLoader& tables) {
  static const CommonTable none;
  const std::shared_ptr<CommonTable> t = tables.Has<CommonTable>() ? tables.GetTable<CommonTable>() : nullptr;
  return t ? *t : none;
}

std::string Str(int v) { return std::to_string(v); }

}  // namespace

// Builds "table record field: message", for example "AchieveTable 12 needPrevIdz: unknown
// achievement 40". Callers pass "-" for a record or field when the problem belongs to no single
// one.
void ContentChecker::Report(std::string table, std::string record, std::string field, std::string message) {
  m_violations.push_back(table + " " + record + " " + field + ": " + message);
}

// When CatTable could not be read the list is empty, so each cat id asked for counts as unknown
// and brings follow-up reports; the line from CheckReadable names the cause.
bool ContentChecker::CatExists(const std::string& id) const {
  return LoadableDataExtension::First(Rows<CatTable>(m_tables), id) != nullptr;
}

bool ContentChecker::ItemExists(const std::string& id) const {
  return LoadableDataExtension::First(Rows<ItemTable>(m_tables), id) != nullptr;
}

// Starts from an empty list, so a second call does not repeat the first one's findings.
// CheckReadable goes first so that an unreadable table is listed before the reports that follow
// from it; the order of the others decides just the order of the lines.
std::vector<std::string> ContentChecker::Check() {
  m_violations.clear();
  CheckReadable();
  CheckCommon();
  CheckCats();
  CheckItems();
  CheckCatStates();
  CheckLevelUps();
  CheckShop();
  CheckJobs();
  CheckAchievements();
  CheckEventsAndMemos();
  CheckLocaleKeys();
  CheckParticlePairs();
  CheckScripts();
  CheckBestAnswers();
  return m_violations;
}

void ContentChecker::CheckReadable() {
  AllTables::ForEach([&](auto tag) {
    using T = typename decltype(tag)::type;
    const std::string name(T::kTypeName);
    // Has is asked before GetTable, here as in Rows, and a table that is registered but null is
    // reported the same way.
    if (!m_tables.Has<T>() || !m_tables.GetTable<T>()) {
      Report(name, "-", "-", "the table cannot be read (see the log above)");
      return;
    }
    // The stockz test is compiled just for tables whose Data type has Fields(); for another kind
    // of table, naming stockz here might not compile.
    if constexpr (requires { T::Data::Fields(); }) {
      if (!m_tables.GetTable<T>()->stockz) Report(name, "-", "stockz", "missing");
    }
  });
}

void ContentChecker::CheckCommon() {
  const CommonTable& common = Common(m_tables);
  const auto& cats = Rows<CatTable>(m_tables);
  for (const std::string& id : common.startCatz)
    if (!CatExists(id)) Report("CommonTable", "-", "startCatz", "unknown cat \"" + id + "\"");
  // The first row must be one of the start cats, at any place in startCatz. With no rows there is
  // no front() to read, so the rule is skipped.
  if (!cats.empty()) {
    bool firstIsStart = false;
    for (const std::string& id : common.startCatz) firstIsStart |= (id == cats.front().id);
    if (!firstIsStart)
      Report("CatTable", cats.front().id, "id", "the first cat of the table is not a start cat (the shop's level follows it)");
  }
  for (const ItemAmountData& it : common.startItemz)
    if (!ItemExists(it.id)) Report("CommonTable", "-", "startItemz", "unknown item \"" + it.id + "\"");
  if (common.houseRefreshSec <= 0) Report("CommonTable", "-", "houseRefreshSec", "must be positive");
  if (common.shopRefreshSec <= 0) Report("CommonTable", "-", "shopRefreshSec", "must be positive");
}

void ContentChecker::CheckCats() {
  std::set<std::string> seen;
  for (const CatData& cat : Rows<CatTable>(m_tables)) {
    // insert reports false from the second occurrence on, so an id used by three rows gives two
    // reports.
    if (!seen.insert(cat.id).second) Report("CatTable", cat.id, "id", "duplicate id");
    if (cat.stringGroup.hobbyz.empty()) Report("CatTable", cat.id, "stringGroup.hobbyz", "empty");
    // Each cat needs at least one event open from the beginning: its own, with no level above 1
    // and no achievement asked for. An event at level 1 that waits for an achievement does not
    // count.
    bool hasFirstEvent = false;
    for (const EventData& ev : Rows<EventTable>(m_tables))
      hasFirstEvent |= ev.catId == cat.id && ev.unlockCatLv <= 1 && ev.unlockAchieveId == 0;
    if (!hasFirstEvent) Report("CatTable", cat.id, "id", "no event with unlockCatLv <= 1 and unlockAchieveId 0");
  }
}

void ContentChecker::CheckItems() {
  const std::size_t catCount = Rows<CatTable>(m_tables).size();
  std::set<std::string> seen;
  for (const ItemData& item : Rows<ItemTable>(m_tables)) {
    if (!seen.insert(item.id).second) Report("ItemTable", item.id, "id", "duplicate id");
    // Food and furniture need at least one feedback entry for each row of the cat table: 3 entries
    // with 5 cats are reported, 6 entries pass. Other item types may have fewer.
    const bool needsFeedback = item.type == ItemType::Food || item.type == ItemType::Furniture;
    if (needsFeedback && item.feedbackz.size() < catCount)
      Report("ItemTable", item.id, "feedbackz",
             Str(static_cast<int>(item.feedbackz.size())) + " entries for " + Str(static_cast<int>(catCount)) + " cats");
    // A range test on the enum's order, both ends included. A new furniture slot has to be placed
    // between Wallpaper and Feedbowl, or this test refuses it.
    if (item.type == ItemType::Furniture &&
        (item.equipType < ItemEquipType::Wallpaper || item.equipType > ItemEquipType::Feedbowl))
      Report("ItemTable", item.id, "equipType", "furniture needs a slot from Wallpaper to Feedbowl");
  }
}

void ContentChecker::CheckCatStates() {
  const auto& states = Rows<CatStateTable>(m_tables);
  // At least one normal state must have a weight above 0, or the draw of the next normal state
  // would have nothing to pick.
  bool weightedNormal = false;
  for (const CatStateData& s : states) weightedNormal |= s.isNormalState() && s.prob > 0;
  if (!weightedNormal) Report("CatStateTable", "-", "prob", "no normal state with a positive weight");
  // Walks the enum by number, so it relies on the states being numbered without gaps from 1 to
  // Special2. A state added after Special2 is not looked for until this bound moves.
  for (int t = 1; t <= static_cast<int>(CatStateType::Special2); ++t) {
    const auto type = static_cast<CatStateType>(t);
    if (!LoadableDataExtension::First(states, type))
      Report("CatStateTable", std::string(NameOf(type)), "id", "no record for this state");
  }
}

void ContentChecker::CheckLevelUps() {
  const auto& steps = Rows<LevelUpTable>(m_tables);
  for (const LevelUpData& step : steps)
    if (!CatExists(step.groupId)) Report("LevelUpTable", step.groupId + "/" + Str(step.lv), "groupId", "unknown cat");
  for (const CatData& cat : Rows<CatTable>(m_tables)) {
    // The set sorts the levels and merges equal ones, so the rows may stand in any order in the
    // table and a level listed twice goes unreported here.
    std::set<int> levels;
    for (const LevelUpData* step : LoadableDataExtension::Where(steps, cat.id)) levels.insert(step->lv);
    int expect = 1;
    for (int lv : levels) {
      // Levels 1, 2, 4 reach 4 while 3 is expected, which reports "missing 3". The walk stops at
      // the first gap, since each later level would be off as well.
      if (lv != expect) {
        Report("LevelUpTable", cat.id, "lv", "steps are not contiguous from level 1 (missing " + Str(expect) + ")");
        break;
      }
      ++expect;
    }
    // With no levels the loop above does not run, so this case needs a report of its own.
    if (levels.empty()) Report("LevelUpTable", cat.id, "lv", "no level-up steps (level 1 is the unlock)");
  }
}

void ContentChecker::CheckShop() {
  // Sets of item ids, because the needs below are for distinct items: two products selling the
  // same item count once.
  std::set<std::string> shopItems;
  std::map<ProductSlotType, std::set<std::string>> peddler;
  for (const ProductData& p : Rows<ProductTable>(m_tables)) {
    const ItemData* item = LoadableDataExtension::First(Rows<ItemTable>(m_tables), p.itemId);
    // The item's type is read further down, so a product without a known item is reported and left
    // out of the counts.
    if (!item) {
      Report("ProductTable", p.id, "itemId", "unknown item \"" + p.itemId + "\"");
      continue;
    }
    // Products without a slot type count towards the shop's nine when they appear by level 1 and
    // are not furniture. Those with a slot type count for that slot at whatever level they appear.
    if (p.slotType == ProductSlotType::None) {
      if (p.appearLv <= 1 && item->type != ItemType::Furniture) shopItems.insert(p.itemId);
    } else {
      peddler[p.slotType].insert(p.itemId);
    }
  }
  if (shopItems.size() < 9)
    Report("ProductTable", "-", "slotType", "only " + Str(static_cast<int>(shopItems.size())) +
                                                " distinct non-furniture shop items at appearLv <= 1 (need 9)");
  const std::pair<ProductSlotType, std::size_t> needs[] = {{ProductSlotType::PeddlerEquip, 4},
                                                           {ProductSlotType::PeddlerFood, 1},
                                                           {ProductSlotType::PeddlerHeal, 1},
                                                           {ProductSlotType::PeddlerConsume, 3}};
  for (const auto& [slot, count] : needs)
    if (peddler[slot].size() < count)
      Report("ProductTable", "-", "slotType",
             std::string(NameOf(slot)) + " has " + Str(static_cast<int>(peddler[slot].size())) + " distinct items (need " +
                 Str(static_cast<int>(count)) + ")");
}

void ContentChecker::CheckJobs() {
  long total = 0;
  // Just the sum is judged: weights 5 and 0 pass, while an empty table gives 0 and is reported.
  for (const JobData& job : Rows<JobTable>(m_tables)) total += job.appearPower;
  if (total <= 0) Report("JobTable", "-", "appearPower", "total job weight is not positive");
}

void ContentChecker::CheckAchievements() {
  const auto& all = Rows<AchieveTable>(m_tables);
  std::map<int, const AchieveData*> byId;  // the first record of each id, as the game looks them up
  // emplace leaves an existing entry alone, which is what keeps the first record when an id occurs
  // twice.
  for (const AchieveData& a : all) byId.emplace(a.id, &a);
  const auto find = [&](int id) -> const AchieveData* {
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  };
  for (const AchieveData& a : all) {
    for (int prev : a.needPrevIdz)
      if (!find(prev)) Report("AchieveTable", Str(a.id), "needPrevIdz", "unknown achievement " + Str(prev));
    // An empty targetCatId or rewardItemId means the achievement has none, so it is not looked up.
    if (!a.targetCatId.empty() && !CatExists(a.targetCatId)) Report("AchieveTable", Str(a.id), "targetCatId", "unknown cat");
    if (!a.rewardItemId.empty() && !ItemExists(a.rewardItemId)) Report("AchieveTable", Str(a.id), "rewardItemId", "unknown item");
  }
  // Prerequisite cycles: a depth-first walk with colours, on a stack of its own so that a long
  // chain of prerequisites cannot exhaust the call stack.
  std::map<int, int> colour;  // 0 new, 1 on the path, 2 done
  // Returns true when the walk meets an id that is still on its own path. If 1 needs 2 and 2 needs
  // 1, the path grows to 1, 2, and following 2 leads back to 1, which has colour 1.
  const auto cyclicFrom = [&](int start) {
    std::vector<std::pair<int, std::size_t>> path{{start, 0}};  // id, next prerequisite to follow
    colour[start] = 1;
    while (!path.empty()) {
      const int id = path.back().first;
      // Moves the entry on to its next prerequisite before anything is pushed. The values are
      // copied out because emplace_back below may move the path's storage and leave a reference to
      // its last entry dangling.
      const std::size_t next = path.back().second++;
      const AchieveData* a = find(id);
      // An id without a record ends here like one whose prerequisites are used up; the loop above
      // has already reported it as unknown.
      if (!a || next >= a->needPrevIdz.size()) {
        colour[id] = 2;
        path.pop_back();
        continue;
      }
      const int prev = a->needPrevIdz[next];
      int& c = colour[prev];
      // The ids on the path keep colour 1 after this return. The loop below therefore does not
      // start from them again, but a later start that leads to one of them also returns true and
      // gets its own report.
      if (c == 1) return true;
      if (c == 0) {
        c = 1;
        // Coloured before it is pushed, so no id is on the path twice. An id with colour 2 is
        // passed over, which keeps the work in step with the number of prerequisites.
        path.emplace_back(prev, 0);
      }
    }
    return false;
  };
  // Starting from each record that has no colour yet also covers groups of achievements that are
  // not linked to one another. Indexing gives 0 for an id not met before.
  for (const AchieveData& a : all)
    if (colour[a.id] == 0 && cyclicFrom(a.id)) Report("AchieveTable", Str(a.id), "needPrevIdz", "prerequisites form a cycle");
}

void ContentChecker::CheckEventsAndMemos() {
  const auto& achieves = Rows<AchieveTable>(m_tables);
  for (const EventData& ev : Rows<EventTable>(m_tables)) {
    if (!CatExists(ev.catId)) Report("EventTable", Str(ev.id), "catId", "unknown cat \"" + ev.catId + "\"");
    // 0 stands for no achievement here and in the memos below, so it is not looked up.
    if (ev.unlockAchieveId != 0 && !LoadableDataExtension::First(achieves, ev.unlockAchieveId))
      Report("EventTable", Str(ev.id), "unlockAchieveId", "unknown achievement");
    if (ev.scriptz.empty()) Report("EventTable", Str(ev.id), "scriptz", "no pages");
    if (ev.choisez.empty()) Report("EventTable", Str(ev.id), "choisez", "no answer (a walk pays entry 0)");
  }
  for (const MemoData& m : Rows<MemoTable>(m_tables)) {
    if (!CatExists(m.catGroupId)) Report("MemoTable", Str(m.id), "catGroupId", "unknown cat \"" + m.catGroupId + "\"");
    // catGroupId must name a cat, but an empty targetCatId is allowed.
    if (!m.targetCatId.empty() && !CatExists(m.targetCatId)) Report("MemoTable", Str(m.id), "targetCatId", "unknown cat");
    if (m.achieveId != 0 && !LoadableDataExtension::First(achieves, m.achieveId))
      Report("MemoTable", Str(m.id), "achieveId", "unknown achievement");
  }
  for (const MileageData& m : Rows<MileageTable>(m_tables))
    if (!ItemExists(m.itemId)) Report("MileageTable", Str(m.id), "itemId", "unknown item");
}

// Checks one use of a locale key. A missing record gives a single report; a record that exists
// gives one for each language whose text is empty. The table, record and field name the place that
// uses the key, so a bad key used in three places is reported three times.
void ContentChecker::RequireText(const std::string& table, const std::string& record, const std::string& field,
                                 const std::string& key) {
  if (key.empty()) return;  // an empty key means "none" where tables allow it
  const LocaleData* rec = LoadableDataExtension::First(Rows<LocaleTable>(m_tables), key);
  if (!rec) {
    Report(table, record, field, "locale key \"" + key + "\" does not exist");
    return;
  }
  // Relies on the five languages having the values 0 to 4; a sixth needs this bound and those in
  // CheckParticlePairs and CheckScripts raised.
  for (int lang = 0; lang < 5; ++lang)
    if (rec->GetVal(static_cast<LocaleType>(lang)).empty())
      Report(table, record, field,
             "locale key \"" + key + "\" has no " + std::string(NameOf(static_cast<LocaleType>(lang))) + " text");
}

void ContentChecker::CheckLocaleKeys() {
  for (const CatData& c : Rows<CatTable>(m_tables)) {
    const CatStringData& s = c.stringGroup;
    RequireText("CatTable", c.id, "stringGroup.defaultName", s.defaultName);
    RequireText("CatTable", c.id, "stringGroup.number", s.number);
    RequireText("CatTable", c.id, "stringGroup.gender", s.gender);
    RequireText("CatTable", c.id, "stringGroup.personality", s.personality);
    for (const std::string& k : s.roomCommentz) RequireText("CatTable", c.id, "stringGroup.roomCommentz", k);
    for (const std::string& k : s.hobbyz) RequireText("CatTable", c.id, "stringGroup.hobbyz", k);
  }
  for (const ItemData& i : Rows<ItemTable>(m_tables)) {
    RequireText("ItemTable", i.id, "itemName", i.itemName);
    RequireText("ItemTable", i.id, "itemDesc", i.itemDesc);
    for (const ItemFeedback& f : i.feedbackz) RequireText("ItemTable", i.id, "feedbackz.comment", f.comment);
  }
  for (const JobData& j : Rows<JobTable>(m_tables)) RequireText("JobTable", Str(j.id), "jobName", j.jobName);
  for (const CatStateData& s : Rows<CatStateTable>(m_tables))
    RequireText("CatStateTable", std::string(NameOf(s.id)), "name", s.name);
  for (const MemoData& m : Rows<MemoTable>(m_tables)) RequireText("MemoTable", Str(m.id), "comment", m.comment);
  for (const EventData& e : Rows<EventTable>(m_tables)) {
    RequireText("EventTable", Str(e.id), "eventBgName", e.eventBgName);
    for (const EventSrciptData& p : e.scriptz) RequireText("EventTable", Str(e.id), "scriptz.page", p.page);
    for (const EventChoiseData& c : e.choisez) {
      RequireText("EventTable", Str(e.id), "choisez.title", c.title);
      RequireText("EventTable", Str(e.id), "choisez.page", c.page);
    }
  }
  for (const AchieveData& a : Rows<AchieveTable>(m_tables)) RequireText("AchieveTable", Str(a.id), "desc", a.desc);
  for (const NpcSpeakData& n : Rows<NpcSpeakTable>(m_tables)) RequireText("NpcSpeakTable", Str(n.id), "page", n.page);
  // Built-in keys must exist; some (NONE, EMPTY_STRING) may be empty on purpose.
  for (int k = 0; k < kLocalePreserveKeyCount; ++k) {
    // Looked up directly instead of through RequireText, which would report each empty text.
    const std::string key = LocalePreserveKeyExtension::ToKey(static_cast<LocalePreserveKey>(k));
    if (!LoadableDataExtension::First(Rows<LocaleTable>(m_tables), key))
      Report("LocaleTable", key, "id", "built-in key does not exist");
  }
}

// A Korean particle pair follows a name tag directly and is one of the known pairs; a pair
// anywhere else would show its braces to the player.
std::vector<std::string> ContentChecker::ParticleProblems(std::string_view text) {
  // Works in two passes. The first notes where each name tag ends and judges a pair standing right
  // there; the second goes through each opening brace and reports pairs that stand elsewhere. A
  // tag of 3 characters found at 5 gives position 8: a brace at 8 follows the name, one at 9 does
  // not.
  std::vector<std::string> problems;
  std::vector<std::size_t> afterTags;
  for (std::string_view tag : {ConstValue::PLAYER_TAG, ConstValue::CAT_TAG})
    for (std::size_t pos = text.find(tag); pos != std::string_view::npos; pos = text.find(tag, pos + 1))
      afterTags.push_back(pos + tag.size());
  for (std::size_t at : afterTags) {
    // A tag at the very end gives a position equal to the text's length, which substr accepts and
    // answers with an empty view.
    const std::string_view rest = text.substr(at);
    if (KoreanParticle::LooksLikePair(rest) && !KoreanParticle::Parse(rest))
      problems.push_back("unknown or malformed particle pair \"" + std::string(KoreanParticle::Written(rest)) + "\"");
  }
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::string_view pair = KoreanParticle::Written(text.substr(open));
    // Pairs right behind a tag are left to the first pass, so none is reported twice. Braces
    // without a "/" inside are not taken for a pair.
    const bool afterTag = std::find(afterTags.begin(), afterTags.end(), open) != afterTags.end();
    if (!afterTag && pair.find('/') != std::string_view::npos)
      problems.push_back("particle pair \"" + std::string(pair) + "\" follows no name");
  }
  return problems;
}

void ContentChecker::CheckParticlePairs() {
  for (const LocaleData& rec : Rows<LocaleTable>(m_tables))
    for (int lang = 0; lang < 5; ++lang) {
      const auto language = static_cast<LocaleType>(lang);
      for (std::string& problem : ParticleProblems(rec.GetVal(language)))
        Report("LocaleTable", rec.id, std::string(NameOf(language)), std::move(problem));
    }
}

namespace {

// One bit per script, so that a language's foreign scripts can be joined into one mask and tested
// with a single &.
enum Script : unsigned { kHangul = 1, kKana = 2, kHan = 4 };

// Sorts a character by Unicode range. Whatever lies outside the ranges, such as Latin letters,
// digits and punctuation, gives 0 and so matches no mask.
unsigned ScriptOf(char32_t c) {
  if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) return kHangul;
  // The prolonged sound mark and the middle dot (U+30FB, U+30FC) are punctuation in Chinese too.
  if ((c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FD && c <= 0x30FF)) return kKana;
  // Han gets one bit for Chinese and Japanese use alike, so this check cannot tell traditional
  // from simplified characters.
  if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)) return kHan;
  return 0;
}

// The scripts a text in this language must not contain. Han is missing from the Japanese mask
// because Japanese is written with it, and both Chinese forms share one mask. A value outside the
// enum gives 0, which forbids nothing.
unsigned ForeignScripts(LocaleType language) {
  switch (language) {
    case LocaleType::Korean: return kKana | kHan;
    case LocaleType::English: return kHangul | kKana | kHan;
    case LocaleType::Japanese: return kHangul;
    case LocaleType::T_Chinese:
    case LocaleType::S_Chinese: return kHangul | kKana;
  }
  return 0;
}

}  // namespace

// Returns the first letter of a foreign script, or 0 if there is none; 0 is free for this because
// ScriptOf gives U+0000 no script. For U+3042 in a Korean text, kKana & (kKana | kHan) is 2, so
// that letter is returned.
char32_t ContentChecker::ForeignLetter(std::string_view text, LocaleType language) {
  const unsigned foreign = ForeignScripts(language);
  std::size_t length = 1;
  for (std::size_t i = 0; i < text.size(); i += length) {
    // DecodeAt also sets length, the number of bytes the loop moves on by, so the next round
    // starts on the next character and not inside this one.
    const char32_t c = ValidUtf8::DecodeAt(text, i, length);
    if (ScriptOf(c) & foreign) return c;
  }
  return 0;
}

// A text holds the letters of its own language only: names are written in the text's language,
// Korean particle pairs belong to Korean texts, and digits, Latin letters and marks are free. The
// language picker's names of the languages are the exception.
void ContentChecker::CheckScripts() {
  for (const LocaleData& rec : Rows<LocaleTable>(m_tables)) {
    if (rec.id.starts_with("UI/LANG/")) continue;
    for (int lang = 0; lang < 5; ++lang) {
      const auto language = static_cast<LocaleType>(lang);
      // One report per text and language, for the first such letter; a second one shows up once
      // the first is gone.
      if (const char32_t c = ForeignLetter(rec.GetVal(language), language)) {
        // Room for "U+", up to eight hex digits and the closing zero. Short codes are padded to
        // four digits.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        Report("LocaleTable", rec.id, std::string(NameOf(language)), std::string("a letter of another script (") + code + ")");
      }
    }
  }
}

// The hearts of a talk's answers name its best answer; two answers sharing the top leave none.
void ContentChecker::CheckBestAnswers() {
  for (const EventData& ev : Rows<EventTable>(m_tables)) {
    // With fewer than two answers there can be no tie, and leaving here also keeps max_element
    // below from being dereferenced on an empty list.
    if (ev.type != EventType::Talk || ev.choisez.size() < 2) continue;
    const auto byReward = [](const EventChoiseData& a, const EventChoiseData& b) { return a.reward < b.reward; };
    const int top = std::max_element(ev.choisez.begin(), ev.choisez.end(), byReward)->reward;
    // The top answer counts itself, so 1 means a clear best. Rewards 3, 5, 5 give top 5 shared by
    // 2 and are reported; 5, 3, 3 give 1 and pass.
    const auto sharing = std::count_if(ev.choisez.begin(), ev.choisez.end(), [&](const auto& c) { return c.reward == top; });
    if (sharing > 1)
      Report("EventTable", Str(ev.id), "choisez.reward", Str(static_cast<int>(sharing)) + " answers share the top reward " + Str(top) +
                                                             ", so no answer is the best");
  }
}

// Prints each violation on its own line, then a summary, and returns 0 when there are none and 1
// otherwise.
int RunContentCheck(const std::string& assetsDir) {
  // Must come before the tables are loaded, since the loader is given no directory of its own.
  AssetFiles::SetRoot(assetsDir);
  TableLoader tables;
  tables.LoadingAllTables();
  const std::vector<std::string> violations = ContentChecker(tables).Check();
  for (const std::string& v : violations) std::printf("%s\n", v.c_str());
  if (violations.empty()) {
    std::printf("content check: the tables of %s pass\n", assetsDir.c_str());
    return 0;
  }
  std::printf("content check: %zu violation(s) in %s\n", violations.size(), assetsDir.c_str());
  return 1;
}

}  // namespace lm
