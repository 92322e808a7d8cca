#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/ScriptCommand.h"

namespace lm {

// Reads a scenario script: one command a line, arguments separated by blanks; an argument in
// double quotes may hold blanks, with \" and \\ as its only escapes; a # at the start of an
// argument (outside quotes) comments out the rest of the line. Every line is checked against
// the command table before anything runs.
class ScriptParser {
 public:
  struct Result {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // one per bad line, in line order
  };

  static Result Parse(std::string_view text);
  // The arguments of one line, or nothing with the reason in `error`.
  static std::optional<std::vector<std::string>> Split(std::string_view line, std::string* error);
};

}  // namespace lm
