#pragma once

#include "engine/scene/ComponentRef.h"
#include "engine/scene/Event.h"
#include "engine/scene/Selectable.h"

namespace lm {

class Graphic;
class ToggleGroup;

// An on/off widget, optionally one of a group. Switching it on inside a group switches the
// group's other toggles off first (their onValueChanged(false) runs before this one's (true)).
// In a group that does not allow switching off, the last toggle that is on cannot be switched
// off: it stays on and its listeners run with true (as for a tap on the selected tab).
class Toggle final : public ComponentOf<Toggle, Selectable> {
 public:
  static constexpr std::string_view kKind = "Toggle";

  Toggle() = default;
  Toggle(const Toggle& other);
  ~Toggle() override;

  bool isOn() const { return m_isOn; }
  // Runs onValueChanged when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return m_group; }
  void SetGroup(ToggleGroup* group);
  // The graphic drawn while the toggle is on (faded out while off).
  Graphic* checkGraphic() const { return m_graphic.get(); }
  void SetCheckGraphic(Graphic* g);

  Event<bool>& onValueChanged() { return m_onValueChanged; }
  // A tap: flips the value when interactable (a selected member of a group that keeps its
  // selection stays on).
  void Press();

  void RemapReferences(const CloneMap& map) override;

 protected:
  void OnEnable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool m_isOn = false;
  ToggleGroup* m_group = nullptr;
  ToggleGroup* m_groupBeforeClone = nullptr;
  ComponentRef<Graphic> m_graphic;
  Event<bool> m_onValueChanged;
};

}  // namespace lm
