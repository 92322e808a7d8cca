#pragma once

#include <functional>
#include <string>

#include "engine/scene/Image.h"
#include "state/ItemSlotInfo.h"
#include "ui/Hook.h"
#include "ui/PanelInputName.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

class CatInfo;

// The rename form for the cat of the room shown (argument: the rename item's inventory slot).
// A tap on the dialog does nothing; returning a name renames the cat, uses the item and closes.
class RoomConfirmRename : public RoomConfirmBase<ItemSlotInfo> {
 public:
  Widget<PanelInputName> inputName{this, "pnl_for_input/InputField"};
  Widget<Image> portraitImage{this, "pnl_for_input/target_face"};
  // The cat of the room shown (wired by the owner).
  Hook<const CatInfo*()> curCat{this, "curCat"};

  bool isClickForEnd() const override { return false; }
  void OnReturnText(const std::string& name);

 protected:
  // Wires the form's return to the rename.
  void OnStart() override;
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
