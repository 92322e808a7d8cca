#pragma once

#include "lobby/npc/LobbyPanelNewsboyBase.h"

namespace lm {

// The newsboy whose video pays hearts.
class LobbyPanelNpcNewsboyHeart final : public LobbyPanelNewsboyBase {
 public:
  NpcType npcType() const override { return NpcType::HeartBoy; }
};

}  // namespace lm
