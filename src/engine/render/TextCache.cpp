/*
 * Turns texts into textures and remembers where each block and its caret sit in the rectangle. Get
 * compares an entry's stored inputs with the current ones and calls Build only on a difference;
 * Build picks the size, lays the text out, reports what could not be shown and uploads the pixels.
 * Each texture's bytes are added to the budget here and taken back through DestroyTexture, which
 * both Build and Sweep use. The renderer must outlive the cache, since the destructor still
 * destroys textures.
 */
#include "engine/render/TextCache.h"

#include "engine/platform/DevLog.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

namespace lm {

TextCache::TextCache(SDL_Renderer* renderer, RenderStats& stats, const Font* defaultFont, std::size_t budgetBytes)
    : m_renderer(renderer), m_stats(stats), m_defaultFont(defaultFont), m_budget(budgetBytes) {}

TextCache::~TextCache() {
  for (auto& [id, e] : m_entries) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
}

const TextCache::Entry& TextCache::Get(const Text& text, int w, int h, float scale,
                                       std::uint64_t frame) {
  // A first request creates an entry whose scale is 0, so any non-zero scale counts as a change
  // and leads to a build.
  Entry& e = m_entries[text.serial()];
  e.lastFrame = frame;
  if (e.revision == text.revision() && e.color == text.color() && e.rectW == w && e.rectH == h &&
      e.scale == scale) {
    return e;
  }
  // The inputs are stored before building, so a build that yields no texture is not repeated each
  // frame, only after one of them changes.
  e.revision = text.revision();
  e.color = text.color();
  e.rectW = w;
  e.rectH = h;
  e.scale = scale;
  Build(text, e);
  return e;
}

// Binary search that relies on larger sizes not fitting once a smaller one fails. The minimum
// itself is not tested: it is returned even when nothing fits.
int TextCache::FitSize(const Text& text, const Font& font, int w, int h, float scale) {
  // The largest size between min and max whose laid-out block fits the rectangle.
  int lo = std::max(1, text.minSize());
  int hi = std::max(lo, text.maxSize());
  bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  auto runs = RichText::Parse(text.text(), text.color(), text.richText());
  auto fits = [&](int size) {
    const int px = static_cast<int>(std::lround(size * scale));
    if (!m_fonts.Get(font, px)) return true;
    // Layout may stop as soon as it is higher than `h`, since that already decides that the size
    // does not fit.
    TextLayout layout(m_fonts, font, px, runs, wrap ? w : -1, text.lineSpacing(), 0, h);
    return layout.Height() <= h && layout.width() <= w;
  };
  while (lo < hi) {
    // Rounding up makes `lo = mid` advance when the two are neighbours; rounding down would loop
    // forever. With 10 to 13 and 12 the largest that fits: 12 fits, 13 does not, result 12.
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
  // Done first so that every early return below leaves the entry without a stale texture or its
  // bytes in the budget.
  DestroyTexture(e);
  const Font* font = text.font() ? text.font() : m_defaultFont;
  if (!font) return;
  int size = text.bestFit() ? FitSize(text, *font, e.rectW, e.rectH, e.scale) : text.fontSize();
  const int px = static_cast<int>(std::lround(size * e.scale));
  if (!m_fonts.Get(*font, px)) return;
  float alignX = AnchorFractionX(text.alignment());
  bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  const bool truncate = text.verticalOverflow() == Text::VerticalOverflow::Truncate;
  TextLayout layout(m_fonts, *font, px, RichText::Parse(text.text(), text.color(), text.richText()),
                    wrap ? e.rectW : -1, text.lineSpacing(), alignX, truncate ? e.rectH : TextLayout::kMaxBlockPixels);
  Report(text, layout);
  // Layout stops only after passing the height, so the line that went over is removed here.
  if (truncate) layout.Truncate(e.rectH);
  int blockH = layout.lines().empty() ? layout.fontHeight() : layout.Height();
  // A block 120 wide in a rectangle of 200 with fraction 0.5 starts at 40; in a rectangle of 100
  // it starts at -10, overflowing both sides equally.
  e.offsetX = (e.rectW - layout.width()) * alignX;
  e.offsetY = (e.rectH - blockH) * AnchorFractionDown(text.alignment());
  layout.CaretAt(e.caretX, e.caretY);
  if (layout.lines().empty()) e.caretX = 0;
  e.caretH = layout.fontHeight();
  e.ruleTop = layout.ascent();
  e.ruleStep = layout.lineStep();
  std::shared_ptr<SDL_Surface> pixels = layout.Rasterize();
  // An empty text ends here with its offsets and caret already set, so a caret can be placed
  // without a texture.
  if (!pixels) return;
  e.texture = SDL_CreateTextureFromSurface(m_renderer, pixels.get());
  if (!e.texture) return;
  ++m_stats.textureCreations;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  e.texW = pixels->w;
  e.texH = pixels->h;
  e.bytes = static_cast<std::size_t>(e.texW) * static_cast<std::size_t>(e.texH) * 4;
  m_budget.Add(e.bytes);
}

// Zeroing `bytes` keeps a repeated call from taking the same amount off the budget twice.
void TextCache::DestroyTexture(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  m_budget.Remove(e.bytes);
  e.texture = nullptr;
  e.texW = e.texH = 0;
  e.bytes = 0;
}

void TextCache::Report(const Text& text, const TextLayout& layout) {
  const SceneObject* object = text.sceneObject();
  const std::string where = object ? object->Path() : std::string("a text outside the scene");
  for (char32_t c : layout.missing()) {
    // The set is shared by all texts of this cache, and its limit of 256 bounds both the memory
    // and the number of warnings.
    if (m_reported.size() >= 256 || !m_reported.insert(c).second) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    DevLog::Warning(std::string("Text: no font has ") + code + ", drawn as a replacement mark in " + where);
  }
  if (text.text().size() > TextLayout::kMaxBytes && !m_reportedLong) {
    m_reportedLong = true;
    DevLog::Warning("Text: " + where + " holds " + std::to_string(text.text().size()) + " bytes; the first " +
                    std::to_string(TextLayout::kMaxBytes) + " are shown");
  }
}

void TextCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    // Adding on the left avoids unsigned wrap-around in early frames, when `frame` is below
    // `keepFrames`. An entry last used in frame 100 with 60 kept goes at frame 161.
    if (it->second.lastFrame + keepFrames < frame) {
      DestroyTexture(it->second);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace lm
