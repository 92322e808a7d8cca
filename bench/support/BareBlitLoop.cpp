/*
 * Captures the texture copies of one rendered frame as a list, then replays them in the same order
 * straight through SDL.
 */
#include "BareBlitLoop.h"

#include <SDL.h>

void BareBlitLoop::Record(lm::FrameRenderer& renderer, const lm::LayoutPass& layout, const lm::World& world) {
  m_copies.clear();
  renderer.SetRecorder(&m_copies);
  renderer.Render(layout, world);
  renderer.SetRecorder(nullptr);
}

void BareBlitLoop::Run(SDL_Renderer* target) const {
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_RenderClear(target);
  for (const auto& c : m_copies) {
    // SDL_RenderCopyF takes whole-pixel source rectangles, so fractions are cut here; the
    // destination keeps its own.
    const SDL_Rect s{static_cast<int>(c.src.x), static_cast<int>(c.src.y), static_cast<int>(c.src.w),
                     static_cast<int>(c.src.h)};
    const SDL_FRect d{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    SDL_RenderCopyF(target, c.texture, &s, &d);
  }
  SDL_RenderFlush(target);
}
