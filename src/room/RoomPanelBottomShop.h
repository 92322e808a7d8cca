#pragma once

#include "ui/PanelBase.h"

namespace lm {

// The shop tab of the room's bottom bar. Bound at its path now; its contents come with the
// bottom tabs.
class RoomPanelBottomShop : public PanelBase {
 public:
  void Refresh() {}
  // Clears the product selection after a restock.
  void ReIndex() {}
};

}  // namespace lm
