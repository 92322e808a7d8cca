/*
 * Paces a loop by moving a deadline one period per call and sleeping until it.
 */
#include "engine/render/FrameLimiter.h"

#include <SDL.h>

#include <cmath>

namespace lm {

FrameLimiter::FrameLimiter(double period, Clock now, Sleep sleep)
    : m_period(period), m_now(std::move(now)), m_sleep(std::move(sleep)) {}

FrameLimiter FrameLimiter::Real(double period) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return FrameLimiter(
      period, [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; },
      // Whole milliseconds, rounded up: waking late by under a millisecond beats spinning.
      [](double seconds) { SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000))); });
}

void FrameLimiter::Wait() {
  double now = m_now();
  if (!m_started) {
    m_started = true;
    m_deadline = now;
    return;
  }
  m_deadline += m_period;
  // With a 10 ms period and a deadline of 110 ms, arriving at 115 keeps 110 and catches up;
  // arriving at 125 restarts from 125.
  if (now > m_deadline + m_period) {
    m_deadline = now;
    return;
  }
  // Loops because a sleep may end early.
  while (now < m_deadline) {
    m_sleep(m_deadline - now);
    now = m_now();
  }
}

}  // namespace lm
