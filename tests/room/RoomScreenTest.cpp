// The room screens on the shipped Room layout: furniture and cat placement, the cat's pose and
// bubble, the quit panel, the overlay's refresh of locale texts and tutorial markers, the
// tutorial button's saved gem grant, and a second bind of a started tree.

#include "data/CatStateData.h"
#include "data/ConstValue.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "room/RoomField.h"
#include "room/RoomFieldRoot.h"
#include "room/RoomOverlay.h"
#include "room/RoomOverlayRoot.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/PrefsKey.h"
#include "support/ScreenFixture.h"
#include "ui/TutorialMarker.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// Runs the room field and the overlay on the real layout, with small templates in place of the
// artwork. The constructor registers both root kinds, builds a default piece per slot and a cat
// with three poses, and adds states that tie a pose to an anchor and a bubble. A field test starts
// the room with WireAlone, picks a state and seed with SetState, hands the cat over with
// SetCatInfo or Refresh, and then looks up the new cat instance. The overlay tests use WireNoRoom
// and need no cat.
class RoomScreenTest : public test::ScreenFixture {
 protected:
  // What the room field manager wires, with no room shown.
  static void WireNoRoom(RoomOverlayRoot& overlay) {
    // Null is the answer for no room shown, and the overlay has to cope with it in each refresh
    // and update.
    overlay.curCatOf = []() -> CatInfo* { return nullptr; };
    overlay.openLobby = [] {};
  }
  // A room started alone: no room manager shows it, so taps and drags reach nothing.
  static void WireAlone(RoomFieldRoot& room) {
    room.moveSlide = [](float) {};
    room.endSlide = [] {};
    room.shownCat = []() -> const CatInfo* { return nullptr; };
    // Touches are reported as blocked, in line with there being no room manager to receive them.
    room.touchBlocked = [] { return true; };
    room.openEvent = [](const EventData&) {};
    room.openMessage = [](LocalePreserveKey) {};
  }
  RoomScreenTest() {
    UseRootKinds<RoomField, RoomOverlay>();
    // A default piece per slot; the rug and the food bowl each offer a sleeping spot (the first
    // matching child of a piece), the rug's second one is never used.
    for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t)
      AddTemplate(ViewUtil::GetDefaultEquip(static_cast<ItemEquipType>(t)));
    // The spots lie at different places, so comparing positions tells which one was chosen.
    SceneObject& rug = *templates.at(ViewUtil::GetDefaultEquip(ItemEquipType::Rug));
    rug.CreateChild("spot_Sleep_a").rectTransform().SetAnchoredPosition({-200, -100});
    rug.CreateChild("spot_Sleep_c").rectTransform().SetAnchoredPosition({0, 0});
    templates.at(ViewUtil::GetDefaultEquip(ItemEquipType::Feedbowl))
        ->CreateChild("spot_Sleep_b")
        .rectTransform()
        .SetAnchoredPosition({150, -300});
    SceneObject& catTmpl = AddTemplate("cat1");
    for (const char* pose : {"idle", "sleep", "eat"}) catTmpl.CreateChild(pose);
    // The arguments are the pose child to show, the anchor and the bubble sprite. Anchor Sleep
    // matches the spots whose names begin with spot_Sleep, while Nowhere matches none of the
    // pieces.
    AddState(CatStateType::Sleep, "sleep", "Sleep", "");
    AddState(CatStateType::Hungry, "eat", "Sleep", "bubble_hungry");
    AddState(CatStateType::Special1, "sleep", "Nowhere", "");
    cat = &AddCat("c1", "cat1", 1);
  }
  void AddState(CatStateType type, std::string sprite, std::string anchor, std::string bubble) {
    CatStateData& row = tables.catStates.emplace_back();
    row.id = type;
    row.sprite = std::move(sprite);
    row.anchor = std::move(anchor);
    row.bubble = std::move(bubble);
  }
  void SetState(CatStateType type, int seed) {
    cat->state.setType(type);
    cat->state.posRandomSeed = seed;
  }
  // The cat instance now in the room (the last child of the cat layer: replaced ones are only
  // destroyed at the end of the frame).
  SceneObject& CatObj(RoomFieldRoot& room) {
    SceneObject& layer = *room.rootTf->sceneObject()->Find("Cat");
    // The layer must already hold a cat, so this is called after SetCatInfo. The reference goes
    // stale once the cat is placed again and the old instance is destroyed.
    return *layer.child(layer.childCount() - 1);
  }
  SceneObject& Spot(RoomFieldRoot& room, ItemEquipType type, const std::string& name) {
    // The path runs from the slot through the piece to the spot. It relies on a placed piece
    // keeping its template's name.
    return *room.rootTf->sceneObject()->Find(std::string(NameOf(type)) + "/" + ViewUtil::GetDefaultEquip(type) + "/" + name);
  }
  static std::vector<std::string> ShownPoses(SceneObject& catObj) {
    // All active children are returned, so comparing with a single name also proves that the other
    // poses are hidden.
    std::vector<std::string> shown;
    for (const auto& c : catObj.children())
      if (c->activeSelf()) shown.push_back(c->name());
    return shown;
  }

  CatInfo* cat = nullptr;
};

TEST_F(RoomScreenTest, TheCatStandsOnTheSpotItsSeedPicksInTheStatesPose) {
  RoomFieldRoot& room = StartRoot<RoomField>("Room", "RoomField", WireAlone);
  // The seed is taken modulo the number of spots. With two spots, 0 picks the rug and both 1 and 3
  // pick the bowl. If the rug's second spot counted, 3 modulo 3 would give the rug and the test
  // would fail.
  for (int seed : {0, 1, 3}) {
    SetState(CatStateType::Sleep, seed);
    room.SetCatInfo(cat);
    SceneObject& catObj = CatObj(room);
    SceneObject& spot = seed % 2 == 0 ? Spot(room, ItemEquipType::Rug, "spot_Sleep_a")
                                      : Spot(room, ItemEquipType::Feedbowl, "spot_Sleep_b");
    EXPECT_EQ(catObj.rectTransform().position(), spot.rectTransform().position()) << seed;
    EXPECT_EQ(ShownPoses(catObj), std::vector<std::string>{"sleep"});
    EXPECT_FALSE(room.bubbleTf->sceneObject()->activeSelf());  // no bubble in this state
  }
  // The cat was given no furniture, so each slot has to hold its default piece.
  for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t) {
    const auto type = static_cast<ItemEquipType>(t);
    EXPECT_NE(room.rootTf->sceneObject()->Find(std::string(NameOf(type)) + "/" + ViewUtil::GetDefaultEquip(type)), nullptr)
        << NameOf(type);
  }
}

TEST_F(RoomScreenTest, ASpecialStateWithoutSpotsIdlesAtTheDefaultPlace) {
  RoomFieldRoot& room = StartRoot<RoomField>("Room", "RoomField", WireAlone);
  AddState(CatStateType::Special2, "eat", "Nowhere", "");
  AddState(CatStateType::Sick, "eat", "Nowhere", "");
  // The special states have rows naming sleep and eat, yet both must idle when no spot matches.
  for (auto [type, pose] : {std::pair{CatStateType::Special1, "idle"}, {CatStateType::Special2, "idle"},
                            {CatStateType::Sick, "eat"}}) {  // not special: its own pose, at the marker
    SetState(type, 0);
    room.SetCatInfo(cat);
    EXPECT_EQ(CatObj(room).rectTransform().position(), room.defaultTf->position()) << NameOf(type);
    EXPECT_EQ(ShownPoses(CatObj(room)), std::vector<std::string>{pose}) << NameOf(type);
  }
}

TEST_F(RoomScreenTest, TheBubbleShowsAboveTheCatOnTheEventLayer) {
  RoomFieldRoot& room = StartRoot<RoomField>("Room", "RoomField", WireAlone);
  SceneObject& bubble = *room.bubbleTf->sceneObject();
  // The cat is looked up again at each call, because a refresh replaces its instance.
  const auto offset = [&] {
    const Vec2 b = bubble.rectTransform().position();
    const Vec2 c = CatObj(room).rectTransform().position();
    return Vec2{b.x - c.x, b.y - c.y};
  };
  SetState(CatStateType::Hungry, 0);
  room.SetCatInfo(cat);
  const Vec2 first = offset();
  SetState(CatStateType::Hungry, 1);  // another spot: the bubble follows the cat
  room.Refresh();
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_EQ(bubble.parent(), room.rootTf->sceneObject()->Find("Event"));
  EXPECT_EQ(offset(), first);
  // The cat must really have moved from the rug to the bowl, or the equal offsets would prove
  // nothing.
  EXPECT_NE(CatObj(room).rectTransform().position(), Spot(room, ItemEquipType::Rug, "spot_Sleep_a").rectTransform().position());
  EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), "bubble_hungry"), spriteRequests.end());
  SetState(CatStateType::Sleep, 0);
  room.Refresh();  // the bubble outlives the replaced cat instance
  EXPECT_FALSE(bubble.activeSelf());
  // Replaced cats are destroyed here, so a bubble attached to one of them would be lost at this
  // point.
  world.FlushDestroyed();
  EXPECT_EQ(bubble.parent(), room.rootTf->sceneObject()->Find("Event"));
}

TEST_F(RoomScreenTest, ATemplateTheFactoryLacksIsAClearError) {
  RoomFieldRoot& room = StartRoot<RoomField>("Room", "RoomField", WireAlone);
  // The template is removed after the room has started, so the error comes from placing the cat.
  templates.erase("cat1");
  SetState(CatStateType::Sleep, 0);
  try {
    room.SetCatInfo(cat);
    FAIL() << "placed a cat without its template";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Prefab [cat1] is not exist");
  }
}

TEST_F(RoomScreenTest, BackWithNothingStackedOpensTheQuitPanelWhoseToggleQuits) {
  RoomOverlayRoot& overlay = StartRoot<RoomOverlay>("Room", "RoomOverlay", WireNoRoom);
  overlay.panelQuit->Close();
  // Simulates the back key, which the overlay reads during UpdateAll. The panel was closed just
  // before, so this press has to be what opens it.
  back = true;
  overlay.UpdateAll();
  EXPECT_TRUE(overlay.panelQuit->sceneObject()->activeSelf());
  // The toggle is switched off first, so that switching it on is a real change and raises the
  // event.
  overlay.panelQuit->btnQuit->SetIsOn(false);
  EXPECT_EQ(quitCalls, 0);
  overlay.panelQuit->btnQuit->SetIsOn(true);
  EXPECT_EQ(quitCalls, 1);
  overlay.panelQuit->btnQuit->SetIsOn(false);  // switching off does not quit
  EXPECT_EQ(quitCalls, 1);
}

TEST_F(RoomScreenTest, RefreshComponentReappliesLocaleTextsAndTutorialMarkers) {
  RoomOverlayRoot& overlay = StartRoot<RoomOverlay>("Room", "RoomOverlay", WireNoRoom);
  AddLocale("UI/ROOM/TO_LOBBY", "To the lobby");
  // The marker is added after the overlay has started, so RefreshComponent has to find it in the
  // tree as it is now.
  SceneObject& tuto = overlay.sceneObject()->Find("Root/SubBotPnl")->CreateChild("tuto_lobby");
  tuto.AddComponent<Button>();
  tuto.AddComponent<TutorialButton>();
  Text& label = *overlay.sceneObject()->Find("Root/SubBotPnl/tbtn_toLobby/Text")->GetComponent<Text>();
  // The wrong text shows whether the refresh looks the label up again, since the locale row was
  // also added after the start.
  label.SetText("stale");
  overlay.RefreshComponent();
  EXPECT_EQ(label.text(), "To the lobby");
  EXPECT_TRUE(tuto.activeSelf());
  // The entry is the marker object's own name, and finding it in the list is what hides the
  // marker.
  account().hall.tutorialClearz.push_back("tuto_lobby");
  overlay.RefreshComponent();
  EXPECT_FALSE(tuto.activeSelf());
}

TEST_F(RoomScreenTest, BindingTheStartedOverlayAgainIsRefusedAndLeavesItWhole) {
  // The root is loaded without being started, so the test can carry out binding, wiring and
  // initialising itself and then bind again.
  RoomOverlay& component = LoadRoot<RoomOverlay>("Room", "RoomOverlay");
  component.BindRoot();
  EXPECT_EQ(component.bindProblems(), std::vector<std::string>{});
  // The callbacks go in after binding has made the root available and before InitAll.
  WireNoRoom(*component.root);
  component.root->InitAll();
  // The same address after the refused call shows that the panel was neither replaced nor dropped.
  PanelQuit* quit = component.root->panelQuit.get();
  EXPECT_THROW(component.BindRoot(), std::logic_error);
  EXPECT_EQ(component.root->panelQuit.get(), quit);
  const auto& children = component.root->children();
  EXPECT_NE(std::find(children.begin(), children.end(), quit), children.end());
  // The tree must still run a frame after the refusal.
  component.root->UpdateAll();
}

TEST_F(RoomScreenTest, TheTutorialButtonsGemGrantIsSaved) {
  ModelMgr model;
  // The rules object is local, so the global pointer has to be cleared again at the end, before
  // the object is destroyed.
  Global::SetModel(&model);
  // The caps leave 1,000 above the stored offset, so the grant fits without being cut.
  tables.common.maxMoney = {ConstValue::MONEY_JAMMER + 1000, ConstValue::MONEY_JAMMER + 1000, 1000};
  account().money.setGem(ConstValue::MONEY_JAMMER + 5);
  SceneObject marker("tuto_gem");
  marker.AddComponent<TutorialButton>().AddGem200();
  // A balance of 5 plus the 200 granted gives 205.
  EXPECT_EQ(account().money.gemBalance(), 205);
  // The account is parsed again from the stored text, so a grant that changed only the memory
  // would fail here.
  EXPECT_EQ(AccountInfo::FromJson(PrefsStore::Current().GetString(PrefsKey::ACCOUNT)).money.gemBalance(), 205);
  Global::SetModel(nullptr);
}

}  // namespace
}  // namespace lm
