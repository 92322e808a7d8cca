#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lm {

// The locale key of the Text on the same object; applied by the overlay's refresh.
class LocaleText final : public ComponentOf<LocaleText, Component> {
 public:
  static constexpr std::string_view kKind = "LocaleText";
  std::string key;
};

}  // namespace lm
