/*
 * Picks one of three tints from the interactable and pressed flags and applies it to the object's
 * graphic, if there is one.
 */
#include "engine/scene/Selectable.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"

namespace lm {

void Selectable::SetInteractable(bool on) {
  if (m_interactable == on) return;
  m_interactable = on;
  // A press does not survive disabling, so re-enabling shows the normal tint.
  if (!on) m_isPressed = false;
  UpdateTint();
}

void Selectable::SetPressed(bool pressed) {
  m_isPressed = pressed;
  UpdateTint();
}

void Selectable::OnDisable() {
  m_isPressed = false;
  UpdateTint();
}

void Selectable::UpdateTint() {
  Graphic* g = sceneObject() ? sceneObject()->graphic() : nullptr;
  if (!g) return;
  g->SetTint(!m_interactable ? m_disabled : m_isPressed ? m_pressed : m_normal);
}

}  // namespace lm
