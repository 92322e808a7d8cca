#pragma once

// Tutorial markers: objects shown until the player has cleared the tutorial step named like the
// object. TutorialButton sits on a button, TutorialToggle on a toggle; a click (or switching the
// toggle on) hides the marker and records the step as cleared.

#include "engine/scene/Behaviour.h"

namespace lm {

struct TutorialMarker {
  // Shown exactly when the step is not cleared and tutorials are not skipped.
  static void Refresh(SceneObject& marker);
  // Hides the marker and records its step.
  static void Finish(SceneObject& marker);
};

class TutorialButton final : public ComponentOf<TutorialButton, Behaviour> {
 public:
  static constexpr std::string_view kKind = "TutorialButton";
  void Refresh();
  // For a layout to bind to a click: grants 200 gems.
  void AddGem200();

 protected:
  void Awake() override;
};

class TutorialToggle final : public ComponentOf<TutorialToggle, Behaviour> {
 public:
  static constexpr std::string_view kKind = "TutorialToggle";
  void Refresh();

 protected:
  void Awake() override;
};

}  // namespace lm
