/*
 * Checks the texts of a laid-out screen and reports those that are cut, too small, drawn with
 * replacement marks, or in collision with other texts and controls. Check takes a finished layout
 * pass, sorts its draw list into shown texts and controls, tests each text alone and then compares
 * them in pairs. It first stores the draw list and screen size that the later steps read, so those
 * steps depend on it having run. The list is kept by pointer and the entries point into the scene,
 * so both must stay unchanged during a check.
 */
#include "core/ScreenLint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Selectable.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextAnchor.h"
#include "support/TextFit.h"

namespace lm::test {
namespace {

// Pixels two boxes may share before they count as overlapping: glyph boxes hold a little air
// above and below the letters.
constexpr float kSlack = 2;

// An object counts as its own ancestor, which the callers rely on: an image can back itself, and
// an object never collides with itself. A null object gives false.
bool IsAncestor(const SceneObject* ancestor, const SceneObject* o) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

bool Related(const SceneObject* a, const SceneObject* b) { return IsAncestor(a, b) || IsAncestor(b, a); }

// Both sides of the shared box must exceed the slack. With a slack of 2, a strip 50 wide and 2
// high is no overlap, while one 3 high is.
bool Overlap(const RectF& a, const RectF& b, float slack) {
  const RectF both = RectF::Intersect(a, b);
  return both.w > slack && both.h > slack;
}

// A graphic over (nearly) the whole screen: a dialog's veil or a screen of its own. What lies
// below it is another layer, covered rather than overlapped.
bool Veils(const Graphic& g, Vec2 screen) {
  // A text never veils, however large its rectangle, since its letters leave what is below
  // visible.
  if (g.graphicKind() == GraphicKind::Text) return false;
  const RectF r = RectF::Intersect(g.sceneObject()->rectTransform().screenRect(), {0, 0, screen.x, screen.y});
  return r.w >= screen.x * 0.9f && r.h >= screen.y * 0.9f;
}

// A control a player aims at, not a panel that only stops taps from passing.
bool Small(const RectF& r, Vec2 screen) { return r.w * r.h < screen.x * screen.y * 0.1f; }

// The control a text is the label of: the nearest one around it that a player aims at.
const SceneObject* ControlAround(const Text& text, Vec2 screen) {
  // The search ends at the nearest selectable. If that one is too large to be a control the result
  // is null, even when a smaller one lies further up.
  for (const SceneObject* o = text.sceneObject()->parent(); o; o = o->parent())
    if (o->GetComponent<Selectable>()) return Small(o->rectTransform().screenRect(), screen) ? o : nullptr;
  return nullptr;
}

// Fully transparent texts and those made only of spaces and line breaks leave nothing to see.
bool Shows(const Text& text) {
  if (text.drawColor().a == 0) return false;
  for (char c : text.text())
    if (c != ' ' && c != '\n') return true;
  return false;
}

std::string Quoted(const Text& text) { return "\"" + text.text() + "\""; }

// Whether the text laid out at `size` fits its rectangle as last placed.
bool FitsAt(FontCache& fonts, const Text& text, int size) {
  const RectTransform& rt = text.sceneObject()->rectTransform();
  const int w = static_cast<int>(std::lround(rt.screenRect().w));
  const int h = static_cast<int>(std::lround(rt.screenRect().h));
  // The font size is in layout units, so it is scaled to screen pixels first: size 20 at a scale
  // of 1.5 is measured at 30 px.
  const int px = static_cast<int>(std::lround(size * rt.screenScale().y));
  // Without a usable font no size fits, so best fit ends at its smallest size.
  if (!text.font() || !fonts.Get(*text.font(), px)) return false;
  const bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  const TextLayout layout(fonts, *text.font(), px, RichText::Parse(text.text(), text.color(), text.richText()),
                          wrap ? w : -1, text.lineSpacing(), 0, h);
  return layout.width() <= w && layout.Height() <= h;
}

// The size the renderer draws the text at: with best fit the largest size of its range that
// fits, else the smallest.
int DrawnSize(FontCache& fonts, const Text& text) {
  if (!text.bestFit()) return text.fontSize();
  // The smallest size is returned untested: for a range of 10 to 12 the loop tries 12 and 11, then
  // 10 is taken. If the maximum is below the minimum, the loop does not run.
  for (int size = std::max(text.minSize(), text.maxSize()); size > text.minSize(); --size)
    if (FitsAt(fonts, text, size)) return size;
  return text.minSize();
}

}  // namespace

RectF ScreenLint::Ink(const Text& text) {
  const Laid laid = LayOut(m_fonts, text);
  if (!laid.layout) return {};
  TextLayout layout = *laid.layout;
  // Lines the renderer drops must not count as ink, or they would collide with whatever lies below
  // the text.
  if (text.verticalOverflow() == Text::VerticalOverflow::Truncate) layout.Truncate(laid.h);
  const RectF& r = text.sceneObject()->rectTransform().screenRect();
  const float w = static_cast<float>(layout.width());
  const float h = static_cast<float>(layout.Height());
  // A line's box holds air above the capitals and below the descenders; the letters do not.
  const float air = std::round(0.1f * static_cast<float>(layout.fontHeight()));
  // The free space is shared out by the anchor: 120 px of text in a 200 px box at a fraction of
  // 0.5 starts 40 px in. Text wider than its box gives a negative offset and sticks out on both
  // sides. The air is taken off top and bottom, and the height stops at zero.
  return {std::round(r.x + (laid.w - w) * AnchorFractionX(text.alignment())),
          std::round(r.y + (laid.h - h) * AnchorFractionDown(text.alignment())) + air, w, std::max(0.0f, h - 2 * air)};
}

std::vector<ScreenLint::Finding> ScreenLint::CheckText(const Text& text) {
  std::vector<Finding> out;
  const auto add = [&](std::string why) { out.push_back({text.sceneObject()->Path(), text.text(), std::move(why)}); };
  const std::string misfit = Misfit(m_fonts, text);
  if (!misfit.empty()) add("cut: " + misfit);
  const Laid laid = LayOut(m_fonts, text);
  // Without a layout there are no glyphs or ink to examine, so only the misfit is reported.
  if (!laid.layout) return out;
  for (char32_t c : laid.layout->missing()) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    add(std::string("no font has ") + code + ": drawn as a replacement mark");
  }
  // These bytes are U+FFFD in UTF-8, a mark already in the string, unlike the characters above
  // that lack a glyph.
  if (text.text().find("\xEF\xBF\xBD") != std::string::npos) add("holds a replacement mark");
  const RectTransform& rt = text.sceneObject()->rectTransform();
  const int size = DrawnSize(m_fonts, text);
  const int px = static_cast<int>(std::lround(size * rt.screenScale().y));
  if (px < kMinPixels)
    add("drawn at " + std::to_string(px) + " px (size " + std::to_string(size) + "), below the " +
        std::to_string(kMinPixels) + " px a player reads");
  if (const SceneObject* control = ControlAround(text, m_screen)) {
    const RectF& box = control->rectTransform().screenRect();
    // Only the visible part of the ink counts, so text clipped by a scroll view is not blamed for
    // its hidden part.
    const RectF ink = RectF::Intersect(Ink(text), rt.screenClip());
    if (!ink.Empty() && (ink.x < box.x - kSlack || ink.xMax() > box.xMax() + kSlack || ink.y < box.y - kSlack ||
                         ink.yMax() > box.yMax() + kSlack))
      add("runs past its control " + control->Path());
  }
  return out;
}

void ScreenLint::Collect(const LayoutPass& pass, std::vector<Shown>& texts, std::vector<Control>& controls) {
  const std::vector<Graphic*>& list = pass.drawList();
  const Vec2 screen = pass.screen();
  const RectF window{0, 0, screen.x, screen.y};
  // The index of the first veil drawn after each graphic that does not hold it.
  std::vector<std::size_t> veils;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Veils(*list[i], screen)) veils.push_back(i);
  // A veil covers only what was drawn before it, and not its own descendants.
  const auto covered = [&](std::size_t i) {
    for (std::size_t v : veils)
      if (v > i && !IsAncestor(list[v]->sceneObject(), list[i]->sceneObject())) return true;
    return false;
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const SceneObject* o = list[i]->sceneObject();
    const RectTransform& rt = o->rectTransform();
    if (RectF::Intersect(RectF::Intersect(rt.screenRect(), rt.screenClip()), window).Empty()) continue;
    if (list[i]->graphicKind() == GraphicKind::Text) {
      const Text& text = static_cast<const Text&>(*list[i]);
      // Covered texts are kept with a flag, because they are still checked on their own; covered
      // controls are dropped.
      if (Shows(text)) texts.push_back({&text, Ink(text), covered(i), i});
    } else if (o->GetComponent<Selectable>() && Small(rt.screenRect(), screen) && !covered(i)) {
      controls.push_back({o, RectF::Intersect(rt.screenRect(), rt.screenClip()), i});
    }
  }
}

void ScreenLint::Overlaps(const std::vector<Shown>& texts, const std::vector<Control>& controls,
                          std::vector<Finding>& out) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Shown& a = texts[i];
    if (a.covered || a.ink.Empty()) continue;
    const SceneObject* ao = a.text->sceneObject();
    const RectF inkA = RectF::Intersect(a.ink, ao->rectTransform().screenClip());
    // Starting at i + 1 reports each pair once, under the text drawn first. Texts are collected in
    // draw order, so the second is always the upper one.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Shown& b = texts[j];
      const SceneObject* bo = b.text->sceneObject();
      if (b.covered || Related(ao, bo)) continue;
      const RectF inkB = RectF::Intersect(b.ink, bo->rectTransform().screenClip());
      if (Overlap(inkA, inkB, kSlack) && !Layered(a.drawn, b.drawn, bo, RectF::Intersect(inkA, inkB)))
        out.push_back({ao->Path(), a.text->text(), "overlaps the text " + bo->Path() + " " + Quoted(*b.text)});
    }
    // A control may be drawn before or after the text, so the two are put in draw order first, and
    // the later one is passed as the upper object.
    for (const Control& c : controls)
      if (!Related(ao, c.object) && Overlap(inkA, c.rect, kSlack) &&
          !(c.drawn < a.drawn ? Layered(c.drawn, a.drawn, ao, RectF::Intersect(inkA, c.rect))
                              : Layered(a.drawn, c.drawn, c.object, RectF::Intersect(inkA, c.rect))))
        out.push_back({ao->Path(), a.text->text(), "overlaps the control " + c.object->Path()});
  }
}

// Tells whether the upper object brings its own backing: a nearly opaque image among its ancestors
// or itself, drawn between the two, that hides the whole shared area. For draws 4 and 9 it looks
// at 5 to 8. An image that covers only part of the area does not count.
bool ScreenLint::Layered(std::size_t earlier, std::size_t later, const SceneObject* upper, const RectF& where) const {
  const std::vector<Graphic*>& list = *m_list;
  for (std::size_t k = earlier + 1; k < later && k < list.size(); ++k) {
    const Graphic& g = *list[k];
    if (g.graphicKind() != GraphicKind::Image || g.drawColor().a < 200 || !IsAncestor(g.sceneObject(), upper)) continue;
    const RectF& r = g.sceneObject()->rectTransform().screenRect();
    // The intersection equals the area only when the image contains all of it.
    if (RectF::Intersect(r, where) == where) return true;
  }
  return false;
}

std::vector<ScreenLint::Finding> ScreenLint::Check(const LayoutPass& pass) {
  m_list = &pass.drawList();
  m_screen = pass.screen();
  std::vector<Shown> texts;
  std::vector<Control> controls;
  Collect(pass, texts, controls);
  std::vector<Finding> out;
  for (const Shown& s : texts) {
    std::vector<Finding> own = CheckText(*s.text);
    out.insert(out.end(), own.begin(), own.end());
  }
  Overlaps(texts, controls, out);
  return out;
}

// At most the given number of findings are written out, then a count of the rest: 12 findings with
// a limit of 10 give ten lines and "and 2 more".
std::string ScreenLint::Listed(const std::vector<Finding>& findings, const std::string& where, std::size_t most) {
  std::ostringstream shown;
  for (std::size_t i = 0; i < findings.size() && i < most; ++i)
    shown << where << ": " << findings[i].path << " \"" << findings[i].text << "\": " << findings[i].why << "\n";
  if (findings.size() > most) shown << "… and " << findings.size() - most << " more\n";
  return shown.str();
}

}  // namespace lm::test
