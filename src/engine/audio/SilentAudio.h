#pragma once

#include "engine/audio/AudioOutput.h"

#include <string>
#include <vector>

namespace lm {

// Plays nothing, but remembers what it was asked to play (headless runs and tests can check the
// sounds a screen made). Sounds count as playing until stopped or until the next frame's
// EndFrame, music until stopped.
class SilentAudio final : public AudioOutput {
 public:
  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override { m_music.clear(); }
  bool musicPlaying() const override { return !m_music.empty(); }
  int PlaySound(const AudioClip& clip, bool loop, float volume) override;
  void StopSound(int handle) override;
  bool soundPlaying(int handle) const override;
  void SetMasterVolume(float) override {}
  void SetMuted(bool muted) override { m_muted = muted; }
  void SetPaused(bool paused) override { m_paused = paused; }
  bool paused() const { return m_paused; }

  // Clip names in the order they were started (music and sounds).
  const std::vector<std::string>& played() const { return m_played; }
  const std::string& music() const { return m_music; }
  // One-shot sounds end with the frame.
  void EndFrame() override;

 private:
  std::vector<std::string> m_played;
  std::string m_music;
  std::vector<int> m_playing;
  int m_next = 0;
  bool m_muted = false;
  bool m_paused = false;
};

}  // namespace lm
