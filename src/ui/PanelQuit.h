#pragma once

#include "engine/scene/Toggle.h"
#include "ui/Widget.h"

namespace lm {

// The quit confirmation: switching "confirm_quit" on ends the program.
class PanelQuit : public PanelBase {
 public:
  Widget<Toggle> btnQuit{this, "confirm_quit"};
  void OnStart() override;
};

}  // namespace lm
