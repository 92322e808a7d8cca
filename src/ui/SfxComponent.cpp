/*
 * Ties sound playback to a one-time set-up that finds the audio source and, for click sounds,
 * hooks the button and the toggle. Awake or the first Play runs it, whichever comes first. Open
 * sounds add no listeners and instead compare visibility between UpdateByRoot calls.
 */
#include "ui/SfxComponent.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "state/ConfigInfo.h"
#include "state/Registry.h"

namespace lm {

void SfxComponent::Awake() { EnsureInitialised(); }

void SfxComponent::EnsureInitialised() {
  if (m_initialised) return;
  m_initialised = true;
  SceneObject* obj = sceneObject();
  if (!obj) return;
  m_source = obj->GetComponent<AudioSource>();
  // Read once: changing triggerType to Click after this point adds no listeners.
  if (triggerType != SfxTriggerType::Click) return;
  if (Button* button = obj->GetComponent<Button>()) button->onClick().AddListener([this] { Play(); });
  if (Toggle* toggle = obj->GetComponent<Toggle>())
    toggle->onValueChanged().AddListener([this](bool on) {
      if (on) Play();
    });
}

void SfxComponent::Play() {
  EnsureInitialised();
  if (m_source && Registry::config().useSfx) m_source->Play();
}

void SfxComponent::UpdateByRoot() {
  if (triggerType != SfxTriggerType::Open) return;
  const bool active = sceneObject() && sceneObject()->activeInHierarchy();
  if (!m_isPreActive && active) {
    // The edge is used up even when Play stays silent, so switching effects on while the object is
    // shown plays nothing until it is hidden and shown again.
    m_isPreActive = true;
    Play();
  } else if (m_isPreActive && !active) {
    m_isPreActive = false;
  }
}

}  // namespace lm
