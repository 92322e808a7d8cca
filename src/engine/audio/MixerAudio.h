#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>
#include <string>

namespace lm {

// SDL_mixer output. Sounds are decoded whole (Mix_LoadWAV: WAV and OGG) at their first play and
// kept with the clip; the music is streamed from its file (Mix_LoadMUS), so only the decoder's
// state is held, and the last piece stays open for the next play.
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
  std::string m_musicFile;          // the file of m_music
  std::shared_ptr<void> m_music;    // Mix_Music, freed by Mix_FreeMusic
};

}  // namespace lm
