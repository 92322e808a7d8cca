#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRef.h"
#include "engine/scene/Vec2.h"

namespace lm {

class Camera;
class World;

// Marks a root object whose subtree is drawn and hit. A screen canvas lays its subtree out on
// the reference area (720×1280 by default) scaled to the window; a world canvas places it in
// world units seen through a camera. Canvases below a root draw as part of their root's canvas.
class Canvas final : public ComponentOf<Canvas> {
 public:
  static constexpr std::string_view kKind = "Canvas";
  enum class RenderMode { Screen, World };
  // The reference area of a screen canvas that sets none, and of a world without one.
  static constexpr Vec2 kDefaultReference{720, 1280};

  // The screen canvas of the world's first root that has one (active or not), or null: the
  // canvas whose reference area the engine sizes screenshots, sprites and pointer grids by.
  static const Canvas* FirstScreenCanvas(const World& world);
  // Its reference area, or kDefaultReference without one.
  static Vec2 ScreenReference(const World& world);

  RenderMode renderMode() const { return m_mode; }
  void SetRenderMode(RenderMode m) { m_mode = m; }
  int sortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  Vec2 referenceResolution() const { return m_reference; }
  void SetReferenceResolution(Vec2 r);
  // 0 matches the width, 1 the height; between, a logarithmic blend.
  float matchWidthOrHeight() const { return m_match; }
  void SetMatchWidthOrHeight(float m) { m_match = m; }
  // The camera of a world canvas; null uses the world's first active camera.
  Camera* camera() const { return m_camera.get(); }
  void SetCamera(Camera* camera);

  // Window pixels per reference pixel for a screen canvas in a window of that size.
  float ScaleFactor(Vec2 screen) const;

  void RemapReferences(const CloneMap& map) override;

 protected:
  void OnAttached() override;

 private:
  RenderMode m_mode = RenderMode::Screen;
  int m_sortingOrder = 0;
  Vec2 m_reference = kDefaultReference;
  float m_match = 0.5f;
  ComponentRef<Camera> m_camera;
};

}  // namespace lm
