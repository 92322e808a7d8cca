#pragma once

#include "engine/render/WindowPlacement.h"
#include "engine/render/WindowSurroundings.h"
#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace lm {

// The game window and its SDL renderer (accelerated with vsync, or software when that fails;
// the engine's frame limiter paces frames either way). High-DPI aware: drawing happens at the
// drawable size. The picture is drawn into a viewport of the layout's aspect, centred, with bars
// where the window's aspect differs. Fullscreen is the desktop's, or, where no window manager
// runs, the plain window made to cover its display; leaving it gives back the window as it was,
// maximised included. The window is never smaller than keeps the smallest text readable
// (WindowPlacement::MinimumSize). The window's size, position, fullscreen and maximised states
// are remembered in a placement file when one is given.
class WindowBackend {
 public:
  struct Options {
    std::string title;
    int width = 540;   // the wanted size on a first start (cut to fit the display)
    int height = 960;
    std::filesystem::path placementFile;  // empty: nothing remembered
    // Fullscreen covers the display with the plain window instead of asking the window
    // manager; also chosen when no window manager runs.
    bool fullscreenByHand = false;
  };
  // Null (logged) when no window can be made.
  static std::unique_ptr<WindowBackend> Open(const Options& options);
  // Saves the placement.
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // The largest rectangle of `aspect` (width / height of the layout) centred in `drawable`, in
  // whole pixels.
  static RectF Letterbox(Vec2 drawable, Vec2 aspect);

  SDL_Renderer* renderer() const { return m_renderer; }
  // The drawable size in pixels.
  Vec2 outputSize() const;
  // Pixels per window coordinate (mouse positions come in window coordinates).
  Vec2 pixelScale() const;
  // Draws into `viewport` (drawable pixels) from now on.
  void SetViewport(const RectF& viewport);
  bool vsync() const { return m_vsync; }
  // Hidden or minimised: nothing is drawn, and the frame loop waits for events.
  bool hidden() const { return m_hidden; }
  bool fullscreen() const { return m_placement.fullscreen; }
  // Desktop fullscreen on or off.
  void ToggleFullscreen();
  const WindowPlacement& placement() const { return m_placement; }
  // Follows visibility, damage and the windowed placement; true for a window event.
  bool Handle(const SDL_Event& e);
  // Whether the picture on screen was lost or resized since the last call (exposed, shown,
  // restored, resized): the next frame must be drawn even if nothing changed.
  bool TakeDamage();
  // Draws the surroundings into the bars and shows the frame.
  void Present();
  void SetTextInput(bool on);

 private:
  WindowBackend() = default;
  void Place(const Options& options);
  void KeepReadable();
  void GrowToMinimum();
  void NoteWindowedBox();
  // Switches without touching the remembered state; false (logged) when it cannot.
  bool SwitchFullscreen(bool on);
  void CoverDisplay();
  void ApplyViewport();

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::filesystem::path m_placementFile;
  WindowPlacement m_placement;
  RectF m_viewport;
  bool m_byHand = false;
  bool m_vsync = false;
  bool m_hidden = false;
  bool m_damaged = true;
  std::unique_ptr<WindowSurroundings> m_surroundings;
  WindowPlacement::Box m_minimum;
};

}  // namespace lm
