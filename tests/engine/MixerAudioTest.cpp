// The SDL_mixer output on SDL's dummy audio driver: good clips play, a damaged one is reported
// once however often it is asked for, and the music streams from its file.

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudio.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace lm {
namespace {

TEST(MixerAudioTest, ADamagedClipIsReportedOnceAndPlaysNothingWhileGoodClipsPlay) {
  // Must come before Open, as SDL reads the driver name when audio starts; the 1 replaces a value
  // already set.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::LogProbe log;
  std::unique_ptr<MixerAudio> audio = MixerAudio::Open();
  if (!audio) GTEST_SKIP() << "no dummy audio driver";
  test::TempDir dir;
  // Three kinds of damage: text that is no sound, an empty file, and a WAV that breaks off in its
  // header.
  const struct {
    const char* file;
    const char* text;
  } damaged[] = {{"garbage.ogg", "not a sound"}, {"empty.wav", ""}, {"cut.wav", "RIFF\x24\x08\0\0WAVEfmt "}};
  for (const auto& d : damaged) {
    dir.Write(d.file, d.text);
    const AudioClip clip(std::string("Audio/") + d.file, (dir.path() / d.file).string());
    // Three rounds of a sound and a music request make six tries per clip, for which one log line
    // is allowed.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(audio->PlaySound(clip, false, 1), -1) << d.file;
      audio->PlayMusic(clip, true, 1);
    }
    EXPECT_FALSE(audio->musicPlaying()) << d.file;
    // Matches on the file name too, so the reports of the other damaged clips are not counted.
    const auto lines = std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
      return l.find(std::string("Audio: cannot read Audio/") + d.file) != std::string::npos;
    });
    EXPECT_EQ(lines, 1) << d.file << ": one report, not one a play";
  }
  const std::string tickFile = std::string(LM_TEST_DIR) + "/engine/fixtures/assets/Audio/tick.wav";
  const AudioClip tick("Audio/tick", tickFile);
  const int sound = audio->PlaySound(tick, true, 1);
  EXPECT_GE(sound, 0);
  EXPECT_TRUE(audio->soundPlaying(sound));
  EXPECT_NE(tick.decoded(), nullptr) << "a sound is decoded whole and kept";

  // A second clip on the same file: tick is already decoded, so a null here shows that song itself
  // was streamed.
  const AudioClip song("Audio/song", tickFile);
  audio->PlayMusic(song, true, 1);
  EXPECT_TRUE(audio->musicPlaying());
  EXPECT_EQ(song.decoded(), nullptr) << "the music is streamed, not decoded whole";
  // Paused and resumed at once; both the music and the sound must come through it still playing.
  audio->SetPaused(true);
  audio->SetPaused(false);
  EXPECT_TRUE(audio->musicPlaying());
  EXPECT_TRUE(audio->soundPlaying(sound)) << "the music leaves the sounds alone";
  audio->StopMusic();
  EXPECT_FALSE(audio->musicPlaying());
  audio->StopSound(sound);
  EXPECT_FALSE(audio->soundPlaying(sound));
}

}  // namespace
}  // namespace lm
