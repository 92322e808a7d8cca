#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace lm {

// A child placed by its upper-left corner at x, y of a 720×1280 screen canvas shown at 720×1280
// (so the numbers are window pixels, y down) with a size of w × h.
inline SceneObject& ScreenBox(SceneObject& parent, const char* name, float x, float y, float w,
                              float h) {
  SceneObject& o = parent.CreateChild(name);
  RectTransform& rt = o.rectTransform();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetAnchoredPosition({x, -y});
  rt.SetSizeDelta({w, h});
  return o;
}

}  // namespace lm
