#pragma once

#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

// One row of the level-up sheet: the current amount against the needed one.
class RoomPanelLevelUpNeedz : public PanelBase {
 public:
  Widget<Text> curText{this, "txt_current"};
  Widget<Text> needText{this, "txt_need"};

  // `need` 0 or less: both texts empty, colours kept. Otherwise the current amount clamped to
  // 0 … need, in the usable colour once it reaches the need, and the need; both with thousands
  // separators, as every amount the player reads.
  void SetValue(int cur, int need);
};

}  // namespace lm
