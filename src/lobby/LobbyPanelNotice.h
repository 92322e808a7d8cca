#pragma once

#include "ui/PanelBase.h"

namespace lm {

// The closed door's notice: "this room isn't ready yet". The layout closes it.
class LobbyPanelNotice : public PanelBase {
 public:
  void OnStart() override { Close(); }
};

}  // namespace lm
