#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"
#include "engine/scene/Vec4.h"

#include <cstdint>
#include <vector>

namespace lm {

class LayoutPass;
class World;
class Graphic;
class Sprite;

// What a frame would draw, graphic by graphic: everything the frame renderer reads (place, clip,
// scale, colours, sprite, fill, slices, text revision, caret phase), plus the screen size and the
// background colour. Two frames with equal signatures draw the same pixels, so the second need
// not be drawn nor presented. Recording reuses its buffers: a settled frame allocates nothing.
class FrameSignature {
 public:
  // Records the frame laid out by `layout` at `time` (seconds, for the caret's blink); true when
  // it differs from the previous record or the signature was invalidated since.
  bool Record(const LayoutPass& layout, const World& world, double time);
  // The next Record reports a change whatever it sees (an expose, a resize, a scene load).
  void Invalidate() { m_valid = false; }

 private:
  struct Entry {
    const Graphic* graphic = nullptr;
    std::uint64_t serial = 0;  // tells a new graphic at a freed one's address apart
    RectF rect;
    RectF clip;
    Vec2 scale;
    Color color;      // an image's draw colour, a text's tint
    Color textColor;  // a text's own colour, which shapes its texture
    float fade = 1;
    const Sprite* sprite = nullptr;
    std::uint64_t revision = 0;
    Vec4 border;
    float fillAmount = 0;
    int fillOrigin = 0;
    std::uint8_t kind = 0;
    std::uint8_t type = 0;
    std::uint8_t fillMethod = 0;
    bool preserveAspect = false;
    bool caretShown = false;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  static Entry EntryOf(const Graphic& g, double time);

  std::vector<Entry> m_last;
  std::vector<Entry> m_next;
  Vec2 m_screen;
  Color m_background;
  bool m_valid = false;
};

}  // namespace lm
