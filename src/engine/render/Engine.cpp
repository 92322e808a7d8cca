/*
 * Hosts the frame loop and joins the window or headless screen to the world, input, layout,
 * drawing and sound. Window events pass through PumpEvents to the input system, behaviours then
 * change the world, and the layout made from it is what Render draws. Both kinds of run share this
 * path and differ in which optional parts of Impl exist, such as the window and its input. The
 * screen size in m_screen ties the steps together: FitViewport or FollowScreenCanvas sets it, and
 * input, layout and drawing use it. Phases that run game code go through RunPhase, which keeps an
 * exception from ending the frame.
 */
#include "engine/render/Engine.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/io/Resources.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/render/FrameLimiter.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/WindowBackend.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectF.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <ctime>
#include <exception>
#include <map>

namespace lm {

struct Engine::Impl {
  // Audio first so that clips (in resources) are released while the device is still open.
  std::unique_ptr<AudioOutput> audio;
  Resources resources;
  World world;
  LayoutPass layout;
  std::unique_ptr<InputSystem> input;
  // Members are destroyed in reverse order, so the frame renderer goes before the window whose SDL
  // renderer it uses, and sdlInput before the input system it refers to.
  std::unique_ptr<WindowBackend> window;
  std::unique_ptr<SdlInput> sdlInput;
  std::unique_ptr<FrameRenderer> renderer;
  // Headless with offscreen frames: the picture the renderer draws into.
  std::unique_ptr<SoftwareTarget> frameTarget;
  bool offscreenFrames = false;
  FrameLimiter limiter = FrameLimiter::Real(1.0 / 60);
  std::unique_ptr<SoftwareTarget> shotTarget;
  std::unique_ptr<FrameRenderer> shotRenderer;
  // Each load is shared with the caller of LoadSceneAsync, who watches its `done`.
  std::vector<std::shared_ptr<SceneLoad>> pendingScenes;
  // Keyed by rising handles, so handlers run in the order they were added.
  std::map<int, SceneLoadedHandler> sceneHandlers;
  int lastHandler = 0;
  std::int64_t frames = 0;
  std::uint64_t startCounter = 0;
  RectF viewport;
  // The pause state last passed to the audio, so that SetPaused is called only on a change.
  bool paused = false;
};

namespace {
Engine* g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine::Engine(EngineOptions options) : m_options(std::move(options)), m_impl(std::make_unique<Impl>()) {
  g_current = this;
  Impl& im = *m_impl;
  Time::Reset();
  im.startCounter = SDL_GetPerformanceCounter();
  // The window comes first because failing to open it turns the run headless, which then decides
  // about the audio device and the clock.
  if (!m_options.headless) {
    im.window = WindowBackend::Open(
        {m_options.title, m_options.width, m_options.height, m_options.windowPlacementFile});
    if (!im.window) {
      DevLog::Error("Engine: no window; running headless");
      m_options.headless = true;
    }
  }
  if (!m_options.headless && m_options.audio) im.audio = MixerAudio::Open();
  // The silent output fills in when no device was opened, so im.audio is never null and RunFrame
  // can use it unchecked.
  if (!im.audio) im.audio = std::make_unique<SilentAudio>();
  AudioOutput::Install(im.audio.get());
  // The input system does not exist yet, so the FitViewport inside returns early; in a windowed
  // run the real fit is the call at the end of this constructor.
  FollowScreenCanvas();
  // The callback lets the input system ask for a fresh layout between frames, after
  // MarkLayoutStale.
  im.input = std::make_unique<InputSystem>(im.world, im.layout,
                                           [this] { m_impl->layout.Run(m_impl->world, m_screen); });
  im.input->SetScreenSize(m_screen);
  if (im.window) {
    im.sdlInput = std::make_unique<SdlInput>(*im.input);
    im.sdlInput->UseGamepads({DataDir::File("gamecontrollerdb.txt")});
    im.renderer = std::make_unique<FrameRenderer>(im.window->renderer(), im.resources.DefaultFont());
    WindowBackend* w = im.window.get();
    im.input->SetTextInputHook([w](bool on) { w->SetTextInput(on); });
    FitViewport();
  }
}

Engine::~Engine() {
  if (g_current == this) g_current = nullptr;
  // Uninstalls the output only if it is still this engine's, since a later engine may have
  // installed its own.
  if (AudioOutput::Current() == m_impl->audio.get()) AudioOutput::Install(nullptr);
}

World& Engine::world() { return m_impl->world; }
Resources& Engine::resources() { return m_impl->resources; }
InputSystem& Engine::input() { return *m_impl->input; }
AudioOutput& Engine::audio() { return *m_impl->audio; }
LayoutPass& Engine::layout() { return m_impl->layout; }
std::int64_t Engine::frameCount() const { return m_impl->frames; }
double Engine::time() const { return Time::time(); }

const RenderStats* Engine::renderStats() const {
  return m_impl->renderer ? &m_impl->renderer->stats() : nullptr;
}

// An exception ends only the phase it was thrown in: the rest of that phase is skipped and the
// caller goes on with the next step.
void Engine::RunPhase(const char* what, const std::function<void()>& phase) {
  try {
    phase();
  } catch (const std::exception& e) {
    DevLog::Error(std::string("Engine: ") + what + ": " + e.what());
  } catch (...) {
    DevLog::Error(std::string("Engine: ") + what + ": unknown exception");
  }
}

void Engine::RunFrame() {
  Impl& im = *m_impl;
  if (im.window) im.limiter.Wait();
  ++im.frames;
  // The counter was already raised, hence the minus one: headless frame 1 is at 0 s and frame 61
  // at 60 / 60 = 1 s.
  double now = m_options.headless
                   ? static_cast<double>(im.frames - 1) / 60.0
                   : static_cast<double>(SDL_GetPerformanceCounter() - im.startCounter) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  Time::BeginFrame(now);
  im.input->BeginFrame();
  if (!im.pendingScenes.empty()) {
    // The list is moved out first, so a load requested by a loaded handler waits for the next
    // frame instead of changing the vector being walked.
    auto pending = std::move(im.pendingScenes);
    im.pendingScenes.clear();
    for (auto& load : pending) RunScene(*load);
  }
  RunPhase("input", [this] { PumpEvents(); });
  if (m_inject && *m_inject) RunPhase("input", *m_inject);
  RunPhase("update", [&im] { im.world.UpdateBehaviours(); });
  if (m_updateHook) RunPhase("update", m_updateHook);
  im.layout.Run(im.world, m_screen);
  im.input->EndFrame();
  if (im.renderer || im.offscreenFrames) Render();
  im.audio->EndFrame();
  // Comes last, so that layout and drawing do not meet objects freed in the middle of their frame.
  RunPhase("destroy", [&im] { im.world.FlushDestroyed(); });
}

// Only a pointer to the caller's function is kept, and only for the length of this call; an empty
// function is skipped.
void Engine::RunFrame(const std::function<void()>& injectInput) {
  m_inject = &injectInput;
  RunFrame();
  m_inject = nullptr;
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !m_quit; ++i) RunFrame();
}

void Engine::Run() {
  while (!m_quit) RunFrame();
}

void Engine::PumpEvents() {
  Impl& im = *m_impl;
  if (!im.window) return;
  // With a null event SDL leaves what arrived in the queue, so the loop below still receives it.
  if (im.window->hidden()) SDL_WaitEventTimeout(nullptr, 250);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) m_quit = true;
    // The textures were lost with the device, so the renderer has to drop them and create them
    // again.
    if (e.type == SDL_RENDER_DEVICE_RESET) {
      im.renderer->DropTextures();
      continue;
    }
    // The window gets each event first, then the window keys; what either one takes does not reach
    // the game's input.
    if (im.window->Handle(e)) {
      FitViewport();
      continue;
    }
    if (HandleWindowKey(e)) continue;
    im.sdlInput->Handle(e);
  }
  im.sdlInput->Tick(Time::time());
  if (im.window->hidden() != im.paused) {
    im.paused = im.window->hidden();
    im.audio->SetPaused(im.paused);
  }
  if (im.window->TakeDamage()) im.renderer->Invalidate();
}

bool Engine::HandleWindowKey(const SDL_Event& e) {
  // Ignoring repeats makes a held F11 toggle once rather than flicker; the repeats go on to the
  // game's input.
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode sym = e.key.keysym.sym;
  if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
    m_impl->window->ToggleFullscreen();
    return true;
  }
  if (sym == SDLK_F12) {
    SaveScreenshotToPictures();
    return true;
  }
  return false;
}

// Does nothing until the window and both input objects exist. For a 1440×1280 drawable and a
// 720×1280 reference, the kept aspect gives a 720×1280 screen, with bars filling the remaining
// width.
void Engine::FitViewport() {
  Impl& im = *m_impl;
  if (!im.window || !im.sdlInput || !im.input) return;
  const Vec2 drawable = im.window->outputSize();
  // A window without area has no usable viewport, so the last one stays.
  if (drawable.x <= 0 || drawable.y <= 0) return;
  const RectF vp = WindowBackend::Letterbox(drawable, Canvas::ScreenReference(im.world));
  // Set before the comparison below, because the pixel scale or drawable can change while the
  // viewport stays the same.
  im.sdlInput->SetGeometry(im.window->pixelScale(), drawable, {vp.x, vp.y});
  if (vp == im.viewport) return;
  im.viewport = vp;
  im.window->SetViewport(vp);
  m_screen = {vp.w, vp.h};
  im.input->SetScreenSize(m_screen);
  im.input->MarkLayoutStale();
}

void Engine::Render() {
  Impl& im = *m_impl;
  if (im.window && im.window->hidden()) return;
  // Made at the first offscreen frame and again whenever the screen size changes, together with a
  // renderer bound to the new target.
  if (im.offscreenFrames && (!im.frameTarget || im.frameTarget->size() != m_screen)) {
    im.frameTarget = std::make_unique<SoftwareTarget>(static_cast<int>(m_screen.x), static_cast<int>(m_screen.y));
    im.renderer = std::make_unique<FrameRenderer>(im.frameTarget->renderer(), im.resources.DefaultFont());
  }
  im.renderer->SetFocusRing(im.input->focusRing());
  // False means the picture would be the same, so nothing is presented and the last one stays up.
  if (!im.renderer->RenderIfChanged(im.layout, im.world)) return;
  if (im.window) im.window->Present();
  im.renderer->NotePresent();
}

void Engine::EnableOffscreenFrames() {
  if (!m_impl->window) m_impl->offscreenFrames = true;
}

void Engine::FollowScreenCanvas() {
  Impl& im = *m_impl;
  const Canvas* canvas = Canvas::FirstScreenCanvas(im.world);
  if (!im.window) {
    // Headless, the screen is the canvas's reference area, drawn one pixel per unit.
    m_screen = canvas ? canvas->referenceResolution() : Canvas::kDefaultReference;
    if (im.input) im.input->SetScreenSize(m_screen);
  }
  // Has to come before the raster scale, which is computed from the m_screen it sets. Without a
  // canvas, a screen 960 high gives 960 / 1280 = 0.75.
  FitViewport();
  // Sprites are drawn at the size they take on this screen.
  im.resources.SetRasterScale(canvas ? canvas->ScaleFactor(m_screen) : m_screen.y / Canvas::kDefaultReference.y);
}

// --- Scenes ----------------------------------------------------------------------------------------

std::shared_ptr<const Engine::SceneLoad> Engine::LoadSceneAsync(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  m_impl->pendingScenes.push_back(load);
  return load;
}

// Runs the loaded handlers before returning. They get references into the local load, so they must
// copy the name or roots they want to keep.
std::vector<SceneObject*> Engine::LoadScene(std::string_view name) {
  SceneLoad load;
  load.name = std::string(name);
  RunScene(load);
  return load.roots;
}

void Engine::RunScene(SceneLoad& load) {
  Impl& im = *m_impl;
  // A scene that cannot be read or added is reported and counts as loaded, so a boot that waits
  // for it goes on.
  RunPhase("scene load", [&] {
    LayoutResult result = im.resources.ReadScene(load.name);
    load.errors = std::move(result.errors);
    // The world takes ownership of each root; the load only keeps plain pointers, which end with
    // the objects.
    for (auto& root : result.roots) load.roots.push_back(&im.world.AddRoot(std::move(root)));
  });
  // Follows the adding of the roots, as the new scene may bring the first screen canvas and with
  // it another screen size.
  FollowScreenCanvas();
  if (im.renderer) im.renderer->Invalidate();
  im.input->MarkLayoutStale();
  // Handlers may add or remove handlers: run over a copy.
  auto handlers = im.sceneHandlers;
  for (auto& entry : handlers) {
    auto& handler = entry.second;
    RunPhase("scene loaded", [&] { handler(load.name, load.roots); });
  }
  // Set last, so whoever waits for `done` finds the roots, errors and handler effects in place.
  load.done = true;
}

int Engine::AddSceneLoadedHandler(SceneLoadedHandler handler) {
  // Handles start at 1 and are not reused, so a stale one cannot remove another handler.
  m_impl->sceneHandlers.emplace(++m_impl->lastHandler, std::move(handler));
  return m_impl->lastHandler;
}

void Engine::RemoveSceneLoadedHandler(int handle) { m_impl->sceneHandlers.erase(handle); }

void Engine::UnloadAll() { m_impl->world.DestroyAll(); }

// --- Screenshots -----------------------------------------------------------------------------------

bool Engine::SaveScreenshot(const std::filesystem::path& png) {
  Impl& im = *m_impl;
  const Vec2 reference = Canvas::ScreenReference(im.world);
  // The target and its renderer are kept between screenshots and made again only when the
  // reference size changes.
  if (!im.shotTarget || im.shotTarget->size() != reference) {
    im.shotTarget = std::make_unique<SoftwareTarget>(static_cast<int>(reference.x), static_cast<int>(reference.y));
    if (!im.shotTarget->ok()) return false;
    im.shotRenderer = std::make_unique<FrameRenderer>(im.shotTarget->renderer(), im.resources.DefaultFont());
  }
  if (!im.shotTarget->ok()) return false;
  // Overwrites the shared layout with one for the picture's size; RunFrame lays out for the screen
  // again before it draws.
  im.layout.Run(im.world, im.shotTarget->size());
  im.shotRenderer->Render(im.layout, im.world);
  im.input->MarkLayoutStale();  // the next raycast lays out for the real screen again
  return im.shotTarget->SavePng(png);
}


// The hook's log keeps its own developer log line.
void Engine::Notice(const std::string& line) {
  if (m_noticeHook) {
    RunPhase("notice", [&] { m_noticeHook(line); });
  } else {
    DevLog::Info(line);
  }
}

std::filesystem::path Engine::SaveScreenshotToPictures() {
  const std::filesystem::path dir = DataDir::PicturesDir();
  std::error_code ec;
  // The error code overload does not throw; a folder that could not be made shows up as a failed
  // save below.
  std::filesystem::create_directories(dir, ec);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file = dir / ("lindenmoor-" + std::string(stamp) + ".png");
  // A second picture in the same second gets "-2", a third "-3"; the search stops at "-99".
  for (int n = 2; std::filesystem::exists(file, ec) && n < 100; ++n)
    file = dir / ("lindenmoor-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  if (!SaveScreenshot(file)) {
    // Errors reach the on-screen log as well.
    DevLog::Error("Screenshot: cannot write " + file.string());
    return {};
  }
  Notice("Screenshot saved: " + file.string());
  return file;
}

}  // namespace lm
