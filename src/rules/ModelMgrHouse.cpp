// Cat life: the house refresh (hunger, sickness, free state, memos), events and memos read.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/DevLog.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "rules/SecondMath.h"
#include "state/AccountInfo.h"
#include "state/StateLookup.h"

namespace lm {
namespace {

using Ext = LoadableDataExtension;

// These two cats never have a worst friend and are never anyone's.
bool IsFriendToAll(const std::string& catId) { return catId == "Cat_4" || catId == "Cat_6"; }

// Any type other than Talk, Walk or not, is shown as the Walk state.
CatStateType StateOf(EventType type) { return type == EventType::Talk ? CatStateType::Talk : CatStateType::Walk; }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

// All cats are brought up to date against the same `curSec` and saved once at the end. For each
// cat hunger and state are settled before the memo, but the memo does not depend on them: a sick
// or hungry cat can still receive one.
void ModelMgr::Internel_RefreshHouse(int curSec, bool /*isUpdating*/) {
  AccountInfo& account = Global::account();
  const int period = Global::data().commonTable().houseRefreshSec;
  // The whole time since the last refresh counts, so a closed app is caught up in one step.
  const float elapsed = static_cast<float>(static_cast<std::int64_t>(curSec) - account.house.lastRefreshSec);
  // The loss is a factor that RefreshCatLife multiplies by the cat's `digestive`. With a period of
  // 10 and 60000 elapsed seconds it is 60000 / 10 / 100 / 60 = 1.0, so a cat with `digestive` 5
  // loses 5 points. A period of 0 or less means no loss instead of a division by zero.
  const float loss = period > 0 ? elapsed / static_cast<float>(period) / 100.0f / 60.0f : 0.0f;
  for (CatInfo& cat : account.house.catz) {
    if (!cat.isActive()) continue;
    RefreshCatLife(cat, curSec, loss);
    CheckMemo(cat, curSec);
  }
  // Moved on only after the loop, because the loss above is measured from the old value; the next
  // refresh then charges only the time after `curSec`.
  account.house.lastRefreshSec = curSec;
  account.Save();
}

// The order of the checks sets the priority: sickness beats hunger, and hunger beats the free
// states. The hunger value drops first, so even a sick cat goes on getting emptier.
void ModelMgr::RefreshCatLife(CatInfo& cat, int curSec, float loss) {
  const CatData& row = StateLookup::Bound(cat.data(), "cat", cat.id);
  cat.setHunger(cat.hunger() - loss * static_cast<float>(row.digestive));
  CatStateInfo& state = cat.state;
  if (state.type() == CatStateType::Sick) return;
  // Tested before the Hungry check, so a hungry cat can fall sick too. Only the state type is
  // replaced: a pending `eventId` stays, and SetFreeState shows that event again once the cat is
  // healed.
  if (curSec >= state.sickStateNextSec) {
    const MinMaxData& sick = Global::data().commonTable().sickPeriodSec;
    const int d = Range(sick.min, sick.max);
    state.setType(CatStateType::Sick);
    state.sickStateNextSec = SecondMath::Add(curSec, d);
    Global::message().RefreshRoomAll();
    return;
  }
  // A hungry cat stays hungry here whatever its fullness; only sickness replaces it.
  if (state.type() == CatStateType::Hungry) return;
  // The value counts fullness: Feed raises it and time lowers it, so 0 is a starving cat.
  if (cat.hunger() != 0.0f) {
    SetFreeState(cat, false);
  } else {
    state.setType(CatStateType::Hungry);
    Global::message().RefreshRoomAll();
  }
}

// A memo that is Ready stays until ReadMemo or LevelUp sets the state back to Wait; until then no
// other memo is looked for. If no row qualifies, the timer moves on by a drawn period, which
// spares a table scan at each refresh.
void ModelMgr::CheckMemo(CatInfo& cat, int curSec) {
  CatMemoryInfo& memory = cat.memory;
  if (memory.state != CatMemoryState::Wait || curSec < memory.memoNextSec) return;
  // The candidate of lowest priority; ties go to the earlier row.
  const MemoData* best = nullptr;
  for (const MemoData& memo : Global::data().memoz())
    if (IsMemoCandidate(memo, cat) && (!best || memo.priority < best->priority)) best = &memo;
  if (best) {
    memory.memoId = best->id;
    memory.state = CatMemoryState::Ready;
  } else {
    const MinMaxData& period = Global::data().commonTable().memoPeriodSec;
    memory.memoNextSec = SecondMath::Add(curSec, Range(period.min, period.max));
  }
  Global::message().RefreshRoomAll();
}

bool ModelMgr::IsMemoCandidate(const MemoData& memo, const CatInfo& cat) const {
  const AccountInfo& account = Global::account();
  if (memo.catGroupId != cat.id) return false;
  if (Contains(cat.memory.readMemoz, memo.id)) return false;
  if (!memo.targetCatId.empty() && !Ext::First(account.house.catz, memo.targetCatId)) return false;
  // The table counts grades from 1 and uses 0 for "any grade", while the cat's grade starts at 0:
  // a memo with grade 3 needs a cat with `roomGrade` 2. The match is exact, so a better room does
  // not qualify. The sum is 64-bit and cannot overflow.
  if (memo.roomGrade != 0 && memo.roomGrade != static_cast<std::int64_t>(cat.roomGrade) + 1) return false;
  if (cat.level < memo.catLv) return false;
  return memo.achieveId == 0 || account.hall.IsEnd(memo.achieveId);
}

// `surelyUpdate` skips only the wait for the normal state to run out. A pending event and a due
// one still come first, so a forced call can end in an event.
void ModelMgr::SetFreeState(CatInfo& catInfo, bool surelyUpdate) {
  const int now = GetCurSec();
  CatStateInfo& state = catInfo.state;
  if (state.eventId != 0) {
    if (state.isEvent()) return;
    if (const EventData* event = Ext::First(Global::data().eventz(), state.eventId)) {
      // The event waited while the cat was sick or hungry: show it again.
      state.setType(StateOf(event->type));
      Global::message().RefreshRoomField();
      Global::message().RefreshLobby();
      return;
    }
    DevLog::Error("SetFreeState : cat " + catInfo.id + " waits for event " + std::to_string(state.eventId) +
                  ", which the event table does not have; the event is dropped");
    // Without this reset the cat would stop at the same missing event on each call. Once cleared,
    // the same call goes on to choose a new state.
    state.eventId = 0;
  }
  // Raising an event leaves `eventStateNextSec` in the past. That does no harm, since the pending
  // `eventId` returns earlier, and PlayEvent sets the next time.
  if (now >= state.eventStateNextSec && RaiseEvent(catInfo, now)) return;
  if (!surelyUpdate && now < state.normalStateNextSec) return;
  RotateNormalState(catInfo, now);
}

bool ModelMgr::RaiseEvent(CatInfo& cat, int now) {
  const AccountInfo& account = Global::account();
  std::vector<const EventData*> candidates;
  for (const EventData& event : Global::data().eventz())
    if (event.catId == cat.id && event.unlockCatLv <= cat.level &&
        (event.unlockAchieveId == 0 || account.hall.IsEnd(event.unlockAchieveId)))
      candidates.push_back(&event);
  if (candidates.empty()) {
    // Nothing to raise: wait one event period instead of trying at every refresh.
    const MinMaxData& period = Global::data().commonTable().eventPeriodSec;
    cat.state.eventStateNextSec = SecondMath::Add(now, Range(period.min, period.max));
    DevLog::Warning("SetFreeState : no event for cat " + cat.id + " at level " + std::to_string(cat.level) +
                    "; the next one is due at second " + std::to_string(cat.state.eventStateNextSec));
    return false;
  }
  // Each candidate is equally likely. Range excludes its upper bound, so the index stays inside
  // the list, which is not empty here.
  const EventData& event = *candidates[static_cast<std::size_t>(Range(0, static_cast<int>(candidates.size())))];
  cat.state.setType(StateOf(event.type));
  cat.state.eventId = event.id;
  Global::message().RefreshRoomField();
  Global::message().RefreshLobby();
  return true;
}

void ModelMgr::RotateNormalState(CatInfo& cat, int now) {
  std::vector<const CatStateData*> normals;
  for (const CatStateData& row : Global::data().catState())
    if (row.isNormalState()) normals.push_back(&row);
  // Weighted by `prob`: with 50, 30 and 20 a draw of 60 passes the first sum (50) and falls below
  // the second (80), so the second row wins. The current state can be drawn again. The result
  // points at a list element that is itself a pointer, hence the double dereference below.
  const CatStateData* const* picked = GetRandomObj(normals, [](const CatStateData* row) { return row->prob; });
  if (!picked) StateLookup::Fail("the cat-state table has no normal state with a positive prob");
  const CatStateData& row = **picked;
  cat.state.normalStateNextSec = SecondMath::Add(now, Range(row.durationMin, row.durationMax));
  cat.state.setType(row.id);
  Global::message().RefreshRoomField();
}

bool ModelMgr::PlayEvent(const std::string& catId, int selectionIndex) {
  AccountInfo& account = Global::account();
  CatInfo& cat = StateLookup::Find(account.house.catz, catId, "cat");
  if (!cat.state.isEvent()) return false;
  const EventData* event = Ext::First(Global::data().eventz(), cat.state.eventId);
  if (!event) {
    DevLog::Error("PlayEvent : cat " + catId + " has no event of the table to play (event " +
                  std::to_string(cat.state.eventId) + ")");
    return false;
  }
  if (event->type == EventType::Walk) {
    cat.exp.walkCount = SecondMath::Add(cat.exp.walkCount, 1);
    IncAchieveAmmount(AchieveTargetType::C_WalkCount, &cat, 1);
    PickFriendsAndHobby(cat);
  } else {
    cat.exp.talkCount = SecondMath::Add(cat.exp.talkCount, 1);
    IncAchieveAmmount(AchieveTargetType::C_TalkCount, &cat, 1);
  }
  // An index outside the answers only forgoes the heart reward; the event still counts as played.
  if (selectionIndex >= 0 && static_cast<std::size_t>(selectionIndex) < event->choisez.size())
    ChangeHeart(event->choisez[static_cast<std::size_t>(selectionIndex)].reward, &cat);

  const int now = GetCurSec();
  const MinMaxData& period = Global::data().commonTable().eventPeriodSec;
  const int d = Range(period.min, period.max);
  // Both the id and the timer must change before SetFreeState. With the old id it would return at
  // once and leave the cat in the finished event; with the old timer it could raise another event
  // straight away.
  cat.state.eventId = 0;
  cat.state.eventStateNextSec = SecondMath::Add(now, d);
  SetFreeState(cat, true);
  account.Save();
  Global::message().RefreshForReward();
  return true;
}

void ModelMgr::PickFriendsAndHobby(CatInfo& cat) {
  // The other living cats and one empty entry ("no friend").
  std::vector<std::string> friends;
  for (const CatInfo* other : Global::account().house.GetLiveCatz())
    if (other->id != cat.id) friends.push_back(other->id);
  friends.emplace_back();
  const auto best = static_cast<std::size_t>(Range(0, static_cast<int>(friends.size())));
  cat.favorite.bestFriendId = friends[best];
  // Removing the best friend keeps the same cat from being drawn as the worst one. With two other
  // cats there are three entries for the first draw and two for the second; a cat living alone
  // gets neither friend.
  friends.erase(friends.begin() + static_cast<std::ptrdiff_t>(best));
  std::string worst;
  if (!friends.empty()) worst = friends[static_cast<std::size_t>(Range(0, static_cast<int>(friends.size())))];
  // A draw that lands on one of the two excluded cats is not repeated; it leaves the cat without a
  // worst friend.
  cat.favorite.worstFriendId = IsFriendToAll(cat.id) || IsFriendToAll(worst) ? std::string() : worst;

  const CatData& row = StateLookup::Bound(cat.data(), "cat", cat.id);
  // An empty hobby list gives index 0, because Range returns its minimum for an empty range.
  cat.favorite.hobbyIndex = Range(0, static_cast<int>(row.stringGroup.hobbyz.size()));
}

void ModelMgr::ReadMemo(const std::string& catId) {
  AccountInfo& account = Global::account();
  CatInfo& cat = StateLookup::Find(account.house.catz, catId, "cat");
  if (!account.IsEnableReadMemo(cat)) return;
  const int now = GetCurSec();
  const MinMaxData& period = Global::data().commonTable().memoPeriodSec;
  const int d = Range(period.min, period.max);
  // Must come before the id is cleared. This list is what stops IsMemoCandidate from offering the
  // memo again; a memo dropped by LevelUp is not added to it and can come back.
  cat.memory.readMemoz.push_back(cat.memory.memoId);
  cat.memory.memoId = 0;
  cat.memory.memoNextSec = SecondMath::Add(now, d);
  cat.memory.state = CatMemoryState::Wait;
  IncAchieveAmmount(AchieveTargetType::C_GainMemoCount, &cat, 1);
  account.Save();
  Global::message().RefreshForMemo();
}

}  // namespace lm
