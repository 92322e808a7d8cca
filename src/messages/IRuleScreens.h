#pragma once

#include <string>

namespace lm {

// The few screen operations that rules reach at once instead of through the message queues. The
// screens implement it and register it with the message manager; while none is registered
// (headless runs, tests) the refreshes are skipped and no room counts as shown.
class IRuleScreens {
 public:
  virtual ~IRuleScreens() = default;
  virtual void RefreshLobbyOverlay() = 0;      // the lobby overlay root
  virtual void RefreshRoomShortcut() = 0;      // the room's shortcut panel
  virtual void RefreshRoomInvenAndShop() = 0;  // the room's inventory panel, then its shop panel
  virtual std::string CurRoomCatId() const = 0;  // the cat whose room is shown; "" for none
};

}  // namespace lm
