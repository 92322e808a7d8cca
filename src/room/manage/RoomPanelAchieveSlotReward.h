#pragma once

#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

// The reward mark of an achievement slot: gold, else gems, else the item mark.
class RoomPanelAchieveSlotReward : public PanelBase {
 public:
  Widget<SceneObject> goldObj{this, "img_gold"};
  Widget<Text> goldAmmountText{this, "img_gold/txt_gold_reward"};
  Widget<SceneObject> gemObj{this, "img_gem"};
  Widget<Text> gemAmmountText{this, "img_gem/txt_gem_reward"};
  Widget<SceneObject> itemObj{this, "img_item"};

  // Shows exactly one mark: gold when `gold` > 0, else gems when `gem` > 0, else the item.
  void SetReward(int gold, int gem);
};

}  // namespace lm
