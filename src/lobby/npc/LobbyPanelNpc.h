#pragma once

#include <vector>

#include "data/Enums.h"
#include "data/LocalePreserveKey.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "lobby/npc/LobbyPanelNewsboyGem.h"
#include "lobby/npc/LobbyPanelNpcButler.h"
#include "lobby/npc/LobbyPanelNpcCatGod.h"
#include "lobby/npc/LobbyPanelNpcNewsboyGold.h"
#include "lobby/npc/LobbyPanelNpcNewsboyHeart.h"
#include "lobby/npc/LobbyPanelNpcPeddler.h"
#include "ui/Hook.h"
#include "ui/PanelBase.h"

namespace lm {

// The lobby's visitor area at "Root/pnl_npczone": one toggle per visitor (one toggle group on the
// area's own object) and, under each, the visitor's panel, which the layout shows while the toggle
// is on. Turning a toggle on picks the visitor's line.
class LobbyPanelNpc : public PanelBase {
 public:
  Widget<Toggle> butlerToggle{this, "btn_butler"};
  Widget<Toggle> catGodToggle{this, "btn_catgod"};
  Widget<Toggle> peddlerToggle{this, "btn_peddler"};
  Widget<Toggle> newsboyGemToggle{this, "btn_newsboy_gem"};
  Widget<Toggle> newsboyGoldToggle{this, "btn_newsboy_gold"};
  Widget<Toggle> newsboyHeartToggle{this, "btn_newsboy_heart"};
  Widget<LobbyPanelNpcButler> butler{this, "btn_butler/pnl_buttler"};
  Widget<LobbyPanelNpcCatGod> catGod{this, "btn_catgod/pnl_catgod"};
  Widget<LobbyPanelNpcPeddler> peddler{this, "btn_peddler/pnl_peddler"};
  Widget<LobbyPanelNewsboyGem> newsboyGem{this, "btn_newsboy_gem/pnl_newboy_gem"};
  Widget<LobbyPanelNpcNewsboyGold> newsboyGold{this, "btn_newsboy_gold/pnl_newboy_gold"};
  Widget<LobbyPanelNpcNewsboyHeart> newsboyHeart{this, "btn_newsboy_heart/pnl_newboy_heart"};
  Widget<ToggleGroup> npcToggleGroup{this};
  // The lobby's message dialog, for the visitors' refusals (wired by the lobby overlay).
  Hook<void(LocalePreserveKey key)> openSystemMsg{this, "openSystemMsg"};

  // Wires the visitors' hooks: the message dialog, the newsboys' video and the toggles they close.
  void OnStart() override;
  // Shows the toggles of the visitors in the house (the butler's is never touched; a departed
  // visitor's toggle is switched off and hidden), then redraws every visitor panel.
  void Refresh();
  // Whether the panel of `npcType` is active in the hierarchy (false for a type without a panel).
  bool IsShown(NpcType npcType) const;

  // The six visitor panels: butler, cat god, peddler, gem, gold and heart newsboy.
  const std::vector<LobbyPanelNpcBase*>& npcPanelz() const { return m_npcPanelz; }

 private:
  // Shows the toggle while `present`; otherwise switches it off and hides it.
  static void ShowWhile(Toggle& toggle, bool present);

  std::vector<LobbyPanelNpcBase*> m_npcPanelz;
};

}  // namespace lm
