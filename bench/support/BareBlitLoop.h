#pragma once

// The floor a frame renderer cannot go below: the texture copies of one recorded frame sent
// straight to SDL (clear, copies, flush) with nothing else, and a frame's time measured against
// it within one run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/render/FrameRenderer.h"

class BareBlitLoop {
 public:
  // Records the copies of one frame of `renderer` drawing `world` (the frame is drawn).
  void Record(lm::FrameRenderer& renderer, const lm::LayoutPass& layout, const lm::World& world);
  // Sends the recorded copies to `target`, which must be the recorded renderer's SDL renderer.
  void Run(SDL_Renderer* target) const;
  std::size_t copies() const { return m_copies.size(); }

  // Runs `ours` and the bare loop in turn once per iteration; our total time over the loop's.
  template <class Ours>
  double RatioAgainst(benchmark::State& state, SDL_Renderer* target, Ours ours) const {
    using Clock = std::chrono::steady_clock;
    Clock::duration mine{};
    Clock::duration bare{};
    for (auto _ : state) {
      const auto t0 = Clock::now();
      ours();
      const auto t1 = Clock::now();
      Run(target);
      const auto t2 = Clock::now();
      mine += t1 - t0;
      bare += t2 - t1;
    }
    return bare.count() > 0 ? static_cast<double>(mine.count()) / static_cast<double>(bare.count()) : 0.0;
  }

 private:
  std::vector<lm::FrameRenderer::DrawRecord> m_copies;
};
