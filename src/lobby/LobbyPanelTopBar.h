#pragma once

#include <cstdint>

#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

// The lobby's currency bar: the gold, gem and heart balances.
class LobbyPanelTopBar : public PanelBase {
 public:
  Widget<Text> goldText{this, "pnl_gold/Text"};
  Widget<Text> gemText{this, "pnl_gem/Text"};
  Widget<Text> heartText{this, "pnl_heart/Text"};

  void SetGold(std::int64_t gold);
  void SetGem(std::int64_t gem);
  void SetHeart(std::int64_t heart);
};

}  // namespace lm
