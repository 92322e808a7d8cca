/*
 * Enters component kinds in the default registry and ties field names, such as "logObj", to the
 * members they fill. The UI components are registered first, on every call, and the kinds listed
 * here only on the first.
 */
#include "core/CoreComponents.h"

#include "core/App.h"
#include "core/DebugOverlay.h"
#include "core/Loader.h"
#include "core/LoadingCanvas.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "lobby/LobbyOverlay.h"
#include "room/RoomField.h"
#include "room/RoomOverlay.h"
#include "services/CloudDataMgr.h"
#include "ui/UiComponents.h"

namespace lm {

void RegisterCoreComponents() {
  ComponentRegistry& kinds = ComponentRegistry::Default();
  RegisterUiComponents(kinds, CallRegistry::Default());
  // Loader stands for the whole list below, CloudDataMgr's registration included: once its kind is
  // found, a repeated call registers none of it again.
  if (kinds.Find(Loader::kKind)) return;
  kinds.Register<Loader>();
  kinds.Register<App>();
  kinds.Register<DebugOverlay>()
      .Field("logObj", &DebugOverlay::m_logObj)
      .Field("logText", &DebugOverlay::m_logText)
      .Field("logButton", &DebugOverlay::m_logButton);
  kinds.Register<LoadingCanvas>()
      .Field("loadingGauge", &LoadingCanvas::m_loadingGauge)
      .Field("title", &LoadingCanvas::m_title);
  kinds.Register<LobbyOverlay>();
  kinds.Register<RoomOverlay>();
  kinds.Register<RoomField>();
  CloudDataMgr::Register(kinds, CallRegistry::Default());
}

}  // namespace lm
