/*
 * Keeps an on/off value, its check graphic and its group membership in step; value changes go
 * through Set, which lets the group switch other members off before this toggle's listeners run.
 */
#include "engine/scene/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/ToggleGroup.h"

namespace lm {

// The copy starts outside any group and only remembers the source's; RemapReferences later joins
// the mapped one.
Toggle::Toggle(const Toggle& other)
    : ComponentOf(other),
      m_isOn(other.m_isOn),
      m_groupBeforeClone(other.m_group),
      m_graphic(other.m_graphic),
      m_onValueChanged(other.m_onValueChanged) {}

Toggle::~Toggle() {
  if (m_group) m_group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (m_group == group) return;
  if (m_group) m_group->Unregister(*this);
  m_group = group;
  if (m_group) m_group->Register(*this);
}

void Toggle::SetCheckGraphic(Graphic* g) {
  m_graphic.Set(g);
  UpdateGraphic();
}

void Toggle::Press() {
  if (m_isOn && m_group && m_group->keepsSelection()) return;
  if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (m_isOn == on) return;
  // Stored before the group is asked: AnyTogglesOn must not count a toggle going off, and must
  // count one coming on so that the others may go off.
  m_isOn = on;
  if (m_group && m_group->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (m_isOn || (!m_group->AnyTogglesOn() && !m_group->allowSwitchOff())) {
      m_isOn = true;
      m_group->NotifyToggleOn(*this, notify);
    }
  }
  UpdateGraphic();
  if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = m_graphic.get()) g->SetFade(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  UpdateGraphic();
}

void Toggle::RemapReferences(const CloneMap& map) {
  m_graphic.Set(map.Map(m_graphic.get()));
  ToggleGroup* g = map.Map(m_groupBeforeClone);
  m_groupBeforeClone = nullptr;
  SetGroup(g);
  m_onValueChanged.RemapPersistent(map);
}

}  // namespace lm
