#pragma once

// What the UI framework asks of the application: resources by name, the back input of the
// frame, quitting, restarting, the music and the rules the tutorial markers call. The core fills
// these in at boot; tests set their own.

#include <functional>
#include <string>
#include <string_view>

namespace lm {

class Sprite;
struct Font;

struct UiServices {
  std::function<const Sprite*(std::string_view)> getSprite;
  std::function<const Font*(std::string_view)> getFont;
  std::function<bool()> backPressed;  // the back input was released this frame
  std::function<int()> horizontalStep; // -1 (left) or +1 (right) pressed this frame, else 0
  std::function<void()> quit;         // saves and ends the program
  std::function<float()> screenWidth; // the window's width in pixels
  std::function<void()> restart;      // boots the game anew in this process (at the frame's end)
  std::function<void(bool)> useBgm;   // starts (true) or stops the background music at once
  std::function<void(const std::string&)> finishTutorial;  // marks a tutorial step done
  std::function<void(int)> addGem;    // grants gems (the tutorial's gift), unsaved
  bool dev = false;                   // a developer run (--dev): developer controls are shown

  static UiServices& Get();
};

}  // namespace lm
