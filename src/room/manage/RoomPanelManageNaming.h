#pragma once

#include "ui/PanelInputName.h"
#include "ui/Widget.h"

namespace lm {

// The player's name: a confirmed name (1 to 16 bytes, no control characters) is stored and the
// naming pop-out closes.
class RoomPanelManageNaming : public PanelBase {
 public:
  Widget<PanelInputName> inputName{this, "pnl_naming/InputField"};

  void OnStart() override;

 private:
  void ClosePopout();
};

}  // namespace lm
