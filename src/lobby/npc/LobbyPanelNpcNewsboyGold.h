#pragma once

#include "lobby/npc/LobbyPanelNewsboyBase.h"

namespace lm {

// The newsboy whose video pays gold.
class LobbyPanelNpcNewsboyGold final : public LobbyPanelNewsboyBase {
 public:
  NpcType npcType() const override { return NpcType::GoldBoy; }
};

}  // namespace lm
