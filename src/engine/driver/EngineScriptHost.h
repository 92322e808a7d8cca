#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/driver/SceneScriptHost.h"

namespace lm {

class Engine;
class InputSystem;
class World;

// The script host over the engine: object state and texts from the scene (SceneScriptHost),
// taps, drags, keys, controller buttons, the wheel, typing, composing and pasting through the InputSystem (reference coordinates scaled
// to its window size), the saved account from the process's preference store. Input is queued
// and handed to the input system inside the next frame, where the frame takes its events (after
// InputSystem::BeginFrame, so that the back input and a release count for that frame).
//
// What a frame and a screenshot are is the core's to say, through the hooks: `runFrame` runs one
// whole frame of the game, moves the virtual clock 1/60 s, and calls `deliverInput` once at its
// event phase; `screenshot` writes the current frame as a PNG and answers false when it cannot.
class EngineScriptHost final : public SceneScriptHost {
 public:
  struct Hooks {
    std::function<void(const std::function<void()>& deliverInput)> runFrame;
    std::function<bool(const std::filesystem::path&)> screenshot;
  };

  EngineScriptHost(World& world, InputSystem& input, VirtualWallClock& clock, Hooks hooks);
  // A host whose frame is Engine::RunFrame followed by 1/60 s on `clock`, and whose screenshots
  // are Engine::SaveScreenshot. A core that moves the clock elsewhere builds its own hooks.
  static std::unique_ptr<EngineScriptHost> ForEngine(Engine& engine, VirtualWallClock& clock);

  void StepFrame() override;
  ScriptPoint TapPoint(std::string_view path) override;
  void PointerDown(ScriptPoint at) override;
  void PointerMove(ScriptPoint to) override;
  void PointerUp(ScriptPoint at) override;
  void Back() override;
  void Key(std::string_view name) override;
  void Type(std::string_view utf8) override;
  void Compose(std::string_view utf8) override;
  void Paste(std::string_view utf8) override;
  void Wheel(std::string_view path, float steps) override;
  std::string FocusPath() override;
  std::vector<ScriptShownText> Shown() override;
  void Pad(std::string_view name) override;
  // Deletes `count` characters before the caret of the focused input field (none: nothing).
  void Backspace(int count);
  void Screenshot(const std::filesystem::path& file) override;
  void RunMonkey(std::uint32_t seed, long long steps, double days,
                 const std::function<std::vector<std::string>()>& check) override;
  PrefsStore& Prefs() override;
  VirtualWallClock& Clock() override { return m_clock; }
  World& world() { return m_world; }
  InputSystem& input() { return m_input; }

 private:
  void Queue(std::function<void()> action) { m_queued.push_back(std::move(action)); }
  void DeliverInput();
  void NeedFocusedField(const char* what) const;

  World& m_world;
  InputSystem& m_input;
  VirtualWallClock& m_clock;
  Hooks m_hooks;
  std::vector<std::function<void()>> m_queued;
};

}  // namespace lm
