#pragma once

#include "data/Enums.h"
#include "data/LocalePreserveKey.h"

namespace lm {

struct RewardInfo;

// The lobby operations that the deferred lobby actions call. The lobby overlay implements it.
class ILobbyScreen {
 public:
  virtual ~ILobbyScreen() = default;
  // Redraws the lobby overlay from the account.
  virtual void Refresh() = 0;
  // Whether the visitor panel of `npcType` (cat god, peddler or one of the three newsboys) is
  // active in the hierarchy, that is the player is looking at that visitor.
  virtual bool IsVisitorPanelShown(NpcType npcType) const = 0;
  // Opens the lobby's system-message dialog with the text of `key`.
  virtual void OpenSystemMsg(LocalePreserveKey key) = 0;
  // Opens the lobby's reward dialog.
  virtual void OpenReward(const RewardInfo& reward) = 0;
};

}  // namespace lm
