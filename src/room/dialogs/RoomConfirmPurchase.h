#pragma once

#include "engine/scene/Text.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// The gems a purchase granted.
class RoomConfirmPurchase : public RoomConfirmBase<int> {
 public:
  Widget<Text> gemText{this, "pnl_gempk/Text"};
  Widget<Text> msgText{this, "pnl_sysMsg/txt_msg"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
