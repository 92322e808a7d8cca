#pragma once

#include "engine/render/FrameSignature.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextCache.h"
#include "engine/scene/Color.h"
#include "engine/scene/RectF.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace lm {

class LayoutPass;
class World;
class Image;
class Text;
class RectTransform;
struct Font;

// Draws a laid-out world into an SDL renderer, in the layout pass's order: images (simple,
// sliced, filled, plain colour), texts from the text cache, the caret of a focused input field,
// each inside its clip, then the keyboard focus ring above everything. The area outside the
// renderer's viewport (the bars around a picture of another aspect) is black. Owns the textures
// it makes, so it lives as long as its SDL renderer.
class FrameRenderer {
 public:
  // A texture copy as sent to SDL (recorded for benchmarks).
  struct DrawRecord {
    SDL_Texture* texture;
    RectF src;
    RectF dst;
  };

  FrameRenderer(SDL_Renderer* renderer, const Font* defaultFont);

  // Clears with the main camera's background (black without one) and draws; does not present.
  void Render(const LayoutPass& layout, const World& world);
  // Renders only a frame that would draw something else than the last one did (or the first
  // after Invalidate); true when it drew, and the caller then presents.
  bool RenderIfChanged(const LayoutPass& layout, const World& world);
  // The next RenderIfChanged draws: the picture on screen was lost or is stale.
  void Invalidate() { m_signature.Invalidate(); }
  // The device lost every texture: they are made again (the sprites drawn again) as they are
  // next drawn, and the next frame draws.
  void DropTextures();
  // The focus ring of the following frames (layout pixels), or none; a change of ring draws.
  void SetFocusRing(std::optional<RectF> ring) { m_ring = ring; }
  // Counts a present of what RenderIfChanged drew.
  void NotePresent() { ++m_stats.presents; }
  const RenderStats& stats() const { return m_stats; }
  // Every texture copy of the following frames is appended to `out` (null stops recording).
  void SetRecorder(std::vector<DrawRecord>* out) { m_recorder = out; }
  SDL_Renderer* sdl() const { return m_renderer; }

 private:
  void DrawImage(const Image& image, const RectTransform& rt);
  void DrawSliced(SDL_Texture* tex, const Image& image, const RectF& dst, float pixelsPerUnit);
  static RectF FilledPart(const RectF& r, const Image& image);
  static RectF TextureRect(SDL_Texture* tex);
  void DrawText(const Text& text, const RectTransform& rt);
  void DrawRules(const Text& text, const RectTransform& rt, const TextCache::Entry& e, float blockY);
  void Copy(SDL_Texture* tex, const RectF& src, const RectF& dst);
  void Fill(const RectF& r, Color c);
  void Tint(SDL_Texture* tex, Color c);
  void SetClip(const RectF& clip);
  void DrawRing(const RectF& ring);

  SDL_Renderer* m_renderer;
  RenderStats m_stats;
  FrameSignature m_signature;
  SpriteTextures m_sprites;
  TextCache m_texts;
  std::vector<DrawRecord>* m_recorder = nullptr;
  RectF m_window;
  RectF m_clip;
  bool m_clipSet = false;
  std::optional<RectF> m_ring;
  std::optional<RectF> m_drawnRing;
  std::uint64_t m_frame = 0;
};

}  // namespace lm
