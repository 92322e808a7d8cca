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
// without rasterising it when its SVG root element states it plainly. An SVG that nanosvg would
// read past (a gradient with fewer than two stops) is refused before nanosvg sees it.
class SpriteRasterizer {
 public:
  // Most pixels a side that a sprite is drawn with: a larger SVG is rasterised scaled down to
  // fit, a larger PNG is not drawn (Resources refuses it).
  static constexpr float kMaxSide = 4096;

  // The file's own size in pixels; nothing (with `error` set) when it cannot be read. A PNG is
  // decoded to learn it (unless its header states more than kMaxSide a side), and so is an SVG
  // whose size its root element does not state plainly.
  static std::optional<Vec2> Measure(const std::filesystem::path& file, std::string& error);
  // The pixels of a file of that own `size` (from Measure) at `scale`; null (with `error` set)
  // when the file cannot be drawn. A file is drawn at its own size only when that is at most
  // kMaxSide a side.
  static std::shared_ptr<SDL_Surface> Draw(const std::filesystem::path& file, Vec2 size, float scale,
                                           std::string& error);
};

}  // namespace lm
