/*
 * Turns texts into textures and keeps them between frames. Get finds the entry by the text's
 * serial and, when a key field differs, has Build parse the markup, lay it out, place the block
 * and upload its pixels. Sweep frees what Get has not touched lately, so both need the same frame
 * counter. A reference from Get holds until Sweep erases that entry.
 */
#include "engine/render/TextCache.h"

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"
#include "engine/scene/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace lm {

TextCache::TextCache(SDL_Renderer* renderer, RenderStats& stats, const Font* defaultFont)
    : m_renderer(renderer), m_stats(stats), m_defaultFont(defaultFont) {}

TextCache::~TextCache() {
  for (auto& [id, e] : m_entries) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
}

const TextCache::Entry& TextCache::Get(const Text& text, int w, int h, float scale,
                                       std::uint64_t frame) {
  Entry& e = m_entries[text.serial()];
  e.lastFrame = frame;
  if (e.revision == text.revision() && e.color == text.color() && e.rectW == w && e.rectH == h &&
      e.scale == scale) {
    return e;
  }
  // The key is stored before building, so a build that yields no texture is not repeated until
  // something changes.
  e.revision = text.revision();
  e.color = text.color();
  e.rectW = w;
  e.rectH = h;
  e.scale = scale;
  Build(text, e);
  return e;
}

int TextCache::FitSize(const Text& text, const Font& font, int w, int h, float scale) {
  // The largest size between min and max whose laid-out block fits the rectangle.
  int lo = std::max(1, text.minSize());
  int hi = std::max(lo, text.maxSize());
  bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  auto runs = RichText::Parse(text.text(), text.color(), text.richText());
  auto fits = [&](int size) {
    TTF_Font* face = m_fonts.Get(font, static_cast<int>(std::lround(size * scale)));
    if (!face) return true;
    TextLayout layout(face, runs, wrap ? w : -1, text.lineSpacing(), 0);
    return layout.Height() <= h && layout.width() <= w;
  };
  while (lo < hi) {
    // Rounding up keeps the search moving: with lo 4 and hi 5, mid is 5 and either result ends the
    // loop, while 4 could repeat forever. The minimum is returned even if it does not fit.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

void TextCache::Build(const Text& text, Entry& e) {
  ++m_stats.textRenders;
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  e.texW = e.texH = 0;
  const Font* font = text.font() ? text.font() : m_defaultFont;
  if (!font) return;
  int size = text.bestFit() ? FitSize(text, *font, e.rectW, e.rectH, e.scale) : text.fontSize();
  TTF_Font* face = m_fonts.Get(*font, static_cast<int>(std::lround(size * e.scale)));
  if (!face) return;
  float alignX = AnchorFractionX(text.alignment());
  bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  TextLayout layout(face, RichText::Parse(text.text(), text.color(), text.richText()),
                    wrap ? e.rectW : -1, text.lineSpacing(), alignX);
  if (text.verticalOverflow() == Text::VerticalOverflow::Truncate) layout.Truncate(e.rectH);
  int blockH = layout.lines().empty() ? layout.fontHeight() : layout.Height();
  // With alignX 0.5, a block 120 wide in a rectangle of 200 starts at 40; a block wider than the
  // rectangle gets a negative offset.
  e.offsetX = (e.rectW - layout.width()) * alignX;
  e.offsetY = (e.rectH - blockH) * AnchorFractionDown(text.alignment());
  layout.CaretAt(e.caretX, e.caretY);
  if (layout.lines().empty()) e.caretX = 0;
  e.caretH = layout.fontHeight();
  std::shared_ptr<SDL_Surface> pixels = layout.Rasterize();
  // Empty text has no pixels, but its offsets and caret are already set, so an empty field can
  // still show a caret.
  if (!pixels) return;
  e.texture = SDL_CreateTextureFromSurface(m_renderer, pixels.get());
  if (!e.texture) return;
  ++m_stats.textureCreations;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  e.texW = pixels->w;
  e.texH = pixels->h;
}

void TextCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    // With keepFrames 60, an entry last used in frame 100 survives frame 160 and goes in 161.
    // Subtracting from frame instead would wrap around in the first frames.
    if (it->second.lastFrame + keepFrames < frame) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace lm
