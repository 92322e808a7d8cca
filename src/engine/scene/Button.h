#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Selectable.h"

namespace lm {

// A clickable widget. A tap runs onClick when the button is interactable.
class Button final : public ComponentOf<Button, Selectable> {
 public:
  static constexpr std::string_view kKind = "Button";

  Event<>& onClick() { return m_onClick; }
  // A tap: runs onClick when interactable, enabled and active.
  void Press();

  void RemapReferences(const CloneMap& map) override { m_onClick.RemapPersistent(map); }

 private:
  Event<> m_onClick;
};

}  // namespace lm
