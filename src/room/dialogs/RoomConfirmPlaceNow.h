#pragma once

#include "data/ItemData.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

class CatInfo;

// Offered after a furniture piece is bought: its picture and name and the question whether to
// place it in the room shown. The confirm places it there; "Later" closes the dialog.
class RoomConfirmPlaceNow : public RoomConfirmBase<ItemData> {
 public:
  Widget<Image> itemImage{this, "img_item"};
  Widget<Text> nameText{this, "txt_name"};
  // The cat of the room shown (wired by the overlay); null: nothing is placed.
  Hook<const CatInfo*()> curCat{this, "curCat"};

 protected:
  void OnOpen() override;
  void OnClick() override;
};

}  // namespace lm
