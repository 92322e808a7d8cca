/*
 * Picks the achievements worth showing from the account, ready ones ahead of running ones, and
 * fills the slots with copies, so a change in the account shows only after the next Refresh.
 */
#include "room/manage/RoomPanelAchieve.h"

#include <algorithm>

#include "core/Global.h"
#include "state/AccountInfo.h"

namespace lm {

std::vector<AchieveInfo> RoomPanelAchieve::ListOf(AccountInfo& account) {
  std::vector<AchieveInfo> ready;
  std::vector<AchieveInfo> running;
  for (const AchieveInfo& entry : account.hall.achievez) {
    // the start test restarts an ended chain achievement, so it lists again as running
    const bool isReady = account.IsEnableFinishAchieve(entry.id);
    const bool isRunning = account.IsEnableStartAchieve(entry.id);
    // An entry that passes both tests is listed once, as ready. The copy is made after the tests,
    // so it includes what a restart changed in the entry.
    if (isReady) ready.push_back(entry);
    else if (isRunning) running.push_back(entry);
  }
  ready.insert(ready.end(), running.begin(), running.end());
  return ready;
}

void RoomPanelAchieve::OnStart() {
  for (auto& slot : slotz.items()) slot->onFinished = [this](int id) { onFinished(id); };
}

void RoomPanelAchieve::Refresh() {
  scrollRect->SetVerticalNormalizedPosition(1);
  const std::vector<AchieveInfo> list = ListOf(Global::account());
  slotz.Fill(list, [this](RoomPanelAchieveSlot& slot, const AchieveInfo& info) {
    slot.SetInfo(info);
  });
}

}  // namespace lm
