#include "engine/render/FrameLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lm {
namespace {

// A loop on a fake clock: each frame costs `work` seconds, sleeps advance the clock exactly.
struct FakeLoop {
  double now = 100;
  std::vector<double> starts;
  FrameLimiter limiter{1.0 / 60, [this] { return now; }, [this](double s) { now += s; }};

  void Frames(int count, double work) {
    for (int i = 0; i < count; ++i) {
      limiter.Wait();
      starts.push_back(now);
      now += work;
    }
  }
  // The most frame starts inside any one-second window.
  int MostPerSecond() const {
    int most = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      auto end = std::lower_bound(starts.begin(), starts.end(), starts[i] + 1.0);
      most = std::max(most, static_cast<int>(end - (starts.begin() + static_cast<long>(i))));
    }
    return most;
  }
};

TEST(FrameLimiter, HoldsSixtyFramesASecondWhateverTheFramesCost) {
  for (double work : {0.0, 0.001, 0.010, 0.016}) {
    FakeLoop loop;
    loop.Frames(600, work);
    EXPECT_LE(loop.MostPerSecond(), 61) << work;
    EXPECT_NEAR(loop.starts.back() - loop.starts.front(), 599.0 / 60, 1e-6) << "no frame lost: " << work;
  }
}

TEST(FrameLimiter, AStallIsNotFollowedByABurst) {
  FakeLoop loop;
  loop.Frames(10, 0);
  loop.now += 2.0;  // the process was stopped, or a frame took two seconds
  loop.Frames(120, 0);
  EXPECT_LE(loop.MostPerSecond(), 61);
  // A slow frame within one period is made up for by a shorter wait, not a lost frame.
  FakeLoop slow;
  slow.Frames(1, 0.025);
  slow.Frames(59, 0.001);
  EXPECT_NEAR(slow.starts.back() - slow.starts.front(), 59.0 / 60, 1e-6);
}

}  // namespace
}  // namespace lm
