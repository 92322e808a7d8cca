#pragma once

#include "engine/scene/Affine2.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"
#include "engine/scene/Vec3.h"

#include <cstdint>

namespace lm {

// The rectangle of a scene object inside its parent's rectangle. Layout space has y pointing up;
// a rectangle's local space has its origin at its pivot.
//
//   anchor rectangle = parent rect spanned between anchorMin and anchorMax (fractions)
//   size             = anchor rectangle size + sizeDelta
//   local position   = anchor rectangle min + anchor span * pivot + anchoredPosition
//   rect             = [-size * pivot, size * (1 - pivot)] around the local position
//
// A root's parent rectangle is empty at the origin, so a root's pivot sits at anchoredPosition in
// world units (a screen canvas root is sized to the scaled window by the layout pass). localScale
// scales the object and its subtree about the pivot.
class RectTransform final : public ComponentOf<RectTransform> {
 public:
  static constexpr std::string_view kKind = "RectTransform";

  Vec2 anchorMin() const { return m_anchorMin; }
  Vec2 anchorMax() const { return m_anchorMax; }
  Vec2 pivot() const { return m_pivot; }
  Vec2 anchoredPosition() const { return m_anchoredPosition; }
  Vec2 sizeDelta() const { return m_sizeDelta; }
  Vec3 localScale() const { return m_localScale; }
  void SetAnchorMin(Vec2 v) { m_anchorMin = v; }
  void SetAnchorMax(Vec2 v) { m_anchorMax = v; }
  void SetAnchors(Vec2 min, Vec2 max) { m_anchorMin = min; m_anchorMax = max; }
  void SetPivot(Vec2 v) { m_pivot = v; }
  void SetAnchoredPosition(Vec2 v) { m_anchoredPosition = v; }
  void SetSizeDelta(Vec2 v) { m_sizeDelta = v; }
  void SetLocalScale(Vec3 v) { m_localScale = v; }
  // Fills the parent: anchors (0,0)-(1,1), zero size delta and position.
  void Stretch();

  // Geometry from the fields of this object and its ancestors; valid at any time.
  Vec2 size() const;
  // The rectangle in local space (relative to the pivot).
  RectF rect() const;
  // The pivot's position in the parent's local space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);
  // Local space to world units (the space of the roots).
  Affine2 localToWorld() const;
  // The pivot in world units.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  Vec2 lossyScale() const;

  // Computes placement inside a parent rectangle (shared by the layout pass).
  struct Placement {
    Vec2 localPosition;
    Vec2 size;
  };
  Placement PlaceIn(const RectF& parentRect) const;

  // Results of the last layout pass that reached this object (window pixels, y down).
  const RectF& screenRect() const { return m_screenRect; }
  // The clip in effect for this object's drawing and hits (the window when nothing clips).
  const RectF& screenClip() const { return m_screenClip; }
  // Window pixels per local unit, both positive.
  Vec2 screenScale() const { return m_screenScale; }
  // The layout pass number that last placed this object; objects it did not reach (inactive,
  // outside any canvas) keep an older number.
  std::uint64_t layoutStamp() const { return m_layoutStamp; }

 private:
  friend class LayoutPass;
  RectF ParentRect() const;

  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{0, 0};
  Vec2 m_sizeDelta{100, 100};
  Vec3 m_localScale{1, 1, 1};

  RectF m_passRect;
  Affine2 m_passToScreen;
  RectF m_screenRect;
  RectF m_screenClip;
  Vec2 m_screenScale{1, 1};
  std::uint64_t m_layoutStamp = 0;
};

}  // namespace lm
