// The row of rooms: where OpenRoom puts the rooms and the camera, the slide between rooms (the
// release rules, the spring-back, a drag through the slide layer), the bubble tap, and the
// refresh after a room switch.

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "data/EventData.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/scene/Time.h"
#include "room/RoomFieldRoot.h"
#include "room/RoomFixture.h"

namespace lm {
namespace {

class RoomFieldMgrTest : public test::RoomFixture {
 protected:
  float CameraX() const { return camera->position().x; }
};

TEST_F(RoomFieldMgrTest, OpeningTheThirdOfFiveCatsPlacesEveryRoomAndLooksAtTheThird) {
  AddCats(6, 4);  // c4 is locked: five rooms, c5 in the fourth
  Start();
  ASSERT_EQ(mgr.fieldz().size(), 6u);  // one room per cat record, cloned at Init
  mgr.OpenRoom("c3");
  EXPECT_EQ(mgr.curRoomIndex(), 2);
  EXPECT_EQ(mgr.maxRoomIndex(), 5);
  EXPECT_EQ(CameraX(), 1400);
  EXPECT_EQ(camera->position().z, -10);
  const char* catz[] = {"c1", "c2", "c3", "c5", "c6"};
  for (std::size_t i = 0; i < 5; ++i) {
    RoomFieldRoot& room = *mgr.fieldz()[i];
    EXPECT_EQ(room.sceneObject()->rectTransform().position().x, static_cast<float>(i) * 700) << i;
    EXPECT_TRUE(room.sceneObject()->activeSelf()) << i;
    EXPECT_EQ(room.catInfo()->id, catz[i]);
  }
  EXPECT_FALSE(mgr.fieldz()[5]->sceneObject()->activeSelf());
  EXPECT_EQ(mgr.curCat()->id, "c3");
}

// One release: the drag in pixels over a time, from a room of three, and where it leads.
struct SlideCase {
  const char* name;
  float width;     // screen pixels
  float pixels;    // negated pointer movement: positive toward the next room
  double seconds;  // drag duration
  int startRoom;
  int endRoom;
  float offset;  // camera offset from the end room right after the release
};

class SlideRelease : public RoomFieldMgrTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideRelease, SwitchesPastTheDistanceOrTheSpeedAndNeverBeyondTheEnds) {
  const SlideCase& c = GetParam();
  AddCats(3);
  Start();
  screenWidth = c.width;
  mgr.OpenRoom("c" + std::to_string(c.startRoom + 1));
  Drag(c.pixels, c.seconds);
  EXPECT_EQ(CameraX(), static_cast<float>(c.startRoom) * 700 + c.pixels * 640 / c.width);
  mgr.EndSlide();
  EXPECT_EQ(mgr.curRoomIndex(), c.endRoom);
  EXPECT_FLOAT_EQ(mgr.slideOffset(), c.offset);
  EXPECT_FLOAT_EQ(CameraX(), static_cast<float>(c.startRoom) * 700 + c.pixels * 640 / c.width) << "the camera stays";
  EXPECT_EQ(mgr.m_slideState, RoomFieldMgr::SlideState::Rollback);
  EXPECT_EQ(mgr.curCat()->id, "c" + std::to_string(c.endRoom + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideRelease,
    ::testing::Values(SlideCase{"HalfA1280ScreenLeft", 1280, 640, 2, 0, 1, -380},
                      SlideCase{"QuickFlick", 640, 100, 0.25, 1, 2, -600},
                      SlideCase{"SlowDragSpringsBack", 640, 250, 2, 1, 1, 250},
                      SlideCase{"PastThePrevThresholdInTheFirstRoom", 640, -320, 5, 0, 0, -320},
                      SlideCase{"PastTheNextThresholdInTheLastRoom", 640, 320, 5, 2, 2, 320},
                      SlideCase{"BackToThePreviousRoom", 640, -320, 5, 1, 0, 380},
                      SlideCase{"QuickFlickBack", 640, -100, 0.25, 2, 1, 600},
                      SlideCase{"NoTimeNoMovement", 640, 0, 0, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomFieldMgrTest, TheCameraEasesOntoTheRoomFrameByFrameThenStops) {
  AddCats(2);
  Start();
  screenWidth = 1280;
  mgr.OpenRoom("c1");
  Drag(640, 2);
  mgr.EndSlide();  // offset 320 → the next room, offset −380
  float prev = mgr.slideOffset();
  int frames = 0;
  while (mgr.m_slideState == RoomFieldMgr::SlideState::Rollback && frames < 100) {
    mgr.UpdateAll();
    ++frames;
    const float now = mgr.slideOffset();
    if (mgr.m_slideState == RoomFieldMgr::SlideState::Stop) {
      EXPECT_LT(std::fabs(prev * 0.6f), 1);
      EXPECT_EQ(now, 0);
    } else {
      EXPECT_FLOAT_EQ(now, prev * (std::fabs(prev) > 50 ? 0.9f : 0.6f)) << "frame " << frames;
    }
    EXPECT_FLOAT_EQ(CameraX(), 700 + now);
    prev = now;
  }
  EXPECT_EQ(frames, 28);  // 20 frames of × 0.9 (to 46.2), then 8 of × 0.6 (below 1)
  EXPECT_EQ(CameraX(), 700);
}

TEST_F(RoomFieldMgrTest, ADragDuringTheSpringBackGoesOnFromWhereTheEasingIs) {
  AddCats(2);
  Start();
  mgr.OpenRoom("c1");
  Drag(200, 2);
  mgr.EndSlide();
  mgr.UpdateAll();
  EXPECT_FLOAT_EQ(mgr.slideOffset(), 180);
  Drag(10, 0.1);
  EXPECT_EQ(mgr.m_slideState, RoomFieldMgr::SlideState::Slide);
  EXPECT_FLOAT_EQ(mgr.slideOffset(), 190);
  mgr.EndSlide();  // 190 over 0.1 s: fast enough
  EXPECT_EQ(mgr.curRoomIndex(), 1);
}

// On the first room and on a room cloned from it, which takes its wiring.
TEST_F(RoomFieldMgrTest, TheSlideLayerTurnsPointerDragsIntoSlides) {
  AddCats(2);
  Start();
  for (const auto& [catId, dx, room] : {std::tuple{"c1", -400.0f, 1}, std::tuple{"c2", 400.0f, 0}}) {
    mgr.OpenRoom(catId);
    SceneObject& layer = *mgr.field()->rootTf->sceneObject()->Find("Slide");
    auto* trigger = layer.GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    PointerData d;
    d.delta = {dx, 30};  // a pointer moving left goes toward the next room
    const float before = mgr.slideOffset();
    trigger->Fire(EventTrigger::Type::Drag, d);
    EXPECT_FLOAT_EQ(mgr.slideOffset() - before, -dx) << catId;
    trigger->Fire(EventTrigger::Type::EndDrag, d);
    EXPECT_EQ(mgr.curRoomIndex(), room) << catId;
  }
}

TEST_F(RoomFieldMgrTest, AManagerWhoseLobbyShortcutIsNotWiredRefusesToStart) {
  AddCats(1);
  mgr.openLobby = nullptr;
  try {
    Start();
    FAIL() << "started without the lobby shortcut";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "RoomFieldMgr: openLobby is not wired");
  }
}

// The bubble tap, by the cat's state: which dialog opens (none for a state without a reaction).
// Petting the cat of the room shown: a heart rises with a meow (a purr for a sleeping cat), then
// the field rests; again only after the cooldown; never in another room, during a slide or under
// a dialog; the account is untouched.
TEST_F(RoomFieldMgrTest, PettingTheCatRaisesAHeartAndChangesNothing) {
  AddCats(2);
  Start();
  mgr.OpenRoom("c1");
  RoomFieldRoot& room = *mgr.field();
  const std::string before = account().ToJson();
  const auto step = [&](double sec) {
    Time::BeginFrame(Time::time() + sec);
    room.OnUpdate();
  };
  step(10);  // a clock well past any earlier petting
  EXPECT_FALSE(mgr.fieldz()[1]->Pet()) << "a room not shown";
  ASSERT_TRUE(room.Pet());
  EXPECT_TRUE(room.petHeartTf->sceneObject()->activeSelf());
  EXPECT_TRUE(room.meowGo->activeSelf());
  EXPECT_FALSE(room.purrGo->activeSelf());
  const float y0 = room.petHeartTf->anchoredPosition().y;
  step(0.5);
  EXPECT_GT(room.petHeartTf->anchoredPosition().y, y0);
  EXPECT_FALSE(room.Pet()) << "within the cooldown";
  step(0.6);
  EXPECT_FALSE(room.heartRising());
  EXPECT_FALSE(room.petHeartTf->sceneObject()->activeSelf());
  EXPECT_EQ(account().ToJson(), before);

  step(RoomFieldRoot::kPetCooldownSec);
  Cat(0).state.setType(CatStateType::Sleep);
  const std::string asleep = account().ToJson();
  ASSERT_TRUE(room.Pet());
  EXPECT_TRUE(room.purrGo->activeSelf());
  EXPECT_FALSE(room.meowGo->activeSelf());

  step(RoomFieldRoot::kPetCooldownSec + 1);
  overlay().confirmSystemMsg->DoConfirm(LocalePreserveKey::CAT_SICK);
  EXPECT_FALSE(room.Pet()) << "under a dialog";
  overlay().confirmSystemMsg->Close();
  mgr.m_slideState = RoomFieldMgr::SlideState::Slide;
  EXPECT_FALSE(room.Pet()) << "during a slide";
  mgr.m_slideState = RoomFieldMgr::SlideState::Stop;
  EXPECT_TRUE(room.Pet());
  EXPECT_EQ(account().ToJson(), asleep);
}

struct BubbleCase {
  CatStateType state;
  const char* dialog;  // path under Root/CenPnl, or "" for none
};

class BubbleTap : public RoomFieldMgrTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleTap, OpensTheStatesDialogOnlyInTheRoomShown) {
  AddCats(2);
  EventData& talk = tables.events.emplace_back();
  talk.id = 7;
  talk.catId = "c1";
  talk.type = EventType::Talk;
  talk.scriptz.push_back({"", "EVENT/PAGE"});
  EventData& walk = tables.events.emplace_back();
  walk.id = 8;
  walk.catId = "c1";
  walk.type = EventType::Walk;
  Start();
  for (int i : {0, 1}) {
    Cat(i).state.setType(GetParam().state);
    Cat(i).state.eventId = GetParam().state == CatStateType::Walk ? 8 : 7;
  }
  mgr.OpenRoom("c1");
  SceneObject& cen = *overlay().sceneObject()->Find("Root/CenPnl");
  for (const auto& popup : cen.children()) popup->SetActive(false);
  mgr.fieldz()[1]->OnClickBubble();  // a room not shown
  for (const auto& popup : cen.children()) EXPECT_FALSE(popup->activeSelf()) << popup->name();
  mgr.field()->OnClickBubble();
  for (const auto& popup : cen.children())
    EXPECT_EQ(popup->activeSelf(), popup->name() == GetParam().dialog) << popup->name();
  switch (GetParam().state) {
    case CatStateType::Hungry: EXPECT_EQ(overlay().confirmSystemMsg->arg(), LocalePreserveKey::CAT_HUNGRY); break;
    case CatStateType::Sick: EXPECT_EQ(overlay().confirmSystemMsg->arg(), LocalePreserveKey::CAT_SICK); break;
    case CatStateType::Talk: EXPECT_EQ(overlay().confirmTalk->arg(), 7); break;
    case CatStateType::Walk: EXPECT_EQ(overlay().confirmWalk->arg(), 8); break;
    default: break;
  }
}

INSTANTIATE_TEST_SUITE_P(States, BubbleTap,
                         ::testing::Values(BubbleCase{CatStateType::Talk, "popup_talk"},
                                           BubbleCase{CatStateType::Walk, "popup_walk"},
                                           BubbleCase{CatStateType::Hungry, "popup_system_msg"},
                                           BubbleCase{CatStateType::Sick, "popup_system_msg"},
                                           BubbleCase{CatStateType::Idle, ""}),
                         [](const auto& info) { return std::string(NameOf(info.param.state)); });

TEST_F(RoomFieldMgrTest, ARoomSwitchShowsTheNewCatInTheOverlay) {
  AddCats(2);
  Cat(1).name = "Mochi";
  tables.Cat("c2").stringGroup.number = "CAT/2/NUMBER";
  AddLocale("CAT/2/NUMBER", "Room 102");
  Start();
  mgr.OpenRoom("c1");
  Drag(400, 0.5);
  mgr.EndSlide();
  EXPECT_EQ(overlay().panelTopBar->roomNoText->text(), "Room 102");
  EXPECT_EQ(overlay().panelTopBar->catNameText->text(), "Mochi");
  EXPECT_EQ(overlay().profile->nameText->text(), "Mochi");
}

}  // namespace
}  // namespace lm
