#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace lm {

enum class BackButtonState : int { Push = 0, Pop = 1, None = 2 };

// Marks a pop-up that the back input closes. On a button, popping clicks it; on a toggle, popping
// runs its value-changed listeners with false (the toggle keeps showing its state).
//
// The overlay checks it once per frame (UpdateByRoot), edge detection on being shown:
// | before | now    | state | after  |
// | hidden | shown  | Push  | shown  |
// | shown  | hidden | Pop   | hidden |
// | same   | same   | None  | same   |
class BackButton final : public ComponentOf<BackButton, Behaviour> {
 public:
  static constexpr std::string_view kKind = "BackButton";

  BackButtonState state() const { return m_state; }
  void UpdateByRoot();
  // Runs the pop action and marks the button popped.
  void Pop();

 protected:
  void Awake() override;

 private:
  void EnsurePopAction();

  bool m_isPreActive = false;
  BackButtonState m_state = BackButtonState::None;
  std::function<void()> m_popAction;
  bool m_initialised = false;
};

}  // namespace lm
