#pragma once

#include "engine/scene/Vec2.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace lm {

// The game window and its SDL renderer (accelerated with vsync, or software when that fails;
// the engine's frame limiter paces frames either way).
class WindowBackend {
 public:
  // Null (logged) when no window can be made.
  static std::unique_ptr<WindowBackend> Open(const std::string& title, int width, int height);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  SDL_Renderer* renderer() const { return m_renderer; }
  // The drawable size in pixels.
  Vec2 outputSize() const;
  // Pixels per window coordinate (mouse positions come in window coordinates).
  Vec2 pixelScale() const;
  bool vsync() const { return m_vsync; }
  // Hidden or minimised: nothing is drawn, and the frame loop waits for events.
  bool hidden() const { return m_hidden; }
  // Follows visibility and damage; true for a window event.
  bool Handle(const SDL_Event& e);
  // Whether the picture on screen was lost or resized since the last call (exposed, shown,
  // restored, resized): the next frame must be drawn even if nothing changed.
  bool TakeDamage();
  void Present();
  void SetTextInput(bool on);

 private:
  WindowBackend() = default;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  bool m_vsync = false;
  bool m_hidden = false;
  bool m_damaged = true;
};

}  // namespace lm
