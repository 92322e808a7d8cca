#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace lm {

// For a layout to bind to a click: hides the parent of its object.
class CloseParentPanel final : public ComponentOf<CloseParentPanel, Behaviour> {
 public:
  static constexpr std::string_view kKind = "CloseParentPanel";
  void CloseParent();
};

}  // namespace lm
