#pragma once

#include "lobby/npc/LobbyPanelNpcBase.h"

namespace lm {

// The butler, always in the house: he only speaks.
class LobbyPanelNpcButler : public LobbyPanelNpcBase {
 public:
  NpcType npcType() const override { return NpcType::Butler; }
  int speakSeed() const override;
};

}  // namespace lm
