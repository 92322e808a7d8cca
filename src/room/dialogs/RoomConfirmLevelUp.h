#pragma once

#include "engine/scene/Text.h"
#include "state/CatInfo.h"
#include "ui/Hook.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// Asks to level the cat up, showing the level it will reach and what it costs (each currency the
// step asks for); the tap levels it up.
class RoomConfirmLevelUp : public RoomConfirmBase<CatInfo> {
 public:
  Widget<Text> lvText{this, "pnl_levelup/Text"};
  Widget<SceneObject> goldPlate{this, "pnl_price/pnl_gold"};
  Widget<Text> goldText{this, "pnl_price/pnl_gold/Text"};
  Widget<SceneObject> gemPlate{this, "pnl_price/pnl_gem"};
  Widget<Text> gemText{this, "pnl_price/pnl_gem/Text"};
  Widget<SceneObject> heartPlate{this, "pnl_price/pnl_heart"};
  Widget<Text> heartText{this, "pnl_price/pnl_heart/Text"};

  // Runs after a tap that raised the cat's level, with the cat as it now is.
  Hook<void(const CatInfo&)> onLevelledUp{this, "onLevelledUp"};

 protected:
  void OnOpen() override;
  void OnClick() override;

 private:
  static void ShowPrice(SceneObject& plate, Text& text, int amount);
};

}  // namespace lm
