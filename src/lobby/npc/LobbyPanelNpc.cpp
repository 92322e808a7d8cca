/*
 * Connects each visitor's toggle to its panel and keeps the toggles in step with the account.
 * OnStart has to run first: it fills the panel list that Refresh and IsShown walk, and assigns the
 * hooks that the newsboys, the cat god and the peddler call. From then on a toggle turned on leads
 * to its panel's Click.
 */
#include "lobby/npc/LobbyPanelNpc.h"

#include <utility>

#include "core/Global.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {

void LobbyPanelNpc::OnStart() {
  // Unbound widgets throw here, naming their paths.
  const std::pair<Toggle*, LobbyPanelNpcBase*> visitorz[] = {
      {&*butlerToggle, &*butler},           {&*catGodToggle, &*catGod},
      {&*peddlerToggle, &*peddler},         {&*newsboyGemToggle, &*newsboyGem},
      {&*newsboyGoldToggle, &*newsboyGold}, {&*newsboyHeartToggle, &*newsboyHeart},
  };
  m_npcPanelz.clear();
  for (const auto& [toggle, visitor] : visitorz) {
    // A plain pointer is taken for the listener, because a lambda cannot capture a structured
    // binding before C++20.
    LobbyPanelNpcBase* panel = visitor;
    toggle->onValueChanged().AddListener([panel](bool on) {
      if (on) panel->Click();
    });
    m_npcPanelz.push_back(panel);
  }
  for (LobbyPanelNewsboyBase* newsboy : {static_cast<LobbyPanelNewsboyBase*>(&*newsboyGem),
                                         static_cast<LobbyPanelNewsboyBase*>(&*newsboyGold),
                                         static_cast<LobbyPanelNewsboyBase*>(&*newsboyHeart)})
  {
    newsboy->showAds = [] { Global::model().ShowAds(); };
    newsboy->closeVisitors = [this] { npcToggleGroup->SetAllTogglesOff(); };
  }
  const auto message = [this](LocalePreserveKey key) { openSystemMsg(key); };
  catGod->openSystemMsg = message;
  peddler->openSystemMsg = message;
}

void LobbyPanelNpc::ShowWhile(Toggle& toggle, bool present) {
  SceneObject& obj = *toggle.sceneObject();
  if (present) {
    obj.SetActive(true);
    return;
  }
  // Hiding alone would leave the toggle on, and a visitor who comes back would appear already
  // chosen.
  toggle.SetIsOn(false);
  obj.SetActive(false);
}

void LobbyPanelNpc::Refresh() {
  const LobbyInfo& lobby = Global::account().lobby;
  ShowWhile(*newsboyGemToggle, lobby.newsboyLastType == NpcType::GemBoy);
  ShowWhile(*newsboyGoldToggle, lobby.newsboyLastType == NpcType::GoldBoy);
  ShowWhile(*newsboyHeartToggle, lobby.newsboyLastType == NpcType::HeartBoy);
  ShowWhile(*catGodToggle, lobby.isCatGodOpened);
  ShowWhile(*peddlerToggle, lobby.isPedderOpened);
  for (LobbyPanelNpcBase* panel : m_npcPanelz) panel->Refresh();
}

bool LobbyPanelNpc::IsShown(NpcType npcType) const {
  // Until OnStart has filled the list, the answer is false for every type.
  for (const LobbyPanelNpcBase* panel : m_npcPanelz)
    if (panel->npcType() == npcType) return panel->sceneObject()->activeInHierarchy();
  return false;
}

}  // namespace lm
