#pragma once

#include <cstdint>

namespace lm {

// Frame time, set by the engine at the start of every frame.
class Time {
 public:
  // Frames begun since start, the current one included.
  static std::int64_t frameCount() { return s_frameCount; }
  // Seconds since start at the beginning of this frame (1/60 s per frame when headless).
  static double time() { return s_time; }
  // Seconds between the beginnings of the previous frame and this one.
  static float deltaTime() { return s_deltaTime; }

  static void BeginFrame(double time) {
    ++s_frameCount;
    s_deltaTime = s_frameCount > 1 ? static_cast<float>(time - s_time) : 0.0f;
    s_time = time;
  }
  static void Reset() {
    s_frameCount = 0;
    s_time = 0;
    s_deltaTime = 0;
  }

 private:
  static inline std::int64_t s_frameCount = 0;
  static inline double s_time = 0;
  static inline float s_deltaTime = 0;
};

}  // namespace lm
