#pragma once

#include "engine/scene/Vec2.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace lm {

// Turns a sprite file into pixels with SDL_image: a PNG as it is, an SVG rasterised at `scale`
// times its own size (nanosvg: hex colours, no text). Measuring a file tells its own size
// without rasterising it when its SVG root element states it plainly.
class SpriteRasterizer {
 public:
  // The file's own size in pixels; nothing (with `error` set) when it cannot be read. A PNG is
  // decoded to learn it, and so is an SVG whose size its root element does not state plainly.
  static std::optional<Vec2> Measure(const std::filesystem::path& file, std::string& error);
  // The pixels of a file of that own `size` (from Measure) at `scale`; null (with `error` set)
  // when the file cannot be drawn.
  static std::shared_ptr<SDL_Surface> Draw(const std::filesystem::path& file, Vec2 size, float scale,
                                           std::string& error);
};

}  // namespace lm
