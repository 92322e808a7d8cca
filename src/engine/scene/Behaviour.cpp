/*
 * Turns activity changes into callbacks, with flags that remember which have run. A flag changes
 * before its callback is called, so a callback that changes the tree again meets the new state.
 */
#include "engine/scene/Behaviour.h"

#include <exception>
#include <string>

#include "engine/platform/DevLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace lm {

// A clone takes over only the enabled switch; its other flags start false, so it gets its own
// Awake, OnEnable and Start.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

bool Behaviour::isActiveAndEnabled() const {
  return m_enabled && sceneObject() && sceneObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  SceneObject* o = sceneObject();
  if (o && o->world()) o->world()->NoteActivityChange();
  if (!o || !o->world() || !o->activeInHierarchy()) return;
  if (enabled) {
    Activate();
  } else if (m_enableSent) {
    m_enableSent = false;
    OnDisable();
  }
}

// A component that throws while it wakes or is enabled is reported; the rest of its tree (a
// scene being loaded, a panel being shown) still activates.
void Behaviour::Activate() {
  if (!m_awoken) {
    m_awoken = true;
    Guarded("Awake", [this] { Awake(); });
  }
  // Tested after Awake, which may have disabled the component or hidden its object; OnEnable then
  // waits for a later activation.
  if (m_enabled && !m_enableSent && sceneObject() && sceneObject()->activeInHierarchy()) {
    m_enableSent = true;
    Guarded("OnEnable", [this] { OnEnable(); });
  }
}

template <class Fn>
void Behaviour::Guarded(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    const SceneObject* o = sceneObject();
    DevLog::Error(std::string(Kind()) + "." + what + " on " + (o ? o->Path() : std::string("?")) + ": " + e.what());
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
  // A component that never woke gets no OnDestroy.
  if (m_awoken) OnDestroy();
  m_awoken = false;
}

}  // namespace lm
