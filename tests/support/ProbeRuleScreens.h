#pragma once

// Stand-in for the screens that a few rules refresh directly: each call is written into the same
// list of lines as the probe screens (lines such as "direct.RoomShortcut").

#include <string>

#include "rules/ModelMgr.h"
#include "support/ProbeScreens.h"

namespace lm::test {

struct ProbeRuleScreens : IRuleScreens {
  explicit ProbeRuleScreens(Calls& c) : calls(c) {}
  void RefreshLobbyOverlay() override { calls.push_back("direct.LobbyOverlay"); }
  void RefreshRoomShortcut() override { calls.push_back("direct.RoomShortcut"); }
  void RefreshRoomInvenAndShop() override { calls.push_back("direct.RoomInvenAndShop"); }
  std::string CurRoomCatId() const override { return roomCatId; }
  Calls& calls;
  std::string roomCatId;  // the cat whose room is shown; "" for none
};

}  // namespace lm::test
