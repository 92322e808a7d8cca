#include "engine/io/SpriteRasterizer.h"

#include "engine/io/SvgGradientStops.h"
#include "engine/io/SvgSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace lm {

namespace {

std::shared_ptr<SDL_Surface> Own(SDL_Surface* s) {
  return std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) { SDL_FreeSurface(p); });
}

// Converted to one pixel format so that textures and blits never convert again.
std::shared_ptr<SDL_Surface> ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c ? Own(c) : nullptr;
}

bool IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  return ext == ".svg" || ext == ".SVG";
}

// The file at its own size; null with `error` set when it cannot be read.
SDL_Surface* LoadNative(const std::filesystem::path& file, std::string& error) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* native = IMG_Load_RW(rw, 1);
  if (!native) error = IMG_GetError();
  return native;
}

// An SVG rasterised to fit w×h; null when it cannot be.
SDL_Surface* LoadSized(const std::filesystem::path& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return sized;
}

// The text of a file; nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::size_t length = 0;
  void* data = SDL_LoadFile(file.c_str(), &length);
  if (!data) return std::nullopt;
  std::string text(static_cast<const char*>(data), length);
  SDL_free(data);
  return text;
}

// Whether nanosvg may see this SVG text; `error` says why not.
bool SafeToRasterise(const std::string& svg, std::string& error) {
  if (!SvgGradientStops::HasGradientWithoutTwoStops(svg)) return true;
  error = "a gradient has fewer than two stops, which the rasteriser would read past";
  return false;
}

// Whether nanosvg may draw the SVG file (one that cannot be read is left to SDL_image to report).
bool SafeToRasterise(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadText(file);
  return !text || SafeToRasterise(*text, error);
}

bool Fits(Vec2 size) { return size.x <= SpriteRasterizer::kMaxSide && size.y <= SpriteRasterizer::kMaxSide; }

// The size a PNG's header states when it is over the limit, so that it is not decoded to learn
// it; nothing otherwise.
std::optional<Vec2> OversizedPng(const std::filesystem::path& file) {
  unsigned char head[24] = {};
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  const std::size_t got = SDL_RWread(rw, head, 1, sizeof head);
  SDL_RWclose(rw);
  constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (got != sizeof head || !std::equal(std::begin(kSignature), std::end(kSignature), head) ||
      std::string_view(reinterpret_cast<const char*>(head + 12), 4) != "IHDR") {
    return std::nullopt;
  }
  const auto word = [&](int at) {
    return static_cast<float>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                              (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
  };
  Vec2 size{word(16), word(20)};
  return Fits(size) ? std::nullopt : std::optional<Vec2>(size);
}

}  // namespace

std::optional<Vec2> SpriteRasterizer::Measure(const std::filesystem::path& file, std::string& error) {
  if (IsSvg(file)) {
    if (const std::optional<std::string> text = ReadText(file)) {
      if (!SafeToRasterise(*text, error)) return std::nullopt;
      if (std::optional<Vec2> stated = SvgSize::Of(*text)) return stated;
    }
  } else if (std::optional<Vec2> oversized = OversizedPng(file)) {
    return oversized;
  }
  SDL_Surface* native = LoadNative(file, error);
  if (!native) return std::nullopt;
  Vec2 size{static_cast<float>(native->w), static_cast<float>(native->h)};
  SDL_FreeSurface(native);
  return size;
}

std::shared_ptr<SDL_Surface> SpriteRasterizer::Draw(const std::filesystem::path& file, Vec2 size,
                                                    float scale, std::string& error) {
  SDL_Surface* drawn = nullptr;
  if (IsSvg(file) && !SafeToRasterise(file, error)) return nullptr;
  if (IsSvg(file) && std::fabs(scale - 1) > 0.001f) {
    // Rasterised at the window's scale instead of stretching the 1x pixels.
    int w = std::max(1, static_cast<int>(std::lround(size.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(size.y * scale)));
    drawn = LoadSized(file, w, h);
  }
  if (!drawn && !Fits(size)) {
    error = "it cannot be drawn within " + std::to_string(static_cast<int>(kMaxSide)) + " pixels a side";
    return nullptr;
  }
  if (!drawn) drawn = LoadNative(file, error);
  if (!drawn) return nullptr;
  std::shared_ptr<SDL_Surface> pixels = ToRgba(drawn);
  if (!pixels) error = SDL_GetError();
  return pixels;
}

}  // namespace lm
