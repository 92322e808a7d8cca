#include "core/Global.h"

#include "core/DebugOverlay.h"
#include "core/Loader.h"
#include "core/LoadingStep.h"
#include "core/ViewMgr.h"
#include "data/DataMgr.h"
#include "engine/platform/DevLog.h"
#include "lobby/LobbyOverlayRoot.h"
#include "messages/MessageMgr.h"
#include "room/PrefabMgr.h"
#include "room/RoomFieldMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

// The managers behind the slots. A restart's Init replaces each one as it overwrites its slot;
// one that a failed Init does not reach stays, so a slot never points at a freed manager.
struct Managers {
  std::unique_ptr<DataMgr> data;
  std::unique_ptr<ModelMgr> model;
  std::unique_ptr<ViewMgr> view;
  std::unique_ptr<MessageMgr> message;
  std::unique_ptr<PrefabMgr> factory;
};

Managers& Owned() {
  static Managers managers;
  return managers;
}

// A first failure of the account set-up goes to the developer log only; the saved account
// (already kept aside by the state when its text could not be read) is replaced by a new one.
void InitModel(ModelMgr& model) {
  try {
    model.Init();
  } catch (const std::exception& e) {
    DevLog::Warning("Global.Init: the saved account cannot be set up (" + DebugOverlay::Describe(e) +
                    "); a new account replaces it");
    AccountInfo::Util::Clear();
    model.Init();
  }
}

// Fills a slot with a new manager, then frees the one it replaces.
template <class T, class U>
T& Replace(std::unique_ptr<T>& owner, std::unique_ptr<T> fresh, void (*setSlot)(U*)) {
  setSlot(fresh.get());
  owner = std::move(fresh);
  return *owner;
}

void InitNow() {
  Managers& m = Owned();
  auto data = std::make_unique<DataMgr>();
  data->Init();
  Replace(m.data, std::move(data), &Global::SetData);

  ModelMgr& model = Replace(m.model, std::make_unique<ModelMgr>(), &Global::SetModel);
  InitModel(model);

  // A view manager that could not take its roots never reaches the slot.
  auto freshView = std::make_unique<ViewMgr>();
  freshView->Init();
  ViewMgr& view = Replace(m.view, std::move(freshView), &Global::SetView);
  model.SetScreens(&view);

  MessageMgr& message = Replace(m.message, std::make_unique<MessageMgr>(), &Global::SetMessage);
  message.SetViewState(&view);
  message.SetLobbyScreen(view.lobby());
  message.SetRoomScreen(&view.room());
  message.Init();

  Replace(m.factory, std::make_unique<PrefabMgr>([](std::string_view name) -> const SceneObject* {
            const Loader* loader = Loader::inst();
            return loader ? loader->GetPrefab(name) : nullptr;
          }),
          &Global::SetFactory);
}

}  // namespace

std::unique_ptr<LoadingStep> Global::Init() {
  return std::make_unique<FunctionStep>("Global.Init", [] {
    InitNow();
    return false;
  });
}

void Global::Shutdown() {
  SetMessage(nullptr);
  SetView(nullptr);
  SetFactory(nullptr);
  SetModel(nullptr);
  SetData(nullptr);
  Owned() = Managers{};
}

void Global::Update() {
  Update([] { view().Update(); }, [] { model().Update(); }, [] { message().Update(); });
}

void Global::Update(const std::function<void()>& view, const std::function<void()>& model,
                    const std::function<void()>& message) {
  try {
    view();
    model();
    message();
  } catch (const std::exception& e) {
    DebugOverlay::Log(e);
  }
}

}  // namespace lm
