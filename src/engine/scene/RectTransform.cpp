/*
 * Derives a rectangle's size, position and world transform from its anchors, pivot and offsets on
 * demand, without storing results. Queries climb through the parents to the root, so a change in
 * an ancestor shows at once. The setters work backwards from a wanted position to the anchored
 * offset.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace lm {

void RectTransform::Stretch() {
  m_anchorMin = {0, 0};
  m_anchorMax = {1, 1};
  m_sizeDelta = {0, 0};
  m_anchoredPosition = {0, 0};
}

// Parent {-100, -50, 200, 100} with anchors (0, 0)-(0.5, 1), a centred pivot, no offset and
// sizeDelta (-20, 0) gives span 100x100, position (-50, 0) and size 80x100.
RectTransform::Placement RectTransform::PlaceIn(const RectF& p) const {
  Vec2 amin{p.x + p.w * m_anchorMin.x, p.y + p.h * m_anchorMin.y};
  Vec2 amax{p.x + p.w * m_anchorMax.x, p.y + p.h * m_anchorMax.y};
  Vec2 span = amax - amin;
  return {amin + span * m_pivot + m_anchoredPosition, span + m_sizeDelta};
}

RectF RectTransform::ParentRect() const {
  SceneObject* parent = sceneObject() ? sceneObject()->parent() : nullptr;
  return parent ? parent->rectTransform().rect() : RectF{};
}

Vec2 RectTransform::size() const { return PlaceIn(ParentRect()).size; }

RectF RectTransform::rect() const {
  Vec2 s = size();
  return {-s.x * m_pivot.x, -s.y * m_pivot.y, s.x, s.y};
}

Vec2 RectTransform::localPosition() const { return PlaceIn(ParentRect()).localPosition; }

void RectTransform::SetLocalPosition(Vec2 p) {
  Vec2 current = localPosition();
  // The anchored offset is a plain addend in PlaceIn, so adding the difference lands on p whatever
  // the anchors.
  m_anchoredPosition = m_anchoredPosition + (p - current);
}

Affine2 RectTransform::localToWorld() const {
  SceneObject* parent = sceneObject() ? sceneObject()->parent() : nullptr;
  Affine2 parentToWorld = parent ? parent->rectTransform().localToWorld() : Affine2{};
  Affine2 local{{m_localScale.x, m_localScale.y}, localPosition()};
  return parentToWorld.Then(local);
}

Vec2 RectTransform::position() const { return localToWorld().offset; }

void RectTransform::SetPosition(Vec2 world) {
  SceneObject* parent = sceneObject() ? sceneObject()->parent() : nullptr;
  Affine2 parentToWorld = parent ? parent->rectTransform().localToWorld() : Affine2{};
  SetLocalPosition(parentToWorld.Inverse().Apply(world));
}

Vec2 RectTransform::lossyScale() const { return localToWorld().scale; }


}  // namespace lm
