#pragma once

#include "engine/scene/Component.h"

namespace lm {

// Marks the control that confirms its dialog: Enter presses the Button or Toggle on the marked
// object of the topmost dialog whose marked object a tap could reach. The object needs a graphic
// (the engine finds the marker through what is drawn).
class ConfirmButton final : public ComponentOf<ConfirmButton> {
 public:
  static constexpr std::string_view kKind = "ConfirmButton";
};

}  // namespace lm
