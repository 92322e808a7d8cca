#pragma once

#include "data/MemoData.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// A cat's letter: its paper (when the memo names one) and its text. Reading it marks nothing.
class RoomConfirmLetter : public RoomConfirmBase<MemoData> {
 public:
  Widget<Image> bgImage{this, "img_slot/img_letter"};
  Widget<Text> commentText{this, "pnl_letter/Text"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
