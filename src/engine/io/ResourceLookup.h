#pragma once

#include <functional>
#include <string_view>

namespace lm {

class Sprite;
struct Font;
class AudioClip;

// How a layout file's resource names become resources; any member may be left empty (every name
// is then unknown). Each returns null for an unknown name.
struct ResourceLookup {
  std::function<const Sprite*(std::string_view name)> sprite;
  std::function<const Font*(std::string_view name)> font;
  std::function<const AudioClip*(std::string_view path)> clip;
};

}  // namespace lm
