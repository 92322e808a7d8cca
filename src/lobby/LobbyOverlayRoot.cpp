/*
 * Joins the lobby's panels and doors to the account and the game model. OnStart wires doors,
 * pop-ups and buttons to the handlers here, which open or close panels or change the account
 * through the model; Refresh then copies the account back to the screen. Refresh also gives the
 * doors pointers into the account's cat list, so it has to run again once that list is rebuilt or
 * replaced.
 */
#include "lobby/LobbyOverlayRoot.h"

#include "core/Global.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/GameClock.h"
#include "state/PrefsKey.h"
#include "state/SavedText.h"
#include "ui/TutorialMarker.h"
#include "ui/UiServices.h"

namespace lm {

void LobbyOverlayRoot::OnStart() {
  BaseOverlay::OnStart();
  // Emptied first so that another start cannot list a door twice, which would shift the indices
  // Refresh and door(i) use.
  doorz.clear();
  for (const auto& floor : floorz)
    for (const auto& door : floor->doorz) {
      door->openNotice = [this] { OpenNotice(); };
      door->openUnlock = [this](const CatInfo& cat) { OpenPopupCatUnlock(cat); };
      door->openRoom = [this](const CatInfo& cat) { OpenRoom(cat); };
      doorz.push_back(door.get());
    }
  unlockCat->onUnlocked = [this] { OnUnlocked(unlockCat->catId()); };
  npc->openSystemMsg = [this](LocalePreserveKey key) { OpenSystemMsg(key); };
  testClearBtn->sceneObject()->SetActive(UiServices::Get().dev);
  testClearBtn->onClick().AddListener([this] { ResetAccount(); });
  inputName->SetReturnFunc([this](const std::string& name) { OnNameEntered(name); });
  // A player who replays the tutorial keeps the name: the entry offers it, OK confirms it.
  if (const std::string& name = Global::account().hall.playerName; !name.empty()) inputName->inputField->SetText(name);
  ArmWelcome();
}

// A player still at the first start's name entry has no house to hear about yet.
void LobbyOverlayRoot::ArmWelcome() {
  const AccountInfo& account = Global::account();
  if (account.hall.playerName.empty()) return;
  // The refresh seconds must be taken before the first catch-up changes them, because the card
  // waits until the house's value differs from the one given here.
  welcome->Arm(GameClock::GetCurSec(), account.house.lastRefreshSec, account.shop.lastRefreshSec);
}

void LobbyOverlayRoot::OnClickQuit() { panelQuit->Open(); }

void LobbyOverlayRoot::OpenPopupCatUnlock(const CatInfo& cat) {
  unlockCat->Open();
  unlockCat->SetCatInfo(cat);
}

void LobbyOverlayRoot::OpenNotice() { notice->Open(); }

void LobbyOverlayRoot::ReturnPanel() {
  unlockCat->Close();
  notice->Close();
}

void LobbyOverlayRoot::OnUnlocked(const std::string& catId) {
  ReturnPanel();
  // The hook runs after a press whether or not the level rose, so the level decides: a cat still
  // at 0 gets no move-in scene.
  for (const CatInfo& cat : Global::account().house.catz)
    if (cat.id == catId && cat.level > 0) moveIn->Show(cat);
}

void LobbyOverlayRoot::OpenRoom(const CatInfo& cat) {
  onOpenRoom(cat);
}

void LobbyOverlayRoot::ResetAccount() {
  // The old account stays readable under a key of its own, as a damaged save does.
  const std::string old = SavedText::Read(PrefsKey::ACCOUNT);
  if (!old.empty()) SavedText::KeepAside(PrefsKey::ACCOUNT, "reset", old);
  AccountInfo::Util::Clear();
  // The armed seconds belong to the old account. Left armed, the card would take a different
  // refresh time in the new account for a catch-up and open.
  welcome->Disarm();
  Global::model().Init();
  Refresh();
}

void LobbyOverlayRoot::OnNameEntered(const std::string& name) {
  Global::model().ChangePlayerName(name);
  TutorialMarker::Finish(*tutorialName);
}

void LobbyOverlayRoot::Refresh() {
  const MoneyInfo& money = Global::account().money;
  topBar->SetGem(money.gemBalance());
  topBar->SetGold(money.goldBalance());
  topBar->SetHeart(money.heart());
  npc->Refresh();
  const std::vector<CatInfo>& catz = Global::account().house.catz;
  // Cat i goes to door i. With 3 cats and 5 doors, doors 3 and 4 get null and look closed.
  for (std::size_t i = 0; i < doorz.size(); ++i) doorz[i]->ApplyCatInfo(i < catz.size() ? &catz[i] : nullptr);
  RefreshComponent();
}

}  // namespace lm
