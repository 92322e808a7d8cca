#pragma once

#include <string>

namespace lm {

class AudioClip;

// Where sounds go: one music channel and any number of one-shot clips. The engine installs one
// (SDL_mixer, or silent when there is no audio device or the run is headless); AudioSource
// plays through the installed one.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // The installed output, or null (sounds are then dropped).
  static AudioOutput* Current() { return s_current; }
  static void Install(AudioOutput* output) { s_current = output; }

  // Replaces the music.
  virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool musicPlaying() const = 0;
  // Starts a clip; returns a handle for StopSound / soundPlaying, or -1 when it could not play.
  virtual int PlaySound(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopSound(int handle) = 0;
  virtual bool soundPlaying(int handle) const = 0;
  // 0..1 for everything.
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetMuted(bool muted) = 0;
  // Holds every sound and the music where they are (the window is minimised), or lets them go
  // on; sounds started while paused wait too.
  virtual void SetPaused(bool paused) = 0;
  // Called by the frame loop after each frame is drawn; an output whose one-shot sounds last a
  // frame ends them here.
  virtual void EndFrame() {}

 private:
  static inline AudioOutput* s_current = nullptr;
};

}  // namespace lm
