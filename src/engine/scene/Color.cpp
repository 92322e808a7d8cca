/*
 * Converts colours to and from hex text and multiplies them channel by channel in 8-bit integers.
 */
#include "engine/scene/Color.h"

#include <cstdio>

namespace lm {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Divides by 255 rounding to nearest, so 255 leaves the other factor unchanged: 128 * 128 gives
// 16511 / 255 = 64.
std::uint8_t Scale(std::uint8_t x, std::uint8_t y) {
  return static_cast<std::uint8_t>((x * y + 127) / 255);
}

}  // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
  // These two lengths leave whole digit pairs after '#', so text[i + 1] stays in range; without a
  // fourth pair alpha remains 255.
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    int hi = HexDigit(text[i]);
    int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[k] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::string Color::ToHex() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", r, g, b, a);
  return buf;
}

Color Color::Multiply(Color o) const {
  return {Scale(r, o.r), Scale(g, o.g), Scale(b, o.b), Scale(a, o.a)};
}

}  // namespace lm
