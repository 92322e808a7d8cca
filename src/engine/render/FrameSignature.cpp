/*
 * Decides whether a frame is worth drawing by comparing what it would show with what the last
 * recorded frame showed. Record turns the layout's draw list into entries through EntryOf, in draw
 * order, so a mere change of order counts as a change. The two lists then trade places, which
 * makes the frame just recorded the reference for the next call and keeps both buffers for reuse.
 */
#include "engine/render/FrameSignature.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

#include <cmath>

namespace lm {

FrameSignature::Entry FrameSignature::EntryOf(const Graphic& g, double time) {
  Entry e;
  const RectTransform& rt = g.sceneObject()->rectTransform();
  e.graphic = &g;
  e.serial = g.serial();
  e.rect = rt.screenRect();
  e.clip = rt.screenClip();
  e.scale = rt.screenScale();
  e.kind = static_cast<std::uint8_t>(g.graphicKind());
  if (g.graphicKind() == GraphicKind::Image) {
    const auto& image = static_cast<const Image&>(g);
    e.color = image.drawColor();
    e.sprite = image.sprite();
    e.border = image.border();
    e.fillAmount = image.fillAmount();
    e.fillOrigin = image.fillOrigin();
    e.type = static_cast<std::uint8_t>(image.type());
    e.fillMethod = static_cast<std::uint8_t>(image.fillMethod());
    e.preserveAspect = image.preserveAspect();
  } else if (g.graphicKind() == GraphicKind::Text) {
    const auto& text = static_cast<const Text&>(g);
    e.color = text.tint();
    e.textColor = text.color();
    e.fade = text.fade();
    e.revision = text.revision();
    // Shown in the first half of each second: time 3.2 leaves 0.2 and shows the caret, 3.7 hides
    // it. Storing the phase instead of the time lets frames within one half second compare equal.
    e.caretShown = text.caretVisible() && std::fmod(time, 1.0) < 0.5;
  }
  return e;
}

bool FrameSignature::Record(const LayoutPass& layout, const World& world, double time) {
  m_next.clear();
  for (const Graphic* g : layout.drawList()) {
    if (g->graphicKind() != GraphicKind::Invisible) m_next.push_back(EntryOf(*g, time));
  }
  Color background{0, 0, 0, 255};
  if (const Camera* cam = world.MainCamera()) background = cam->backgroundColor();
  bool changed = !m_valid || m_screen != layout.screen() || m_background != background || m_next != m_last;
  m_valid = true;
  m_screen = layout.screen();
  m_background = background;
  m_last.swap(m_next);
  return changed;
}

}  // namespace lm
