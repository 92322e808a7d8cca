#pragma once

#include <string>
#include <string_view>

namespace lm {

// Small UTF-8 helpers for text entry and line breaking.
class Utf8 {
 public:
  // Number of code points (malformed bytes count one each).
  static std::size_t Length(std::string_view s);
  // The first `count` code points.
  static std::string_view Prefix(std::string_view s, std::size_t count);
  // Byte length of the code point starting at s[i] (1 for a malformed byte).
  static std::size_t SequenceLength(std::string_view s, std::size_t i);
  // Byte index where the last code point starts (0 for an empty string).
  static std::size_t LastStart(std::string_view s);
  // The code point at s[i], or U+FFFD when malformed.
  static char32_t Decode(std::string_view s, std::size_t i);
};

}  // namespace lm
