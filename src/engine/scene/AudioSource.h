#pragma once

#include "engine/scene/Behaviour.h"

namespace lm {

class AudioClip;

// Plays a clip through the installed audio output: on the music channel (replacing the music)
// or as a sound of its own.
class AudioSource final : public ComponentOf<AudioSource, Behaviour> {
 public:
  static constexpr std::string_view kKind = "AudioSource";

  const AudioClip* clip() const { return m_clip; }
  void SetClip(const AudioClip* clip) { m_clip = clip; }
  bool loop() const { return m_loop; }
  void SetLoop(bool on) { m_loop = on; }
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool on) { m_playOnAwake = on; }
  float volume() const { return m_volume; }
  void SetVolume(float v);
  bool music() const { return m_music; }
  void SetMusic(bool on) { m_music = on; }

  // Starts the clip from the beginning (nothing without a clip or an output).
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const AudioClip* m_clip = nullptr;
  bool m_loop = false;
  bool m_playOnAwake = false;
  float m_volume = 1;
  bool m_music = false;
  int m_handle = -1;
};

}  // namespace lm
