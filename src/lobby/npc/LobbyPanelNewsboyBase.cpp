/*
 * Runs the panel shared by the three newsboys: a press on the button calls the two hooks that the
 * visitor area assigned, each frame redraws the countdown, and Refresh writes the pay line for the
 * type that the subclass reports.
 */
#include "lobby/npc/LobbyPanelNewsboyBase.h"

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "state/AccountInfo.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void LobbyPanelNewsboyBase::OnStart() {
  okBtn->onClick().AddListener([this] { OnOk(); });
}

void LobbyPanelNewsboyBase::OnOk() {
  showAds();
  closeVisitors();
}

void LobbyPanelNewsboyBase::OnUpdate() {
  const LobbyInfo& lobby = Global::account().lobby;
  // Both operands are widened first, so the product and the sum are computed in 64 bits: a last
  // second of 1000 and a stay of 10 minutes give 1600.
  ShowTimeLeft(*refreshSecText, std::int64_t{lobby.newsboyLastSec} + std::int64_t{Global::data().commonTable().newsboy.disappearMin} * 60);
}

void LobbyPanelNewsboyBase::Refresh() { ViewExtension::SetLocaleText(*payText, PayLine(npcType())); }

std::string LobbyPanelNewsboyBase::PayLine(NpcType type) {
  const auto& newsboy = Global::data().commonTable().newsboy;
  const auto line = [](const char* key, int amount) {
    return CompositeFormat::Format(ViewUtil::GetLocaleText(key), {ViewUtil::GetCurrencyText(amount)});
  };
  switch (type) {
    case NpcType::GemBoy: return line("UI/NPC/ADS_PAY_GEM", newsboy.gemReward);
    case NpcType::GoldBoy: return line("UI/NPC/ADS_PAY_GOLD", newsboy.goldReward);
    case NpcType::HeartBoy: return line("UI/NPC/ADS_PAY_HEART", newsboy.heartReward);
    default: return {};
  }
}

int LobbyPanelNewsboyBase::speakSeed() const { return Global::account().lobby.newsboySpeak.seed; }

}  // namespace lm
