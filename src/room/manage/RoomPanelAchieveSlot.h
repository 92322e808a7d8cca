#pragma once

#include <functional>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/manage/RoomPanelAchieveSlotReward.h"
#include "state/AchieveInfo.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

// One achievement of the list: icon, title, progress bar and count, and either the plain mark
// (still running) or the collect button (target reached), each with the reward it pays.
class RoomPanelAchieveSlot : public PanelBase {
 public:
  Widget<Image> iconImage{this, "slot_icon/img_achivicon"};
  Widget<Image> progressImage{this, "pnl_achiv_name/pnl_progressbar/Fill"};
  Widget<Text> progressText{this, "pnl_achiv_name/pnl_progressbar/txt_count"};
  Widget<Text> titleText{this, "pnl_achiv_name/Text"};
  Widget<Button> normalBtn{this, "pnl_right/pnl_normal"};
  Widget<Button> finishBtn{this, "pnl_right/pnl_finish"};
  Widget<RoomPanelAchieveSlotReward> normalReward{this, "pnl_right/pnl_normal"};
  Widget<RoomPanelAchieveSlotReward> finishReward{this, "pnl_right/pnl_finish"};
  AchieveInfo m_achieveInfo;

  // What the collect button does after the reward is taken (set by the list): opens the reward
  // dialog for the achievement.
  Hook<void(int)> onFinished{this, "onFinished"};

  // Shows `achieveInfo`. Throws for an achievement not bound to its table row.
  void SetInfo(AchieveInfo achieveInfo);
  void OnStart() override;

 private:
  void Finish();
};

}  // namespace lm
