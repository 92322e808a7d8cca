#pragma once

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "messages/RewardInfo.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// A reward: one kind shown (an item before hearts, hearts before gold, gold before gems) and an
// optional message. The four kind panels and the message panel may be missing from a layout.
class RoomConfirmReward : public RoomConfirmBase<RewardInfo> {
 public:
  Widget<SceneObject> itemObj{this, "pnl_reward_item", WidgetNeed::Optional};
  Widget<Image> itemImage{this, "pnl_reward_item/img_item", WidgetNeed::Optional};
  Widget<Text> itemText{this, "pnl_reward_item/Text", WidgetNeed::Optional};
  Widget<SceneObject> heartObj{this, "pnl_reward_heart", WidgetNeed::Optional};
  Widget<Text> heartText{this, "pnl_reward_heart/txt_heart", WidgetNeed::Optional};
  Widget<SceneObject> goldObj{this, "pnl_reward_gold", WidgetNeed::Optional};
  Widget<Text> goldText{this, "pnl_reward_gold/txt_gold", WidgetNeed::Optional};
  Widget<SceneObject> gemObj{this, "pnl_reward_gem", WidgetNeed::Optional};
  Widget<Text> gemText{this, "pnl_reward_gem/txt_gem", WidgetNeed::Optional};
  Widget<SceneObject> msgObj{this, "Panel", WidgetNeed::Optional};
  Widget<Text> msgText{this, "Panel/Text", WidgetNeed::Optional};

  // The gold a finished job pays.
  void DoConfirmJob(int jobId);
  // The gems, gold and item an achievement pays.
  void DoConfirmAchieve(int achieveId);
  // The gold one piece of the player's item `itemID` resells for.
  void DoConfirmResell(const std::string& itemID);

 protected:
  void OnOpen() override;
  void OnClick() override {}

 private:
  void ShowOnly(SceneObject* shown);
};

}  // namespace lm
