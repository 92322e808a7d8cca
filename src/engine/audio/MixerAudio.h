#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

namespace lm {

// SDL_mixer output: channel 0 is kept for the music, the others play sounds. Clips are decoded
// (Mix_LoadWAV: WAV and OGG) at their first play and kept with the clip.
class MixerAudio final : public AudioOutput {
 public:
  // Null (logged) when no audio device can be opened; use SilentAudio then.
  static std::unique_ptr<MixerAudio> Open();
  ~MixerAudio() override;

  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override;
  bool musicPlaying() const override;
  int PlaySound(const AudioClip& clip, bool loop, float volume) override;
  void StopSound(int handle) override;
  bool soundPlaying(int handle) const override;
  void SetMasterVolume(float volume) override;
  void SetMuted(bool muted) override;
  void SetPaused(bool paused) override;

 private:
  MixerAudio() = default;
  int Volume(float v) const;
  float m_master = 1;
  bool m_muted = false;
  bool m_paused = false;
  float m_musicVolume = 1;
};

}  // namespace lm
