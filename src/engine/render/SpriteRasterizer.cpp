/*
 * Decodes a sprite file into an ARGB surface and records the file's own size. The file is first
 * decoded at its native size; an SVG wanted at another scale is then read a second time and
 * rasterised at the scaled size, while the reported size stays the native one. Other formats
 * ignore the scale.
 */
#include "engine/render/SpriteRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace lm {

namespace {

std::shared_ptr<SDL_Surface> Own(SDL_Surface* s) {
  return std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) { SDL_FreeSurface(p); });
}

// Converted to one pixel format so that textures and blits never convert again.
std::shared_ptr<SDL_Surface> ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The source is freed whether or not the conversion worked, so the caller gives it up here.
  SDL_FreeSurface(s);
  return c ? Own(c) : nullptr;
}

bool IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  return ext == ".svg" || ext == ".SVG";
}

}  // namespace

SpriteRasterizer::Result SpriteRasterizer::Load(const std::filesystem::path& file, float scale) {
  Result r;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    r.error = SDL_GetError();
    return r;
  }
  // The 1 makes SDL_image close `rw`, on failure too; the sized SVG loader below leaves its stream
  // open, hence the explicit close there.
  SDL_Surface* native = IMG_Load_RW(rw, 1);
  if (!native) {
    r.error = IMG_GetError();
    return r;
  }
  r.size = {static_cast<float>(native->w), static_cast<float>(native->h)};
  if (IsSvg(file) && std::fabs(scale - 1) > 0.001f) {
    // Rasterise again at the window's scale instead of stretching the 1x pixels.
    int w = std::max(1, static_cast<int>(std::lround(native->w * scale)));
    // A side of 33 at scale 1.5 gives 49.5, rounded to 50; the floor of 1 keeps a tiny scale from
    // giving an empty side.
    int h = std::max(1, static_cast<int>(std::lround(native->h * scale)));
    SDL_RWops* again = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* sized = again ? IMG_LoadSizedSVG_RW(again, w, h) : nullptr;
    if (again) SDL_RWclose(again);
    // When the second read fails, the 1x pixels stay in use.
    if (sized) {
      SDL_FreeSurface(native);
      native = sized;
    }
  }
  r.pixels = ToRgba(native);
  if (!r.pixels) r.error = SDL_GetError();
  return r;
}

}  // namespace lm
