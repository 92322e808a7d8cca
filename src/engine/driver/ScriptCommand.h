#pragma once

#include <string>
#include <vector>

namespace lm {

// One parsed line of a scenario script.
struct ScriptCommand {
  int line = 0;        // 1-based line number
  std::string source;  // the line as written, without surrounding blanks
  std::string name;
  std::vector<std::string> args;  // unquoted
};

// A line that cannot run, and why.
struct ScriptError {
  int line = 0;
  std::string source;
  std::string reason;
};

}  // namespace lm
