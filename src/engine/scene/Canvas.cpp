/*
 * Holds a root's scaling rules and finds the screen canvas that sets the world's reference area.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace lm {

void Canvas::SetReferenceResolution(Vec2 r) {
  // ScaleFactor divides by both sides, so a size that is not positive is ignored and the old one
  // stays.
  if (r.x <= 0 || r.y <= 0) return;
  m_reference = r;
  OnAttached();
}

// Blends in log space, so doubling one side and halving the other cancel out at match 0.5. A
// 1440×1280 window on 720×1280 gives logs 1 and 0, hence 2^0.5, about 1.41.
float Canvas::ScaleFactor(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0) return 1;
  float logW = std::log2(screen.x / m_reference.x);
  float logH = std::log2(screen.y / m_reference.y);
  return std::exp2(logW + (logH - logW) * m_match);
}

const Canvas* Canvas::FirstScreenCanvas(const World& world) {
  for (const auto& root : world.roots()) {
    const Canvas* c = root->canvas();
    if (c && c->renderMode() == RenderMode::Screen) return c;
  }
  return nullptr;
}

Vec2 Canvas::ScreenReference(const World& world) {
  const Canvas* c = FirstScreenCanvas(world);
  return c ? c->referenceResolution() : kDefaultReference;
}

void Canvas::SetCamera(Camera* camera) { m_camera.Set(camera); }

// A camera copied along with the canvas is replaced by its copy; one outside the subtree is kept.
void Canvas::RemapReferences(const CloneMap& map) { m_camera.Set(map.Map(m_camera.get())); }

void Canvas::OnAttached() {
  // A screen canvas starts at the reference size so that rectangles computed before the first
  // layout pass are already sensible.
  if (m_mode == RenderMode::Screen && sceneObject()) {
    sceneObject()->rectTransform().SetSizeDelta(m_reference);
  }
}

}  // namespace lm
