#pragma once

#include "ui/PanelBase.h"

namespace lm {

// The management tab of the room's bottom bar (achievements, settings). Bound at its path now; its contents come with the
// bottom tabs.
class RoomPanelBottomManage : public PanelBase {
 public:
  void Refresh() {}
};

}  // namespace lm
