#pragma once

#include <string_view>

namespace lm {

// The installed app's version string ("0.1.0"), compared by the store version check as text.
class AppVersion {
 public:
  static std::string_view String();
};

}  // namespace lm
