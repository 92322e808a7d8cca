#pragma once

// The room screen as the room field manager runs it, on the shipped Room layout: a camera and
// the two root components stored as the boot loader stores them, a house of cats (each with a
// template and a cat-state row), and a manager started on them.
//
//   class SlideTest : public test::RoomFixture {};
//   TEST_F(SlideTest, …) { AddCats(3); Start(); mgr.OpenRoom("c1"); … }

#include <memory>
#include <string>

#include "data/CatStateData.h"
#include "data/TableLoader.h"
#include "engine/scene/Camera.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "room/RoomField.h"
#include "room/RoomFieldMgr.h"
#include "room/RoomOverlay.h"
#include "room/RoomOverlayRoot.h"
#include "state/CatInfo.h"
#include "support/ScreenFixture.h"
#include "ui/ViewUtil.h"

namespace lm::test {

class RoomFixture : public ScreenFixture {
 protected:
  RoomFixture() {
    UseRootKinds<RoomField, RoomOverlay>();
    for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t)
      AddTemplate(ViewUtil::GetDefaultEquip(static_cast<ItemEquipType>(t)));
    AddState(CatStateType::Idle, "");
    for (CatStateType type : {CatStateType::Hungry, CatStateType::Sick, CatStateType::Talk, CatStateType::Walk})
      AddState(type, "bubble_" + std::string(NameOf(type)));
    SceneObject& cam = cameraObj.CreateChild("cam");
    camera = &cam.AddComponent<Camera>();
    mgr.screenWidth = [this] { return screenWidth; };
    mgr.now = [this] { return clock; };
    mgr.openLobby = [] {};
    messages.SetRuleScreens(&screens);
    messages.SetRoomScreen(&mgr);
    Global::SetMessage(&messages);
    Global::SetModel(&model);
  }
  ~RoomFixture() override {
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }

  void AddState(CatStateType type, std::string bubble) {
    CatStateData& row = tables.catStates.emplace_back();
    row.id = type;
    row.sprite = "idle";
    row.name = "STATE/" + std::string(NameOf(type));
    row.bubble = std::move(bubble);
  }
  // Cats c1 … c`count`, living (level 1) and idle, each with its own template.
  void AddCats(int count, int firstLocked = -1) {
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      AddTemplate("cat" + n).CreateChild("idle");
      CatInfo& cat = AddCat("c" + n, "cat" + n, i == firstLocked ? 0 : 1);
      tables.Cat("c" + n).stringGroup.hobbyz = {""};
      cat.state.setType(CatStateType::Idle);
    }
  }
  CatInfo& Cat(int i) { return account().house.catz.at(static_cast<std::size_t>(i)); }

  // Stores the roots as the boot loader does, binds the two trees and starts the manager.
  void Start() {
    loader.Store<Camera>(std::shared_ptr<Camera>(camera, [](Camera*) {}), Camera::kKind);
    Keep(LoadRoot<RoomOverlay>("Room", "RoomOverlay"));
    Keep(LoadRoot<RoomField>("Room", "RoomField"));
    mgr.Init();
  }
  RoomOverlayRoot& overlay() { return *mgr.overlay(); }

  // Drags by `pixels` (negated pointer movement, as the slide layer reports it) over `seconds`.
  void Drag(float pixels, double seconds) {
    mgr.MoveSlide(pixels);
    clock += seconds;
  }

  // The room shown, as the rules and dialogs ask for it.
  struct Screens : IRuleScreens {
    explicit Screens(const RoomFieldMgr& m) : mgr(m) {}
    void RefreshLobbyOverlay() override {}
    void RefreshRoomShortcut() override {}
    void RefreshRoomInvenAndShop() override {}
    std::string CurRoomCatId() const override { return mgr.curCat() ? mgr.curCat()->id : std::string(); }
    const RoomFieldMgr& mgr;
  };

  TableLoader loader;
  SceneObject cameraObj{"Main Camera"};
  Camera* camera = nullptr;
  RoomFieldMgr mgr;
  float screenWidth = 640;
  double clock = 100;
  Screens screens{mgr};
  MessageMgr messages;
  ModelMgr model;

 private:
  template <class T>
  void Keep(T& component) {
    component.BindRoot();
    EXPECT_EQ(component.bindProblems(), std::vector<std::string>{});
    loader.Store<T>(std::shared_ptr<T>(&component, [](T*) {}), T::kKind);
  }
};

}  // namespace lm::test
