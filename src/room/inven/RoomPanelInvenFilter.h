#pragma once

#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "ui/Widget.h"

namespace lm {

// One filter tab of the inventory: its toggle and the name of the kind of item it shows.
class RoomPanelInvenFilter : public PanelBase {
 public:
  Widget<Toggle> filterBtn{this};
  Widget<Text> filterName{this, "Text"};
};

}  // namespace lm
