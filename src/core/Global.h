#pragma once

// The process-wide registry of the managers and the boot's control of it. Every slot is filled by
// Global::Init at the end of boot and emptied by a restart (until the next Init); while empty,
// reading a slot throws. The slots of the tables, the account and the settings are Registry's
// (src/state), which the state and the UI framework read instead of this header; the rules and
// the screens read the managers' slots here, inline, without linking the core.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "state/Registry.h"

namespace lm {

class ModelMgr;
class MessageMgr;
class ViewMgr;
class PrefabMgr;
class LoadingStep;
class ViewUtil;

class Global : public Registry {
 public:
  Global() = delete;

  // The view formatting helpers (ui/ViewUtil.h).
  using ViewUtil = ::lm::ViewUtil;

  // The last boot step: creates the table holder, the model manager (setting up the account; a
  // first failure clears the saved account and sets up a new one), the view manager, the message
  // manager and the instance factory, in that order, and fills the slots. Defined by the core.
  static std::unique_ptr<LoadingStep> Init();
  // A restart: empties every slot at once; the managers are kept (not reachable) until the next
  // Init frees them, so a caller inside one of them returns safely.
  static void Retire();
  // The end of a run: empties the slots and frees the managers (their screens are gone).
  static void Shutdown();
  // One frame of the managers: view, model, message, in one guarded block.
  static void Update();
  // The guarded block itself: runs the three parts in order; an exception skips the rest of the
  // block for this frame and goes to the on-screen log.
  static void Update(const std::function<void()>& view, const std::function<void()>& model,
                     const std::function<void()>& message);

  static ModelMgr& model() { return Slot(s_model, "model"); }
  static MessageMgr& message() { return Slot(s_message, "message"); }
  static ViewMgr& view() { return Slot(s_view, "view"); }
  static PrefabMgr& factory() { return Slot(s_factory, "factory"); }
  static bool hasModel() { return s_model != nullptr; }
  static bool hasMessage() { return s_message != nullptr; }
  static bool hasView() { return s_view != nullptr; }

  // Slots are set by Global::Init; tests set them directly.
  static void SetModel(ModelMgr* model) { s_model = model; }
  static void SetMessage(MessageMgr* message) { s_message = message; }
  static void SetView(ViewMgr* view) { s_view = view; }
  static void SetFactory(PrefabMgr* factory) { s_factory = factory; }

 private:
  inline static ModelMgr* s_model = nullptr;
  inline static MessageMgr* s_message = nullptr;
  inline static ViewMgr* s_view = nullptr;
  inline static PrefabMgr* s_factory = nullptr;
};

}  // namespace lm
