#pragma once

// Helpers for tests that boot the real game headless: an assets folder that mirrors the shipped
// one with a few files changed, and a run of the game in a data folder of its own.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "engine/platform/LocalDateTime.h"
#include "support/TempDir.h"

namespace lm::test {

// What the on-screen log shows now ("(no overlay)" without one).
std::string ShownLog();

// The shipped assets, seen through links, with the files a test writes or removes in place of
// the shipped ones.
class TempAssets {
 public:
  TempAssets();
  const std::filesystem::path& path() const { return m_dir.path(); }
  // Writes `text` at `relative`, replacing the shipped file if there is one.
  void Write(std::string_view relative, std::string_view text);
  // Reads a shipped file.
  static std::string ReadShipped(std::string_view relative);
  static std::filesystem::path Shipped();

 private:
  // Turns every linked folder on the way to `relative` into a real folder of links.
  void Unfold(const std::filesystem::path& relative);
  TempDir m_dir;
};

// One headless game in a fresh data folder, on the scenario clock and seed.
class BootRun {
 public:
  explicit BootRun(const std::filesystem::path& assets = TempAssets::Shipped(),
                   const std::filesystem::path& dataDir = {});
  Game& game() { return *m_game; }
  const std::filesystem::path& dataDir() const { return m_dataDir; }
  // Frames until the boot loader is done (at most 600); true when it finished.
  bool BootToEnd();

 private:
  TempDir m_dir;
  std::filesystem::path m_dataDir;
  std::unique_ptr<Game> m_game;
};

}  // namespace lm::test
