#pragma once

#include <functional>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "room/manage/RoomPanelAchieveSlot.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class AccountInfo;

// The achievement list: those ready to collect first, then those still running, each group in
// the hall's order; ended achievements are not listed.
class RoomPanelAchieve : public PanelBase {
 public:
  WidgetArray<RoomPanelAchieveSlot> slotz{this, "pnl_achiv/Scroll View/Viewport/main_achiv"};
  Widget<ScrollRect> scrollRect{this, "pnl_achiv/Scroll View"};

  // What a collect button does after the reward is taken (wired by the overlay).
  Hook<void(int)> onFinished{this, "onFinished"};
  // Wires the slots to onFinished.
  void OnStart() override;

  void Refresh();

  // The achievements listed, in list order. May restart ended chain achievements.
  static std::vector<AchieveInfo> ListOf(AccountInfo& account);
};

}  // namespace lm
