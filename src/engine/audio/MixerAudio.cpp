/*
 * Plays music and one-shot sounds through SDL_mixer. Opening sets up the SDL audio subsystem, the
 * device and a fixed set of channels, and destruction undoes this in reverse. Sounds are decoded
 * once and cached in their clip, while the loaded music is held by the output itself. Mute, master
 * volume and pause state are kept here and applied to whatever starts later.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/DevLog.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace lm {

namespace {

constexpr int kChannels = 16;

void ReportUndecodable(const AudioClip& clip) {
  DevLog::Error("Audio: cannot read " + clip.name() + ": " + Mix_GetError() + "; it stays silent");
  clip.MarkUndecodable();
}

Mix_Chunk* Decode(const AudioClip& clip) {
  if (auto* chunk = static_cast<Mix_Chunk*>(clip.decoded().get())) return chunk;
  if (clip.undecodable()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file().c_str());
  if (!chunk) {
    ReportUndecodable(clip);
    return nullptr;
  }
  // The deleter ties the chunk to the clip's shared pointer, which frees it when the last owner
  // lets go.
  clip.SetDecoded(std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); }));
  return chunk;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DevLog::Warning(std::string("Audio: no audio device: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    DevLog::Warning(std::string("Audio: no audio device: ") + Mix_GetError());
    // Balances the successful subsystem start above, as no object exists yet whose destructor
    // would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // The music must be freed while the mixer is still open, hence before Mix_CloseAudio.
  m_music.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::Volume(float v) const {
  if (m_muted) return 0;
  // A volume of 0.5 under a master of 0.5 gives 0.25 of the mixer's maximum of 128, so 32.
  return static_cast<int>(std::lround(std::clamp(v * m_master, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudio::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  if (clip.undecodable()) return;
  // Replaying the same file restarts the loaded music without reading it again. The null test
  // matters after a failed load, when m_musicFile still names the earlier file.
  if (!m_music || m_musicFile != clip.file()) {
    Mix_HaltMusic();
    m_music.reset();
    Mix_Music* music = Mix_LoadMUS(clip.file().c_str());
    if (!music) {
      ReportUndecodable(clip);
      return;
    }
    m_music = std::shared_ptr<void>(music, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
    m_musicFile = clip.file();
  }
  // Kept unscaled so that later master or mute changes can recompute the mixer volume from it.
  m_musicVolume = volume;
  Mix_VolumeMusic(Volume(volume));
  // Mix_PlayMusic plays once for 1 and endlessly for -1.
  if (Mix_PlayMusic(static_cast<Mix_Music*>(m_music.get()), loop ? -1 : 1) == 0 && m_paused) Mix_PauseMusic();
}

void MixerAudio::StopMusic() { Mix_HaltMusic(); }

bool MixerAudio::musicPlaying() const { return Mix_PlayingMusic() != 0; }

int MixerAudio::PlaySound(const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = Decode(clip);
  if (!chunk) return -1;
  // Here the count means extra repeats, so 0 plays once, unlike for music.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, Volume(volume));
  if (channel >= 0 && m_paused) Mix_Pause(channel);
  return channel;
}

void MixerAudio::StopSound(int handle) {
  // The range check keeps out the -1 of a failed PlaySound, which SDL_mixer would take as every
  // channel.
  if (handle >= 0 && handle < kChannels) Mix_HaltChannel(handle);
}

bool MixerAudio::soundPlaying(int handle) const {
  return handle >= 0 && handle < kChannels && Mix_Playing(handle) != 0;
}

void MixerAudio::SetMasterVolume(float volume) {
  m_master = std::clamp(volume, 0.0f, 1.0f);
  Mix_VolumeMusic(Volume(m_musicVolume));
}

void MixerAudio::SetMuted(bool muted) {
  m_muted = muted;
  Mix_VolumeMusic(Volume(m_musicVolume));
  if (muted) Mix_Volume(-1, 0);
}

void MixerAudio::SetPaused(bool paused) {
  if (paused == m_paused) return;
  m_paused = paused;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace lm
