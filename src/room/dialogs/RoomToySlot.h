#pragma once

#include <string>

#include "ui/Widget.h"

namespace lm {

// One toy animation of the toy dialog (named after the toy's template), holding one figure per
// cat (named after the cat's template).
class RoomToySlot : public PanelBase {
 public:
  WidgetArray<SceneObject> catz{this, "catGroup"};

  // Shows exactly the figures named `catRefName`.
  void ShowCat(const std::string& catRefName);
};

}  // namespace lm
