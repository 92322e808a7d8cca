#pragma once

namespace lm {

class Engine;

// The frame host the core runs in (the window or headless engine), for the components that the
// scene files create (the boot loader, the app, the on-screen log). Set by the run before the
// start scene loads; tests set their own.
class EngineHost {
 public:
  static void Set(Engine* engine) { s_engine = engine; }
  static bool IsSet() { return s_engine != nullptr; }
  // Throws std::logic_error while none is set.
  static Engine& Get();

 private:
  inline static Engine* s_engine = nullptr;
};

}  // namespace lm
