/*
 * Runs the click listeners, but only while the button is interactable.
 */
#include "engine/scene/Button.h"

namespace lm {

void Button::Press() {
  if (IsInteractable()) m_onClick.Invoke();
}

}  // namespace lm
