#pragma once

#include "engine/scene/Button.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

// The question before the tutorial replays (which restarts the game): Yes goes on, No, the close
// control and the back input leave everything as it was.
class RoomPanelReplayAsk : public PanelBase {
 public:
  Widget<Button> yesBtn{this, "img_frame/btn_yes"};

  // What Yes does, with the switch's new state (wired by the menu tab).
  Hook<void(bool on)> onYes{this, "onYes"};

  void OnStart() override;
  // Opens the question for a switch turned to `on`.
  void Ask(bool on);

 private:
  bool m_on = false;
};

}  // namespace lm
