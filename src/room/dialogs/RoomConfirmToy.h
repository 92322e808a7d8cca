#pragma once

#include <functional>

#include "data/ItemData.h"
#include "room/dialogs/RoomToySlot.h"
#include "ui/Hook.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

class CatInfo;

// The cat of the room shown playing with a toy: the toy's animation with that cat's figure.
class RoomConfirmToy : public RoomConfirmBase<ItemData> {
 public:
  using RoomToySlot = ::lm::RoomToySlot;

  WidgetArray<RoomToySlot> toySlotz{this, "toyGroup"};
  // The cat of the room shown (wired by the owner).
  Hook<const CatInfo*()> curCat{this, "curCat"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
