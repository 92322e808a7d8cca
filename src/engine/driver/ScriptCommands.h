#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LocalDateTime.h"

namespace lm {

// The commands of the script language and the form of their arguments, checked before a script
// runs so that a typo on line 40 fails at once, not after a minute of play.
class ScriptCommands {
 public:
  // Replaces the saved account with a file before the game boots; allowed only as the first command.
  static constexpr std::string_view kAccountFile = "account-file";

  enum class Arg { Text, Path, Count, PositiveCount, Number, DateTime, Key, PadButton, JsonPointer, Json };
  struct Spec {
    std::string_view name;
    std::string_view usage;
    std::array<Arg, 5> args;
    int required;  // the first `required` arguments must be given
    int count;     // at most this many
  };

  static const Spec* Find(std::string_view name);
  // The reason the arguments do not fit the command, or nothing.
  static std::optional<std::string> Check(const Spec& spec, const std::vector<std::string>& args);

  // Argument readers shared by the check and the runner.
  static std::optional<long long> ReadCount(std::string_view text);
  static std::optional<double> ReadNumber(std::string_view text);
  // The keys `key NAME` presses: back (the platform's back input), escape, enter, space, tab,
  // shift+tab, left, right, backspace.
  static bool IsKey(std::string_view name);
  // The game controller buttons `pad NAME` presses: a, b, x, y, start, back, left, right, up,
  // down (the d-pad), lb, rb (the shoulder buttons).
  static bool IsPadButton(std::string_view name);
};

}  // namespace lm
