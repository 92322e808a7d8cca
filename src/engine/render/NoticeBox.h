#pragma once

#include <string>

namespace lm {

// A small window with a message and one button, shown before the game's own window exists, and
// drawn by us: the system's message box (SDL's, on X11) has no face for Korean, Japanese or
// Chinese (it is the fallback where no face of ours is installed). Blocks until the player
// presses the button, Return or Escape, or closes the window.
class NoticeBox {
 public:
  struct Content {
    std::string title;
    std::string text;  // lines split at '\n'
    std::string button;
    std::string lang;  // the text's language for the font match ("ja", "zh-tw"…)
  };
  // False when it cannot be shown (no display, no face for the text).
  static bool Show(const Content& content);
};

}  // namespace lm
