/*
 * Walks the root canvases top-down, computing each object's rectangle, screen mapping and clip,
 * and gathers enabled graphics in drawing order. Run sorts the canvases and sends each root down a
 * screen or a world path; both reach Finish, which stores the results, arranges the children and
 * recurses through Visit. Parents must come first, since a child's placement, scale and clip
 * derive from its parent's. The stamp marks the transforms this pass reached.
 */
#include "engine/scene/LayoutPass.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/World.h"

#include <cmath>

namespace lm {

namespace {
// Shared by every pass (window frames and screenshots), so a stamp names one pass.
std::uint64_t g_lastStamp = 0;

// World canvases get a rank near minus one billion, below ordinary sorting orders, so they are
// drawn first.
int CanvasRank(const SceneObject* o) {
  const Canvas* c = o->canvas();
  return c->renderMode() == Canvas::RenderMode::World ? -(1 << 30) : c->sortingOrder();
}
}  // namespace

void LayoutPass::Run(World& world, Vec2 screen) {
  m_screen = screen;
  m_window = {0, 0, screen.x, screen.y};
  m_stamp = ++g_lastStamp;
  m_drawList.clear();
  CollectCanvases(world);
  for (SceneObject* root : m_canvases) {
    if (root->canvas()->renderMode() == Canvas::RenderMode::World) {
      VisitWorldRoot(*root);
    } else {
      VisitScreenRoot(*root);
    }
  }
}

void LayoutPass::CollectCanvases(World& world) {
  m_canvases.clear();
  for (const auto& r : world.roots()) {
    if (r->activeSelf() && r->canvas()) m_canvases.push_back(r.get());
  }
  // Insertion sort: stable, allocation-free, and there are only a few canvases.
  for (std::size_t i = 1; i < m_canvases.size(); ++i) {
    SceneObject* key = m_canvases[i];
    std::size_t j = i;
    while (j > 0 && CanvasRank(m_canvases[j - 1]) > CanvasRank(key)) {
      m_canvases[j] = m_canvases[j - 1];
      --j;
    }
    m_canvases[j] = key;
  }
}

void LayoutPass::VisitScreenRoot(SceneObject& root) {
  float s = root.canvas()->ScaleFactor(m_screen);
  RectTransform& rt = root.rectTransform();
  // The window's size in layout units: 1920 pixels at scale 2 are 960 units.
  Vec2 size{m_screen.x / s, m_screen.y / s};
  // With equal anchors the size delta is the whole size, so RectTransform::size agrees with this
  // pass.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  Vec2 p = rt.pivot();
  RectF local{-size.x * p.x, -size.y * p.y, size.x, size.y};
  // Layout y goes up, window y goes down: the root's top edge lands on the window's top.
  Affine2 toScreen{{s, -s}, {-local.x * s, local.yMax() * s}};
  Finish(root, local, toScreen, m_window, nullptr);
}

void LayoutPass::VisitWorldRoot(SceneObject& root) {
  Camera* cam = root.canvas()->camera();
  if (!cam) cam = root.world() ? root.world()->MainCamera() : nullptr;
  // Without a camera the whole canvas is skipped, and its transforms keep their earlier stamp.
  if (!cam) return;
  // The empty parent rectangle makes the root's anchored position its world position.
  Visit(root, RectF{}, cam->WorldToScreen(m_screen), m_window, nullptr);
}

void LayoutPass::FitSize(SceneObject& o, const RectF& parentRect) {
  ContentSizeFitter* f = o.sizeFitter();
  LayoutGroup* g = o.layoutGroup();
  if (!f || !g || !f->enabled() || !g->enabled()) return;
  bool fitX = f->horizontalFit() == ContentSizeFitter::Fit::PreferredSize;
  bool fitY = f->verticalFit() == ContentSizeFitter::Fit::PreferredSize;
  if (!fitX && !fitY) return;
  RectTransform& rt = o.rectTransform();
  RectTransform::Placement pl = rt.PlaceIn(parentRect);
  Vec2 p = rt.pivot();
  Vec2 pref = g->PreferredSize({-pl.size.x * p.x, -pl.size.y * p.y, pl.size.x, pl.size.y});
  // The part of the size that comes from the anchors. Taking it off the preferred size makes the
  // placed size match: span 200 and preferred 150 give a delta of -50.
  Vec2 span = pl.size - rt.sizeDelta();
  Vec2 sd = rt.sizeDelta();
  if (fitX) sd.x = pref.x - span.x;
  if (fitY) sd.y = pref.y - span.y;
  rt.SetSizeDelta(sd);
}

void LayoutPass::Visit(SceneObject& o, const RectF& parentRect, const Affine2& parentToScreen,
                       const RectF& clip, const SceneObject* viewport) {
  FitSize(o, parentRect);
  RectTransform& rt = o.rectTransform();
  RectTransform::Placement pl = rt.PlaceIn(parentRect);
  Vec2 p = rt.pivot();
  RectF local{-pl.size.x * p.x, -pl.size.y * p.y, pl.size.x, pl.size.y};
  Vec3 ls = rt.localScale();
  Affine2 toScreen = parentToScreen.Then({{ls.x, ls.y}, pl.localPosition});
  Finish(o, local, toScreen, clip, viewport);
}

void LayoutPass::Finish(SceneObject& o, const RectF& local, const Affine2& toScreen,
                        const RectF& clip, const SceneObject* viewport) {
  RectTransform& rt = o.rectTransform();
  rt.m_passRect = local;
  rt.m_passToScreen = toScreen;
  rt.m_screenRect = toScreen.ApplyRect(local);
  // The y scale is negative on screen canvases, where the axis flips; only its magnitude is kept
  // here.
  rt.m_screenScale = {std::fabs(toScreen.scale.x), std::fabs(toScreen.scale.y)};
  rt.m_screenClip = clip;
  rt.m_layoutStamp = m_stamp;

  // Must run before the children are visited, since it rewrites the anchors and sizes their
  // placement reads.
  if (LayoutGroup* g = o.layoutGroup(); g && g->enabled()) g->Arrange(local);
  if (ScrollRect* sr = o.scrollRect(); sr && sr->enabled()) {
    RectTransform* v = sr->viewport();
    // Passed down until the visit reaches that object; a nested scroll rect replaces it for its
    // own subtree.
    viewport = v ? v->sceneObject() : nullptr;
  }
  RectF childClip = clip;
  if (o.masksChildren() || &o == viewport) childClip = RectF::Intersect(clip, rt.m_screenRect);
  // Listed before the children, so a parent is drawn beneath them.
  if (Graphic* g = o.graphic(); g && g->enabled()) m_drawList.push_back(g);

  for (std::size_t i = 0; i < o.children().size(); ++i) {
    SceneObject& c = *o.children()[i];
    if (c.activeSelf()) Visit(c, local, toScreen, childClip, viewport);
  }
}

}  // namespace lm
