#include "engine/input/SdlInput.h"

#include "engine/input/InputSystem.h"

#include <SDL.h>

namespace lm {

bool SdlInput::Handle(const SDL_Event& e) {
  Vec2 screen = m_input.screenSize();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Vec2 p = Scaled(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        m_input.PointerDown(p, button);
      } else {
        m_input.PointerUp(p, button);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      m_input.PointerMove(Scaled(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEWHEEL:
      m_input.Wheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      return true;
    case SDL_FINGERDOWN:
      if (m_finger >= 0) return true;
      m_finger = static_cast<long long>(e.tfinger.fingerId);
      m_input.PointerMove({e.tfinger.x * screen.x, e.tfinger.y * screen.y});
      m_input.PointerDown({e.tfinger.x * screen.x, e.tfinger.y * screen.y});
      return true;
    case SDL_FINGERMOTION:
      if (static_cast<long long>(e.tfinger.fingerId) == m_finger) {
        m_input.PointerMove({e.tfinger.x * screen.x, e.tfinger.y * screen.y});
      }
      return true;
    case SDL_FINGERUP:
      if (static_cast<long long>(e.tfinger.fingerId) == m_finger) {
        m_finger = -1;
        m_input.PointerUp({e.tfinger.x * screen.x, e.tfinger.y * screen.y});
      }
      return true;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) m_input.Return();
      if (e.key.keysym.sym == SDLK_BACKSPACE) m_input.Backspace();
      return true;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) m_input.Escape();
      return true;
    case SDL_TEXTINPUT:
      m_input.TypeText(e.text.text);
      return true;
    case SDL_TEXTEDITING:
      m_input.Composition(e.edit.text);
      return true;
    default:
      return false;
  }
}

}  // namespace lm
