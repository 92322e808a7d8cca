#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/events/RoomConfirmEvent.h"

namespace lm {

// A cat's walk: the place's picture and name, then the pages one per tap, each with its picture;
// the tap after the last page ends the walk.
class RoomConfirmWalk : public RoomConfirmEvent {
 public:
  Widget<Image> bgImage{this, "pnl_for_walk/slot_bg/img_walkbg"};
  Widget<Text> bgText{this, "pnl_for_walk/img_placename/txt_placename"};
  Widget<Image> objImage{this, "pnl_for_walk/slot_bg/img_obj"};
  Widget<Text> commentText{this, "pnl_for_walk/pnl_forComment/Text"};

  void RefreshPage() override;

 protected:
  void OnOpen() override;
};

}  // namespace lm
