/*
 * Translates SDL's window events into calls on the input system, with mouse and finger both
 * arriving as one pointer in viewport pixels. Handle does the translation and passes key presses
 * to Key; event types it does not know go to the gamepad reader, if there is one. Two pieces of
 * state span events: the finger being followed, and whether the last key press was a Space that
 * went to a control.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <string_view>

namespace lm {

void SdlInput::Key(const SDL_Event& e) {
  using K = InputSystem::Key;
  const SDL_Keycode sym = e.key.keysym.sym;
  const Uint16 mod = e.key.keysym.mod;
  // Held keys repeat only where a repeat means something: stepping the focus, erasing.
  if (sym == SDLK_TAB) return m_input.PressKey(K::Tab, (mod & KMOD_SHIFT) != 0);
  if (sym == SDLK_BACKSPACE) return m_input.PressKey(K::Backspace);
  // Tab and Backspace have returned by now, so this drops the repeats of all other keys, pasting
  // included.
  if (e.key.repeat) return;
  if ((sym == SDLK_v && (mod & KMOD_CTRL)) || (sym == SDLK_INSERT && (mod & KMOD_SHIFT))) {
    if (char* text = SDL_GetClipboardText()) {
      m_input.Paste(text);
      // SDL hands over ownership of the clipboard text, so it is freed once pasted.
      SDL_free(text);
    }
    return;
  }
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return m_input.PressKey(K::Enter);
    case SDLK_SPACE:
      // Asked before PressKey, so that it tells the focus as it was when the key went down.
      m_spacePressed = !m_input.focusedField();
      return m_input.PressKey(K::Space);
    case SDLK_LEFT: return m_input.PressKey(K::Left);
    case SDLK_RIGHT: return m_input.PressKey(K::Right);
    default: return;
  }
}

bool SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      // Left is 0, right is 1, and each other button counts as 2.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      const Vec2 p = Scaled(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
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
      // Touchpads send fractions of a step, already in the direction the desktop is set to.
      m_input.Wheel({e.wheel.preciseX, e.wheel.preciseY});
      return true;
    case SDL_FINGERDOWN:
      // While one finger is followed, further ones are swallowed.
      if (m_finger >= 0) return true;
      m_finger = static_cast<long long>(e.tfinger.fingerId);
      // A finger has no hover before it lands, so the pointer is moved to the spot before it is
      // pressed there.
      m_input.PointerMove(FingerAt(e.tfinger));
      m_input.PointerDown(FingerAt(e.tfinger));
      return true;
    case SDL_FINGERMOTION:
      if (static_cast<long long>(e.tfinger.fingerId) == m_finger) {
        m_input.PointerMove(FingerAt(e.tfinger));
      }
      return true;
    case SDL_FINGERUP:
      if (static_cast<long long>(e.tfinger.fingerId) == m_finger) {
        m_finger = -1;
        m_input.PointerUp(FingerAt(e.tfinger));
      }
      return true;
    case SDL_KEYDOWN:
      // Cleared on each key press, so the flag only concerns text that follows directly on a
      // Space.
      m_spacePressed = false;
      Key(e);
      return true;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) m_input.Escape();
      return true;
    case SDL_TEXTINPUT:
      // A blank typed into a focused field passes, since Key leaves the flag false there.
      if (!(m_spacePressed && std::string_view(e.text.text) == " ")) m_input.TypeText(e.text.text);
      m_spacePressed = false;
      return true;
    case SDL_TEXTEDITING:
      m_input.Composition(e.edit.text);
      return true;
    default:
      return m_gamepad && m_gamepad->Handle(e);
  }
}

}  // namespace lm
