/*
 * Turns the source's settings into calls on the current audio output, keeping a handle only for
 * its own sound, with -1 for none.
 */
#include "engine/scene/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace lm {

void AudioSource::SetVolume(float v) { m_volume = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Play() {
  AudioOutput* out = AudioOutput::Current();
  if (!m_clip || !out) return;
  // Stopping first keeps a replay from losing the handle of a sound that is still running.
  Stop();
  if (m_music) {
    out->PlayMusic(*m_clip, m_loop, m_volume);
  } else {
    m_handle = out->PlaySound(*m_clip, m_loop, m_volume);
  }
}

void AudioSource::Stop() {
  AudioOutput* out = AudioOutput::Current();
  if (!out) return;
  if (m_music) {
    out->StopMusic();
  } else if (m_handle >= 0) {
    out->StopSound(m_handle);
  }
  m_handle = -1;
}

bool AudioSource::isPlaying() const {
  AudioOutput* out = AudioOutput::Current();
  if (!out) return false;
  return m_music ? out->musicPlaying() : m_handle >= 0 && out->soundPlaying(m_handle);
}

void AudioSource::Awake() {
  if (m_playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  // Music plays on after its source is destroyed.
  if (!m_music) Stop();
}

}  // namespace lm
