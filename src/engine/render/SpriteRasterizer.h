#pragma once

#include "engine/scene/Vec2.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace lm {

// Turns a sprite file into pixels with SDL_image: a PNG as it is, an SVG rasterised at `scale`
// times its own size (nanosvg: hex colours, no text).
class SpriteRasterizer {
 public:
  struct Result {
    std::shared_ptr<SDL_Surface> pixels;  // null on failure
    Vec2 size;                            // the file's own size in pixels
    std::string error;
  };
  static Result Load(const std::filesystem::path& file, float scale);
};

}  // namespace lm
