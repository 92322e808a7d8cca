#pragma once

// Composite formats as the texts write them: "{0}", "{1:D2}", "{0:F1}", "{0:X4}". The few
// specifiers the game uses are translated once into fmt's syntax; fmt does the formatting.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lm {

using FormatArg = std::variant<int, long long, double, std::string>;

class CompositeFormat {
 public:
  // Formats `format` with `args`. A placeholder without an argument, a specifier outside D, F and
  // X, or unbalanced braces throws std::runtime_error (a broken text must not pass silently).
  static std::string Format(std::string_view format, const std::vector<FormatArg>& args);

  // The fmt form of a composite format ("{0:D2}" → "{0:02d}", "{{" stays "{{").
  static std::string ToFmt(std::string_view format);
};

}  // namespace lm
