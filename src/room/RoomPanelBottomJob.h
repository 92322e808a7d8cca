#pragma once

#include <functional>

#include "room/job/RoomPanelBottomJobSlot.h"
#include "ui/Hook.h"
#include "ui/SfxComponent.h"
#include "ui/Widget.h"

namespace lm {

// The office tab of the room's bottom bar: one slot per office job, each refreshing itself every
// frame so the time left counts down while the tab is shown.
class RoomPanelBottomJob : public PanelBase {
 public:
  WidgetArray<RoomPanelBottomJobSlot> slotz{this, "pnl_jobs"};
  Widget<SfxComponent> startSound{this, "pnl_jobs"};

  // Opens the reward dialog for a finished job's pay (wired by the overlay).
  Hook<void(int jobId)> openReward{this, "openReward"};

  // Slot i shows job i of the office, plays the tab's sound on a start and opens the reward.
  void OnStart() override;
  void Refresh();
};

}  // namespace lm
