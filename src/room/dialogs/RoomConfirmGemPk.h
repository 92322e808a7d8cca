#pragma once

#include "engine/scene/Text.h"
#include "room/dialogs/PocketInfo.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// A gem pocket opened and the gems it paid.
class RoomConfirmGemPk : public RoomConfirmBase<PocketInfo> {
 public:
  Widget<Text> itemName{this, "pnl_gempk/Text"};
  Widget<Text> resultText{this, "pnl_sysMsg/txt_toy"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
