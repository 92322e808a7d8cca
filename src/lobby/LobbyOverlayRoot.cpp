/*
 * Flattens the doors of the storeys into one list at start, so that door i stands for the
 * account's cat i. Refresh hands the cats to the doors, and a tap reads back the cat of its door.
 */
#include "lobby/LobbyOverlayRoot.h"

#include "core/Global.h"
#include "state/AccountInfo.h"
#include "ui/BalanceText.h"

namespace lm {

void LobbyOverlayRoot::OnStart() {
  BaseOverlay::OnStart();
  m_doorz.clear();
  for (const auto& floor : floorz)
    for (const auto& door : floor->doorz) m_doorz.push_back(door.get());
  for (std::size_t i = 0; i < m_doorz.size(); ++i) m_doorz[i]->catSlotBtn->onClick().AddListener([this, i] { OnClickDoor(i); });
}

void LobbyOverlayRoot::OnClickQuit() { panelQuit->Open(); }

void LobbyOverlayRoot::Refresh() {
  BalanceText::Show(*gemText, *goldText, *heartText);
  npc->Refresh();
  std::vector<CatInfo>& catz = Global::account().house.catz;
  // With 5 cats, doors 0 to 4 get one and door 5 onward gets null, which a tap then ignores.
  for (std::size_t i = 0; i < m_doorz.size(); ++i) m_doorz[i]->SetCatInfo(i < catz.size() ? &catz[i] : nullptr);
  RefreshComponent();
}

void LobbyOverlayRoot::OnClickDoor(std::size_t i) {
  const CatInfo* cat = i < m_doorz.size() ? m_doorz[i]->catInfo() : nullptr;
  if (!cat || cat->level <= 0) return;  // unlocking and the closed-door notice come with the lobby screens
  if (onOpenRoom) onOpenRoom(*cat);
}

}  // namespace lm
