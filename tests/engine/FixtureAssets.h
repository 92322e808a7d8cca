#pragma once

#include "engine/platform/AssetFiles.h"

#include <filesystem>

namespace lm {

// Points the assets root at the engine's test fixtures while in scope.
class FixtureAssets {
 public:
  FixtureAssets() : m_old(AssetFiles::Root()) {
    AssetFiles::SetRoot(std::filesystem::path(LM_TEST_DIR) / "engine/fixtures/assets");
  }
  ~FixtureAssets() { AssetFiles::SetRoot(m_old); }
  FixtureAssets(const FixtureAssets&) = delete;
  FixtureAssets& operator=(const FixtureAssets&) = delete;

 private:
  std::filesystem::path m_old;
};

}  // namespace lm
