#pragma once

#include <string>

namespace lm {

// One web fetch as the game sees it. WebClient fills it in from its Poll; the game reads it.
struct WebRequest {
  enum class State { Running, Done, Failed };

  std::string url;
  State state = State::Running;
  long status = 0;    // the HTTP status once known; 0 without a response
  std::string body;   // the response body (complete once Done)
  std::string error;  // why it failed

  bool running() const { return state == State::Running; }
  bool done() const { return state == State::Done; }
  bool failed() const { return state == State::Failed; }
};

}  // namespace lm
