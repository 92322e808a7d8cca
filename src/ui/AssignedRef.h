#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lm {

// Marks its object as the value of a hand-assigned panel field (see AssignedField.h): `field`
// names the field of the nearest panel above.
class AssignedRef final : public ComponentOf<AssignedRef, Component> {
 public:
  static constexpr std::string_view kKind = "AssignedRef";
  std::string field;
};

}  // namespace lm
