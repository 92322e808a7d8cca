#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lm {

// The locale key whose text names the sprite of the Image on the same object.
class LocaleImage final : public ComponentOf<LocaleImage, Component> {
 public:
  static constexpr std::string_view kKind = "LocaleImage";
  std::string key;
};

}  // namespace lm
