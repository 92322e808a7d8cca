/*
 * Chooses and shows what a lobby visitor says. A tap reaches Click, which asks ChooseCheckType for
 * the most pressing matter, gathers the visitor's lines of that type, picks one by the seed and
 * puts the cats' names into its text. The predicates at the top read the account and feed the
 * priority table. ShowTimeLeft stands apart from this path: it is the countdown helper for
 * visitors who leave.
 */
#include "lobby/npc/LobbyPanelNpcBase.h"

#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/Localization.h"
#include "data/NpcSpeakData.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

namespace {

// A cat of level 0 is passed over before the test runs. The test is a plain function pointer, so
// callers can only hand in lambdas that capture nothing.
bool AnyLivingCat(const AccountInfo& account, bool (*test)(const CatInfo&)) {
  const auto& catz = account.house.catz;
  return std::any_of(catz.begin(), catz.end(), [test](const CatInfo& cat) { return cat.level > 0 && test(cat); });
}

bool SomeCatSick(const AccountInfo& a) {
  return AnyLivingCat(a, [](const CatInfo& c) { return c.state.type() == CatStateType::Sick; });
}
bool SomeCatHungry(const AccountInfo& a) {
  return AnyLivingCat(a, [](const CatInfo& c) { return c.hunger() == 0.0f; });
}
bool SomeCatWaiting(const AccountInfo& a) {
  return AnyLivingCat(a, [](const CatInfo& c) {
    return c.state.type() == CatStateType::Talk || c.state.type() == CatStateType::Walk;
  });
}
bool SomeAchieveDone(const AccountInfo& a) {
  const auto& achievez = a.hall.achievez;
  return std::any_of(achievez.begin(), achievez.end(), [&a](const AchieveInfo& x) { return a.IsEnableFinishAchieve(x.id); });
}
bool SomeJobDone(const AccountInfo& a) {
  const auto& jobz = a.office.jobz;
  return std::any_of(jobz.begin(), jobz.end(), [&a](const JobInfo& job) { return a.IsEnableFinishJob(job); });
}
bool MileageDone(const AccountInfo& a) { return a.IsEnableFinishMileage(); }

struct Check {
  SpeakCheckType type;
  bool (*holds)(const AccountInfo&);
};

// In priority order: the first that holds (among the types the visitor has lines of) is chosen.
constexpr Check kChecks[] = {
    {SpeakCheckType::Sick, SomeCatSick},       {SpeakCheckType::Hungry, SomeCatHungry},
    {SpeakCheckType::Event, SomeCatWaiting},   {SpeakCheckType::Achieve, SomeAchieveDone},
    {SpeakCheckType::Job, SomeJobDone},        {SpeakCheckType::Mileage, MileageDone},
};

bool HasLine(NpcType npcType, SpeakCheckType type) {
  const auto& linez = Global::data().npcSpeakz();
  return std::any_of(linez.begin(), linez.end(),
                     [&](const NpcSpeakData& line) { return line.npcType == npcType && line.checkType == type; });
}

// The living cats a line of `type` speaks of, by name, in house order (none for the other types).
std::vector<std::string> CatsSpokenOf(SpeakCheckType type, const AccountInfo& account) {
  // The sick and hungry tests repeat the ones behind kChecks. Change them together, or a line may
  // be chosen for which no cat is found to name.
  bool (*holds)(const CatInfo&) = nullptr;
  switch (type) {
    case SpeakCheckType::Sick: holds = [](const CatInfo& c) { return c.state.type() == CatStateType::Sick; }; break;
    case SpeakCheckType::Hungry: holds = [](const CatInfo& c) { return c.hunger() == 0.0f; }; break;
    case SpeakCheckType::Event: holds = [](const CatInfo& c) { return c.state.isEvent(); }; break;
    default: return {};
  }
  std::vector<std::string> names;
  for (const CatInfo& cat : account.house.catz)
    if (cat.level > 0 && holds(cat)) names.push_back(cat.GetCatName());
  return names;
}

}  // namespace

std::string LobbyPanelNpcBase::CatPhrase(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) return names[0];
  if (names.size() == 2) return CompositeFormat::Format(ViewUtil::GetLocaleText("UI/NPC/CATS_TWO"), {names[0], names[1]});
  return CompositeFormat::Format(ViewUtil::GetLocaleText("UI/NPC/CATS_MANY"), {static_cast<int>(names.size())});
}

SpeakCheckType LobbyPanelNpcBase::ChooseCheckType(NpcType npcType, const AccountInfo& account) {
  // A matter without lines does not block the ones after it: with one sick and one hungry cat, a
  // visitor who has only hungry lines gets Hungry.
  for (const Check& check : kChecks)
    if (HasLine(npcType, check.type) && check.holds(account)) return check.type;
  return SpeakCheckType::None;
}

void LobbyPanelNpcBase::Click() {
  const SpeakCheckType type = ChooseCheckType(npcType(), Global::account());
  std::vector<const NpcSpeakData*> linez;
  // None is matched like the other types, so the visitor's lines of that type are what he says
  // when no check holds.
  for (const NpcSpeakData& line : Global::data().npcSpeakz())
    if (line.npcType == npcType() && line.checkType == type) linez.push_back(&line);
  if (linez.empty()) return;
  // A damaged save may hold a negative seed: it still picks a line.
  const auto count = static_cast<int>(linez.size());
  const int pick = (speakSeed() % count + count) % count;
  const NpcSpeakData& line = *linez[static_cast<std::size_t>(pick)];
  ViewExtension::LoadSprite(*portraitImage, line.portrait);
  std::string script = ViewUtil::GetLocaleScript(line.page);
  // A Korean particle pair after #CAT# follows the whole phrase: a name, "…두 아이" or "아이 3마리".
  Localization::FillName(script, ConstValue::CAT_TAG, CatPhrase(CatsSpokenOf(type, Global::account())));
  ViewExtension::SetLocaleText(*scriptText, script);
}

void LobbyPanelNpcBase::ShowTimeLeft(Text& text, std::int64_t leaveSec) {
  // Leaves m_shownSec alone while hidden, so a panel shown again is redrawn as soon as the time
  // differs from what it last displayed.
  if (!sceneObject()->activeInHierarchy()) return;
  const std::int64_t remaining = std::max<std::int64_t>(0, leaveSec - GameClock::GetCurSec());
  // The starting value is the lowest 64-bit number, which a time of 0 or more cannot equal, so the
  // first call on a shown panel draws. There is one remembered second per panel, enough for a
  // single countdown text.
  if (remaining == m_shownSec) return;
  m_shownSec = remaining;
  // Whole hours are dropped: 3725 seconds left are shown as 2 minutes and 5 seconds.
  text.SetText(ViewUtil::GetTimeText(static_cast<int>(remaining / 60 % 60), static_cast<int>(remaining % 60)));
}

}  // namespace lm
