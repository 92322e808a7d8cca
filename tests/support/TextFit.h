#pragma once

// Whether a text shows whole in its rectangle, measured the way the renderer lays it out: the
// face at the size the window's scale gives, wrapping and line height, from the rectangle that
// the last layout pass placed.

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"

namespace lm::test {

// The text's current string laid out in its rectangle as last placed, with the face and size the
// renderer takes (best fit falls back to its smallest size when nothing fits, so that size counts).
struct Laid {
  int w = 0, h = 0, size = 0;
  std::optional<TextLayout> layout;
};

inline Laid LayOut(FontCache& fonts, const Text& text) {
  const RectTransform& rt = text.sceneObject()->rectTransform();
  Laid laid;
  laid.w = static_cast<int>(std::lround(rt.screenRect().w));
  laid.h = static_cast<int>(std::lround(rt.screenRect().h));
  laid.size = text.bestFit() ? text.minSize() : text.fontSize();
  if (!text.font()) return laid;
  const int px = static_cast<int>(std::lround(laid.size * rt.screenScale().y));
  if (!fonts.Get(*text.font(), px)) return laid;
  const bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  laid.layout.emplace(fonts, *text.font(), px, RichText::Parse(text.text(), text.color(), text.richText()),
                      wrap ? laid.w : -1, text.lineSpacing(), 0);
  return laid;
}

// Why the text's current string would not fit its rectangle as last placed, or "" if it fits: a
// line wider than the rectangle, or more lines than its height holds (the renderer cuts them, or
// with vertical overflow lets them cover what lies below; the first line always shows whole).
inline std::string Misfit(FontCache& fonts, const Text& text) {
  const Laid laid = LayOut(fonts, text);
  if (!laid.layout) return "no face for " + (text.font() ? text.font()->name : std::string("a text without a font"));
  const TextLayout& layout = *laid.layout;
  TextLayout held = layout;
  held.Truncate(laid.h);
  if (layout.width() <= laid.w && held.lines().size() == layout.lines().size()) return "";
  std::ostringstream why;
  why << '"' << text.text() << "\" at size " << laid.size << " is " << layout.width() << "x" << layout.Height()
      << " px in " << layout.lines().size() << " line(s), the rectangle " << laid.w << "x" << laid.h << " holds "
      << held.lines().size();
  return why.str();
}

}  // namespace lm::test
