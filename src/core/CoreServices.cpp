#include "core/CoreServices.h"

#include "core/CoreComponents.h"
#include "core/EngineHost.h"
#include "core/Global.h"
#include "core/Loader.h"
#include "core/SandboxServices.h"
#include "core/ViewMgr.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Button.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "lobby/LobbyOverlayRoot.h"
#include "room/RoomOverlayRoot.h"
#include "ui/BackButton.h"
#include "engine/render/Engine.h"
#include "room/RoomFieldMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/StateLocalization.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/UiServices.h"

namespace lm {
namespace {

const BaseOverlay* ShownOverlay() {
  if (!Global::hasView()) return nullptr;
  const ViewMgr& view = Global::view();
  if (view.IsLobbyOpened()) return view.lobby();
  if (view.IsRoomOpened()) return view.room().overlay();
  return nullptr;
}

// The panel a back button closes: the object its click hides (a dialog's close control sits in
// the dialog's frame and hides the whole dialog), else the button's parent.
SceneObject* ClosedBy(SceneObject& back) {
  if (Button* button = back.GetComponent<Button>()) {
    for (const PersistentCall& call : button->onClick().persistent()) {
      SceneObject* target = call.target.get();
      if (target && call.call && call.call->name == "SetActive" && back.IsDescendantOf(*target)) return target;
    }
  }
  return back.parent();
}

// The pop-up the keyboard and the controller stay inside: the panel of the last back button
// stacked, unless that panel is a tab's page (a panel under a toggle of a group), which leaves
// the other tabs in reach.
SceneObject* TopPopup() {
  const BaseOverlay* overlay = ShownOverlay();
  if (!overlay) return nullptr;
  const auto& stack = overlay->backButtonStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    SceneObject* panel = ClosedBy(*(*it)->sceneObject());
    if (!panel || !panel->activeInHierarchy()) continue;
    const SceneObject* owner = panel->parent();
    const Toggle* tab = owner ? owner->GetComponent<Toggle>() : nullptr;
    if (tab && tab->group()) continue;
    return panel;
  }
  return nullptr;
}

// Start opens the room's menu (its management tab); the lobby has none.
bool OpenMenu() {
  if (!Global::hasView() || !Global::view().IsRoomOpened()) return false;
  RoomOverlayRoot* overlay = Global::view().room().overlay();
  Toggle* menu = overlay ? overlay->manageButton.get() : nullptr;
  if (!menu || !menu->isActiveAndEnabled() || !menu->IsInteractable()) return false;
  menu->SetIsOn(!menu->isOn());
  return true;
}

}  // namespace

void CoreServices::Install(Engine& engine) {
  RegisterCoreComponents();
  EngineHost::Set(&engine);
  ExtensionOfSceneObject::SetWorld(&engine.world());
  UiServices& ui = UiServices::Get();
  ui.getSprite = [](std::string_view name) -> const Sprite* {
    const Loader* loader = Loader::inst();
    return loader ? loader->GetSprite(name) : nullptr;
  };
  ui.getFont = [](std::string_view name) -> const Font* {
    const Loader* loader = Loader::inst();
    return loader ? loader->GetFont(name) : nullptr;
  };
  ui.backPressed = [&engine] { return engine.input().backPressed() && !SandboxServices::Covering(); };
  ui.horizontalStep = [&engine] { return engine.input().horizontalStep(); };
  ui.quit = [] { Quit(); };
  engine.input().SetFocusScope(TopPopup);
  engine.input().SetMenuHook(OpenMenu);
  ui.screenWidth = [&engine] { return engine.screenSize().x; };
  ui.restart = [] { Loader::Restart(); };
  ui.useBgm = [](bool use) {
    if (Loader* loader = Loader::inst()) loader->UseBgm(use);
  };
  ui.finishTutorial = [](const std::string& marker) { Global::model().FinishTutorial(marker); };
  ui.addGem = [](int gems) { Global::model().AddGem(gems); };
  StateLocalization::Install();
  StateLocalization::SetCurrentCatName([]() -> std::optional<std::string> {
    if (!Global::hasView()) return std::nullopt;
    const CatInfo* cat = Global::view().room().curCat();
    if (!cat) return std::nullopt;
    return cat->GetCatName();
  });
}

void CoreServices::Uninstall() {
  if (Engine* engine = Engine::Current()) {
    engine->input().SetFocusScope({});
    engine->input().SetMenuHook({});
  }
  Global::Shutdown();
  UiServices::Get() = UiServices{};
  StateLocalization::SetCurrentCatName({});
  ExtensionOfSceneObject::SetWorld(nullptr);
  EngineHost::Set(nullptr);
}

void CoreServices::Quit() {
  // Global::account() loads on first use, so an unguarded save could load an account merely to
  // write it.
  if (AccountInfo::Util::IsLoaded()) Global::account().Save();
  if (EngineHost::IsSet()) EngineHost::Get().RequestQuit();
}

}  // namespace lm
