/*
 * Keeps the names of requested clips and a list of live sound handles, from which StopSound
 * removes one and EndFrame all.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace lm {

void SilentAudio::PlayMusic(const AudioClip& clip, bool, float) {
  m_music = clip.name();
  m_played.push_back(clip.name());
}

int SilentAudio::PlaySound(const AudioClip& clip, bool, float) {
  m_played.push_back(clip.name());
  // Counting up before use makes the first handle 1, so 0 names no sound.
  m_playing.push_back(++m_next);
  return m_next;
}

void SilentAudio::StopSound(int handle) { std::erase(m_playing, handle); }

bool SilentAudio::soundPlaying(int handle) const {
  return std::find(m_playing.begin(), m_playing.end(), handle) != m_playing.end();
}

void SilentAudio::EndFrame() { m_playing.clear(); }

}  // namespace lm
