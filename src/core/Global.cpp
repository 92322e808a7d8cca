#include "core/Global.h"

#include "core/DebugOverlay.h"
#include "core/DeploymentSettings.h"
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
#include "state/PrefsKey.h"
#include "state/SavedText.h"

namespace lm {
namespace {

// The managers behind the slots, and those of the run before a restart: a restart empties the
// slots at once but keeps the old managers until the next Init, because the code that asked for
// the restart may still be running inside one of them.
struct Managers {
  std::unique_ptr<DataMgr> data;
  std::unique_ptr<ModelMgr> model;
  std::unique_ptr<ViewMgr> view;
  std::unique_ptr<MessageMgr> message;
  std::unique_ptr<PrefabMgr> factory;
};

Managers& Retired() {
  static Managers managers;
  return managers;
}

Managers& Owned() {
  static Managers managers;
  return managers;
}

// A first failure of the account set-up goes to the developer log only; the saved account is
// replaced by a new one. A text that could not be read was kept aside by the state already; one
// that was read but cannot be set up (the tables may be to blame) is kept aside here.
void InitModel(ModelMgr& model) {
  try {
    model.Init();
  } catch (const std::exception& e) {
    std::string kept;
    if (AccountInfo::Util::IsLoaded() && Global::account().inCreated)
      kept = SavedText::KeepAside(PrefsKey::ACCOUNT, "unusable", SavedText::Read(PrefsKey::ACCOUNT));
    DevLog::Warning("Global.Init: the saved account cannot be set up (" + DebugOverlay::Describe(e) + ")" +
                    (kept.empty() ? std::string() : "; it is kept under \"" + kept + "\"") +
                    "; a new account replaces it");
    AccountInfo::Util::Clear();
    model.Init();
  }
}

// Fills a slot with a new manager.
template <class T, class U>
T& Publish(std::unique_ptr<T>& owner, std::unique_ptr<T> fresh, void (*setSlot)(U*)) {
  owner = std::move(fresh);
  setSlot(owner.get());
  return *owner;
}

void ClearSlots() {
  Global::SetMessage(nullptr);
  Global::SetView(nullptr);
  Global::SetFactory(nullptr);
  Global::SetModel(nullptr);
  Global::SetData(nullptr);
}

void InitNow() {
  Managers& m = Owned();
  auto data = std::make_unique<DataMgr>();
  data->Init();
  Publish(m.data, std::move(data), &Global::SetData);

  ModelMgr& model = Publish(m.model, std::make_unique<ModelMgr>(DeploymentSettings::AdsGameId()), &Global::SetModel);
  InitModel(model);

  auto freshView = std::make_unique<ViewMgr>();
  freshView->Init();
  ViewMgr& view = Publish(m.view, std::move(freshView), &Global::SetView);

  MessageMgr& message = Publish(m.message, std::make_unique<MessageMgr>(), &Global::SetMessage);
  message.SetViewState(&view);
  message.SetLobbyScreen(view.lobby());
  message.SetRoomScreen(&view.room());
  message.SetRuleScreens(&view);
  message.Init();

  Publish(m.factory, std::make_unique<PrefabMgr>([](std::string_view name) -> const SceneObject* {
            const Loader* loader = Loader::inst();
            return loader ? loader->GetPrefab(name) : nullptr;
          }),
          &Global::SetFactory);
}

}  // namespace

std::unique_ptr<LoadingStep> Global::Init() {
  return std::make_unique<FunctionStep>("Global.Init", [] {
    // The objects of the run before a restart are gone by now: so may its managers be.
    Retired() = Managers{};
    try {
      InitNow();
    } catch (...) {
      // No slot is left half set: the boot sees that the game cannot start.
      Retire();
      throw;
    }
    return false;
  });
}

void Global::Retire() {
  ClearSlots();
  Managers& old = Owned();
  Managers& retired = Retired();
  // A second restart before the next Init frees the first one's managers.
  retired = std::move(old);
  old = Managers{};
}

void Global::Shutdown() {
  ClearSlots();
  Retired() = Managers{};
  Owned() = Managers{};
}

// A part whose manager is gone (a restart asked for earlier in the frame) is skipped.
void Global::Update() {
  Update([] { if (s_view) s_view->Update(); }, [] { if (s_model) s_model->Update(); },
         [] { if (s_message) s_message->Update(); });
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
