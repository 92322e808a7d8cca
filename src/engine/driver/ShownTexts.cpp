/*
 * Finds the texts on screen by walking the layout pass's draw list, then sorts them into reading
 * order. Whatever comes later in the list is drawn over what comes before. Each text is cut down
 * to its visible part, and the centre of that part decides both whether the text is covered and
 * what a tap would hit. Entries point at scene objects they don't own, so they must not outlive
 * them.
 */
#include "engine/driver/ShownTexts.h"

#include "engine/input/FocusRing.h"
#include "engine/render/RichText.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"

#include <algorithm>

namespace lm {
namespace {

std::string Plain(const Text& t) {
  std::string out;
  for (const RichText::Run& run : RichText::Parse(t.text(), t.color(), t.richText())) out += run.text;
  return out;
}

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// One line of a dump: line breaks written as "\n", tabs as blanks.
std::string OneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    // A CRLF comes out as a single written "\n", since the '\r' is dropped.
    if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c == '\t' ? ' ' : c;
    }
  }
  return out;
}

// Whether an image drawn after position `at` and taking taps lies over `p`.
bool Covered(const std::vector<Graphic*>& list, std::size_t at, Vec2 p) {
  // Just the one point is tested, so a text partly under a panel still counts while its centre is
  // free.
  for (std::size_t i = at + 1; i < list.size(); ++i) {
    const Graphic* g = list[i];
    if (g->graphicKind() != GraphicKind::Image || !g->raycastTarget() || !g->enabled()) continue;
    if (g->drawColor().a == 0) continue;
    const RectTransform& rt = g->sceneObject()->rectTransform();
    if (rt.screenRect().Contains(p) && rt.screenClip().Contains(p)) return true;
  }
  return false;
}

}  // namespace

std::vector<ShownTexts::Entry> ShownTexts::Collect(const LayoutPass& layout) {
  std::vector<Entry> out;
  const std::vector<Graphic*>& list = layout.drawList();
  const RectF window{0, 0, layout.screen().x, layout.screen().y};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Graphic* g = list[i];
    if (g->graphicKind() != GraphicKind::Text || !g->enabled() || g->drawColor().a == 0) continue;
    const auto* text = static_cast<const Text*>(g);
    const std::string plain = Plain(*text);
    if (Blank(plain)) continue;
    const RectTransform& rt = g->sceneObject()->rectTransform();
    // A text from x 700 to 740 in a window 720 wide shows 700 to 720, so its centre is at 710, not
    // 720.
    const RectF visible = RectF::Intersect(RectF::Intersect(rt.screenRect(), rt.screenClip()), window);
    if (visible.Empty()) continue;
    const Vec2 centre = visible.center();
    if (Covered(list, i, centre)) continue;
    out.push_back({g->sceneObject(), OneLine(plain), visible, FocusRing::TopHit(layout, centre)});
  }
  // Stable, so texts with the same top left corner keep their draw order.
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    if (a.visible.y != b.visible.y) return a.visible.y < b.visible.y;
    return a.visible.x < b.visible.x;
  });
  return out;
}

}  // namespace lm
