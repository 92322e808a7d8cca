#pragma once

#include "engine/platform/AssetFiles.h"

#include <filesystem>

namespace lm {

// Points the assets root at the engine's test fixtures (or at another folder) while in scope.
class FixtureAssets {
 public:
  FixtureAssets() : FixtureAssets(Fixtures()) {}
  explicit FixtureAssets(const std::filesystem::path& root) : m_old(AssetFiles::Root()) {
    AssetFiles::SetRoot(root);
  }
  ~FixtureAssets() { AssetFiles::SetRoot(m_old); }
  FixtureAssets(const FixtureAssets&) = delete;
  FixtureAssets& operator=(const FixtureAssets&) = delete;

  static std::filesystem::path Fixtures() {
    return std::filesystem::path(LM_TEST_DIR) / "engine/fixtures/assets";
  }

 private:
  std::filesystem::path m_old;
};

}  // namespace lm
