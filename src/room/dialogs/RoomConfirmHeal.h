#pragma once

#include "data/ItemData.h"
#include "engine/scene/Text.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// The medicine given to the cat.
class RoomConfirmHeal : public RoomConfirmBase<ItemData> {
 public:
  Widget<Text> itemName{this, "pnl_drug/Text"};
  Widget<Text> resultText{this, "pnl_sysMsg/txt_toy"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
