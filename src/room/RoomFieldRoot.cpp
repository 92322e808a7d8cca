/*
 * Builds the picture of one cat's room and takes the touches on it. OnStart creates the layers for
 * furniture, cat, slide and event, so a Refresh before it draws nothing. Refresh turns the cat's
 * state into furniture, a resting spot, a pose and a bubble, replacing the earlier instances.
 * Drags and bubble taps leave through hooks, while taps on the cat go to Pet, which starts a heart
 * that OnUpdate lifts and fades. Bubble, heart and pet area are kept in the event layer, apart
 * from the cat instance that each Refresh replaces.
 */
#include "room/RoomFieldRoot.h"

#include <algorithm>
#include <string>

#include "core/Global.h"
#include "data/CatData.h"
#include "data/CatStateData.h"
#include "data/ConstValue.h"
#include "data/FieldList.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/LoadableDataExtension.h"
#include "data/EventData.h"
#include "engine/scene/Button.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "room/PrefabMgr.h"
#include "state/AccountInfo.h"
#include "ui/NonDrawingGraphic.h"
#include "ui/UiServices.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// The first direct child whose name contains `anchor` (every name contains the empty text).
SceneObject* FindSpot(SceneObject& furniture, const std::string& anchor) {
  // A substring match in child order: for the anchor "bed", a child "bed_left" is taken and a
  // later "bed_right" is not, so each piece of furniture offers at most one spot.
  for (const auto& child : furniture.children())
    if (child->name().find(anchor) != std::string::npos) return child.get();
  return nullptr;
}

}  // namespace

void RoomFieldRoot::OnStart() {
  BaseRoot::OnStart();
  SceneObject& root = *rootTf->sceneObject();
  // Entry i belongs to equip type i + 1; Refresh relies on this order when it picks the default
  // pieces.
  m_equipAnchorz.clear();
  for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t)
    m_equipAnchorz.emplace_back(root, std::string(NameOf(static_cast<ItemEquipType>(t))));
  // The order of these three matters: the slide layer lies above the cat, and the event layer
  // above both, where the bubble can be tapped.
  m_catAnchor = std::make_unique<FieldAnchor>(root, "Cat");
  m_slideAnchor = std::make_unique<FieldAnchor>(root, "Slide");
  m_eventAnchor = std::make_unique<FieldAnchor>(root, "Event");
  if (Button* bubble = bubbleTf->sceneObject()->GetComponent<Button>())
    bubble->onClick().AddListener([this] { OnClickBubble(); });
  SceneObject& slideLayer = *m_slideAnchor->parent;
  // Must come before the click listener below, which goes on the EventTrigger that this call adds.
  ListenToDrags(slideLayer);
  slideLayer.GetComponent<EventTrigger>()->AddListener(EventTrigger::Type::PointerClick,
                                                       [this](const PointerData& d) { OnClickField(d); });
  MakePetArea(*m_eventAnchor->parent);
}

// The slide layer and the pet area both use this, so a drag that starts on the cat moves the rooms
// like one that starts beside it. A finger going 30 pixels left has delta.x -30 and reports 30,
// toward the next room.
void RoomFieldRoot::ListenToDrags(SceneObject& layer) {
  layer.AddComponent<NonDrawingGraphic>();
  auto& trigger = layer.AddComponent<EventTrigger>();
  trigger.AddListener(EventTrigger::Type::Drag, [this](const PointerData& d) {
    moveSlide(-d.delta.x);
  });
  trigger.AddListener(EventTrigger::Type::EndDrag, [this](const PointerData&) {
    endSlide();
  });
}

// Made before the bubble first moves into the event layer, so the bubble lies above it.
void RoomFieldRoot::MakePetArea(SceneObject& eventLayer) {
  m_petArea = &eventLayer.CreateChild("PetArea");
  ListenToDrags(*m_petArea);
  m_petArea->AddComponent<Button>().onClick().AddListener([this] { Pet(); });
}

// Over the cat: its pivot, size and place, in the event layer (which slides with the room).
void RoomFieldRoot::PlacePetArea(const SceneObject& cat) {
  // The cat must already stand in its final place, hence the call after PlaceCat. The area is made
  // once and only moved afterwards; it is null before OnStart.
  if (!m_petArea) return;
  const RectTransform& from = cat.rectTransform();
  RectTransform& to = m_petArea->rectTransform();
  to.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  to.SetPivot(from.pivot());
  to.SetSizeDelta(from.sizeDelta());
  to.SetPosition(from.position());
}

void RoomFieldRoot::OnClickField(const PointerData& pointer) {
  // The slide layer covers the whole room, so the cat's rectangle on the screen decides whether
  // the click was meant for it. There is no instance before the first Refresh.
  const SceneObject* cat = m_catAnchor ? m_catAnchor->inst : nullptr;
  if (cat && cat->rectTransform().screenRect().Contains(pointer.position)) Pet();
}

bool RoomFieldRoot::Pet() {
  // A refusal here or below changes nothing. The cooldown starts only with a petting that is
  // accepted, so quick repeated taps do not prolong it.
  if (!m_catInfo || shownCat() != m_catInfo || !m_catAnchor || !m_catAnchor->inst) return false;
  if (touchBlocked()) return false;
  if (Time::time() - m_lastPetTime < kPetCooldownSec) return false;
  m_lastPetTime = Time::time();
  SceneObject& heart = *petHeartTf->sceneObject();
  // The heart starts on the cat's head, then lives in the event layer above the slide layer.
  heart.SetParent(m_catAnchor->inst, false);
  petHeartTf->SetAnchoredPosition({0, 0});
  // Keeps its place in the world while the parent changes. Left under the cat, the heart would be
  // destroyed with it at the next Refresh.
  if (m_eventAnchor) heart.SetParent(m_eventAnchor->parent, true);
  heart.SetActive(true);
  // Shown from hidden, so its sound plays: a sleeping cat purrs, any other meows.
  const bool asleep = m_catInfo->state.type() == CatStateType::Sleep;
  (asleep ? purrGo : meowGo)->SetActive(true);
  m_heartLeft = kHeartRiseSec;
  // Read after the last change of parent, because the anchored position is now measured in the
  // event layer; OnUpdate adds the rise to it.
  m_heartBase = petHeartTf->anchoredPosition();
  return true;
}

void RoomFieldRoot::OnUpdate() {
  if (m_heartLeft <= 0) return;
  // Stops at 0, so a long frame cannot push t past 1 and make the alpha below negative.
  m_heartLeft = std::max(0.0f, m_heartLeft - Time::deltaTime());
  const float t = 1.0f - m_heartLeft / kHeartRiseSec;
  petHeartTf->SetAnchoredPosition({m_heartBase.x, m_heartBase.y + kHeartRisePx * t});
  if (Image* image = petHeartTf->sceneObject()->GetComponent<Image>()) {
    Color c = image->color();
    // Opaque for the first half of the rise, then fading: t = 0.5 still gives 255, t = 0.75 gives
    // 127 and t = 1 gives 0.
    c.a = static_cast<std::uint8_t>(255.0f * std::min(1.0f, 2.0f * (1.0f - t)));
    image->SetColor(c);
  }
  // The sound objects are hidden along with the heart, since showing them from hidden is what
  // plays the sound at the next petting.
  if (m_heartLeft <= 0) {
    petHeartTf->sceneObject()->SetActive(false);
    meowGo->SetActive(false);
    purrGo->SetActive(false);
  }
}

void RoomFieldRoot::OnClickBubble() {
  // Two rooms can be in view during a slide; only the bubble of the one that counts as shown
  // answers.
  if (!m_catInfo || shownCat() != m_catInfo) return;
  const CatStateInfo& state = m_catInfo->state;
  switch (state.type()) {
    case CatStateType::Talk:
    case CatStateType::Walk: {
      const EventData* event = LoadableDataExtension::First(Global::data().eventz(), state.eventId);
      if (!event) throw std::runtime_error("Cat " + m_catInfo->id + " waits with event " + std::to_string(state.eventId) + ", which the event table lacks");
      openEvent(*event);
      break;
    }
    case CatStateType::Hungry: openMessage(LocalePreserveKey::CAT_HUNGRY); break;
    case CatStateType::Sick: openMessage(LocalePreserveKey::CAT_SICK); break;
    // A bubble that asks for nothing (a sleeping cat's): the tap pets the cat.
    default: Pet(); break;
  }
}

void RoomFieldRoot::SetCatInfo(CatInfo* catInfo) {
  // Borrowed, not owned. With null, Refresh returns at once and the room keeps its last picture.
  m_catInfo = catInfo;
  Refresh();
}

void RoomFieldRoot::Refresh() {
  // Needs a cat and a finished OnStart. A cat that is set earlier is not drawn until the next
  // Refresh.
  if (!m_catInfo || !m_catAnchor || m_equipAnchorz.size() != ConstValue::ROOM_EQUIP_COUNT) return;
  const CatStateData* state = LoadableDataExtension::First(Global::data().catState(), m_catInfo->state.type());
  // Thrown before any instance is replaced, so the room keeps its last picture.
  if (!state) throw std::runtime_error("Room: no cat state " + std::string(NameOf(m_catInfo->state.type())));
  const auto equipz = Global::account().inven.GetEquipz(m_catInfo->id);
  const PrefabMgr& factory = Global::factory();
  std::vector<SceneObject*> spots;
  for (std::size_t i = 0; i < m_equipAnchorz.size(); ++i) {
    const ItemSlotInfo* slot = equipz[i];
    // An empty slot, or one without item data, gets the default piece of its type: index 0 asks
    // for type 1.
    const std::string name = (slot && slot->data) ? slot->data->refName
                                                  : ViewUtil::GetDefaultEquip(static_cast<ItemEquipType>(i + 1));
    SceneObject& furniture = m_equipAnchorz[i].SetInstance(factory, name);
    // The spots point into furniture that the next Refresh replaces, so the list must not be kept
    // beyond this call.
    if (SceneObject* spot = FindSpot(furniture, state->anchor)) spots.push_back(spot);
  }
  const CatData* cat = m_catInfo->data();
  if (!cat) throw std::runtime_error("Room: cat " + m_catInfo->id + " is not bound to the cat table");
  SceneObject& catObj = m_catAnchor->SetInstance(factory, cat->refName);
  const bool special = state->id == CatStateType::Special1 || state->id == CatStateType::Special2;
  // The two special states need a spot: without one the cat idles at the default place. Any other
  // state keeps its own sprite there.
  const std::string pose = (spots.empty() && special) ? "idle" : state->sprite;
  PlaceCat(catObj, spots);
  PlacePetArea(catObj);
  // The cat's children are its poses, and the one with exactly this name is shown. PlaceBubble
  // must come later, because it briefly makes the bubble a child of the cat and this loop would
  // hide it.
  for (const auto& child : catObj.children()) child->SetActive(child->name() == pose);
  PlaceBubble(catObj, state->bubble);
}

void RoomFieldRoot::PlaceCat(SceneObject& cat, const std::vector<SceneObject*>& spots) {
  RectTransform& tf = cat.rectTransform();
  if (spots.empty()) {
    tf.SetPosition(defaultTf->position());
    return;
  }
  // The stored seed keeps the cat on the same spot over repeated refreshes while the list is
  // unchanged: seed 7 with 3 spots gives index 1. The empty list has returned above, as a
  // remainder by 0 is undefined.
  const std::size_t pick = static_cast<std::size_t>(m_catInfo->state.posRandomSeed) % spots.size();
  tf.SetPosition(spots[pick]->rectTransform().position());
}

void RoomFieldRoot::PlaceBubble(SceneObject& cat, const std::string& bubble) {
  SceneObject& bubbleObj = *bubbleTf->sceneObject();
  if (bubble.empty()) {
    bubbleObj.SetActive(false);
  } else {
    bubbleObj.SetActive(true);
    // The cat is the parent just long enough to give the bubble its place; the move into the event
    // layer below keeps that place.
    bubbleObj.SetParent(&cat, false);
    bubbleTf->SetAnchoredPosition({0, 0});
    if (Image* image = bubbleObj.GetComponent<Image>()) {
      const auto& get = UiServices::Get().getSprite;
      image->SetSprite(get ? get(bubble) : nullptr);
    }
  }
  // Above the slide layer, so the bubble can be tapped; it outlives the cat instance.
  if (m_eventAnchor) bubbleObj.SetParent(m_eventAnchor->parent, true);
}

}  // namespace lm
