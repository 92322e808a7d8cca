#pragma once

#include <cstdint>

namespace lm {

// Counters of a renderer, for tests and benchmarks: a settled frame adds no text renders, no
// texture creations, no draw and no present.
struct RenderStats {
  std::uint64_t textRenders = 0;       // texts laid out and rasterised
  std::uint64_t textureCreations = 0;  // textures made (sprites and texts)
  std::uint64_t drawCalls = 0;         // copies and fills sent to SDL
  std::uint64_t frames = 0;            // frames offered to RenderIfChanged
  std::uint64_t framesDrawn = 0;       // of those, the ones that differed and were drawn
  std::uint64_t presents = 0;          // pictures handed to the display
};

}  // namespace lm
