#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lm {

// What must hold in the running game after every step of the monkey:
// - no message reached the on-screen log (every exception the frame loop's guard or a boot step
//   catches lands there, and so does every error of the developer log);
// - the account keeps the rules' invariants (AccountInvariants);
// - the account, saved (when it differs from the store's text), is in the store as its text,
//   and that text reads back to the same account.
// Between a restart and the next set-up only the log is checked.
class MonkeyChecks {
 public:
  std::vector<std::string> operator()();

 private:
  void Log(std::vector<std::string>& problems);
  static void Saved(std::vector<std::string>& problems);

  std::size_t m_logSeen = 0;
};

}  // namespace lm
