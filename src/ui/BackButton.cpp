/*
 * Turns an object's visibility changes into push and pop states, and closes the object by
 * triggering its own button or toggle. UpdateByRoot compares the current visibility with that of
 * the previous call.
 */
#include "ui/BackButton.h"

#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"

namespace lm {

void BackButton::Awake() { EnsurePopAction(); }

void BackButton::EnsurePopAction() {
  if (m_initialised) return;
  // Set before the search, so it runs once. A Button takes precedence over a Toggle.
  m_initialised = true;
  SceneObject* obj = sceneObject();
  if (!obj) return;
  if (Button* button = obj->GetComponent<Button>()) {
    m_popAction = [button] { button->onClick().Invoke(); };
  } else if (Toggle* toggle = obj->GetComponent<Toggle>()) {
    m_popAction = [toggle] { toggle->onValueChanged().Invoke(false); };
  }
}

void BackButton::UpdateByRoot() {
  const bool active = sceneObject() && sceneObject()->activeInHierarchy();
  if (!m_isPreActive && active) {
    m_state = BackButtonState::Push;
  } else if (m_isPreActive && !active) {
    m_state = BackButtonState::Pop;
  } else {
    m_state = BackButtonState::None;
  }
  m_isPreActive = active;
}

void BackButton::Pop() {
  EnsurePopAction();
  if (m_popAction) m_popAction();
  // Forgets the visible state, so hiding the object does not report a second Pop on the next
  // update.
  m_isPreActive = false;
  m_state = BackButtonState::Pop;
}

}  // namespace lm
