/*
 * Lays children out along x by passing false, meaning not vertical, to the shared linear layout.
 */
#pragma once

#include "engine/scene/LinearLayoutGroup.h"

namespace lm {

// Children left to right.
class HorizontalLayoutGroup final : public ComponentOf<HorizontalLayoutGroup, LinearLayoutGroup> {
 public:
  static constexpr std::string_view kKind = "HorizontalLayoutGroup";
  HorizontalLayoutGroup() : ComponentOf(false) {}
};

}  // namespace lm
