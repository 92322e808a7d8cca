#pragma once

struct SDL_Window;

namespace lm {

// Whether a window manager looks after the window's desktop. On X11 without one (a bare X
// server, a kiosk) a fullscreen request goes nowhere, yet SDL reports the display's size as the
// window's from then on; the window must then be made to cover the display by hand.
class WindowManagerCheck {
 public:
  // True where it cannot be told (not X11): the desktop's own fullscreen is used then.
  static bool Runs(SDL_Window* window);
};

}  // namespace lm
