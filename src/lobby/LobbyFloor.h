#pragma once

#include "lobby/LobbyDoorSlot.h"
#include "ui/Widget.h"

namespace lm {

// A storey of the house front: its doors are its children (the roof and the ground have none).
class LobbyFloor : public PanelBase {
 public:
  WidgetArray<LobbyDoorSlot> doorz{this};
};

}  // namespace lm
