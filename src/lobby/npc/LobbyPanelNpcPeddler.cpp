/*
 * Runs the peddler's shop: turning a goods toggle on stores its index and fills the detail panel,
 * and the buy button acts on that index. m_index is the state that joins the two steps, and
 * ProductAt checks it against the account's current goods at each use.
 */
#include "lobby/npc/LobbyPanelNpcPeddler.h"

#include <cstddef>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {

void LobbyPanelNpcPeddler::OnStart() {
  for (std::size_t i = 0; i < slotz.size(); ++i)
    slotz[i].toggle->onValueChanged().AddListener([this, i](bool on) {
      if (on) OnSelect(static_cast<int>(i));
    });
  selection->buyButton->onClick().AddListener([this] { OnBuy(); });
}

// A sold-out good is still the chosen one, but the detail panel keeps what it showed.
void LobbyPanelNpcPeddler::OnSelect(int index) {
  m_index = index;
  const ProductInfo* product = ProductAt(index);
  if (!product || product->isSoldOut) return;
  selection->SetProduct(*product);
  selection->Open();
}

// Too little money keeps the detail panel open and calls no rule.
void LobbyPanelNpcPeddler::OnBuy() {
  const ProductInfo* product = ProductAt(m_index);
  if (!product) return;
  if (Global::account().IsEnableBuyProduct(*product)) {
    Global::model().BuyAtPeddler(m_index);
    selection->Close();
  } else {
    openSystemMsg(LocalePreserveKey::LACK_CURRENCY);
  }
  ReIndex();
}

// The pointer leads into the account's own list, so it holds only until that list changes. Keep
// the index and ask again rather than storing the pointer.
const ProductInfo* LobbyPanelNpcPeddler::ProductAt(int index) {
  const auto& productz = Global::account().lobby.peddlerProductz;
  if (index < 0 || static_cast<std::size_t>(index) >= productz.size()) return nullptr;
  return &productz[static_cast<std::size_t>(index)];
}

void LobbyPanelNpcPeddler::Click() {
  LobbyPanelNpcBase::Click();
  ReIndex();
  selection->Close();
}

void LobbyPanelNpcPeddler::ReIndex() {
  toggleGroup->SetAllTogglesOff();
  // ProductAt turns -1 into null, so OnBuy does nothing until a good is chosen. Switching the
  // toggles off does not undo this, because their listeners react only to being turned on.
  m_index = -1;
}

void LobbyPanelNpcPeddler::Refresh() {
  const AccountInfo& account = Global::account();
  if (!account.lobby.isPedderOpened) return;
  const auto& productz = account.lobby.peddlerProductz;
  for (std::size_t i = 0; i < slotz.size(); ++i) {
    // With 7 goods and 9 slots, slots 7 and 8 are closed; without this test they would read past
    // the end of the goods.
    if (i >= productz.size()) {
      slotz[i].Close();
      continue;
    }
    slotz[i].Open();
    slotz[i].Refresh(productz[i], account.IsEnableBuyProduct(productz[i]), false);
  }
}

void LobbyPanelNpcPeddler::OnUpdate() {
  const LobbyInfo& lobby = Global::account().lobby;
  ShowTimeLeft(*refreshSecText, std::int64_t{lobby.peddlerLastSec} + std::int64_t{Global::data().commonTable().peddler.disappearMin} * 60);
}

int LobbyPanelNpcPeddler::speakSeed() const { return Global::account().lobby.peddlerSpeak.seed; }

}  // namespace lm
