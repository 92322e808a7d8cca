/*
 * Turns a laid-out world into SDL calls, and skips the work when the picture would not change.
 * RenderIfChanged compares the frame's signature and focus ring with the last ones and calls
 * Render only on a difference. Render paints the background, then walks the draw list in order, so
 * later graphics cover earlier ones. DrawImage and DrawText take textures from the two caches,
 * stamped with the frame number, and end in Copy or Fill, where draw calls are counted. The clip
 * is shared state: whatever draws goes through SetClip first.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <cmath>
#include <limits>

namespace lm {

namespace {

constexpr std::uint64_t kKeepTextFrames = 300;

// The largest rectangle of the given aspect (width over height), centred in r. With aspect 1, a
// 200 x 100 rectangle gives 100 x 100 moved right by 50; with aspect 2, a 100 x 200 one gives 100
// x 50 moved down by 75.
RectF Fit(const RectF& r, float aspect) {
  if (aspect <= 0 || r.h <= 0) return r;
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) / 2, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const Font* defaultFont)
    : m_renderer(renderer), m_sprites(renderer, m_stats), m_texts(renderer, m_stats, defaultFont) {}

void FrameRenderer::Render(const LayoutPass& layout, const World& world) {
  ++m_frame;
  m_window = {0, 0, layout.screen().x, layout.screen().y};
  // The last frame ended by taking SDL's clip away, so the remembered one no longer holds.
  // Resetting it makes SetClip send the window's clip again instead of taking it for already set.
  m_clipSet = true;
  m_clip = {};
  SetClip(m_window);
  Color bg{0, 0, 0, 255};
  if (const Camera* cam = world.MainCamera()) bg = cam->backgroundColor();
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  // Clearing takes the whole target, bars included; the background fills the viewport only.
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  SDL_SetRenderDrawColor(m_renderer, bg.r, bg.g, bg.b, 255);
  const SDL_FRect all{0, 0, m_window.w, m_window.h};
  SDL_RenderFillRectF(m_renderer, &all);
  // The background had to overwrite; from here on translucent fills must mix with what lies below
  // them.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  for (const Graphic* g : layout.drawList()) {
    const RectTransform& rt = g->sceneObject()->rectTransform();
    if (g->graphicKind() == GraphicKind::Image) {
      DrawImage(static_cast<const Image&>(*g), rt);
    } else if (g->graphicKind() == GraphicKind::Text) {
      DrawText(static_cast<const Text&>(*g), rt);
    }
  }
  if (m_ring) DrawRing(*m_ring);
  // The ring is not part of the signature, so RenderIfChanged needs to know which one is on
  // screen.
  m_drawnRing = m_ring;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  m_sprites.Trim(m_frame);
  m_texts.Trim(m_frame);
  // m_frame advances only when a frame is drawn, so both the 60 and the 300 count drawn frames,
  // not time.
  if (m_frame % 60 == 0) m_texts.Sweep(m_frame, kKeepTextFrames);
}

void FrameRenderer::DropTextures() {
  m_sprites.Clear();
  m_texts.Sweep(std::numeric_limits<std::uint64_t>::max(), 0);
  // The signature knows nothing of textures: without this an unchanged scene would compare equal
  // and not be drawn again.
  Invalidate();
}

bool FrameRenderer::RenderIfChanged(const LayoutPass& layout, const World& world) {
  ++m_stats.frames;
  // Record stands first so that it runs on each call and keeps the signature current, even when
  // the ring alone would force a draw.
  if (!m_signature.Record(layout, world, Time::time()) && m_ring == m_drawnRing) return false;
  Render(layout, world);
  ++m_stats.framesDrawn;
  return true;
}

void FrameRenderer::SetClip(const RectF& clip) {
  if (m_clipSet && clip == m_clip) return;
  m_clip = clip;
  m_clipSet = true;
  // Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 ends at 15.6
  // and becomes 10 to 16, a width of 6.
  SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
             static_cast<int>(std::ceil(clip.xMax()) - std::floor(clip.x)),
             static_cast<int>(std::ceil(clip.yMax()) - std::floor(clip.y))};
  SDL_RenderSetClipRect(m_renderer, &r);
}

// Two frames, dark outside light, so the ring shows on pale paper and on dark veils alike.
void FrameRenderer::DrawRing(const RectF& ring) {
  // The last graphic's clip is still set and could cut the ring.
  SetClip(m_window);
  // At a height of 1080 k is 3: the dark frame lies 3 pixels outside the ring, the light one
  // covers 6 pixels inside it. Small windows keep at least 2.
  const float k = std::max(2.0f, std::round(m_window.h / 360));
  const Color dark{40, 24, 8, 230};
  const Color light{255, 190, 40, 255};
  // The side bars leave out the corners, which the top and bottom bars already cover; a
  // translucent colour painted twice there would show darker.
  const auto frame = [this](const RectF& r, float t, Color c) {
    Fill({r.x, r.y, r.w, t}, c);
    Fill({r.x, r.yMax() - t, r.w, t}, c);
    Fill({r.x, r.y + t, t, r.h - 2 * t}, c);
    Fill({r.xMax() - t, r.y + t, t, r.h - 2 * t}, c);
  };
  frame({ring.x - k, ring.y - k, ring.w + 2 * k, ring.h + 2 * k}, k, dark);
  frame(ring, 2 * k, light);
}

// SDL keeps these values on the texture, and cached textures are shared between graphics, so this
// comes before each graphic's copies.
void FrameRenderer::Tint(SDL_Texture* tex, Color c) {
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
}

void FrameRenderer::Copy(SDL_Texture* tex, const RectF& src, const RectF& dst) {
  if (dst.Empty() || src.Empty()) return;
  // A sliver of source, say 0.3 pixels wide, rounds to 0 and is raised to 1, so that its
  // destination is still painted. The recorder gets the unrounded rectangles.
  SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
             std::max(1, static_cast<int>(std::lround(src.w))),
             std::max(1, static_cast<int>(std::lround(src.h)))};
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(m_renderer, tex, &s, &d);
  ++m_stats.drawCalls;
  if (m_recorder) m_recorder->push_back({tex, src, dst});
}

void FrameRenderer::Fill(const RectF& r, Color c) {
  if (r.Empty() || c.a == 0) return;
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_FRect d{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(m_renderer, &d);
  ++m_stats.drawCalls;
}

void FrameRenderer::DrawImage(const Image& image, const RectTransform& rt) {
  RectF dst = rt.screenRect();
  const RectF& clip = rt.screenClip();
  // Comes before the sprite lookup, so an image outside its clip does not ask for a texture.
  if (RectF::Intersect(dst, clip).Empty()) return;
  Color c = image.drawColor();
  if (c.a == 0) return;
  SetClip(clip);
  const Sprite* sprite = image.sprite();
  SDL_Texture* tex = sprite ? m_sprites.Get(*sprite, m_frame) : nullptr;
  bool filled = image.type() == Image::Type::Filled;
  if (!tex) {
    // Only an image without a sprite is a plain colour box. One whose sprite yields no texture
    // draws nothing.
    if (!sprite) Fill(filled ? FilledPart(dst, image) : dst, c);
    return;
  }
  Tint(tex, c);
  switch (image.type()) {
    case Image::Type::Simple: {
      const RectF src = TextureRect(tex);
      // The aspect comes from the sprite's own size, as the texture may have another resolution.
      if (image.preserveAspect() && sprite->size().y > 0) {
        dst = Fit(dst, sprite->size().x / sprite->size().y);
      }
      Copy(tex, src, dst);
      break;
    }
    case Image::Type::Sliced:
      DrawSliced(tex, image, dst, rt.screenScale().x);
      break;
    case Image::Type::Filled: {
      const RectF src = TextureRect(tex);
      // Cutting the same share from source and destination uncovers the picture without squeezing
      // it.
      Copy(tex, FilledPart(src, image), FilledPart(dst, image));
      break;
    }
  }
}

// Cuts the texture into three columns and three rows: corners keep their size, edges stretch one
// way and the centre both ways.
void FrameRenderer::DrawSliced(SDL_Texture* tex, const Image& image, const RectF& dst,
                               float pixelsPerUnit) {
  const Sprite& sprite = *image.sprite();
  const RectF px = TextureRect(tex);
  // Borders are given in sprite units. For a sprite 100 wide with a 200 pixel texture the factor
  // is 2, so left and right borders of 10 cut the texture at 20 and 180.
  float texPerSprite = sprite.size().x > 0 ? px.w / sprite.size().x : 1;
  Vec4 b = image.border();  // left, bottom, right, top
  float sx[4] = {0, b.x * texPerSprite, px.w - b.z * texPerSprite, px.w};
  // Rows run downwards, so the top border (w) makes the first cut and the bottom one (y) the
  // second.
  float sy[4] = {0, b.w * texPerSprite, px.h - b.y * texPerSprite, px.h};
  // Borders keep their size on screen unless the rectangle is too small for them.
  float left = b.x * pixelsPerUnit;
  float right = b.z * pixelsPerUnit;
  float top = b.w * pixelsPerUnit;
  float bottom = b.y * pixelsPerUnit;
  // Borders of 30 and 30 in a width of 30 are scaled by 0.5 to 15 each; they then meet, and the
  // empty middle column is skipped by Copy.
  float kx = left + right > dst.w && left + right > 0 ? dst.w / (left + right) : 1;
  float ky = top + bottom > dst.h && top + bottom > 0 ? dst.h / (top + bottom) : 1;
  float dx[4] = {dst.x, dst.x + left * kx, dst.xMax() - right * kx, dst.xMax()};
  float dy[4] = {dst.y, dst.y + top * ky, dst.yMax() - bottom * ky, dst.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Copy(tex, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
           {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
    }
  }
}

// The whole of a texture, in its pixels.
RectF FrameRenderer::TextureRect(SDL_Texture* tex) {
  int w = 0;
  int h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  return {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

// The filled part of a rectangle: `amount` of it from the fill origin. Works on both the
// destination (window y down) and the source texture (also y down).
RectF FrameRenderer::FilledPart(const RectF& r, const Image& image) {
  // Origin 1 means right or top, anything else left or bottom. At amount 0.25 a height of 100
  // filled from the bottom gives y + 75 and height 25.
  float amount = image.fillAmount();
  RectF out = r;
  bool fromEnd = image.fillOrigin() == 1;
  if (image.fillMethod() == Image::FillMethod::Horizontal) {
    out.w *= amount;
    if (fromEnd) out.x = r.xMax() - out.w;
  } else {
    out.h *= amount;
    if (!fromEnd) out.y = r.yMax() - out.h;  // from the bottom
  }
  return out;
}

// Writing paper's lines across the rectangle: just below each baseline, then on at the same step.
void FrameRenderer::DrawRules(const Text& text, const RectTransform& rt, const TextCache::Entry& e, float blockY) {
  // A step of zero would keep the loop below from ending.
  if (e.ruleStep <= 0) return;
  const RectF& r = rt.screenRect();
  const float thick = std::max(1.0f, std::round(rt.screenScale().y * 2));
  const float gap = std::max(1.0f, std::round(static_cast<float>(e.caretH) * 0.12f));
  SetClip(rt.screenClip());
  // Runs to the bottom of the rectangle, not of the text, so the empty space below the last line
  // is ruled too.
  for (float y = blockY + static_cast<float>(e.ruleTop) + gap; y + thick <= r.yMax(); y += static_cast<float>(e.ruleStep))
    Fill({r.x, y, r.w, thick}, text.ruleColor());
}

void FrameRenderer::DrawText(const Text& text, const RectTransform& rt) {
  const RectF& r = rt.screenRect();
  int w = static_cast<int>(std::lround(r.w));
  int h = static_cast<int>(std::lround(r.h));
  if (w <= 0 || h <= 0) return;
  // Fetched even for a fully faded text, since the rules and the caret take their places from the
  // entry.
  const TextCache::Entry& e = m_texts.Get(text, w, h, rt.screenScale().y, m_frame);
  const RectF& clip = rt.screenClip();
  Color tint = text.tint();
  // Fade scales the tint's alpha: 200 at fade 0.5 gives 100. The clamp keeps the product within a
  // byte.
  tint.a = static_cast<std::uint8_t>(std::lround(tint.a * std::clamp(text.fade(), 0.0f, 1.0f)));
  // Whole pixels let the texture be copied one to one, which keeps the glyphs sharp.
  float x = std::round(r.x + e.offsetX);
  float y = std::round(r.y + e.offsetY);
  if (text.ruleColor().a > 0) DrawRules(text, rt, e, y);
  if (e.texture) {
    RectF dst{x, y, static_cast<float>(e.texW), static_cast<float>(e.texH)};
    if (!RectF::Intersect(dst, clip).Empty() && tint.a > 0) {
      SetClip(clip);
      Tint(e.texture, tint);
      Copy(e.texture, {0, 0, dst.w, dst.h}, dst);
    }
  }
  // The caret shows in the first half of each second: at 12.3 s it is drawn, at 12.7 s it is not.
  if (text.caretVisible() && std::fmod(Time::time(), 1.0) < 0.5) {
    SetClip(clip);
    Color c = text.color();
    Fill({x + e.caretX, y + e.caretY, std::max(1.0f, rt.screenScale().x * 2), static_cast<float>(e.caretH)}, c);
  }
}

}  // namespace lm
