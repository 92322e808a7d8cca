#include "engine/render/WindowBackend.h"

#include "engine/platform/DevLog.h"

#include <SDL.h>

namespace lm {

std::unique_ptr<WindowBackend> WindowBackend::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    DevLog::Error(std::string("Render: no video: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<WindowBackend> w(new WindowBackend());
  w->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->m_window) {
    DevLog::Error(std::string("Render: no window: ") + SDL_GetError());
    return nullptr;
  }
  w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  w->m_vsync = w->m_renderer != nullptr;
  if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->m_renderer) {
    DevLog::Error(std::string("Render: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_StopTextInput();
  return w;
}

WindowBackend::~WindowBackend() {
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
    case SDL_WINDOWEVENT_MAXIMIZED: m_damaged = true; break;
    default: break;
  }
  return true;
}

bool WindowBackend::TakeDamage() {
  bool damaged = m_damaged;
  m_damaged = false;
  return damaged;
}

void WindowBackend::Present() { SDL_RenderPresent(m_renderer); }

void WindowBackend::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace lm
