#pragma once

#include <string>
#include <variant>

namespace lm {

// The argument of a call wired in a layout file: none, a bool, a number or a string.
using CallArg = std::variant<std::monostate, bool, float, std::string>;

enum class CallArgType { None, Bool, Number, String };

constexpr CallArgType TypeOf(const CallArg& arg) {
  return static_cast<CallArgType>(arg.index());
}

}  // namespace lm
