#pragma once

#include <memory>

#include "room/RoomFieldRoot.h"
#include "ui/LoadableComponent.h"

namespace lm {

// The root component of the room-field layout ("RoomField"): holds the first room's panel tree.
// The room field manager takes the tree over at its start and clones the layout for the other
// rooms; a copy of the component starts with a tree of its own.
class RoomField final : public LoadableOf<RoomField> {
 public:
  static constexpr std::string_view kKind = "RoomField";

  RoomField() = default;
  RoomField(const RoomField& other) : LoadableOf(other) {}

  std::unique_ptr<RoomFieldRoot> root = std::make_unique<RoomFieldRoot>();
};

}  // namespace lm
