#pragma once

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// One door of the house front. Three looks: closed (no cat), locked (level 0: the hidden cat's
// silhouette behind the closed door and the empty room's marker) and home (the cat's face, and its
// name or, when it wants to talk or walk, the event marker).
class LobbyDoorButton : public PanelBase {
 public:
  Widget<Button> dorrButton{this, "btn_catslot"};
  Widget<Image> liveImage{this, "btn_catslot/img_catface"};
  Widget<Image> hideImage{this, "btn_catslot/slot_cathide/img_cathide"};
  Widget<SceneObject> hideGo{this, "btn_catslot/slot_cathide"};
  Widget<SceneObject> eventGo{this, "pnl_nametag/img_event"};
  Widget<SceneObject> emptyGo{this, "pnl_nametag/img_empty"};
  Widget<SceneObject> closedGo{this, "pnl_nametag/img_closed"};
  Widget<Text> catNameText{this, "pnl_nametag/Text"};
  // The badge of the cat's most pressing state, on the door's corner.
  Widget<SceneObject> badgeGo{this, "img_badge"};
  Widget<Image> badgeIcon{this, "img_badge/img_icon"};

  void OnStart() override;
  // Shows the look for `cat` (none: a closed door).
  void ApplyCatInfo(const CatInfo* cat);
  // The sprite of the badge for a living cat's most pressing state (sick, hungry, a talk or walk
  // waiting, a letter, a level-up it can pay for), or "" when nothing waits.
  static std::string BadgeSprite(const CatInfo& cat);
  // Closed: the notice; locked: the unlock pop-up; home: the cat's room.
  void OnClickButton();

  const CatInfo* catInfo() const { return m_catInfo; }
  // What a tap opens (wired by the lobby overlay): the notice of a closed door, the unlock
  // pop-up of a locked one, the room of a cat at home.
  Hook<void()> openNotice{this, "openNotice"};
  Hook<void(const CatInfo&)> openUnlock{this, "openUnlock"};
  Hook<void(const CatInfo&)> openRoom{this, "openRoom"};

 private:
  const CatInfo* m_catInfo = nullptr;
};

}  // namespace lm
