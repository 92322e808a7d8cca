/*
 * Fills the bars around a letterboxed picture with parts of one large piece of art. Draw does
 * nothing when there are no bars; otherwise Prepare makes sure a texture for the current drawable
 * size exists, placed where Cover says, and Draw copies just the parts that lie under the bars.
 * The texture belongs to the renderer it was made with, so later calls must pass the same one.
 */
#include "engine/render/WindowSurroundings.h"

#include "engine/platform/DevLog.h"
#include "engine/io/SpriteRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace lm {

WindowSurroundings::~WindowSurroundings() {
  if (m_texture) SDL_DestroyTexture(m_texture);
}

RectF WindowSurroundings::Cover(Vec2 drawable, const RectF& viewport, Vec2 size) {
  if (size.x <= 0 || size.y <= 0 || viewport.Empty()) return {};
  // Bars beside the picture: the art at the picture's height, so the horizons meet; bars above
  // and below: at the picture's width. Either way at least the window's size.
  float k = viewport.w < drawable.x ? viewport.h / size.y : viewport.w / size.x;
  // Art of 2048 by 1024 in a 1200 by 768 window with a picture 432 wide at x 384: the factor is
  // 0.75, the cover 1536 by 768, and x is 600 - 768 = -168.
  k = std::max({k, drawable.x / size.x, drawable.y / size.y});
  const float w = std::ceil(size.x * k);
  const float h = std::ceil(size.y * k);
  // Centred on the picture, but never leaving an edge of the window bare (a picture a pixel off
  // the window's centre).
  const Vec2 c = viewport.center();
  const float x = std::clamp(std::round(c.x - w / 2), drawable.x - w, 0.0f);
  const float y = std::clamp(std::round(c.y - h / 2), drawable.y - h, 0.0f);
  return {x, y, w, h};
}

bool WindowSurroundings::Prepare(SDL_Renderer* renderer, Vec2 drawable, const RectF& viewport) {
  if (m_failed) return false;
  // Only the drawable size is compared, so a new viewport alone does not draw the art again.
  if (m_texture && drawable == m_drawable) return true;
  std::string error;
  if (m_size.x <= 0) {
    const std::optional<Vec2> size = SpriteRasterizer::Measure(m_file, error);
    if (!size) {
      m_failed = true;
      DevLog::Warning("Window: no surroundings beside the picture: " + error);
      return false;
    }
    m_size = *size;
  }
  const RectF cover = Cover(drawable, viewport, m_size);
  const std::shared_ptr<SDL_Surface> pixels = SpriteRasterizer::Draw(m_file, m_size, cover.w / m_size.x, error);
  SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer, pixels.get()) : nullptr;
  if (!texture) {
    // One failure is final: Prepare turns down later calls, so the warning is not repeated each
    // frame.
    m_failed = true;
    DevLog::Warning("Window: no surroundings beside the picture: " + (pixels ? std::string(SDL_GetError()) : error));
    return false;
  }
  // The old texture goes only once its replacement exists.
  if (m_texture) SDL_DestroyTexture(m_texture);
  m_texture = texture;
  m_cover = cover;
  m_drawable = drawable;
  return true;
}

void WindowSurroundings::Draw(SDL_Renderer* renderer, Vec2 drawable, const RectF& viewport) {
  if (viewport.Empty() || (viewport.w >= drawable.x && viewport.h >= drawable.y)) return;
  if (!Prepare(renderer, drawable, viewport)) return;
  int texW = 0;
  int texH = 0;
  SDL_QueryTexture(m_texture, nullptr, nullptr, &texW, &texH);
  SDL_Rect oldViewport{};
  SDL_RenderGetViewport(renderer, &oldViewport);
  // The bars lie outside the picture's viewport and are given in drawable pixels, so both viewport
  // and clipping must be off. The clip rectangle is not put back.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  // The four bars (some empty): left, right, above, below.
  const RectF bars[] = {{0, 0, viewport.x, drawable.y},
                        {viewport.xMax(), 0, drawable.x - viewport.xMax(), drawable.y},
                        {viewport.x, 0, viewport.w, viewport.y},
                        {viewport.x, viewport.yMax(), viewport.w, drawable.y - viewport.yMax()}};
  const float sx = static_cast<float>(texW) / m_cover.w;
  const float sy = static_cast<float>(texH) / m_cover.h;
  for (const RectF& bar : bars) {
    if (bar.Empty()) continue;
    // Window positions become texture positions by taking off the cover's corner. With the cover
    // at -168 and a scale of 1, a left bar 384 wide reads from column 168.
    const SDL_Rect src{static_cast<int>(std::floor((bar.x - m_cover.x) * sx)),
                       static_cast<int>(std::floor((bar.y - m_cover.y) * sy)),
                       static_cast<int>(std::ceil(bar.w * sx)), static_cast<int>(std::ceil(bar.h * sy))};
    const SDL_Rect dst{static_cast<int>(bar.x), static_cast<int>(bar.y), static_cast<int>(std::ceil(bar.w)),
                       static_cast<int>(std::ceil(bar.h))};
    SDL_RenderCopy(renderer, m_texture, &src, &dst);
  }
  // The owner sets its viewport only on changes, not each frame, so the next frame relies on this.
  SDL_RenderSetViewport(renderer, &oldViewport);
}

}  // namespace lm
