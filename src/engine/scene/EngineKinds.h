#pragma once

namespace lm {

class ComponentRegistry;
class CallRegistry;

// Registers the engine's component kinds (with their layout-file fields and events) and the
// engine's persistent-listener calls. The default registries run these once.
class EngineKinds {
 public:
  static void RegisterKinds(ComponentRegistry& registry);
  static void RegisterCalls(CallRegistry& registry);
};

}  // namespace lm
