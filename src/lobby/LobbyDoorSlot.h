#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// One door of the house front. Three looks: closed (no cat), locked (level 0: the silhouette
// behind the moonlit door) and home (the cat's face, and its name or the event marker when it
// wants to talk or walk).
class LobbyDoorSlot : public PanelBase {
 public:
  Widget<Button> catSlotBtn{this, "btn_catslot"};
  Widget<Image> catFaceImage{this, "btn_catslot/img_catface"};
  Widget<Image> doorImage{this, "btn_catslot/slot_cathide"};
  Widget<Image> catHideImage{this, "btn_catslot/slot_cathide/img_cathide"};
  Widget<SceneObject> closedTag{this, "pnl_nametag/img_closed"};
  Widget<SceneObject> emptyTag{this, "pnl_nametag/img_empty"};
  Widget<SceneObject> eventTag{this, "pnl_nametag/img_event"};
  Widget<Text> nameText{this, "pnl_nametag/Text"};

  // Shows the look for `cat` (none: a closed door).
  void SetCatInfo(const CatInfo* cat);
  const CatInfo* catInfo() const { return m_catInfo; }

 private:
  const CatInfo* m_catInfo = nullptr;
};

}  // namespace lm
