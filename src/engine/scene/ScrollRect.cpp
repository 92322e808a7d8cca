/*
 * Moves a content rectangle under a viewport in answer to drags, wheel steps and directly set
 * positions. ComputeBounds expresses both rectangles in the viewport's space, Offset tells how far
 * a movement would overshoot, and MoveContent applies the result and raises the event. Drag also
 * feeds a smoothed velocity, which Update turns into inertia once m_dragging is cleared; Update
 * applies the elastic pull and the clamp as well.
 */
#include "engine/scene/ScrollRect.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace lm {

namespace {

// The per-axis correction that brings [cmin, cmax] back over [vmin, vmax].
float AxisOffset(float cmin, float cmax, float vmin, float vmax) {
  // The first test catches a gap before the content, the second a gap after it. With the view at
  // 0..100, content at 10..210 gives -10 and content at -150..50 gives 50; content covering the
  // view gives 0.
  if (cmin > vmin) return vmin - cmin;
  if (cmax < vmax) return vmax - cmax;
  return 0;
}

float Normalised(float viewMin, float viewSize, float contentMin, float contentSize) {
  float hidden = contentSize - viewSize;
  // Content that fits leaves no range to divide by, so the result is one of the two end values.
  if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / hidden;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = m_viewport.get()) return v;
  return sceneObject() ? &sceneObject()->rectTransform() : nullptr;
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  RectTransform* view = viewport();
  RectTransform* content = m_content.get();
  if (!view || !content) return {};
  Bounds b{view->rect(), {}};
  Affine2 toView = view->localToWorld().Inverse().Then(content->localToWorld());
  b.content = toView.ApplyRect(content->rect());
  // A content smaller than the view counts as view-sized around its pivot.
  Vec2 pivot = content->pivot();
  // Once widened, the content cannot leave a gap at both edges at once, which AxisOffset could not
  // resolve. With a view 100 wide, content 60 wide and pivot 0.5, x drops by 20 and the width
  // becomes 100.
  if (float excess = b.view.w - b.content.w; excess > 0) {
    b.content.x -= excess * pivot.x;
    b.content.w = b.view.w;
  }
  if (float excess = b.view.h - b.content.h; excess > 0) {
    b.content.y -= excess * pivot.y;
    b.content.h = b.view.h;
  }
  return b;
}

Vec2 ScrollRect::Offset(const Bounds& b, Vec2 delta) const {
  if (m_movementType == MovementType::Unrestricted) return {};
  Vec2 o;
  if (m_horizontal) {
    o.x = AxisOffset(b.content.x + delta.x, b.content.xMax() + delta.x, b.view.x, b.view.xMax());
  }
  if (m_vertical) {
    o.y = AxisOffset(b.content.y + delta.y, b.content.yMax() + delta.y, b.view.y, b.view.yMax());
  }
  return o;
}

Vec2 ScrollRect::AllowedAxes(Vec2 v) const {
  return {m_horizontal ? v.x : 0, m_vertical ? v.y : 0};
}

void ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* view = viewport();
  RectTransform* content = m_content.get();
  // A zero move stops here, so an idle Update does not raise the event.
  if (!content || !view || (delta.x == 0 && delta.y == 0)) return;
  SceneObject* parent = content->sceneObject()->parent();
  Vec2 viewScale = view->lossyScale();
  Vec2 parentScale = parent ? parent->rectTransform().lossyScale() : Vec2{1, 1};
  // Anchored positions are in the parent's units: a delta of 10 with view scale 2 and parent scale
  // 4 becomes 5. A zero parent scale gives no movement instead of a division by zero.
  Vec2 d{parentScale.x != 0 ? delta.x * viewScale.x / parentScale.x : 0,
         parentScale.y != 0 ? delta.y * viewScale.y / parentScale.y : 0};
  content->SetAnchoredPosition(content->anchoredPosition() + d);
  m_onValueChanged.Invoke();
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds b = ComputeBounds();
  return {Normalised(b.view.x, b.view.w, b.content.x, b.content.w),
          Normalised(b.view.y, b.view.h, b.content.y, b.content.h)};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  Bounds b = ComputeBounds();
  // Inverse of Normalised: y = 0.25 with content 300 high and a view of 100 at 0 puts the
  // content's lower edge at -50. Values outside 0..1 are not clamped.
  float newMin = b.view.y - y * (b.content.h - b.view.h);
  MoveContent({0, newMin - b.content.y});
  m_velocity.y = 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  Bounds b = ComputeBounds();
  float newMin = b.view.x - x * (b.content.w - b.view.w);
  MoveContent({newMin - b.content.x, 0});
  m_velocity.x = 0;
}

void ScrollRect::BeginDrag(const PointerData&) {
  m_dragging = true;
  m_velocity = {};
}

void ScrollRect::Drag(const PointerData& data) {
  RectTransform* view = viewport();
  if (!m_dragging || !view) return;
  Vec2 s = view->screenScale();
  Vec2 delta = AllowedAxes({s.x > 0 ? data.delta.x / s.x : 0, s.y > 0 ? -data.delta.y / s.y : 0});
  Bounds b = ComputeBounds();
  Vec2 offset = Offset(b, delta);
  if (m_movementType == MovementType::Clamped) {
    delta = delta + offset;
  } else if (m_movementType == MovementType::Elastic) {
    // Past an end, the content follows the finger at half speed.
    if (offset.x != 0) delta.x *= 0.5f;
    if (offset.y != 0) delta.y *= 0.5f;
  }
  MoveContent(delta);
  float dt = Time::deltaTime();
  if (dt > 0) {
    Vec2 v = delta * (1 / dt);
    // Blends towards the latest speed: a frame of 0.02 s takes over a fifth of the difference, 0.1
    // s or more all of it.
    float k = std::min(1.0f, dt * 10);
    m_velocity = m_velocity + (v - m_velocity) * k;
  }
}

void ScrollRect::EndDrag(const PointerData&) { m_dragging = false; }

void ScrollRect::Scroll(Vec2 steps) {
  Vec2 delta = AllowedAxes({-steps.x * m_sensitivity, -steps.y * m_sensitivity});
  if (m_vertical && !m_horizontal && delta.y == 0) delta.y = -steps.x * m_sensitivity;
  Bounds b = ComputeBounds();
  // Elastic is held to the ends here too, so the wheel does not stretch the content.
  if (m_movementType != MovementType::Unrestricted) delta = delta + Offset(b, delta);
  m_velocity = {};
  MoveContent(delta);
}

void ScrollRect::Update() {
  if (!m_content || m_dragging) return;
  float dt = Time::deltaTime();
  Bounds b = ComputeBounds();
  Vec2 offset = Offset(b, {});
  Vec2 move;
  for (int axis = 0; axis < 2; ++axis) {
    float& o = axis == 0 ? offset.x : offset.y;
    float& v = axis == 0 ? m_velocity.x : m_velocity.y;
    float& m = axis == 0 ? move.x : move.y;
    if (m_movementType == MovementType::Elastic && o != 0) {
      // Spring back: cover a share of the distance each frame, snapping at the end.
      float k = dt > 0 ? std::min(1.0f, dt / m_elasticity) : 1.0f;
      // With dt 0.02 and elasticity 0.1, an offset of 50 moves 10 this frame.
      m = std::fabs(o) < 0.5f ? o : o * k;
      v = 0;
    } else if (m_inertia && v != 0) {
      // The rate is the share of speed left after one second, so slowing does not depend on the
      // frame rate.
      v *= std::pow(m_deceleration, dt);
      if (std::fabs(v) < 1) v = 0;
      m = v * dt;
    }
  }
  if (m_movementType == MovementType::Clamped) move = move + Offset(b, move);
  MoveContent(move);
}

void ScrollRect::OnDisable() {
  m_dragging = false;
  m_velocity = {};
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  m_content.Set(map.Map(m_content.get()));
  m_viewport.Set(map.Map(m_viewport.get()));
  m_onValueChanged.RemapPersistent(map);
}

}  // namespace lm
