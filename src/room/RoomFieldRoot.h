#pragma once

#include <memory>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "data/LocalePreserveKey.h"
#include "room/FieldAnchor.h"
#include "ui/BaseRoot.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
struct EventData;
struct PointerData;

// The panel tree of one room: the twelve furniture layers, the cat layer, the slide layer and
// the event layer under "Root", and the speech bubble. Refresh places the room's furniture (or
// the default piece of each empty slot) and the cat, posed for its state on a spot that the
// furniture offers for that state. Drags on the slide layer and taps on the bubble go to the
// room manager that owns the room, through the hooks it wires before the rooms start.
class RoomFieldRoot : public BaseRoot {
 public:
  Widget<RectTransform> rootTf{this, "Root"};
  Widget<RectTransform> bubbleTf{this, "Root/EventBubble"};
  Widget<RectTransform> defaultTf{this, "Root/Default"};
  // Petting: the heart that rises from the cat, and the meow and the purr (of a sleeping cat),
  // each played when its object is shown.
  Widget<RectTransform> petHeartTf{this, "Root/PetHeart"};
  Widget<SceneObject> meowGo{this, "Root/PetMeow"};
  Widget<SceneObject> purrGo{this, "Root/PetPurr"};

  static constexpr double kPetCooldownSec = 3.0;
  static constexpr float kHeartRiseSec = 1.0f;
  static constexpr float kHeartRisePx = 90.0f;

  void OnStart() override;
  // Redraws the room for its cat; nothing without a cat. Throws "Prefab [name] is not exist"
  // for a template that was not loaded.
  void Refresh();
  void SetCatInfo(CatInfo* catInfo);
  CatInfo* catInfo() const { return m_catInfo; }
  // The bubble tap: in the room on display, the talk or walk dialog of the cat's event, or the
  // message of a hungry or sick cat; nothing in any other room or state.
  void OnClickBubble();
  // Pets the cat of the room on display: a meow (a purr while it sleeps) and a heart rising, at
  // most once every kPetCooldownSec; nothing while the room slides or a dialog is open, in any
  // other room, or without a cat. Changes nothing in the account. True when it petted.
  bool Pet();
  bool heartRising() const { return m_heartLeft > 0; }
  // Moves the rising heart; nothing once it has risen.
  void OnUpdate() override;

  // What the room asks of its manager: the drag on the slide layer and its end, the cat of the
  // room on display (null before one is shown), whether a slide or a dialog holds the screen, and
  // the dialogs a bubble tap opens (a talk or walk, a message).
  Hook<void(float xDelta)> moveSlide{this, "moveSlide"};
  Hook<void()> endSlide{this, "endSlide"};
  Hook<const CatInfo*()> shownCat{this, "shownCat"};
  Hook<bool()> touchBlocked{this, "touchBlocked"};
  Hook<void(const EventData& event)> openEvent{this, "openEvent"};
  Hook<void(LocalePreserveKey key)> openMessage{this, "openMessage"};

 private:
  void PlaceCat(SceneObject& cat, const std::vector<SceneObject*>& spots);
  void PlaceBubble(SceneObject& cat, const std::string& bubble);
  void ListenToDrags(SceneObject& layer);
  // A tap on the slide layer over the cat pets it.
  void OnClickField(const PointerData& pointer);
  // The cat as a control of its own, above the slide layer: the keyboard's and the controller's
  // ring reaches it and a press pets it; drags begun on it slide the rooms as on the field.
  void MakePetArea(SceneObject& eventLayer);
  void PlacePetArea(const SceneObject& cat);

  std::vector<FieldAnchor> m_equipAnchorz;
  std::unique_ptr<FieldAnchor> m_catAnchor;
  std::unique_ptr<FieldAnchor> m_slideAnchor;
  std::unique_ptr<FieldAnchor> m_eventAnchor;
  SceneObject* m_petArea = nullptr;
  CatInfo* m_catInfo = nullptr;
  float m_heartLeft = 0;
  Vec2 m_heartBase;
  double m_lastPetTime = -kPetCooldownSec;
};

}  // namespace lm
