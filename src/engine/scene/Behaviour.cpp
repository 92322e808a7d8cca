#include "engine/scene/Behaviour.h"

#include "engine/scene/SceneObject.h"

namespace lm {

Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

bool Behaviour::isActiveAndEnabled() const {
  return m_enabled && sceneObject() && sceneObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  SceneObject* o = sceneObject();
  if (!o || !o->world() || !o->activeInHierarchy()) return;
  if (enabled) {
    Activate();
  } else if (m_enableSent) {
    m_enableSent = false;
    OnDisable();
  }
}

void Behaviour::Activate() {
  if (!m_awoken) {
    m_awoken = true;
    Awake();
  }
  if (m_enabled && !m_enableSent && sceneObject() && sceneObject()->activeInHierarchy()) {
    m_enableSent = true;
    OnEnable();
  }
}

void Behaviour::Deactivate() {
  if (!m_enableSent) return;
  m_enableSent = false;
  OnDisable();
}

void Behaviour::RunStart() {
  if (m_started) return;
  m_started = true;
  Start();
}

void Behaviour::RunDestroy() {
  Deactivate();
  if (m_awoken) OnDestroy();
  m_awoken = false;
}

}  // namespace lm
