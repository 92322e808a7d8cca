#pragma once

#include "engine/scene/Affine2.h"
#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"

#include <cstdint>
#include <vector>

namespace lm {

class World;
class SceneObject;
class Graphic;

// Places every active object under an active canvas for a window of a given size, and lists the
// enabled graphics in drawing order. Per object, top-down: a ContentSizeFitter sizes the object
// from its layout group, the rectangle is placed in the parent's, the layout group arranges the
// children, the clip narrows at a RectMask2D or a scroll viewport, then the children follow in
// order. Canvases: world canvases first, in root order, then screen canvases by sorting order
// (ties in root order). The results are stored on each RectTransform (screenRect, screenClip).
class LayoutPass {
 public:
  void Run(World& world, Vec2 screen);

  // Graphics in drawing order (the last one is on top). Valid until the tree changes.
  const std::vector<Graphic*>& drawList() const { return m_drawList; }
  // The number stored on every RectTransform this pass placed.
  std::uint64_t stamp() const { return m_stamp; }
  Vec2 screen() const { return m_screen; }

 private:
  void CollectCanvases(World& world);
  void VisitScreenRoot(SceneObject& root);
  void VisitWorldRoot(SceneObject& root);
  void Visit(SceneObject& o, const RectF& parentRect, const Affine2& parentToScreen,
             const RectF& clip, const SceneObject* viewport);
  void Finish(SceneObject& o, const RectF& local, const Affine2& toScreen, const RectF& clip,
              const SceneObject* viewport);
  void FitSize(SceneObject& o, const RectF& parentRect);

  Vec2 m_screen;
  RectF m_window;
  std::uint64_t m_stamp = 0;
  std::vector<SceneObject*> m_canvases;
  std::vector<Graphic*> m_drawList;
};

}  // namespace lm
