#pragma once

#include "engine/scene/RectF.h"

#include <string>
#include <vector>

namespace lm {

class Graphic;
class LayoutPass;
class SceneObject;

// The texts a player can see on the frame a layout pass placed. A text counts when it is drawn
// (an enabled Text on an active object, not fully transparent), has more than blanks once its
// colour markup is taken out, shows a part inside its clip and the window, and the centre of that
// part is not under a later-drawn image that takes taps (a dialog's dimmer, a panel over it).
class ShownTexts {
 public:
  struct Entry {
    const SceneObject* object = nullptr;  // the text's object
    std::string text;  // as shown: markup taken out, line breaks written as "\n"
    RectF visible;     // the part inside its clip and the window, layout pixels
    const Graphic* hit = nullptr;  // what takes a tap at the centre of that part, or null
  };

  // Top to bottom, then left to right.
  static std::vector<Entry> Collect(const LayoutPass& layout);
};

}  // namespace lm
