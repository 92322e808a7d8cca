#include "engine/render/WindowBackend.h"

#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"
#include "engine/render/WindowManagerCheck.h"
#include "engine/scene/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lm {
namespace {

// The title bar and frame a window manager adds when it has not said yet (X11 tells only once
// the window is shown).
constexpr int kGuessedDecorationW = 8;
constexpr int kGuessedDecorationH = 40;

std::vector<WindowPlacement::Box> UsableAreas() {
  std::vector<WindowPlacement::Box> out;
  const int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

}  // namespace

RectF WindowBackend::Letterbox(Vec2 drawable, Vec2 aspect) {
  if (drawable.x <= 0 || drawable.y <= 0 || aspect.x <= 0 || aspect.y <= 0) return {0, 0, drawable.x, drawable.y};
  const float k = aspect.x / aspect.y;
  float w = drawable.x;
  float h = drawable.y;
  if (w / h > k) {
    w = std::round(h * k);
  } else {
    h = std::round(w / k);
  }
  return {std::floor((drawable.x - w) / 2), std::floor((drawable.y - h) / 2), w, h};
}

std::unique_ptr<WindowBackend> WindowBackend::Open(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    DevLog::Error(std::string("Render: no video: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<WindowBackend> w(new WindowBackend());
  w->m_placementFile = options.placementFile;
  w->Place(options);
  const WindowPlacement::Box& b = w->m_placement.box;
  // Made where it belongs: a window manager may ignore a later move of a window not yet shown.
  w->m_window = SDL_CreateWindow(options.title.c_str(), b.x, b.y, b.w, b.h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!w->m_window) {
    DevLog::Error(std::string("Render: no window: ") + SDL_GetError());
    return nullptr;
  }
  w->KeepReadable();
  w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  w->m_vsync = w->m_renderer != nullptr;
  if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->m_renderer) {
    DevLog::Error(std::string("Render: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_ShowWindow(w->m_window);
  w->m_byHand = options.fullscreenByHand || !WindowManagerCheck::Runs(w->m_window);
  if (w->m_byHand) DevLog::Info("Window: no window manager; fullscreen covers the display by hand");
  if (w->m_placement.fullscreen && !w->SwitchFullscreen(true)) w->m_placement.fullscreen = false;
  if (!w->m_placement.fullscreen && w->m_placement.maximized) SDL_MaximizeWindow(w->m_window);
  SDL_StopTextInput();
  return w;
}

// No smaller than keeps the smallest text readable on the display the window is on.
void WindowBackend::KeepReadable() {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
  SDL_Rect r{};
  WindowPlacement::Box usable{0, 0, 1 << 14, 1 << 14};
  if (SDL_GetDisplayUsableBounds(display, &r) == 0 && r.w > 0 && r.h > 0) usable = {r.x, r.y, r.w, r.h};
  const Vec2 reference = Canvas::kDefaultReference;
  const WindowPlacement::Box min =
      WindowPlacement::MinimumSize(static_cast<int>(reference.x), static_cast<int>(reference.y), usable,
                                   kGuessedDecorationW, kGuessedDecorationH);
  SDL_SetWindowMinimumSize(m_window, min.w, min.h);
  m_minimum = min;
}

// A window manager may ignore the minimum (or a tool resize the window past it): grown back.
void WindowBackend::GrowToMinimum() {
  if (m_placement.fullscreen) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  if (w >= m_minimum.w && h >= m_minimum.h) return;
  SDL_SetWindowSize(m_window, std::max(w, m_minimum.w), std::max(h, m_minimum.h));
}

// The remembered placement cut to this run's displays, or a first-start size that fits the
// first display.
void WindowBackend::Place(const Options& options) {
  const std::vector<WindowPlacement::Box> areas = UsableAreas();
  std::optional<WindowPlacement> remembered;
  if (!options.placementFile.empty()) remembered = WindowPlacement::Load(options.placementFile);
  if (remembered) {
    m_placement = WindowPlacement::Fit(*remembered, areas, kGuessedDecorationW, kGuessedDecorationH);
  } else {
    const WindowPlacement::Box usable =
        areas.empty() ? WindowPlacement::Box{0, 0, options.width, options.height + kGuessedDecorationH} : areas.front();
    m_placement.box =
        WindowPlacement::FirstStart(options.width, options.height, usable, kGuessedDecorationW, kGuessedDecorationH);
  }
}

WindowBackend::~WindowBackend() {
  if (!m_placementFile.empty()) m_placement.Save(m_placementFile);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 WindowBackend::outputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 WindowBackend::pixelScale() const {
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  Vec2 out = outputSize();
  return {ww > 0 ? out.x / ww : 1, wh > 0 ? out.y / wh : 1};
}

void WindowBackend::SetViewport(const RectF& viewport) {
  m_viewport = viewport;
  ApplyViewport();
}

void WindowBackend::ApplyViewport() {
  if (m_viewport.Empty()) return;
  SDL_Rect r{static_cast<int>(m_viewport.x), static_cast<int>(m_viewport.y), static_cast<int>(m_viewport.w),
             static_cast<int>(m_viewport.h)};
  SDL_RenderSetViewport(m_renderer, &r);
  m_damaged = true;
}

void WindowBackend::ToggleFullscreen() {
  const bool on = !m_placement.fullscreen;
  if (!SwitchFullscreen(on)) return;
  m_placement.fullscreen = on;
  m_damaged = true;
  DevLog::Info(on ? "Window: fullscreen" : "Window: windowed");
}

bool WindowBackend::SwitchFullscreen(bool on) {
  if (!m_byHand && SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    DevLog::Error(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
    return false;
  }
  if (on) {
    if (m_byHand) CoverDisplay();
    return true;
  }
  // Back to the remembered size also where nothing restores it (SDL keeps the display's), and
  // maximised again when it was.
  const WindowPlacement::Box& b = m_placement.box;
  SDL_SetWindowSize(m_window, b.w, b.h);
  if (m_byHand) SDL_SetWindowPosition(m_window, b.x, b.y);
  if (m_placement.maximized) SDL_MaximizeWindow(m_window);
  return true;
}

// The plain window moved and sized to the whole display it is on.
void WindowBackend::CoverDisplay() {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
  SDL_Rect r{};
  if (SDL_GetDisplayBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) return;
  SDL_SetWindowPosition(m_window, r.x, r.y);
  SDL_SetWindowSize(m_window, r.w, r.h);
  SDL_RaiseWindow(m_window);
}

// Only a plain window's size and place are remembered: fullscreen, maximised and minimised
// states keep the size to go back to.
void WindowBackend::NoteWindowedBox() {
  if (m_byHand && m_placement.fullscreen) return;
  const Uint32 flags = SDL_GetWindowFlags(m_window);
  // The window manager may switch fullscreen itself (its own key, a menu).
  m_placement.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (m_placement.fullscreen || (flags & SDL_WINDOW_FULLSCREEN)) return;
  if (flags & SDL_WINDOW_MINIMIZED) return;
  m_placement.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (m_placement.maximized) return;
  WindowPlacement::Box& b = m_placement.box;
  SDL_GetWindowSize(m_window, &b.w, &b.h);
  SDL_GetWindowPosition(m_window, &b.x, &b.y);
  // SDL tells where the inside is; the window manager places a new window by its frame.
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr) == 0) {
    b.x -= left;
    b.y -= top;
  }
}

bool WindowBackend::Handle(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: m_hidden = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:
      m_hidden = false;
      m_damaged = true;
      break;
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // SDL has put the renderer's viewport back to the whole window, even when the size it
      // reports did not change; the owner sets a new one if the size calls for it.
      ApplyViewport();
      m_damaged = true;
      NoteWindowedBox();
      GrowToMinimum();
      break;
    case SDL_WINDOWEVENT_MOVED: NoteWindowedBox(); break;
    default: break;
  }
  return true;
}

bool WindowBackend::TakeDamage() {
  bool damaged = m_damaged;
  m_damaged = false;
  return damaged;
}

void WindowBackend::Present() {
  // Made on first use: the assets folder is known by then.
  if (!m_surroundings)
    m_surroundings = std::make_unique<WindowSurroundings>(AssetFiles::Root() / "Atlas/Common/surroundings.svg");
  m_surroundings->Draw(m_renderer, outputSize(), m_viewport);
  SDL_RenderPresent(m_renderer);
}

void WindowBackend::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace lm
