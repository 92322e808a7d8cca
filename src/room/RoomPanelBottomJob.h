#pragma once

#include "ui/PanelBase.h"

namespace lm {

// The office tab of the room's bottom bar. Bound at its path now; its contents come with the
// bottom tabs.
class RoomPanelBottomJob : public PanelBase {
 public:
  void Refresh() {}
};

}  // namespace lm
