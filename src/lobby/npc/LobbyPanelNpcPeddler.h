#pragma once

#include "data/LocalePreserveKey.h"
#include "engine/scene/Text.h"
#include "engine/scene/ToggleGroup.h"
#include "lobby/npc/LobbyPanelNpcBase.h"
#include "room/shop/PanelProductSelection.h"
#include "room/shop/PanelProductSlot.h"
#include "ui/Hook.h"

namespace lm {

class ProductInfo;

// The peddler: his nine goods (lobby.peddlerProductz), the detail panel of the chosen one with its
// buy button, and the time left before he leaves.
class LobbyPanelNpcPeddler : public LobbyPanelNpcBase {
 public:
  Widget<PanelProductSelection> selection{this, "pnl_ItemInfo"};
  WidgetArray<PanelProductSlot> slotz{this, "menu_goods"};
  Widget<ToggleGroup> toggleGroup{this, "menu_goods"};
  Widget<Text> refreshSecText{this, "txt_RemainTime"};
  // The lobby's message dialog, for a good the player cannot pay (wired by the visitor area).
  Hook<void(LocalePreserveKey key)> openSystemMsg{this, "openSystemMsg"};

  void OnStart() override;
  void OnUpdate() override;
  NpcType npcType() const override { return NpcType::Peddler; }
  int speakSeed() const override;
  // Draws the goods while the peddler is in the house; slots beyond his goods close.
  void Refresh() override;
  // The line, then a fresh choice: no good chosen, the detail panel closed.
  void Click() override;
  // Every goods toggle off, no good chosen.
  void ReIndex();

  int selectedIndex() const { return m_index; }

 private:
  void OnSelect(int index);
  void OnBuy();
  // The good of slot `index`; null outside the peddler's goods.
  static const ProductInfo* ProductAt(int index);

  int m_index = 0;
};

}  // namespace lm
