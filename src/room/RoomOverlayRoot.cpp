/*
 * Ties the room interface together and keeps it in step with the cat on display. OnStart wires the
 * panels and dialogs through WireOpeners, so that a sub-panel reaches the cat or another dialog by
 * a hook instead of knowing its neighbours. The refresh methods push state the other way:
 * RefreshAll redraws the tabs, the cat's texts, the gauge and the balances, while the partial ones
 * redraw only their share. The cat comes from curCat, which may be null, so the public refreshes
 * test it before they call ShowCatTexts or ShowLevelGauge.
 */
#include "room/RoomOverlayRoot.h"

#include <stdexcept>
#include <string>

#include "core/Global.h"
#include "data/CatData.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/LoadableDataExtension.h"
#include "data/MemoData.h"
#include "messages/RewardInfo.h"
#include "room/dialogs/PocketInfo.h"
#include "state/CatInfo.h"
#include "ui/BalanceText.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomOverlayRoot::OnStart() {
  BaseOverlay::OnStart();
  WireOpeners();
  // Only switching the tab on acts here; switching it off passes through with no effect.
  invenButton->onValueChanged().AddListener([this](bool on) {
    if (on) bottomInven->Open();
  });
}

// The panels, dialogs and lists that show the room's cat or open another dialog get both from
// here.
void RoomOverlayRoot::WireOpeners() {
  // Asks for the cat at each call instead of keeping a pointer, so the panels follow a change of
  // room without being wired again.
  const auto cat = [this]() -> const CatInfo* { return curCat(); };
  const auto message = [this](LocalePreserveKey key) { confirmSystemMsg->DoConfirm(key); };
  panelShortcut->curCat = cat;
  // The overlay's own hook is looked up when the shortcut fires, so it may be set after this line
  // has run.
  panelShortcut->openLobby = [this] { openLobby(); };
  panelShortcut->openLetter = [this](const MemoData& memo) { confirmLetter->DoConfirm(memo); };
  panelShortcut->selectJob = [this] { SelectJob(); };
  panelShortcut->selectAchieve = [this] { SelectAchieve(); };
  panelLevelUp->openLevelUp = [this](const CatInfo& c) { confirmLevelUp->DoConfirm(c); };
  RoomPanelBottomInvenSelection& selection = *bottomInven->selection;
  selection.curCat = cat;
  selection.openSpeak = [this](const ConfirmSpeakInfo& info) { confirmSpeak->DoConfirm(info); };
  selection.openRename = [this](const ItemSlotInfo& item) { confirmName->DoConfirm(item); };
  selection.openResell = [this](const std::string& itemId) { confirmReward->DoConfirmResell(itemId); };
  bottomShop->showMessage = message;
  bottomShop->openPreview = [this](const ItemData& item) { confirmPreview->DoConfirm(item); };
  bottomShop->openPlaceNow = [this](const ItemData& item) { confirmPlaceNow->DoConfirm(item); };
  panelShortcut->showTabDots = [this](bool jobFinished, bool goalReady) { ShowTabDots(jobFinished, goalReady); };
  panelShopReset->showMessage = message;
  // Talk and walk share the hooks of their base class; the casts give the list one element type,
  // so one loop can wire both.
  for (RoomConfirmEvent* event : {static_cast<RoomConfirmEvent*>(confirmTalk.get()), static_cast<RoomConfirmEvent*>(confirmWalk.get())}) {
    event->curCat = cat;
    event->openReward = [this](const RewardInfo& reward) { confirmReward->DoConfirm(reward); };
    event->openRefusal = [this](LocalePreserveKey reason) { confirmSystemMsg->DoConfirm(reason); };
  }
  confirmFood->curCat = cat;
  confirmPreview->curCat = cat;
  confirmName->curCat = cat;
  confirmToy->curCat = cat;
  confirmPlaceNow->curCat = cat;
  // Last link of a chain: the level-up sheet opens the question, and its success opens the news,
  // built from the cat as it stands at that moment.
  confirmLevelUp->onLevelledUp = [this](const CatInfo& c) { confirmLevelUpDone->DoConfirm(LevelUpNews::Of(c)); };
  profile->foodList->onReplay = [this](const ItemData& item) { confirmFood->DoConfirm(item); };
  profile->letterList->onOpenLetter = [this](const MemoData& memo) { confirmLetter->DoConfirm(memo); };
  bottomJob->openReward = [this](int jobId) { confirmReward->DoConfirmJob(jobId); };
  bottomManage->achieve->onFinished = [this](int achieveId) { confirmReward->DoConfirmAchieve(achieveId); };
}

void RoomOverlayRoot::OnOpened() {
  panelLevelUp->Close();
  bottomJob->Close();
  bottomInven->Close();
  bottomShop->Close();
}

void RoomOverlayRoot::OnClickQuit() { panelQuit->Open(); }

void RoomOverlayRoot::SelectInven() { invenButton->SetIsOn(true); }
void RoomOverlayRoot::SelectJob() { jobButton->SetIsOn(true); }

void RoomOverlayRoot::SelectAchieve() {
  // The achievement button lies inside the management tab's panel, so the tab is switched on first
  // and the button after it.
  manageButton->SetIsOn(true);
  achieveButton->SetIsOn(true);
}

void RoomOverlayRoot::TogglesOff() { toggleGroup->SetAllTogglesOff(); }

void RoomOverlayRoot::RefreshTopPanelCurrency() {
  BalanceText::Show(*panelTopBar->gemText, *panelTopBar->goldText, *panelTopBar->heartText);
}

void RoomOverlayRoot::ShowCatTexts(CatInfo& cat) {
  profile->SetCatInfo(cat);
  const CatData* data = cat.data();
  // Tested before the table row is read below; by then the profile already holds the cat, so a
  // throw leaves the top bar with its former texts.
  if (!data) throw std::runtime_error("Cat " + cat.id + " is not bound to the cat table");
  ViewExtension::LoadText(*panelTopBar->roomNoText, std::string_view(data->stringGroup.number));
  ViewExtension::SetLocaleText(*panelTopBar->catNameText, cat.GetCatName());
  panelTopBar->lvText->SetText(std::to_string(cat.level));
  panelTopBar->SetCat(&cat);
}

void RoomOverlayRoot::ShowLevelGauge(const CatInfo& cat) {
  const float rate = cat.GetLevelUpRate();
  panelTopBar->expGage->SetFillAmount(rate);
  panelTopBar->expText->SetText(ViewUtil::GetRateText(rate));
  // A full gauge alone does not glow: at rate 1.0 a cat with no next level data shows a full bar
  // and no glow, and at 0.99 the glow is off in either case.
  panelTopBar->levelGlow->SetActive(rate >= 1.0f && cat.GetNextLevelUpData());
  panelLevelUp->SetCatInfo(cat);
}

void RoomOverlayRoot::RefreshCatProfile() {
  if (CatInfo* cat = curCat()) ShowCatTexts(*cat);
}

void RoomOverlayRoot::RefreshLevelUpCondition() {
  if (const CatInfo* cat = curCat()) ShowLevelGauge(*cat);
}

void RoomOverlayRoot::RefreshAll() {
  bottomJob->Refresh();
  bottomInven->Refresh();
  bottomShop->Refresh();
  bottomManage->Refresh();
  bottomCharge->Refresh();
  panelShortcut->Refresh();
  // Without a cat just these two steps are skipped; the tabs above and the balances below are
  // still redrawn.
  if (CatInfo* cat = curCat()) {
    ShowCatTexts(*cat);
    ShowLevelGauge(*cat);
  }
  RefreshTopPanelCurrency();
  RefreshComponent();
}

// Expects the item's effect to be applied already, since it only shows results. The argument
// resultArg matters for gold and gem pockets alone, where it goes into the dialog's PocketInfo;
// the other uses ignore it.
void RoomOverlayRoot::UseItem(const std::string& itemId, int resultArg) {
  const ItemData* item = LoadableDataExtension::First(Global::data().item(), itemId);
  if (!item) throw std::runtime_error("Item [" + itemId + "] is not in the item table");
  switch (item->useType) {
    case ItemUseType::Food: confirmFood->DoConfirm(*item); break;
    case ItemUseType::Toy: confirmToy->DoConfirm(*item); break;
    case ItemUseType::Heal: confirmHeal->DoConfirm(*item); break;
    case ItemUseType::GetGold: confirmGold->DoConfirm(PocketInfo(*item, resultArg)); break;
    case ItemUseType::GetGem: confirmGem->DoConfirm(PocketInfo(*item, resultArg)); break;
    // No dialog for the remaining uses, yet the refreshes after the switch still run for them.
    default: break;
  }
  RefreshTopPanelCurrency();
  RefreshCatProfile();
  RefreshLevelUpCondition();
  bottomInven->Refresh();
}

bool RoomOverlayRoot::IsDialogShown() const {
  // Looks at the direct children of the layer and at their own active flag. The quit and
  // shop-reset pop-ups sit in the same layer, so they count as dialogs too.
  for (const auto& child : dialogLayer->children())
    if (child->activeSelf()) return true;
  return false;
}

void RoomOverlayRoot::ShowTabDots(bool jobFinished, bool goalReady) {
  jobDot->SetActive(jobFinished);
  manageDot->SetActive(goalReady);
}

}  // namespace lm
