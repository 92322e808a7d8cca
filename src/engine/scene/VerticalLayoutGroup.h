/*
 * Supplies only a kind name and a constructor flag; the arranging itself is inherited from
 * LinearLayoutGroup.
 */
#pragma once

#include "engine/scene/LinearLayoutGroup.h"

namespace lm {

// Children top to bottom.
class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
 public:
  static constexpr std::string_view kKind = "VerticalLayoutGroup";
  VerticalLayoutGroup() : ComponentOf(true) {}
};

}  // namespace lm
