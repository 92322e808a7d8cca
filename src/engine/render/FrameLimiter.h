#pragma once

#include <functional>

namespace lm {

// Holds the frame loop to one frame per period whatever the display does (a vsync request the
// driver ignores, a compositor that returns at once): each frame starts no earlier than one
// period after the previous frame's start deadline. Time spent in the frame counts towards the
// period; a loop that fell more than a period behind starts again from now instead of rushing
// to catch up.
class FrameLimiter {
 public:
  using Clock = std::function<double()>;       // seconds, monotonic
  using Sleep = std::function<void(double)>;   // sleeps about that many seconds

  FrameLimiter(double period, Clock now, Sleep sleep);
  // On SDL's performance counter, sleeping with SDL_Delay.
  static FrameLimiter Real(double period);

  // Returns when the next frame may start (at once for the first frame).
  void Wait();

 private:
  double m_period;
  Clock m_now;
  Sleep m_sleep;
  double m_deadline = 0;
  bool m_started = false;
};

}  // namespace lm
