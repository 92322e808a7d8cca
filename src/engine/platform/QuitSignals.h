#pragma once

namespace lm {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, `kill`, Ctrl+C, a closed terminal)
// into a request to quit that the frame loop reads, so the run ends through its normal path and
// the exit save runs. The handler only stores the signal's number. A second signal of the same
// kind ends the process at once (the handler resets itself), so a save that hangs cannot hold
// a shutdown up.
//
// One at a time: the handlers are installed by the constructor and the previous ones put back
// by the destructor.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The number of the first signal received since the handlers were installed, 0 before any.
  static int Received();
  // The signal's name ("SIGTERM"), or "a signal" for another number.
  static const char* Name(int signal);
};

}  // namespace lm
