#pragma once

#include "lobby/npc/LobbyPanelNewsboyBase.h"

namespace lm {

// The newsboy whose video pays gems.
class LobbyPanelNewsboyGem final : public LobbyPanelNewsboyBase {
 public:
  NpcType npcType() const override { return NpcType::GemBoy; }
};

}  // namespace lm
