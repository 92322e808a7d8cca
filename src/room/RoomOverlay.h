#pragma once

#include <memory>

#include "room/RoomOverlayRoot.h"
#include "ui/LoadableComponent.h"

namespace lm {

// The root component of the room overlay layout ("RoomOverlay").
class RoomOverlay final : public LoadableOf<RoomOverlay> {
 public:
  static constexpr std::string_view kKind = "RoomOverlay";

  RoomOverlay() = default;
  RoomOverlay(const RoomOverlay& other) : LoadableOf(other) {}

  std::unique_ptr<RoomOverlayRoot> root = std::make_unique<RoomOverlayRoot>();
};

}  // namespace lm
