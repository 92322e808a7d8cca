#pragma once

#include "ui/PanelBase.h"

namespace lm {

// The inventory tab of the room's bottom bar (opened when its toggle switches on). Bound at its path now; its contents come with the
// bottom tabs.
class RoomPanelBottomInven : public PanelBase {
 public:
  void Refresh() {}
};

}  // namespace lm
