#include "core/CoreServices.h"

#include "core/CoreComponents.h"
#include "core/EngineHost.h"
#include "core/Global.h"
#include "core/Loader.h"
#include "core/SandboxServices.h"
#include "core/ViewMgr.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Engine.h"
#include "room/RoomFieldMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/StateLocalization.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/UiServices.h"

namespace lm {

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
  Global::Shutdown();
  UiServices::Get() = UiServices{};
  StateLocalization::SetCurrentCatName({});
  ExtensionOfSceneObject::SetWorld(nullptr);
  EngineHost::Set(nullptr);
}

void CoreServices::Quit() {
  if (AccountInfo::Util::IsLoaded()) Global::account().Save();
  if (EngineHost::IsSet()) EngineHost::Get().RequestQuit();
}

}  // namespace lm
