#pragma once

#include "engine/scene/Behaviour.h"

namespace lm {

class AudioSource;

enum class SfxTriggerType : int { Open = 0, Click = 1 };

// Plays the clip of its object's audio source when the object is shown (Open) or when its button
// is clicked or its toggle switched on (Click), while sound effects are on in the settings.
class SfxComponent final : public ComponentOf<SfxComponent, Behaviour> {
 public:
  static constexpr std::string_view kKind = "SfxComponent";

  SfxTriggerType triggerType = SfxTriggerType::Open;

  void Play();
  // Open sounds: plays on each hidden → shown edge seen by the root.
  void UpdateByRoot();

 protected:
  void Awake() override;

 private:
  void EnsureInitialised();

  AudioSource* m_source = nullptr;
  bool m_isPreActive = false;
  bool m_initialised = false;
};

}  // namespace lm
