/*
 * Boots the game headless for tests and gives them an assets folder they can change. TempAssets
 * starts as links to the shipped entries; Write first turns the linked folders on its path into
 * real ones, so a changed file lands in the temporary folder alone. BootRun then builds a Game on
 * such a folder, or on the shipped one, with a fixed clock and seed, and BootToEnd drives frames
 * until Loader reports Done.
 */
#include "core/BootRun.h"

#include <fstream>
#include <sstream>

#include "core/DebugOverlay.h"
#include "core/Loader.h"

namespace lm::test {

namespace fs = std::filesystem;

TempAssets::TempAssets() {
  for (const auto& entry : fs::directory_iterator(Shipped())) fs::create_symlink(entry.path(), path() / entry.path().filename());
}

fs::path TempAssets::Shipped() { return LM_SOURCE_ASSETS; }

std::string ShownLog() { return DebugOverlay::inst() ? DebugOverlay::inst()->log() : std::string("(no overlay)"); }

std::string TempAssets::ReadShipped(std::string_view relative) {
  std::ifstream in(Shipped() / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void TempAssets::Unfold(const fs::path& relative) {
  fs::path at = path();
  for (const auto& part : relative.parent_path()) {
    // Going from the top down matters: once Locale is a real folder, Font inside it is a link that
    // can be unfolded in turn.
    at /= part;
    if (!fs::is_symlink(at)) continue;
    const fs::path target = fs::read_symlink(at);
    fs::remove(at);
    fs::create_directory(at);
    for (const auto& entry : fs::directory_iterator(target)) fs::create_symlink(entry.path(), at / entry.path().filename());
  }
}

void TempAssets::Write(std::string_view relative, std::string_view text) {
  Unfold(relative);
  const fs::path file = path() / relative;
  // Writing through a link would overwrite the shipped file, so the link goes first.
  if (fs::is_symlink(file)) fs::remove(file);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

BootRun::BootRun(const fs::path& assets, const fs::path& dataDir) : m_dataDir(dataDir.empty() ? m_dir.path() : dataDir) {
  Game::Options options;
  options.platform.headless = true;
  options.platform.dataDir = m_dataDir;
  options.platform.clock = LocalDateTime{2026, 3, 1, 9};
  options.platform.seed = 7;
  options.assets = assets;
  m_game = std::make_unique<Game>(options);
}

bool BootRun::BootToEnd() {
  for (int i = 0; i < 600; ++i) {
    m_game->RunFrame();
    if (Loader::inst() && Loader::inst()->phase() == Loader::Phase::Done) return true;
  }
  return false;
}

}  // namespace lm::test
