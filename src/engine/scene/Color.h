#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lm {

// An 8-bit RGBA colour.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  // "#rrggbb" or "#rrggbbaa" (case-insensitive); nothing for any other text.
  static std::optional<Color> ParseHex(std::string_view text);
  // "#rrggbbaa" in lower case.
  std::string ToHex() const;
  // Component-wise product (tints).
  Color Multiply(Color o) const;

  friend constexpr bool operator==(Color x, Color y) = default;
};

}  // namespace lm
