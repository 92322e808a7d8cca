#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRef.h"
#include "engine/scene/Event.h"
#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"

namespace lm {

class RectTransform;
struct PointerData;

// A scrolling view: the content moves inside the viewport, which clips everything below it.
// Dragging moves the content (window pixels converted to the viewport's units); the wheel moves
// it by scrollSensitivity per step. Past the ends, clamped stops at the edge, elastic lets the
// content stretch out and springs it back, unrestricted lets it go. After a drag the content
// keeps its speed and slows down (inertia). Positions are normalised 0..1: 0 at the left/bottom
// end, 1 at the right/top end.
class ScrollRect final : public ComponentOf<ScrollRect, Behaviour> {
 public:
  static constexpr std::string_view kKind = "ScrollRect";
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return m_content.get(); }
  void SetContent(RectTransform* content) { m_content.Set(content); }
  // The clipping rectangle; null means the ScrollRect's own object.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { m_viewport.Set(viewport); }
  bool horizontal() const { return m_horizontal; }
  void SetHorizontal(bool on) { m_horizontal = on; }
  bool vertical() const { return m_vertical; }
  void SetVertical(bool on) { m_vertical = on; }
  MovementType movementType() const { return m_movementType; }
  void SetMovementType(MovementType t) { m_movementType = t; }
  bool inertia() const { return m_inertia; }
  void SetInertia(bool on) { m_inertia = on; }
  float decelerationRate() const { return m_deceleration; }
  void SetDecelerationRate(float r) { m_deceleration = r; }
  float scrollSensitivity() const { return m_sensitivity; }
  void SetScrollSensitivity(float s) { m_sensitivity = s; }

  Vec2 velocity() const { return m_velocity; }
  void StopMovement() { m_velocity = {}; }
  Vec2 normalizedPosition() const;
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  void SetHorizontalNormalizedPosition(float x);

  Event<>& onValueChanged() { return m_onValueChanged; }

  // Pointer handling, called by the input system.
  void BeginDrag(const PointerData& data);
  void Drag(const PointerData& data);
  void EndDrag(const PointerData& data);
  // Wheel steps: positive y scrolls up (content moves down), positive x to the right.
  void Scroll(Vec2 steps);
  bool dragging() const { return m_dragging; }

  void RemapReferences(const CloneMap& map) override;

 protected:
  // Inertia, the elastic spring-back and the clamp.
  void Update() override;
  void OnDisable() override;

 private:
  struct Bounds {
    RectF view;
    RectF content;
  };
  // Viewport and content rectangles in the viewport's local space.
  Bounds ComputeBounds() const;
  // How far the content must move to be back inside its allowed range, after moving by delta.
  Vec2 Offset(const Bounds& b, Vec2 delta) const;
  // Moves the content by a movement in viewport units.
  void MoveContent(Vec2 delta);
  Vec2 AllowedAxes(Vec2 v) const;

  ComponentRef<RectTransform> m_content;
  ComponentRef<RectTransform> m_viewport;
  bool m_horizontal = false;
  bool m_vertical = true;
  MovementType m_movementType = MovementType::Elastic;
  bool m_inertia = true;
  float m_deceleration = 0.135f;
  float m_sensitivity = 40;
  float m_elasticity = 0.1f;
  Vec2 m_velocity;
  bool m_dragging = false;
  Event<> m_onValueChanged;
};

}  // namespace lm
