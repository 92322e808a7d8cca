#pragma once

#include "engine/scene/Text.h"
#include "state/CatInfo.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// Asks to level the cat up, showing the level it will reach; the tap levels it up.
class RoomConfirmLevelUp : public RoomConfirmBase<CatInfo> {
 public:
  Widget<Text> lvText{this, "pnl_levelup/Text"};

 protected:
  void OnOpen() override;
  void OnClick() override;
};

}  // namespace lm
