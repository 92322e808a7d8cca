#pragma once

#include "lobby/LobbyDoorButton.h"
#include "ui/Widget.h"

namespace lm {

// A storey of the house front: its doors are its children (the roof and the ground have none).
class LobbyPanelFloor : public PanelBase {
 public:
  WidgetArray<LobbyDoorButton> doorz{this};
};

}  // namespace lm
