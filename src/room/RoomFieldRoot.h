#pragma once

#include <memory>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "room/FieldAnchor.h"
#include "ui/BaseRoot.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
class RoomFieldMgr;

// The panel tree of one room: the twelve furniture layers, the cat layer, the slide layer and
// the event layer under "Root", and the speech bubble. Refresh places the room's furniture (or
// the default piece of each empty slot) and the cat, posed for its state on a spot that the
// furniture offers for that state. Drags on the slide layer and taps on the bubble go to the
// room manager that owns the room.
class RoomFieldRoot : public BaseRoot {
 public:
  Widget<RectTransform> rootTf{this, "Root"};
  Widget<RectTransform> bubbleTf{this, "Root/EventBubble"};
  Widget<RectTransform> defaultTf{this, "Root/Default"};

  void OnStart() override;
  // Redraws the room for its cat; nothing without a cat. Throws "Prefab [name] is not exist"
  // for a template that was not loaded.
  void Refresh();
  void SetCatInfo(CatInfo* catInfo);
  CatInfo* catInfo() const { return m_catInfo; }
  // The bubble tap: in the room on display, the talk or walk dialog of the cat's event, or the
  // message of a hungry or sick cat; nothing in any other room or state.
  void OnClickBubble();

  RoomFieldMgr* roomMgr = nullptr;  // set by the room manager

 private:
  void PlaceCat(SceneObject& cat, const std::vector<SceneObject*>& spots);
  void PlaceBubble(SceneObject& cat, const std::string& bubble);
  void ListenToDrags(SceneObject& slideLayer);

  std::vector<FieldAnchor> m_equipAnchorz;
  std::unique_ptr<FieldAnchor> m_catAnchor;
  std::unique_ptr<FieldAnchor> m_slideAnchor;
  std::unique_ptr<FieldAnchor> m_eventAnchor;
  CatInfo* m_catInfo = nullptr;
};

}  // namespace lm
