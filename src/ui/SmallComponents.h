#pragma once

// Components that give layout objects behaviour without a panel class.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Graphic.h"

namespace lm {

// For a layout to bind to a click: hides the parent of its object.
class CloseParentPanel final : public ComponentOf<CloseParentPanel, Behaviour> {
 public:
  static constexpr std::string_view kKind = "CloseParentPanel";
  void CloseParent();
};

// An invisible touch area: takes pointer hits, draws nothing.
class NonDrawingGraphic final : public ComponentOf<NonDrawingGraphic, Graphic> {
 public:
  static constexpr std::string_view kKind = "NonDrawingGraphic";
  GraphicKind graphicKind() const override { return GraphicKind::Invisible; }
};

// The locale key of the Text on the same object; applied by the overlay's refresh.
class LocaleText final : public ComponentOf<LocaleText, Component> {
 public:
  static constexpr std::string_view kKind = "LocaleText";
  std::string key;
};

// The locale key whose text names the sprite of the Image on the same object.
class LocaleImage final : public ComponentOf<LocaleImage, Component> {
 public:
  static constexpr std::string_view kKind = "LocaleImage";
  std::string key;
};

}  // namespace lm
