#pragma once

#include "engine/scene/Behaviour.h"

namespace lm {

// Sizes its object to the preferred size of the object's layout group, per axis (a scroll
// content grows with the slots cloned into it).
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter, Behaviour> {
 public:
  static constexpr std::string_view kKind = "ContentSizeFitter";
  enum class Fit { Unconstrained, PreferredSize };

  Fit horizontalFit() const { return m_horizontal; }
  void SetHorizontalFit(Fit f) { m_horizontal = f; }
  Fit verticalFit() const { return m_vertical; }
  void SetVerticalFit(Fit f) { m_vertical = f; }

 private:
  Fit m_horizontal = Fit::Unconstrained;
  Fit m_vertical = Fit::Unconstrained;
};

}  // namespace lm
