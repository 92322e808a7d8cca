#pragma once

#include "engine/render/FontCache.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureBudget.h"
#include "engine/scene/Color.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace lm {

class Text;
class TextLayout;
struct Font;

// One texture per text, made again only when what it shows changes: the string or another
// property (the text's revision), its colour, or its rectangle's size and scale in pixels.
// Entries of texts not drawn for a while are dropped, and the textures are kept within a byte
// budget, the ones drawn longest ago (never those of the frame being drawn) dropped first. A character that no font of the text's chain
// has is logged once, with the path of the first object that showed it.
class TextCache {
 public:
  struct Entry {
    std::uint64_t revision = 0;
    Color color;
    int rectW = 0;
    int rectH = 0;
    float scale = 0;
    SDL_Texture* texture = nullptr;
    int texW = 0;
    int texH = 0;
    std::size_t bytes = 0;  // the texture's pixels, four bytes each
    float offsetX = 0;  // block position inside the rectangle, pixels
    float offsetY = 0;
    int caretX = 0;  // caret inside the block, pixels
    int caretY = 0;
    int caretH = 0;
    int ruleTop = 0;   // the first line's baseline inside the block, pixels
    int ruleStep = 0;  // from one line's baseline to the next
    std::uint64_t lastFrame = 0;
  };

  static constexpr std::size_t kDefaultBudget = std::size_t{2} << 20;

  TextCache(SDL_Renderer* renderer, RenderStats& stats, const Font* defaultFont,
            std::size_t budgetBytes = kDefaultBudget);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The entry for a text drawn in a rectangle of w × h pixels at `scale` pixels per unit.
  const Entry& Get(const Text& text, int w, int h, float scale, std::uint64_t frame);
  // Drops entries not used since `frame` - keepFrames.
  void Sweep(std::uint64_t frame, std::uint64_t keepFrames);
  // Drops the textures drawn longest ago, none of `frame`, while the total is over the budget.
  void Trim(std::uint64_t frame) { m_budget.Trim(m_entries, frame); }
  std::size_t size() const { return m_entries.size(); }
  std::size_t bytes() const { return m_budget.bytes(); }

 private:
  void Build(const Text& text, Entry& e);
  int FitSize(const Text& text, const Font& font, int w, int h, float scale);
  void Report(const Text& text, const TextLayout& layout);
  void DestroyTexture(Entry& e);

  SDL_Renderer* m_renderer;
  RenderStats& m_stats;
  const Font* m_defaultFont;
  FontCache m_fonts;
  using Map = std::unordered_map<std::uint64_t, Entry>;
  Map m_entries;
  TextureBudget<Map> m_budget;
  std::unordered_set<char32_t> m_reported;  // characters logged as missing
  bool m_reportedLong = false;
};

}  // namespace lm
