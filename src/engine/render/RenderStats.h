#pragma once

#include <cstdint>

namespace lm {

// Counters of a renderer, for tests and benchmarks: a settled frame adds no text renders and no
// texture creations.
struct RenderStats {
  std::uint64_t textRenders = 0;       // texts laid out and rasterised
  std::uint64_t textureCreations = 0;  // textures made (sprites and texts)
  std::uint64_t drawCalls = 0;         // copies and fills sent to SDL
};

}  // namespace lm
