/*
 * Decides which shortcut buttons are visible and forwards their presses to the hooks. Refresh
 * reads the room's cat and the account afresh and keeps no state between calls, so it has to run
 * again after either changes. The job and achievement results also drive the tab dots, which
 * therefore agree with the buttons.
 */
#include "room/RoomPanelShortcut.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "data/MemoData.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"

namespace lm {
namespace {

void Show(Button& button, bool shown) { button.sceneObject()->SetActive(shown); }

// The memo a cat has ready; throws when the record is missing.
const MemoData& ReadyMemo(const CatInfo& cat) {
  // The lookup goes by the cat's current memoId, so call this only while that cat has a memo
  // ready.
  const MemoData* memo = LoadableDataExtension::First(Global::data().memoz(), cat.memory.memoId);
  if (!memo) throw std::runtime_error("Cat " + cat.id + " has memo " + std::to_string(cat.memory.memoId) + " ready, which the memo table lacks");
  return *memo;
}

}  // namespace

void RoomPanelShortcut::OnStart() {
  // Visitors are met in the lobby, so their buttons share the lobby button's action.
  for (Button* b : {lobbyButton.get(), peddlerButton.get(), adsButton.get(), catGodButton.get()})
    b->onClick().AddListener([this] { OnClickOpenLobby(); });
  for (Button* b : {memoButton.get(), memoryButton.get()}) b->onClick().AddListener([this] { OnClickReadMemo(); });
  jobButton->onClick().AddListener([this] { OnClickJob(); });
  achieveButton->onClick().AddListener([this] { OnClickAchieve(); });
}

void RoomPanelShortcut::Refresh() {
  const CatInfo* cat = curCat();
  // No cat, or a cat without a ready memo, gives None, which hides both memo buttons. The state is
  // tested first so that the throwing lookup runs only for a ready memo.
  const MemoType memoType = cat && cat->memory.state == CatMemoryState::Ready ? ReadyMemo(*cat).type : MemoType::None;
  Show(*memoButton, memoType == MemoType::NormalMemo);
  Show(*memoryButton, memoType == MemoType::MemoryMemo);
  const AccountInfo& account = Global::account();
  Show(*peddlerButton, account.lobby.isPedderOpened);
  Show(*adsButton, account.lobby.newsboyLastType != NpcType::None);
  Show(*catGodButton, account.lobby.isCatGodOpened);
  const auto& jobz = account.office.jobz;
  // One job that can be finished is enough; an empty list gives false and hides the button.
  const bool jobFinished =
      std::any_of(jobz.begin(), jobz.end(), [&](const JobInfo& j) { return account.IsEnableFinishJob(j); });
  Show(*jobButton, jobFinished);
  const auto& achievez = account.hall.achievez;
  const bool goalReady =
      std::any_of(achievez.begin(), achievez.end(), [&](const AchieveInfo& a) { return account.IsEnableFinishAchieve(a.id); });
  Show(*achieveButton, goalReady);
  showTabDots(jobFinished, goalReady);
}

void RoomPanelShortcut::OnClickOpenLobby() { openLobby(); }

void RoomPanelShortcut::OnClickReadMemo() {
  const CatInfo* cat = curCat();
  if (!cat) return;
  // The letter is opened before the rule runs, because the memo is found through the cat's memory,
  // which the rule updates.
  openLetter(ReadyMemo(*cat));
  Global::model().ReadMemo(cat->id);
}

void RoomPanelShortcut::OnClickJob() { selectJob(); }

void RoomPanelShortcut::OnClickAchieve() { selectAchieve(); }

}  // namespace lm
