/*
 * Tracks member toggles by plain pointers that each toggle adds and removes itself, and switches
 * the others off when one comes on.
 */
#include "engine/scene/ToggleGroup.h"

#include "engine/scene/Toggle.h"

#include <algorithm>

namespace lm {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : ComponentOf(other), m_allowSwitchOff(other.m_allowSwitchOff), m_keepSelection(other.m_keepSelection) {}

ToggleGroup::~ToggleGroup() {
  // Toggles that outlive the group must not call Unregister on it.
  for (Toggle* t : m_toggles) t->m_group = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::FirstActiveToggle() const {
  for (Toggle* t : m_toggles) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = m_allowSwitchOff;
  // Without this, Toggle::Set would turn the last member that is on back on.
  m_allowSwitchOff = true;
  // Copy: listeners may move toggles between groups.
  std::vector<Toggle*> members = m_toggles;
  for (Toggle* t : members) t->Set(false, notify);
  m_allowSwitchOff = old;
}

void ToggleGroup::Register(Toggle& t) {
  if (std::find(m_toggles.begin(), m_toggles.end(), &t) == m_toggles.end()) {
    m_toggles.push_back(&t);
  }
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(m_toggles, &t); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  // A copy, since listeners run by Set may change the membership.
  std::vector<Toggle*> members = m_toggles;
  for (Toggle* t : members) {
    if (t != &on) t->Set(false, notify);
  }
}

}  // namespace lm
