#pragma once

#include <string>
#include <string_view>

namespace lm {

// Well-formed UTF-8 for the saved texts: no overlong forms, no UTF-16 surrogates, nothing past
// U+10FFFF, no cut-off sequences.
class ValidUtf8 {
 public:
  static bool IsValid(std::string_view s);
  // `s` with every ill-formed sequence replaced by U+FFFD, one for each maximal part of a
  // sequence that could have started well (the Unicode recommendation).
  static std::string Repaired(std::string_view s);
  // The code point at s[i] and the bytes it takes; U+FFFD for the maximal ill-formed part there.
  static char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& length);

 private:
  // The length of the well-formed sequence at s[i], or 0 with `prefix` set to the bytes of the
  // maximal ill-formed part (at least 1).
  static std::size_t SequenceAt(std::string_view s, std::size_t i, std::size_t& prefix);
};

}  // namespace lm
