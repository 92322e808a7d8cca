#pragma once

#include <functional>

#include "room/lists/RoomPanelFoodSlot.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The profile's list of the foods a cat has eaten. Each drawing shows the list in its saved order,
// then sorts the cat's list by the cat's score, best first: a food eaten since the last drawing
// shows last until the next one. Foods the item table lacks show their id; past the first five
// of them they get no row (the log line counts them).
class RoomPanelFoodList : public PanelBase {
 public:
  WidgetArray<RoomPanelFoodSlot> slotz{this, "img_bg/Scroll View/Viewport/Content"};

  // What a slot's replay button does (wired by the owner: the room's food dialog).
  Hook<void(const ItemData&)> onReplay{this, "onReplay"};
  // Wires the slots to onReplay.
  void OnStart() override;

  void SetCatInfo(CatInfo& catInfo);
};

}  // namespace lm
