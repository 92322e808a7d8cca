/*
 * Decodes sprites, sounds, fonts and sandbox files with the engine's own readers and hands each
 * failure to the m_report callback. Each check stands alone: it lists its files, tries them one by
 * one and goes on after a failure. Sounds need an open SDL_mixer device, which a local object
 * holds for the length of that check. The sandbox check also needs the caller's answer on whether
 * a sprite exists.
 */
#include "core/AssetDecoding.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/io/FontResolver.h"
#include "engine/platform/SandboxCatalogue.h"
#include "engine/platform/SandboxVideo.h"
#include "engine/io/SpriteRasterizer.h"

namespace lm {
namespace fs = std::filesystem;

namespace {

// Empty text and no text differ: an empty file gives an empty string, one that does not open gives
// nullopt.
std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The regular files of `dir` with one of `exts`, in name order (none when it is absent).
std::vector<fs::path> FilesOf(const fs::path& dir, std::initializer_list<const char*> exts) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec)) continue;
    for (const char* ext : exts)
      if (e.path().extension() == ext) out.push_back(e.path());
  }
  // A directory iterator has no set order; sorting makes the reports come in the same order on
  // every run.
  std::sort(out.begin(), out.end());
  return out;
}

// The audio device SDL_mixer decodes into, on SDL's dummy driver so that no sound card is needed;
// closed again when the check ends.
class DummyMixer {
 public:
  DummyMixer() {
    // The override priority makes the dummy driver win even over one set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint matters only while the subsystem starts. It is reset on success and on failure
    // alike, so that later audio starts are not tied to the dummy driver.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
      m_error = SDL_GetError();
      return;
    }
    m_initialised = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      m_error = Mix_GetError();
      return;
    }
    m_open = true;
  }
  // Undoes the constructor in reverse order. The two flags keep it from closing a device or
  // leaving a subsystem that was never opened, as after an early return.
  ~DummyMixer() {
    if (m_open) Mix_CloseAudio();
    Mix_Quit();
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // A copy would close the same device a second time.
  DummyMixer(const DummyMixer&) = delete;
  DummyMixer& operator=(const DummyMixer&) = delete;
  bool open() const { return m_open; }
  const std::string& error() const { return m_error; }

 private:
  bool m_initialised = false;
  bool m_open = false;
  std::string m_error;
};

}  // namespace

std::string AssetDecoding::Relative(const fs::path& file) const {
  std::error_code ec;
  const fs::path rel = fs::relative(file, m_root, ec);
  return (ec ? file : rel).generic_string();
}

void AssetDecoding::CheckSprites(const fs::path& folder) {
  for (const fs::path& file : FilesOf(folder, {".png", ".svg"})) CheckSprite(file);
}

void AssetDecoding::CheckSprite(const fs::path& file) {
  if (file.extension() == ".svg") {
    const std::optional<std::string> text = ReadText(file);
    // Catches a file that was cut short. One that could not be read has no text to search and is
    // left to Measure.
    if (text && text->find("</svg>") == std::string::npos)
      return m_report(Relative(file), "cannot be drawn: the SVG ends before its closing </svg> tag");
  }
  // Measure refuses an SVG whose gradient has fewer than two stops, as the game's loader does.
  std::string error;
  const std::optional<Vec2> size = SpriteRasterizer::Measure(file, error);
  if (!size) return m_report(Relative(file), "cannot be drawn: " + error);
  // A size below one pixel is reported before Draw is asked for an image of that size.
  if (size->x < 1 || size->y < 1) return m_report(Relative(file), "cannot be drawn: it has no pixels");
  if (!SpriteRasterizer::Draw(file, *size, 1, error)) m_report(Relative(file), "cannot be drawn: " + error);
}

void AssetDecoding::CheckSounds() {
  const std::vector<fs::path> files = FilesOf(m_root / "Audio", {".ogg", ".wav"});
  // With nothing to decode no device is opened, so a folder without sounds cannot fail for want of
  // an audio decoder.
  if (files.empty()) return;
  DummyMixer mixer;
  if (!mixer.open()) return m_report("Audio", "the sounds cannot be checked: no audio decoder (" + mixer.error() + ")");
  for (const fs::path& file : files) {
    // Despite its name this SDL_mixer call also loads OGG. It decodes the whole file into memory,
    // so damage can show here without playing the sound.
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      m_report(Relative(file), std::string("cannot be played: ") + Mix_GetError());
      continue;
    }
    if (chunk->alen == 0) m_report(Relative(file), "cannot be played: it holds no sound");
    // Each chunk is freed inside the loop, while the mixer is still open.
    Mix_FreeChunk(chunk);
  }
}

void AssetDecoding::CheckFonts() {
  for (const fs::path& file : FilesOf(m_root / "Locale" / "Font", {".json"})) {
    // Stands when the file gives no text, since Resolve is then not called.
    std::string error = "cannot be read";
    const std::optional<std::string> text = ReadText(file);
    if (!text || !FontResolver::Resolve(*text, error)) m_report(Relative(file), "no font: " + error);
  }
}

void AssetDecoding::CheckSandbox(const std::function<bool(const std::string&)>& hasSprite) {
  // Runs `read` on one sandbox file and turns an exception from it into a report. An absent file
  // is accepted. As the first exception ends `read`, a file gets at most one line, even with
  // several faults.
  const auto parse = [&](std::string_view resource, const auto& read) {
    const fs::path file = m_root / (std::string(resource) + ".json");
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    const std::optional<std::string> text = ReadText(file);
    try {
      if (!text) throw std::runtime_error("cannot be read");
      read(*text);
    } catch (const std::exception& e) {
      m_report(Relative(file), std::string("damaged: ") + e.what());
    }
  };
  // The parsed catalogue is dropped: what counts is whether Parse throws.
  parse(SandboxCatalogue::kResource, [](const std::string& text) { SandboxCatalogue::Parse(text); });
  parse(SandboxVideo::kResource, [&](const std::string& text) {
    const SandboxVideo video = SandboxVideo::Parse(text);
    for (const char* part : {"background", "roof", "storey", "ground"}) {
      const std::string& sprite = video.Sprite(part);
      // An empty name means that no sprite is set and passes. The throw is caught by `parse`
      // above, which adds the file's name.
      if (!sprite.empty() && !hasSprite(sprite)) throw std::runtime_error("no sprite \"" + sprite + "\" for the " + part);
    }
    for (const char* type : {"GemBoy", "GoldBoy", "HeartBoy"}) {
      const std::string& sprite = video.Newsboy(type);
      if (!sprite.empty() && !hasSprite(sprite)) throw std::runtime_error("no sprite \"" + sprite + "\" for the " + type);
    }
  });
}

}  // namespace lm
