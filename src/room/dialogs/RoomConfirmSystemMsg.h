#pragma once

#include "data/LocalePreserveKey.h"
#include "engine/scene/Text.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// A built-in message; a tap closes it.
class RoomConfirmSystemMsg : public RoomConfirmBase<LocalePreserveKey> {
 public:
  Widget<Text> msgText{this, "Panel/Text"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
