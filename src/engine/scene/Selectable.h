#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Color.h"

namespace lm {

// The base of widgets the pointer operates (buttons, toggles, input fields): interactable or
// not, and a tint of the object's own graphic for the normal, pressed and disabled looks. A
// widget that is not interactable still takes the hit, so it still covers what lies below.
class Selectable : public Behaviour {
 public:
  bool interactable() const { return m_interactable; }
  void SetInteractable(bool on);
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return m_interactable && isActiveAndEnabled(); }

  Color normalColor() const { return m_normal; }
  void SetNormalColor(Color c) { m_normal = c; UpdateTint(); }
  Color pressedColor() const { return m_pressed; }
  void SetPressedColor(Color c) { m_pressed = c; UpdateTint(); }
  Color disabledColor() const { return m_disabled; }
  void SetDisabledColor(Color c) { m_disabled = c; UpdateTint(); }

  // Set by the input system while the pointer holds this widget down.
  void SetPressed(bool pressed);
  bool pressed() const { return m_isPressed; }

 protected:
  void OnEnable() override { UpdateTint(); }
  void OnDisable() override;
  void OnAttached() override { UpdateTint(); }
  void UpdateTint();

 private:
  bool m_interactable = true;
  bool m_isPressed = false;
  Color m_normal{255, 255, 255, 255};
  Color m_pressed{200, 200, 200, 255};
  Color m_disabled{200, 200, 200, 128};
};

}  // namespace lm
