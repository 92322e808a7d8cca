/*
 * Steps through UTF-8 by code point, with SequenceLength giving the size of each step. It returns
 * at least 1, so the loops always advance, even over malformed bytes.
 */
#include "engine/scene/Utf8.h"

namespace lm {

// Needs i < s.size(), since s[i] is read unchecked.
std::size_t Utf8::SequenceLength(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the string counts as one malformed byte.
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

std::size_t Utf8::Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++n;
  return n;
}

std::string_view Utf8::Prefix(std::string_view s, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < s.size() && n < count; ++n) i += SequenceLength(s, i);
  return s.substr(0, i);
}

std::size_t Utf8::LastStart(std::string_view s) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) last = i;
  return last;
}

char32_t Utf8::Decode(std::string_view s, std::size_t i) {
  std::size_t n = SequenceLength(s, i);
  auto c = static_cast<unsigned char>(s[i]);
  if (n == 1) return c < 0x80 ? c : 0xFFFD;
  // Keeps the lead byte's payload bits. For E2 82 AC, n is 3 and the mask 0x0F: 0x2, then 0x82,
  // then 0x20AC.
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

}  // namespace lm
