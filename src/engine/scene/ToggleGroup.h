#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace lm {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public ComponentOf<ToggleGroup, Behaviour> {
 public:
  static constexpr std::string_view kKind = "ToggleGroup";

  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other);
  ~ToggleGroup() override;

  bool allowSwitchOff() const { return m_allowSwitchOff; }
  void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }
  // A press (a tap, Space, A) leaves the selected member on, while code and close controls may
  // still switch it off when switching off is allowed: a row of tabs whose pages have their own
  // close control.
  bool keepsSelection() const { return m_keepSelection; }
  void SetKeepSelection(bool on) { m_keepSelection = on; }
  // The member toggles, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return m_toggles; }
  bool AnyTogglesOn() const;
  // The first member that is on, or null.
  Toggle* FirstActiveToggle() const;
  // Switches every member off (also when switching off is not allowed), running their
  // listeners when notify is set.
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyToggleOn(Toggle& on, bool notify);

  bool m_allowSwitchOff = false;
  bool m_keepSelection = false;
  std::vector<Toggle*> m_toggles;
};

}  // namespace lm
