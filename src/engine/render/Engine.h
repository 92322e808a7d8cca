#pragma once

#include "engine/scene/Vec2.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace lm {

class World;
class Resources;
class InputSystem;
class AudioOutput;
class LayoutPass;
class SceneObject;
struct RenderStats;

struct EngineOptions {
  // No window, no audio device, 1/60 s of time per frame, a screen the size of the screen
  // canvas's reference area (720×1280 before a canvas exists).
  bool headless = false;
  int width = 540;
  int height = 960;
  std::string title = "Lindenmoor";
  // Open the audio device (windowed runs only).
  bool audio = true;
  // Where the window's size, position and fullscreen state are remembered (empty: nowhere).
  std::filesystem::path windowPlacementFile;
};

// The frame host: the window or the headless screen, the world, resources, input and audio.
//
// One frame (RunFrame):
//   1. time: real seconds, or frame / 60 headless
//   2. scenes requested with LoadSceneAsync are read and added, their loaded handlers run
//   3. window and input events, then the injected input of RunFrame(injectInput)
//   4. Behaviour Start/Update, then the update hook
//   5. layout of every canvas for the screen size
//   6. drawing and present (windowed, or headless with offscreen frames), only when the frame
//      would draw something else than the last one drawn (an expose, a resize or a scene load
//      always draws)
//   7. the frame's destroys
// Exceptions thrown by game code inside a phase are logged and the frame goes on. A window's
// frames start at most 60 times a second whatever the display's vsync does. While the window is
// hidden or minimised nothing is drawn, each frame first waits up to 250 ms for an event, and
// the sound is paused.
//
// The window: the layout's aspect is kept, with bars where the window's differs (the screen size
// is the viewport's); F11 and Alt+Enter switch desktop fullscreen; F12 saves a screenshot into the
// pictures folder and says so through the notice hook.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the last one made and not yet destroyed), or null.
  static Engine* Current();

  World& world();
  Resources& resources();
  InputSystem& input();
  AudioOutput& audio();
  LayoutPass& layout();
  bool headless() const { return m_options.headless; }
  // Window pixels (headless: the screen canvas's reference area).
  Vec2 screenSize() const { return m_screen; }

  // --- Frames ----------------------------------------------------------------------------------
  void RunFrame();
  // A frame whose event phase also runs `injectInput` (after the window's events): how a script
  // driver hands its taps and keys to the input system inside the frame.
  void RunFrame(const std::function<void()>& injectInput);
  void RunFrames(int count);
  // Frames until a quit is requested.
  void Run();
  void RequestQuit() { m_quit = true; }
  bool quitRequested() const { return m_quit; }
  std::int64_t frameCount() const;
  double time() const;
  // Called every frame after the behaviours' updates.
  void SetUpdateHook(std::function<void()> hook) { m_updateHook = std::move(hook); }
  // Short lines for the player (a screenshot saved); the developer log has them too.
  void SetNoticeHook(std::function<void(const std::string&)> hook) { m_noticeHook = std::move(hook); }

  // --- Scenes ----------------------------------------------------------------------------------
  struct SceneLoad {
    std::string name;
    bool done = false;
    std::vector<SceneObject*> roots;
    std::vector<std::string> errors;
  };
  using SceneLoadedHandler =
      std::function<void(const std::string& name, const std::vector<SceneObject*>& roots)>;
  // Reads "Scenes/<name>.json" at the start of the next frame and adds its roots after the
  // loaded ones; `done` turns true once its loaded handlers ran.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name);
  // The same, at once; returns the added roots.
  std::vector<SceneObject*> LoadScene(std::string_view name);
  int AddSceneLoadedHandler(SceneLoadedHandler handler);
  void RemoveSceneLoadedHandler(int handle);
  // Destroys every root at the end of this frame (a restart).
  void UnloadAll();

  // --- Pictures --------------------------------------------------------------------------------
  // Lays the world out at the screen canvas's reference area and draws it with the software
  // renderer into a PNG.
  bool SaveScreenshot(const std::filesystem::path& png);
  // A screenshot named lindenmoor-YYYYMMDD-HHMMSS.png (local time, "-2"… when taken within the
  // same second) in the pictures folder, told through the notice hook; the file, or empty.
  std::filesystem::path SaveScreenshotToPictures();
  // Headless: frames are drawn offscreen by the software renderer, with the window's rule of
  // drawing only what changed, so tests can count what a frame draws.
  void EnableOffscreenFrames();
  // The frame renderer's counters (null headless until a frame was drawn offscreen).
  const RenderStats* renderStats() const;

 private:
  struct Impl;
  void RunScene(SceneLoad& load);
  void PumpEvents();
  const std::function<void()>* m_inject = nullptr;
  void RunPhase(const char* what, const std::function<void()>& phase);
  void Render();
  // Windowed: the viewport of the layout's aspect inside the drawable, the screen size from it.
  void FitViewport();
  bool HandleWindowKey(const SDL_Event& e);
  void Notice(const std::string& line);
  // The screen size (headless) and the sprites' raster scale from the first screen canvas.
  void FollowScreenCanvas();

  EngineOptions m_options;
  std::unique_ptr<Impl> m_impl;
  Vec2 m_screen{720, 1280};  // until a screen canvas exists
  bool m_quit = false;
  std::function<void()> m_updateHook;
  std::function<void(const std::string&)> m_noticeHook;
};

}  // namespace lm
