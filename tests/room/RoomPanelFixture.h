#pragma once

// Screen tests of single room panels on the shipped Room layout: the panel is bound to the object
// at its path under the room overlay and started on its own, with the rules and the message
// manager in place for the panels that apply a rule.

#include <string>
#include <string_view>

#include "core/Global.h"
#include "engine/scene/Text.h"
#include "messages/MessageMgr.h"
#include "room/RoomField.h"
#include "room/RoomOverlay.h"
#include "rules/ModelMgr.h"
#include "support/ScreenFixture.h"

namespace lm::test {

class RoomPanelFixture : public ScreenFixture {
 protected:
  RoomPanelFixture() {
    UseRootKinds<RoomField, RoomOverlay>();
    Global::SetMessage(&messages);
    Global::SetModel(&model);
  }
  ~RoomPanelFixture() override {
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }

  // Binds `panel` to the overlay's object at `path` (strictly: every widget path must resolve)
  // and starts it; the sheets holding it are shown, as on screen.
  template <class P>
  P& Start(P& panel, std::string_view path) {
    LoadRoot<RoomOverlay>("Room", "RoomOverlay");
    SceneObject* obj = world.FindRoot("RoomOverlay")->Find(std::string(path));
    if (!obj) throw std::runtime_error("no object " + std::string(path));
    panel.setSceneObject(obj);
    EXPECT_EQ(PanelBase::Util::ResetRecursive(panel), std::vector<std::string>{}) << path;
    PanelBase::Util::InitRoot(panel);
    for (SceneObject* up = obj->parent(); up; up = up->parent()) up->SetActive(true);
    return panel;
  }

  static std::string TextOf(const Text& text) { return text.text(); }
  static bool Shown(const PanelBase& panel) { return panel.sceneObject()->activeSelf(); }

  MessageMgr messages;
  ModelMgr model;
};

}  // namespace lm::test
