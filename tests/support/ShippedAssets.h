#pragma once

#include <cstdlib>
#include <filesystem>

namespace lm::test {

// The assets folder the tests read: $LM_ASSETS (set by CTest), else the source tree's.
inline std::filesystem::path ShippedAssets() {
  const char* env = std::getenv("LM_ASSETS");
  return env && *env ? std::filesystem::path(env) : std::filesystem::path(LM_SOURCE_ASSETS);
}

}  // namespace lm::test
