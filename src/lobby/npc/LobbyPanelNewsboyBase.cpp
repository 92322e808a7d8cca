/*
 * Runs the newsboy's video button and his countdown, whose end is worked out afresh from the
 * account on each update.
 */
#include "lobby/npc/LobbyPanelNewsboyBase.h"

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "engine/scene/ToggleGroup.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {

void LobbyPanelNewsboyBase::OnStart() {
  // A callback set before start is kept.
  if (!showAds) showAds = [] { Global::model().ShowAds(); };
  okBtn->onClick().AddListener([this] { OnOk(); });
}

void LobbyPanelNewsboyBase::OnOk() {
  showAds();
  if (npcToggleGroup) npcToggleGroup->SetAllTogglesOff();
}

void LobbyPanelNewsboyBase::OnUpdate() {
  const LobbyInfo& lobby = Global::account().lobby;
  // The minutes are widened before the multiplication: last second 1000 plus 30 minutes gives
  // 2800.
  ShowTimeLeft(*refreshSecText, std::int64_t{lobby.newsboyLastSec} + std::int64_t{Global::data().commonTable().newsboy.disappearMin} * 60);
}

int LobbyPanelNewsboyBase::speakSeed() const { return Global::account().lobby.newsboySpeak.seed; }

}  // namespace lm
