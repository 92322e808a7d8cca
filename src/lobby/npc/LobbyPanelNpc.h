#pragma once

#include "data/Enums.h"
#include "ui/PanelBase.h"

namespace lm {

// The lobby's visitor area at "Root/pnl_npczone": one toggle per visitor and, under each, the
// visitor's panel. Declared here so the lobby overlay can hold it; the visitor panels fill it in.
class LobbyPanelNpc : public PanelBase {
 public:
  // Redraws the visitors from the account (the lobby overlay's Refresh calls it).
  void Refresh() {}
  // Whether the panel of `npcType` is active in the hierarchy.
  bool IsShown(NpcType) const { return false; }
};

}  // namespace lm
