#pragma once

#include "engine/scene/Text.h"
#include "room/dialogs/PocketInfo.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// A gold pocket opened and the gold it paid.
class RoomConfirmGoldPk : public RoomConfirmBase<PocketInfo> {
 public:
  Widget<Text> itemName{this, "pnl_goldpk/Text"};
  Widget<Text> resultText{this, "pnl_sysMsg/txt_toy"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
