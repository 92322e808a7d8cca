#pragma once

// The fixture of screen tests: a world holding a shipped layout (read through the engine's own
// layout reader from the game's assets), in-memory tables, a fresh in-memory account, instance
// templates made by the test, and the UI services (sprites by name from the assets, quitting and
// the back input recorded). Binding is strict, so a binding problem fails InitAll.
//
//   class RoomTest : public test::ScreenFixture {};
//   TEST_F(RoomTest, …) {
//     RoomFieldRoot& room = StartRoot<RoomField>("Room", "RoomField");
//     …
//   }

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Global.h"
#include "data/Localization.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineKinds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "room/PrefabMgr.h"
#include "rules/ModelMgr.h"
#include "services/CloudDataMgr.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "support/LogProbe.h"
#include "support/MemoryTables.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/PanelBase.h"
#include "ui/UiComponents.h"
#include "ui/UiServices.h"

namespace lm::test {

class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture() : m_oldAssets(AssetFiles::Root()), m_oldStrict(PanelBase::Util::StrictBinding()) {
    EngineKinds::RegisterKinds(kinds);
    EngineKinds::RegisterCalls(calls);
    RegisterUiComponents(kinds, calls);
    CloudDataMgr::Register(kinds, calls);
    AssetFiles::SetRoot(LM_TEST_DIR "/../assets");
    PanelBase::Util::SetStrictBinding(true);
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    AccountInfo::Util::Unload();
    ConfigInfo::Util::Unload();
    tables.cats.reserve(16);
    Global::SetData(&tables);
    Global::SetFactory(&factory);
    ExtensionOfSceneObject::SetWorld(&world);
    UiServices& ui = UiServices::Get();
    ui.getSprite = [this](std::string_view name) {
      spriteRequests.emplace_back(name);
      return resources.FindSprite(name);
    };
    ui.getFont = [this](std::string_view name) { return resources.FindFont(name); };
    ui.backPressed = [this] { return std::exchange(back, false); };
    ui.quit = [this] { ++quitCalls; };
    ui.finishTutorial = [](const std::string& marker) { Global::model().FinishTutorial(marker); };
    ui.addGem = [](int gems) { Global::model().AddGem(gems); };
    m_oldSeams = Localization::seams();
    Localization::Seams seams = m_oldSeams;
    seams.table = [this] { return &tables.locales; };
    Localization::SetSeams(std::move(seams));
  }
  ~ScreenFixture() override {
    Localization::SetSeams(m_oldSeams);
    UiServices::Get() = UiServices{};
    ExtensionOfSceneObject::SetWorld(nullptr);
    Global::SetFactory(nullptr);
    Global::SetData(nullptr);
    AccountInfo::Util::Unload();
    ConfigInfo::Util::Unload();
    PanelBase::Util::SetStrictBinding(m_oldStrict);
    AssetFiles::SetRoot(m_oldAssets);
  }

  // Registers the root component kinds that the scenes to be read hold.
  template <class... T>
  void UseRootKinds() {
    ((kinds.Find(T::kKind) ? void() : void(kinds.Register<T>())), ...);
  }
  // Reads the shipped scene `scene` (its root kinds registered with UseRootKinds) and adds its
  // roots to the world (active, as the boot loader binds them). Fails the test on a read error.
  template <class T>
  T& LoadRoot(std::string_view scene, std::string_view rootName) {
    if (!world.FindRoot(rootName)) {
      LayoutResult result = resources.ReadScene(scene);
      EXPECT_EQ(result.errors, std::vector<std::string>{}) << scene;
      for (auto& root : result.roots) world.AddRoot(std::move(root));
    }
    SceneObject* root = world.FindRoot(rootName);
    if (!root || !root->GetComponent<T>()) throw std::runtime_error("no root " + std::string(rootName) + " in " + std::string(scene));
    return *root->GetComponent<T>();
  }
  // LoadRoot, then binds the root's panel tree, calls `wire` on it (the hooks its owner wires:
  // every hook must be wired before the start) and starts it; returns the tree.
  template <class T, class Wire = void (*)(decltype(*T::root)&)>
  auto& StartRoot(std::string_view scene, std::string_view rootName, Wire wire = [](decltype(*T::root)&) {}) {
    T& component = LoadRoot<T>(scene, rootName);
    component.BindRoot();
    wire(*component.root);
    component.root->InitAll();
    return *component.root;
  }

  // A locale row: `english` is the text of `key` in the tests' language.
  void AddLocale(const std::string& key, const std::string& english) {
    LocaleData& row = tables.locales.emplace_back();
    row.id = key;
    row.english = english;
  }

  // An instance template named `name` for the factory (a room's furniture, a cat).
  SceneObject& AddTemplate(const std::string& name) {
    auto& slot = templates[name];
    slot = std::make_unique<SceneObject>(name);
    return *slot;
  }

  AccountInfo& account() { return Global::account(); }
  // Adds a cat to the tables and the account, bound to its row.
  CatInfo& AddCat(const std::string& id, const std::string& refName, int level) {
    CatData& row = tables.cats.emplace_back();
    row.id = id;
    row.refName = refName;
    CatInfo& cat = account().house.catz.emplace_back();
    cat.id = id;
    cat.level = level;
    for (std::size_t i = 0; i < account().house.catz.size(); ++i)
      account().house.catz[i].RefreshData(static_cast<int>(i), &tables.cats.at(i), {});
    return cat;
  }

  ComponentRegistry kinds;
  CallRegistry calls;
  Resources resources{kinds, calls};
  World world;
  MemoryTables tables;
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
  PrefabMgr factory{[this](std::string_view name) -> const SceneObject* {
    const auto it = templates.find(name);
    return it == templates.end() ? nullptr : it->second.get();
  }};
  std::vector<std::string> spriteRequests;
  bool back = false;  // the back input of the next overlay update
  int quitCalls = 0;
  LogProbe log;

 private:
  std::filesystem::path m_oldAssets;
  bool m_oldStrict;
  Localization::Seams m_oldSeams;
};

}  // namespace lm::test
