#pragma once

#include <stdexcept>
#include <string>

namespace lm {

// Why a script command failed ("the object is covered by Lobby/Popup"); thrown by the runner's
// commands and by a ScriptHost, reported with the script line by ScriptRunner.
class ScriptFailure : public std::runtime_error {
 public:
  explicit ScriptFailure(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace lm
