#pragma once

#include <functional>
#include <vector>

#include "data/ItemData.h"
#include "engine/scene/Button.h"
#include "engine/scene/RectTransform.h"
#include "room/FieldAnchor.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The room shown, redrawn with one furniture piece swapped in; nothing is saved. The confirm
// control closes it.
class RoomConfirmPreview : public PanelBase {
 public:
  Widget<RectTransform> equipTf{this, "equipz"};
  Widget<Button> confirmBtn{this, "pnl_confirm_popout"};
  // The cat of the room shown (wired by the owner).
  Hook<const CatInfo*()> curCat{this, "curCat"};

  void OnStart() override;
  void DoConfirm(const ItemData& newItemData);

  // The twelve layers, in furniture-kind order.
  const std::vector<FieldAnchor>& anchorz() const { return m_anchorz; }

 private:
  std::vector<FieldAnchor> m_anchorz;
};

}  // namespace lm
