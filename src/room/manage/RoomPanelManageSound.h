#pragma once

#include "engine/scene/Toggle.h"
#include "ui/Widget.h"

namespace lm {

// The sound switches: sound effects and music, stored in the settings; music stops and starts at
// once.
class RoomPanelManageSound : public PanelBase {
 public:
  Widget<Toggle> sfxToggle{this, "pnl_soundsetting/SFX_Toggle"};
  Widget<Toggle> bgmToggle{this, "pnl_soundsetting/BGM_Toggle"};

  void OnStart() override;
  // Shows the stored settings (without running the switches' actions).
  void Refresh();
};

}  // namespace lm
